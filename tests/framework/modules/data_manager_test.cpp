/*
 * Checks that a data manager loads its properties from the key-value store, writes changes back,
 * and falls back to defaults when stored data cannot be used. The probe manager binds one property
 * of each supported type under test and also reads a serialized list while it initialises. Most
 * tests prepare the store or its file first and make the manager afterwards, because the stored
 * values are read during its start. NewRun on the same folder plays the part of restarting the
 * program.
 */
#include "framework/modules/data_manager.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/assets/asset.h"
#include "engine/services/key_value_store.h"
#include "framework/managers.h"
#include "support/engine_test.h"

namespace Tarnwick::Common::Modules::Data {
namespace {

using testing::ElementsAre;

class Diary : public DataManager<Diary> {
    ENGINE_TYPE(Diary, DataManager)

public:
    using DataManager::GetDateTimeFromPrefs;
    using DataManager::GetSerializedFromPrefs;
    using DataManager::SetDateTimeToPrefs;
    using DataManager::SetSerializableToPrefs;

    engine::Property<int> pages;
    engine::Property<float> ink;
    engine::Property<bool> locked;
    engine::Property<std::string> owner;
    engine::Property<DateTime> when;
    std::vector<int> list;

private:
    engine::Task<> ManagerInitialization() override {
        BindIntRP(pages, "Pages", 3, false);
        BindFloatRP(ink, "Ink", 1, false);
        BindBoolRP(locked, "Locked", false, false);
        BindStringRP(owner, "Owner", "nobody", false);
        // The default of five ticks is easy to recognise, so a test can tell it from a date that
        // was really read.
        BindDateTimeRP(when, "When", {5}, false);
        // This value is read once and not bound, so later changes to the list do not reach the
        // store by themselves.
        list = GetSerializedFromPrefs("List", std::vector{9});
        co_return;
    }
};

/// Puts the device in a time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        if (const char* before = std::getenv("TZ")) {
            // Copied at once, because the pointer from getenv need not stay valid after setenv
            // changes the variable.
            _before = before;
        }
        setenv("TZ", rule, 1);
    }
    // A variable that was not set before is removed again, as an empty one would not be the same
    // thing.
    ~TimeZone() { _before ? setenv("TZ", _before->c_str(), 1) : unsetenv("TZ"); }

private:
    std::optional<std::string> _before;
};

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Current();
}

using DataManagerTest = EngineTest;

TEST_F(DataManagerTest, BoundValuesComeBackInTheNextRun) {
    NewRun(SaveFolder().Path());
    // Booleans are kept as integers. Anything like 5 reads as true, and binding writes it back as
    // 1.
    Store().SetInt("Locked", 5);
    auto& diary = Make<Diary>();
    // The key had no value, so binding has stored the default.
    EXPECT_EQ(Store().GetInt("Pages"), 3);
    EXPECT_TRUE(diary.locked.Value());
    EXPECT_EQ(Store().GetInt("Locked"), 1);

    diary.pages = 40;
    diary.ink = 0.25f;
    diary.locked = false;
    diary.owner = "Molly";
    diary.SetEnabled(false);
    // Disabling has ended the binding, so this change is not stored and the next run finds 40.
    diary.pages = 41;

    NewRun(SaveFolder().Path());
    auto& again = Make<Diary>();
    EXPECT_EQ(again.pages.Value(), 40);
    EXPECT_EQ(again.ink.Value(), 0.25f);
    EXPECT_FALSE(again.locked.Value());
    EXPECT_EQ(again.owner.Value(), "Molly");
}

TEST_F(DataManagerTest, DateTimesAreStoredInTheirPackedForm) {
    using enum DateTime::Kind;
    // One hour ahead of UTC in winter and two in summer. The last Sunday of October sets 03:00
    // back to 02:00, which makes 02:30 ambiguous.
    const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    constexpr std::int64_t Hour = DateTime::TicksPerSecond * 3600;
    // 02:30 on 25 October 1970, which this zone's clocks show twice.
    constexpr std::int64_t Twice = DateTime::UnixEpochTicks + (297 * 24 + 2) * Hour + Hour / 2;
    struct Case {
        DateTime value;
        const char* stored;
    };
    for (const auto& [value, stored] : {
             Case{{DateTime::UnixEpochTicks, Unspecified}, "621355968000000000"},
             Case{{DateTime::UnixEpochTicks, Universal}, "5233041986427387904"},
             Case{{DateTime::UnixEpochTicks + Hour, Local}, "-8602016068854775808"},
             Case{{Twice, LocalRepeatedHour}, "-8601759442854775808"},
             Case{{Twice, Local}, "-8601759406854775808"},
         }) {
        // The top two bits hold the kind. Universal adds 2^62 to the ticks. Local sets the sign
        // bit and keeps UTC ticks, so 01:00 in this zone is stored with the ticks of the epoch
        // itself. The two readings of 02:30 are 36000000000 ticks apart, one hour:
        // LocalRepeatedHour is the summer one, 00:30 UTC, and Local the winter one, 01:30 UTC.
        Diary::SetDateTimeToPrefs("When", value);
        EXPECT_EQ(Store().GetString("When"), stored);
        EXPECT_EQ(Diary::GetDateTimeFromPrefs("When", {}), value) << stored;
    }

    Store().SetString("When", "-1");
    EXPECT_EQ(Diary::GetDateTimeFromPrefs("When", {7}).ticks, 7);
}

TEST_F(DataManagerTest, DamagedTextGivesTheDefaultWithAnErrorAndTheManagerRegisters) {
    // Without an offset, the limits for local values fall on the same ticks as the others.
    // 3155378976000000000 is one past the last tick; adding 2^62 gives the universal text, and
    // subtracting 2^63 the local one.
    const TimeZone zone("UTC0");
    // Past the last tick of the year 9999, unspecified, universal and local, and before the first.
    for (const char* when : {"12 noon", "", "3155378976000000000", "7767064994427387904",
                             "-6067993060854775808", "-2"}) {
        SCOPED_TRACE(when);
        NewRun(SaveFolder().Path());
        Store().SetString("When", when);
        Store().SetString("List", "[1,");
        auto& diary = Make<Diary>();
        // Neither unreadable value may stop the initialisation: both are replaced by their
        // defaults, one error is logged for each, and the manager still registers.
        EXPECT_TRUE(ManagersCore::Managers::Resolve<Diary>());
        EXPECT_EQ(diary.when.Value().ticks, 5);
        EXPECT_THAT(diary.list, ElementsAre(9));
        EXPECT_THAT(
            TakeErrors(),
            ElementsAre("[DataManager]: couldn't get correct data for date-time from key "
                        "\"When\"",
                        "[DataManager]: couldn't get correct data for serializable from key "
                        "\"List\""));
    }
}

TEST_F(DataManagerTest, ABindingTakesANumberOfAnotherKindAndNeverSilentlyOverwritesAValue) {
    // The first three entries have another JSON kind than their bindings would write, but can be
    // converted: 40.0 to an integer, 2 to a float, "1" to a boolean. The numbers under "When" and
    // "List" stand where text is expected, so those two take their defaults and are named in
    // warnings.
    const std::string file = R"({"Pages": 40.0, "Ink": 2, "Locked": "1", "When": 17, "List": 5})";
    SaveFolder().Write("save.json", file);
    NewRun(SaveFolder().Path());
    auto& diary = Make<Diary>();
    EXPECT_EQ(diary.pages.Value(), 40);
    EXPECT_EQ(diary.ink.Value(), 2);
    EXPECT_TRUE(diary.locked.Value());
    EXPECT_EQ(diary.when.Value().ticks, 5);
    EXPECT_THAT(diary.list, ElementsAre(9));
    TakeErrors();
    const auto warnings = Logged(engine::LogType::Warning);
    // An assertion rather than an expectation, since the lines below index into the list.
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_THAT(warnings[0], testing::HasSubstr("\"When\""));
    EXPECT_THAT(warnings[1], testing::HasSubstr("\"List\""));
    EXPECT_EQ(Store().GetInt("Pages"), 40);

    EndRun();
    // The original text is kept, character for character, in a file of its own, so the values that
    // gave way to defaults are not lost.
    EXPECT_EQ(SaveFolder().Read("save.unreadable-1.json"), file);
}

TEST_F(DataManagerTest, ObjectsAreJsonAndAnEmptyOneGivesTheDefault) {
    const auto read = [] { return Diary::GetSerializedFromPrefs("List", std::vector{9}); };
    Diary::SetSerializableToPrefs("List", std::vector{1, 2});
    EXPECT_EQ(Store().GetString("List"), "[1,2]");
    EXPECT_THAT(read(), ElementsAre(1, 2));

    // Neither an empty text nor a JSON null yields an object, so both count as damaged data and
    // give the default.
    for (const char* text : {"", "null"}) {
        Store().SetString("List", text);
        EXPECT_THAT(read(), ElementsAre(9));
        EXPECT_THAT(TakeErrors(), ElementsAre("[DataManager]: couldn't get correct data for "
                                              "serializable from key \"List\""));
    }
    Diary::ResetData();
    EXPECT_THAT(read(), ElementsAre(9));
}

} // namespace
} // namespace Tarnwick::Common::Modules::Data
