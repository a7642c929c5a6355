/*
 * Checks the analytics log, link opening and the life of an HTTP request against what the fixture
 * recorded. The fixture stands in for device and network, so opened links and requests land in
 * lists that the tests read back. Analytics writes below the save folder, and NewRun starts
 * another run on the same files.
 */
#include <gmock/gmock.h>

#include "engine/services/analytics.h"
#include "engine/services/application.h"
#include "engine/services/http.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ServicesTest = EngineTest;

TEST_F(ServicesTest, AnalyticsAppendsOneLineForEachEventAcrossRuns) {
    NewRun(SaveFolder().Path() + "/new");
    Analytics::Initialize();
    // The second call must add nothing: the expression below has to match the whole text, and it
    // holds a single session line.
    Analytics::Initialize();
    NewRun(SaveFolder().Path() + "/new");
    Analytics::TrackProgression(ProgressionStatus::Fail, "3");

    EXPECT_THAT(SaveFolder().Read("new/analytics.jsonl").value_or(""),
                testing::MatchesRegex(
                    R"(\{"event":"session","time":[0-9]+\})"
                    "\n"
                    R"(\{"event":"progression","status":"Fail","name":"3","time":[0-9]+\})"
                    "\n"));
}

TEST_F(ServicesTest, AnalyticsStaysBoundedAndKeepsTheLatestEvents) {
    NewRun(SaveFolder().Path());
    // Each event is a little over a tenth of the limit, so forty of them write more than four
    // times what one file may hold.
    const std::string padding(Analytics::LargestFileBytes / 10, ' ');
    for (int i = 1; i <= 40; ++i) {
        Analytics::TrackProgression(ProgressionStatus::Start, padding + std::to_string(i));
    }

    const std::string latest = SaveFolder().Read("analytics.jsonl").value();
    EXPECT_LE(latest.size(), Analytics::LargestFileBytes);
    EXPECT_LE(SaveFolder().Read("analytics.old.jsonl").value().size(), Analytics::LargestFileBytes);
    EXPECT_THAT(latest, HasSubstr(" 40\""));
}

TEST_F(ServicesTest, OnlyAnAddressWithASchemeIsOpened) {
    const std::string storePage = Application::StorePageAddress() + Application::Id();
    // Containing :// is not enough: one of these begins with a dash and another has nothing before
    // it. Each of the five costs one warning, the store page none.
    for (const std::string address : {"--help", "/etc/passwd", "-x://y", "://", ""}) {
        Application::OpenLink(address);
    }
    Application::OpenLink(storePage);

    EXPECT_THAT(RecordedDevice().links, ElementsAre(storePage));
    EXPECT_EQ(Logged(LogType::Warning).size(), 5);
}

TEST_F(ServicesTest, ARequestIsDoneWhenAnsweredAndAbandonedWhenDestroyed) {
    HttpRequest request("https://localhost/");
    EXPECT_FALSE(request.IsDone());
    RecordedHttp().requests.at(0)->Fail("refused");
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Error(), "refused");

    {
        const HttpRequest dropped("https://localhost/");
    }
    EXPECT_TRUE(RecordedHttp().requests.at(1)->closed);
}

} // namespace
} // namespace engine
