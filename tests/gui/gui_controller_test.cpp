/*
 * Checks how a single GUI element lives through a show and a close: when its init runs and its
 * bindings end, how long each kind of animation takes, and when taps and input are blocked.
 * Several tests start the GUI with a Notice template put together from JSON fragments, show it
 * through Gui(), run frames and then read the scene. A closed element is normally pooled and shown
 * again, so some tests use it twice to catch leftover state.
 */
#include "engine/services/screen.h"
#include "engine/ui/pointer.h"
#include "gui/gui_popup_tweener.h"
#include "gui_test.h"

namespace {

using namespace Fixtures;
using Pennick::Gui::Canvases::DynamicCanvas;
using testing::ElementsAre;

/// The template of a Notice with these fields, and these further members of its root.
std::string NoticeWith(const std::string& fields, const std::string& members = {}) {
    // The text before fields ends in a comma, so valid JSON needs at least one field; members may
    // be empty and gets its own comma when it isn't.
    return R"({"rect": {}, "CanvasGroup": {}, "Notice": {"CanvasGroup": ".", )" + fields + "}" +
           (members.empty() ? "" : ", " + members) + "}";
}

const std::string AnimatorMember = R"("Animator": {"machine": "Fixtures/Machine"})";

// With a fade of 0 the states switch without blending, so an open lasts the 0.8 of its state and a
// close the 0.4, unless a speed divides them.
const std::string Machine = R"({"type": "StateMachine",
    "triggers": ["open", "close"],
    "states": {"Idle": null, "Open": {"name": "open", "length": 0.8},
               "Close": {"name": "close", "length": 0.4}},
    "transitions": [{"to": "Open", "when": "open", "fade": 0},
                    {"to": "Close", "when": "close", "fade": 0}]})";

const std::string ClipPlayerChild = R"("children": [{"name": "Body", "rect": {},
    "ClipPlayer": {"clips": ["Fixtures/In", "Fixtures/Out"]},
    "GentleAnimation": {}}])";

// The inactive Off sits between A and B, so a tween that changed its scale would show up.
const std::string PopupMembers = R"("GuiPopupTweener": {"elements": ["A", "Off", "B"]},
    "children": [{"id": "A", "rect": {}}, {"id": "Off", "rect": {}, "active": false},
                 {"id": "B", "rect": {}}])";

class GuiControllerTest : public GuiTest {
protected:
    GuiControllerTest() {
        AddAsset("Fixtures/Machine", Machine);
        AddAsset("Fixtures/In", R"({"type": "AnimationClip", "length": 0.6})");
        AddAsset("Fixtures/Out", R"({"type": "AnimationClip", "length": 0.3})");
    }

    // Counts whole frames, so a condition that already holds gives 0. It gives up after 5 seconds,
    // which turns a condition that never comes true into a failed comparison instead of an endless
    // loop.
    float SecondsUntil(const std::function<bool()>& done) {
        int frames = 0;
        for (; !done() && frames * FrameSeconds < 5; ++frames) {
            RunFrames();
        }
        return frames * FrameSeconds;
    }
};

TEST_F(GuiControllerTest, InitRunsOnceForEachShowAndItsBindingsEndWithIt) {
    Start();
    Home& home = *At("Pool/Home").GetComponent<Home>();
    EXPECT_EQ(home.inits, 0);

    // Each init makes two bindings, so pings grows by 2 a show. The Execute after the close must
    // add nothing: a binding that outlived its show would push the count past 2 in the first
    // round.
    for (int shows = 1; shows <= 2; ++shows) {
        ASSERT_EQ(Gui().Show<Home>(Mode::Screen), &home);
        home.ping.Execute(0);
        Gui().Close(home, false);
        home.ping.Execute(0);
        EXPECT_EQ(home.inits, shows);
        EXPECT_EQ(home.pings, 2 * shows);
    }
}

TEST_F(GuiControllerTest, AnInitStillWaitingEndsWithTheShowThatStartedIt) {
    struct Case {
        const char* name;
        std::function<void(Home&)> end, again;
    };
    const auto showAgain = [this](Home& home) { ASSERT_EQ(Gui().Show<Home>(Mode::Screen), &home); };
    // The first two cases end the show through the manager. The third touches only the scene
    // object, so its activation alone has to end the waiting init and start a new one.
    for (const auto& [name, end, again] : {
             Case{"closed with its animation", [this](Home& home) { Gui().Close(home, true); },
                  showAgain},
             {"closed at once", [this](Home& home) { Gui().Close(home, false); }, showAgain},
             {"disabled", [](Home& home) { home.GetSceneObject().SetActive(false); },
              [](Home& home) { home.GetSceneObject().SetActive(true); }},
         }) {
        SCOPED_TRACE(name);
        Start();
        Home& home = *At("Pool/Home").GetComponent<Home>();
        // Shorter than a close, so that it would end while the element fades out.
        home.initSeconds = 0.1f;
        Gui().Show<Home>(Mode::Screen);
        RunFrames();
        end(home);
        Settle();
        EXPECT_EQ(home.initsBound, 0);

        home.initSeconds = 0;
        again(home);
        home.ping.Execute(0);
        EXPECT_EQ(home.initsBound, 1);
        EXPECT_EQ(home.pings, 2) << "each binding once";
    }
}

TEST_F(GuiControllerTest, AnInitThatDisablesItsElementBindsNothingAfterwards) {
    Start();
    Home& home = *At("Pool/Home").GetComponent<Home>();
    Gui().Show<Home>(Mode::Screen);
    Settle();
    engine::SceneObject& object = home.GetSceneObject();
    object.SetActive(false);

    home.initSeconds = 0.1f;
    // The hook removes itself before it disables the element; left in place, it would disable it
    // again on the later activation that is meant to bind.
    home.beforeInitWaits = [](Element& element) {
        element.beforeInitWaits = nullptr;
        element.GetSceneObject().SetActive(false);
    };
    object.SetActive(true);
    Settle();
    EXPECT_EQ(home.initsBound, 1);

    home.initSeconds = 0;
    object.SetActive(true);
    home.pings = 0;
    home.ping.Execute(0);
    EXPECT_EQ(home.initsBound, 2);
    EXPECT_EQ(home.pings, 2) << "each binding once";
}

TEST_F(GuiControllerTest, EveryKindOfAnimationTakesItsTimeAndWorksAgain) {
    struct Case {
        std::string fields, members;
        float openSeconds, closeSeconds;
    };
    // The animation's source sets the times: closeSpeed 2 turns the 0.4 s close state into 0.2 s,
    // and the clips give 0.6 and 0.3. An Animator or GentleAnimation type without its component
    // opens and closes at once instead of waiting for it. A PopupTweener counts as open straight
    // away, with or without a tweener, but still takes 0.25 s to close.
    for (const auto& [fields, members, openSeconds, closeSeconds] : {
             Case{R"("animationType": "None")", "", 0, 0},
             {R"("animationType": "CrossFade")", "", 0.25f, 0.25f},
             {R"("crossFadeSpeed": 1)", "", 1, 1},
             {R"("animationType": "Animator", "closeSpeed": 2)", AnimatorMember, 0.8f, 0.2f},
             {R"("animationType": "Animator")", "", 0, 0},
             {R"("animationType": "GentleAnimation")", ClipPlayerChild, 0.6f, 0.3f},
             {R"("animationType": "GentleAnimation")", "", 0, 0},
             {R"("animationType": "PopupTweener", "popupTweener": ".")", PopupMembers, 0, 0.25f},
             {R"("animationType": "PopupTweener")", "", 0, 0.25f},
         }) {
        SCOPED_TRACE(NoticeWith(fields, members));
        Start(NoticeWith(fields, members));
        for (int use = 0; use < 2; ++use) {
            Notice& notice = *Gui().Show<Notice>(Mode::Dialog);
            EXPECT_NEAR(SecondsUntil([&] { return notice.IsDialogOpened(); }), openSeconds, 0.06f);
            EXPECT_EQ(notice.CanvasGroup().Alpha(), 1);
            notice.Close();
            EXPECT_NEAR(SecondsUntil([&] { return UnderRoot().empty(); }), closeSeconds, 0.06f);
        }
    }
}

TEST_F(GuiControllerTest, ClosingCutsAnOpenAnimationShort) {
    struct Case {
        std::string fields, members;
        float closeSeconds;
    };
    // An Animator caught while opening closes at once rather than playing its 0.4 s close state.
    // The other two take their full closing time, although they had hardly opened.
    for (const auto& [fields, members, closeSeconds] : {
             Case{R"("animationType": "Animator")", AnimatorMember, 0},
             {R"("animationType": "CrossFade")", "", 0.25f},
             {R"("animationType": "GentleAnimation")", ClipPlayerChild, 0.3f},
         }) {
        SCOPED_TRACE(fields);
        Start(NoticeWith(fields, members));
        Notice& notice = *Gui().Show<Notice>(Mode::Dialog);
        notice.OnOpen.Add([] { ADD_FAILURE() << "it finished opening"; });
        RunFrames(4);
        notice.Close();
        EXPECT_NEAR(SecondsUntil([&] { return UnderRoot().empty(); }), closeSeconds, 0.06f);
        Settle();
    }
}

TEST_F(GuiControllerTest, FromTheStartOfItsCloseUntilItsNextShowTapsPassThrough) {
    struct Case {
        std::string fields, members, group;
    };
    for (const auto& [fields, members, group] : {
             Case{R"("animationType": "None")", "", "{}"},
             {R"("animationType": "Animator")", AnimatorMember, "{}"},
             {R"("animationType": "GentleAnimation")", ClipPlayerChild, "{}"},
             {R"("animationType": "CrossFade")", "", "{}"},
             {R"("animationType": "PopupTweener", "popupTweener": ".")", PopupMembers, "{}"},
             {R"("animationType": "CrossFade")", "", R"({"blocksRaycasts": false})"},
         }) {
        SCOPED_TRACE(fields + " " + group);
        Start(R"({"rect": {"stretch": [0, 0, 0, 0]}, "Image": {}, "CanvasGroup": )" + group +
              R"(, "Notice": {"CanvasGroup": ".", )" + fields + "}" +
              (members.empty() ? "" : ", " + members) + "}");
        const bool catches = group == "{}";
        const auto hit = [] { return engine::Pointers::HitTest(engine::Screen::Size() / 2.0f); };

        // Screen mode brings no backdrop, so a null hit means that the tap passes through the
        // Notice with nothing behind it to take it.
        Notice& notice = *Gui().Show<Notice>(Mode::Screen);
        EXPECT_EQ(hit() == &notice.GetSceneObject(), catches);
        Settle();
        notice.Close();
        EXPECT_EQ(hit(), nullptr);
        // A frame of the closing animation must not switch the blocking back on.
        RunFrames();
        EXPECT_EQ(hit(), nullptr);
        Settle();

        ASSERT_EQ(Gui().Show<Notice>(Mode::Screen), &notice);
        // The next show restores the template's own setting rather than simply turning blocking
        // on: the last case, with blocksRaycasts false, still lets taps through.
        EXPECT_EQ(hit() == &notice.GetSceneObject(), catches);
    }
}

TEST_F(GuiControllerTest, ADialogMayKeepItsOwnOrderAndStayOutOfThePool) {
    Start(NoticeWith(R"("forceNoAutoSorting": true, "dontDestroyWhenClose": true)",
                     R"("Canvas": {"overrideSorting": true, "sortingOrder": 40})"));
    Notice& notice = *Gui().Show<Notice>(Mode::Dialog);
    EXPECT_EQ(notice.SortingOrder(), 40);
    EXPECT_EQ(notice.GetComponent<engine::Canvas>()->SortingOrder(), 40);
    // A new dialog goes two above the highest order in use, 40 + 2, which leaves 41 free for the
    // backdrop.
    EXPECT_EQ(Gui().Show<Question>(Mode::Dialog)->SortingOrder(), 42);

    Gui().Close(notice, false);
    EXPECT_FALSE(At("Root/Notice").IsActiveSelf());
}

TEST_F(GuiControllerTest, APopupsActivePartsGrowOneAfterAnother) {
    Start(NoticeWith(R"("animationType": "PopupTweener", "popupTweener": ".")", PopupMembers));
    const auto scales = [&] {
        std::vector<float> result;
        for (const engine::Transform* part : At("Root/Notice").GetTransform().Children()) {
            result.push_back(part->LocalScale().x);
        }
        return result;
    };
    const auto about = [](float scale) { return testing::FloatNear(scale, 0.05f); };

    const Notice& notice = *Gui().Show<Notice>(Mode::Dialog);
    // Read before any frame has run: A starts at 0.3 and B waits at 0, while the inactive Off
    // keeps its scale of 1.
    EXPECT_THAT(scales(), ElementsAre(0.3f, 1, 0));
    RunFor(0.45f);
    EXPECT_THAT(scales(), ElementsAre(about(0.825f), 1, about(0.475f)));
    notice.GetComponent<Pennick::Gui::GuiPopupTweener>()->CancelTween();
    RunFrames();
    EXPECT_THAT(scales(), ElementsAre(1, 1, 1));
}

TEST_F(GuiControllerTest, TheRootIgnoresInputWhileAnAnimatorOpensOrClosesOrWhenTold) {
    Start(NoticeWith(R"("animationType": "Animator")", AnimatorMember));
    const engine::CanvasGroup& group = *Root().GetComponent<engine::CanvasGroup>();
    const auto lockedSeconds = [&] {
        // Three frames pass first, since SecondsUntil would return 0 if it looked before the lock
        // was in place. They are added back to the result.
        RunFrames(3);
        return 3 * FrameSeconds + SecondsUntil([&] { return group.IsInteractable(); });
    };

    Notice& notice = *Gui().Show<Notice>(Mode::Dialog);
    EXPECT_NEAR(lockedSeconds(), 0.8f, 0.06f);
    Settle();
    notice.Close();
    EXPECT_NEAR(lockedSeconds(), 0.4f, 0.06f);

    Root().SetInputBlock(true);
    Settle();
    EXPECT_FALSE(group.IsInteractable());
}

TEST_F(GuiControllerTest, ASecondRootCanvasDestroysItself) {
    Start();
    const auto* first = &Root();
    const engine::Ref second(Place(R"({"template": "Gui/StaticCanvas"})"));
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Root(), first);
}

TEST_F(GuiControllerTest, ACanvasOfConstantPixelSizeIsScaledToTheScreensWidth) {
    Start();
    engine::Screen::SetMetrics({.width = 1620, .height = 3600});
    engine::SceneObject& canvas = Place(R"({"template": "Gui/DynamicCanvas",
                                            "CanvasScaler": {"mode": "ConstantPixelSize"}})");
    RunFrames(2);
    // 1620 pixels over a width of 1080 give a scale of 1.5, and 1620 / 1.5 = 1080; unscaled, the
    // canvas would be 1620 wide.
    EXPECT_FLOAT_EQ(DynamicCanvas::Instance()->CanvasRect().width, 1080);

    canvas.Destroy();
    RunFrames();
    EXPECT_FALSE(DynamicCanvas::Instance());
}

} // namespace
