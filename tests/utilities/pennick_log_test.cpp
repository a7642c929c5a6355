/*
 * Tests the log keeper that the runtime creates at its start, and the bounded stack type with its
 * rules for overflow. The keeper turns the engine's own output off, listens to its messages and
 * stores those that pass a filter, newest first.
 */
#include "utilities/pennick_log.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace Pennick::Utils {
namespace {

using testing::ElementsAre;

class PennickLogTest : public EngineTest {
protected:
    PennickLogTest() {
        Types().Add<PennickLog>();
        // Turned on before the start, so that finding it off later proves the keeper did it.
        engine::Log::SetOutputEnabled(true);
        GetRuntime().Start();
    }
    ~PennickLogTest() override { TakeErrors(); }

    static std::vector<std::string> Kept() {
        std::vector<std::string> texts;
        for (const PennickLog::Message& message : PennickLog::Messages()) {
            texts.push_back(message.Condition);
        }
        return texts;
    }
};

TEST_F(PennickLogTest, SilencesTheLogAndKeepsWhatPassesItsFilterOnce) {
    EXPECT_FALSE(engine::Log::IsOutputEnabled());
    // Handling is on from the start, so this second call must not make messages count twice.
    PennickLog::SetHandlingEnabled(true);
    // Does not reach the kept messages, unlike an error written through the engine's log.
    PennickLog::LogError("silent");
    engine::Log::Warning("dropped");
    engine::Log::Error("error");
    engine::Log::Write(engine::LogType::Exception, "exception");
    // Lets warnings through from here on; before this only the error and the exception passed.
    // Info is still below the filter.
    PennickLog::SetLogFilter(engine::LogType::Warning);
    engine::Log::Warning("warning");
    engine::Log::Info("dropped");
    // Once its object is destroyed the keeper no longer listens, but what it kept can still be
    // read.
    At("PennickLog [Created in runtime]").DestroyNow();
    engine::Log::Error("too late");
    EXPECT_THAT(Kept(), ElementsAre("warning", "exception", "error"));
}

TEST_F(PennickLogTest, KeepsTheNewestHundred) {
    // Writes 101 messages, so \"0\" is pushed out and \"1\" is the oldest left.
    for (int i = 0; i <= 100; ++i) {
        engine::Log::Error(std::to_string(i));
    }
    ASSERT_EQ(Kept().size(), 100u);
    EXPECT_EQ(Kept().front(), "100");
    EXPECT_EQ(Kept().back(), "1");
    PennickLog::Clear();
    EXPECT_TRUE(Kept().empty());
}

TEST_F(PennickLogTest, AMessageShowsItsTypeInWordsAndColour) {
    EXPECT_EQ((PennickLog::Message{engine::LogType::Error, "boom"}.ToColoredString()),
              "<color=red>[Error] boom : </color>");
}

TEST(ExtendedStackTest, AFullStackLosesTheItemAtTheOtherEnd) {
    ExtendedStack<int> stack(3);
    // From the top down: 4 pushes out 1 and leaves 4, 3, 2. Add puts 5 at the bottom and drops the
    // 4 at the top. PushOverride then replaces the top 3 with 6.
    for (const int item : {1, 2, 3, 4}) {
        stack.Push(item);
    }
    stack.Add(5);
    stack.PushOverride(6);
    EXPECT_THAT(stack.ToArray(), ElementsAre(6, 2, 5));
    stack.RemoweAll([](int item) { return item % 2 == 0; });
    EXPECT_EQ(stack.Pop(), 5);
    EXPECT_THROW(stack.Pop(), std::logic_error);
}

} // namespace
} // namespace Pennick::Utils
