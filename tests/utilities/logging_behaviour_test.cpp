/*
 * Tests the logging base class: the class name it puts before a message, the text it makes of
 * different values, and what is left of both once the behaviour is destroyed. A probe writes each
 * message at three levels, and a hook on the engine's log collects the entries in `heard` for
 * comparison.
 */
#include "utilities/logging_behaviour.h"

#include <gmock/gmock.h>

#include "engine/reactive/event.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

/// Logs whatever it is given, and once more as it is destroyed.
class LoggingProbe : public Sorvane::Utilities::LoggingBehaviour {
    ENGINE_TYPE(LoggingProbe, LoggingBehaviour)

public:
    // The error comes last, which the tests rely on when they look at the last entry.
    template <class Message>
    void Write(const Message& message) const {
        Log(message);
        LogWarning(message);
        LogError(message);
    }

private:
    void OnDestroyed() override { LogWarning("gone"); }
};

} // namespace

// Shares its short name with the class in Studio::Desk, so the prefix tests can tell whether a
// namespace leaks into the prefix.
class Scribe : public LoggingProbe {
    ENGINE_TYPE(Scribe, LoggingProbe)
};

namespace Studio::Desk {

class Scribe : public LoggingProbe {
    ENGINE_TYPE(Scribe, LoggingProbe)

public:
    class Apprentice : public LoggingProbe {
        ENGINE_TYPE(Apprentice, LoggingProbe)
    };
};

} // namespace Studio::Desk

namespace {

class LoggingBehaviourTest : public EngineTest {
protected:
    LoggingBehaviourTest() {
        // The hook captures this fixture, so the run has to end before the members are gone.
        engine::Log::Hook().Add(
            [this](const engine::LogMessage& message) { heard.push_back(message); });
    }

    // The probes log as the run ends.
    ~LoggingBehaviourTest() override { EndRun(); }

    /// What the probe's three operations wrote, at their levels.
    template <class Message>
    std::vector<std::string> Written(const Message& message) {
        // Drops earlier entries, so that the result holds just the three of this call.
        heard.clear();
        _probe->Write(message);
        std::vector<std::string> texts;
        for (const engine::LogMessage& entry : heard) {
            texts.push_back(engine::NameOf(entry.type) + " " + entry.text);
        }
        TakeErrors();
        return texts;
    }

    // Still alive when the destructor ends the run, since members are destroyed only after the
    // destructor's body. The probes' last messages therefore have somewhere to go.
    std::vector<engine::LogMessage> heard;
    // Owned by the scene, not by the fixture. It is made before the constructor's body adds the
    // hook.
    Scribe* _probe = &Make<Scribe>("Desk");
};

TEST_F(LoggingBehaviourTest, AnyValueIsWrittenInItsTextFormAfterThePrefix) {
    EXPECT_THAT(Written("ink"),
                ElementsAre("Log <b>[Scribe]:</b> ink", "Warning <b>[Scribe]:</b> ink",
                            "Error <b>[Scribe]:</b> ink"));
    struct Case {
        std::vector<std::string> written;
        std::string text;
    };
    // A reference that outlives its object, to be written as an empty text like the two null
    // pointers.
    const engine::Ref<engine::SceneObject> gone = &GetScene().CreateObject("Gone");
    gone->DestroyNow();
    const char* noText = nullptr;
    // The rows are filled in while the list is built, so everything has been written before the
    // loop compares anything. An object is written as its name, and a component as its class and
    // its object's name.
    for (const auto& [written, text] : {Case{Written(std::string("quill")), "quill"},
                                        {Written(42), "42"},
                                        {Written(2.5f), "2.5"},
                                        {Written(true), "true"},
                                        {Written(engine::LogType::Assert), "Assert"},
                                        {Written(&_probe->GetSceneObject()), "Desk"},
                                        {Written(*_probe), "Scribe on Desk"},
                                        {Written(nullptr), ""},
                                        {Written(noText), ""},
                                        {Written(gone), ""}}) {
        SCOPED_TRACE(text);
        ASSERT_EQ(written.size(), 3u);
        EXPECT_EQ(written.back(), "Error <b>[Scribe]:</b> " + text);
    }
}

TEST_F(LoggingBehaviourTest, ThePrefixIsTheClassWithoutItsNamespaceButWithTheClassesAroundIt) {
    Make<Studio::Desk::Scribe>().Write("a");
    // Studio::Desk is dropped, but the enclosing Scribe is kept and joined with a dot.
    Make<Studio::Desk::Scribe::Apprentice>().Write("b");
    // Picks one level, which leaves one entry for each Write.
    EXPECT_THAT(Logged(engine::LogType::Log),
                ElementsAre("<b>[Scribe]:</b> a", "<b>[Scribe.Apprentice]:</b> b"));
    TakeErrors();
}

TEST_F(LoggingBehaviourTest, ADestroyedBehaviourStillLogsWithoutItsObject) {
    _probe->Write("here");
    EXPECT_EQ(heard.back().context, "Desk");
    // OnDestroyed runs within this call, so \"gone\" is already the last entry on the next line.
    _probe->GetSceneObject().DestroyNow();
    EXPECT_EQ(heard.back().text, "<b>[Scribe]:</b> gone");
    // Its memory lasts to the end of the frame.
    _probe->Write("late");
    EXPECT_EQ(heard.back().text, "<b>[Scribe]:</b> late");
    // The context was the scene object's name; with the object gone it is empty, while the class
    // prefix still works.
    EXPECT_EQ(heard.back().context, "");
    TakeErrors();
}

} // namespace
