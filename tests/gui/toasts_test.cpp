/*
 * Shows toasts and the connection indicator through the manager and reads the outcome from the
 * objects under Root/ScreenMessage. The fixture's constructor starts a run, so a test begins with
 * an empty layer. Most checks step time to just before and just after a change, then compare
 * texts, alpha or the height of the list.
 */
#include "engine/core/time.h"
#include "engine/render/quality_levels.h"
#include "engine/ui/text.h"
#include "gui_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ToastTest : public GuiTest {
protected:
    ToastTest() { Start(); }

    engine::SceneObject& Part(const std::string& path) { return At("Root/ScreenMessage/" + path); }
    float Alpha(const std::string& path) {
        return Part(path).GetComponent<engine::CanvasGroup>()->Alpha();
    }
    float ListHeight() { return Part("Lines").GetRectTransform()->AnchoredPosition().y; }
    std::vector<engine::TextGraphic*> Labels() {
        return Part("Lines").GetComponentsInChildren<engine::TextGraphic>();
    }

    Names Lines() {
        Names lines;
        for (const engine::TextGraphic* label : Labels()) {
            lines.push_back(label->GetText());
        }
        return lines;
    }
};

TEST_F(ToastTest, TheLatestFiveLinesStayForThreeRealSecondsAtEveryQuality) {
    for (const int quality : {0, 1}) {
        SCOPED_TRACE(quality);
        Start();
        engine::QualityLevels::Select(quality);
        // Game time stands still from here, so the lines can expire only if their age is counted
        // in real time.
        engine::Time::SetScale(0);
        for (const char* text : {"1", "2", "3", "4", "5", "6", "7"}) {
            Gui().ShowMessage(text);
        }
        EXPECT_THAT(Stack(), ElementsAre("ScreenMessage"));
        RunFor(0.3f);
        EXPECT_THAT(Lines(), ElementsAre("3", "4", "5", "6", "7"));
        // This makes 2.9 seconds in all, just inside the three; the 0.7 below reaches 3.6, by
        // which the lines must be gone.
        RunFor(2.6f);
        EXPECT_EQ(Lines().size(), 5u);
        EXPECT_EQ(Alpha("Lines/Line"), 1);
        RunFor(0.7f);
        EXPECT_THAT(Lines(), IsEmpty());
    }
}

TEST_F(ToastTest, TheListSlidesUpByALineExceptAtTheLowestQuality) {
    engine::QualityLevels::Select(1);
    Gui().ShowMessage("Sliding");
    const float lineHeight = Part("Lines/Line").GetRectTransform()->SizeDelta().y;
    // The list starts one line below its resting height of 440 and climbs; after six frames 0.6 of
    // a line is still to go.
    EXPECT_FLOAT_EQ(ListHeight(), 440 - lineHeight);
    RunFrames(6);
    EXPECT_NEAR(ListHeight(), 440 - 0.6f * lineHeight, 1);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(ListHeight(), 440);

    engine::QualityLevels::Select(0);
    Gui().ShowMessage("Still");
    EXPECT_FLOAT_EQ(ListHeight(), 440);
}

TEST_F(ToastTest, EachKindHasItsColourAndAWarningMayComeLater) {
    // The delay is one second: at 0.9 three lines show, and at 1.1 this one joins at the end
    // although it was requested first.
    Gui().ShowWarning("Later", 1);
    Gui().ShowWarning("Now", 0);
    Gui().ShowMessage("Plain");
    Gui().ShowAlert("Alert");
    RunFor(0.9f);
    EXPECT_EQ(Lines().size(), 3u);
    RunFor(0.2f);
    ASSERT_THAT(Lines(), ElementsAre("Now", "Plain", "Alert", "Later"));

    const engine::Color yellow{1, 0.92156863f, 0.015686275f, 1};
    EXPECT_EQ(Labels()[0]->GetColor(), yellow);
    EXPECT_EQ(Labels()[1]->GetColor(), engine::Color::White());
    EXPECT_THAT(Labels()[2]->GetColor(),
                testing::Not(testing::AnyOf(yellow, engine::Color::White())));
    EXPECT_EQ(Labels()[3]->GetColor(), yellow);
}

TEST_F(ToastTest, LinesDoNotOutliveAClosedLayer) {
    Gui().ShowMessage("Old");
    Gui().CloseAll();
    // One second lets the layer close but is shorter than a line's three, so "Old" cannot have
    // gone by age alone.
    Settle();
    Gui().ShowMessage("New");
    RunFrames();
    EXPECT_THAT(Lines(), ElementsAre("New"));
}

TEST_F(ToastTest, TheIndicatorShowsUntilEveryConnectionHasEnded) {
    Gui().ShowConnection(true, "One");
    Gui().ShowConnection(true, "Two");
    // Two connections were opened and one has ended, so the indicator stays, with the text of this
    // latest call.
    Gui().ShowConnection(false, "One left");
    Settle();
    EXPECT_TRUE(Part("Connection").IsActiveInHierarchy());
    EXPECT_EQ(Part("Connection/Label").GetComponent<engine::TextGraphic>()->GetText(), "One left");

    Gui().ShowConnection(false, "Done");
    Settle();
    EXPECT_FALSE(Part("Connection").IsActiveInHierarchy());
    // The layer itself stays open and opaque after the indicator has gone.
    ASSERT_THAT(Stack(), ElementsAre("ScreenMessage"));
    EXPECT_EQ(Gui().GetStackLast()->CanvasGroup().Alpha(), 1);
}

TEST_F(ToastTest, TheRadioFadesInAndThenItsWavesPulse) {
    struct Moment {
        float seconds, radio, waves;
    };
    Gui().ShowConnection(true, "Connecting");
    float now = 0;
    for (const auto [seconds, radio, waves] : {Moment{0.05f, 0, 0},
                                               {0.2f, 0.5f, 0},
                                               {0.45f, 1, 0.5f},
                                               {0.75f, 1, 1},
                                               {1.1f, 1, 0.33f},
                                               {1.35f, 1, 0},
                                               {1.6f, 1, 0.33f}}) {
        SCOPED_TRACE(seconds);
        // The table counts seconds from the start, so only the difference is run: for the second
        // row 0.2 - 0.05 = 0.15.
        RunFor(seconds - std::exchange(now, seconds));
        EXPECT_NEAR(Alpha("Connection/Icon/Radio"), radio, 0.02f);
        EXPECT_NEAR(Alpha("Connection/Icon/Waves"), waves, 0.02f);
    }
}

} // namespace
