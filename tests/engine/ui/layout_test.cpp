/*
 * Checks where list and grid layouts put their children, how fitters size a panel to its content,
 * and which changes cause a new layout. Each test builds a canvas from JSON, runs frames or forces
 * a rebuild, and reads the result through Cell, which counts right and down from the parent's top
 * left corner. Rectangles without a size are 100 by 100.
 */
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "support/interface_test.h"

using namespace engine;

namespace {

class LayoutTest : public InterfaceTest {
protected:
    /// A child's rectangle, measured right and down from its parent's top left corner.
    Rect Cell(const std::string& parentPath, int index) {
        // Local y runs upwards, so the top is found from the parent's upper edge. In a centred
        // parent of 600 by 300, a child of 100 by 100 with its lower left at (-185, 43) gives x =
        // -185 + 300 = 115 and y = 150 - 43 - 100 = 7.
        const RectTransform& parent = Get<RectTransform>(parentPath);
        const auto& child = *As<RectTransform>(&parent.Child(index));
        const Vec2 min = Vec2(child.LocalPosition()) + child.GetRect().Min();
        return {min.x - parent.GetRect().x, parent.GetRect().Max().y - min.y - child.Size().y,
                child.Size().x, child.Size().y};
    }
};

TEST_F(LayoutTest, AListSharesItsRoom) {
    // Controlled widths start from the minimum. In 600 the second child gets its preferred 100
    // and, being flexible, the 300 left over. In 200 the minimums take 100 and the other 100 is
    // shared by what each still wants, 150 and 50, so they get 125 and 75. With expandWidth each
    // has a share of 300 and stands in its middle, so the second starts at 300 + 100 = 400.
    const struct {
        std::string fields;
        float width;
        Rect second;
    } cases[] = {
        {R"("spacing": 10, "padding": [5, 0, 0, 7])", 600, {115, 7, 100, 100}},
        {R"("alignment": "BottomRight")", 600, {500, 200, 100, 100}},
        {R"("vertical": true, "alignment": "Center")", 600, {250, 150, 100, 100}},
        {R"("expandWidth": true, "alignment": "Top")", 600, {400, 0, 100, 100}},
        {R"("controlWidth": true)", 600, {200, 0, 400, 100}},
        {R"("controlWidth": true)", 200, {125, 0, 75, 100}},
        {R"("controlHeight": true, "expandHeight": true)", 600, {100, 0, 100, 300}},
    };
    for (const auto& [fields, width, second] : cases) {
        SCOPED_TRACE(fields);
        SceneObject& canvas =
            PlaceCanvas(R"({"name": "List", "rect": {}, "ListLayout": {)" + fields + R"(},
            "children": [
              {"rect": {}, "LayoutElement": {"minWidth": 50, "preferredWidth": 200}},
              {"rect": {}, "LayoutElement": {"minWidth": 50, "preferredWidth": 100, "flexibleWidth": 1}},
              {"rect": {}, "LayoutElement": {"ignoreLayout": true}},
              {"rect": {}, "active": false}]})");
        Get<RectTransform>("List").SetSize({width, 300});
        RunFrames();
        EXPECT_THAT(Cell("List", 1), IsRect(second.x, second.y, second.width, second.height));
        // The next pass looks up "List" by path again, so this one must be gone.
        canvas.DestroyNow();
    }
}

TEST_F(LayoutTest, AGridWrapsByItsConstraintAndIsFittedToItsRows) {
    // In a width of 320, three columns of 100 with gaps of 10 fit exactly, so the fourth cell
    // opens row two and the height is 50 + 10 + 50 = 110. Two columns take 210 and are centred 55
    // in, so the fourth starts at 55 + 110 = 165.
    const struct {
        std::string fields;
        Vec2 fourth;
        float height;
    } cases[] = {
        {R"("constraint": "Flexible")", {0, 60}, 110},
        {R"("constraint": "FixedColumnCount", "constraintCount": 2, "alignment": "Top")",
         {165, 60},
         170},
        {R"("constraint": "FixedRowCount", "constraintCount": 3, "vertical": true)", {110, 0}, 170},
    };
    for (const auto& [fields, fourth, height] : cases) {
        SCOPED_TRACE(fields);
        SceneObject& canvas = PlaceCanvas(R"({"name": "Grid", "rect": {"size": [320, 0]},
            "GridLayout": {"cellSize": [100, 50], "spacing": [10, 10], )" +
                                          fields + R"(},
            "ContentFitter": {"fitHeight": true},
            "children": [{"rect": {}}, {"rect": {}}, {"rect": {}}, {"rect": {}}, {"rect": {}}]})");
        RunFrames();
        EXPECT_THAT(Cell("Grid", 3), IsRect(fourth.x, fourth.y, 100, 50));
        EXPECT_EQ(Get<RectTransform>("Grid").Size().y, height);
        canvas.DestroyNow();
    }
}

TEST_F(LayoutTest, FollowsChangesButLeavesAnUnchangedGroupAlone) {
    PlaceCanvas(R"({"name": "List", "rect": {}, "ListLayout": {}, "children": [
        {"name": "A", "rect": {}}, {"name": "B", "rect": {}}]})");
    RunFrames();
    Get<RectTransform>("List/B").SetAnchoredPosition({550, -50});
    RunFrames();
    // Moving a child by hand is no reason for a new layout, so B stays at 550 less half its width.
    EXPECT_EQ(Cell("List", 1).x, 500);

    Get<RectTransform>("List/A").SetSize({30, 100});
    RunFrames();
    EXPECT_EQ(Cell("List", 1).x, 30);
    Get<ListLayout>("List").SetSpacing(5);
    RunFrames();
    EXPECT_EQ(Cell("List", 1).x, 35);
    At("Canvas/List/A").SetActive(false);
    // No layout here gives -1, so a callback that is not called shows.
    float seenAfterLayout = -1;
    Layout::Updates().First().Subscribe([&] { seenAfterLayout = Cell("List", 1).x; });
    RunFrames();
    EXPECT_EQ(seenAfterLayout, 0);
}

TEST_F(LayoutTest, RebuildingATextFitsThePanelAroundItAtOnceEvenWhileInactive) {
    PlaceCanvas(R"({"name": "Money", "rect": {}, "ListLayout": {"padding": 20},
        "ContentFitter": {"fitWidth": true}, "children": [
          {"rect": {}}, {"name": "Sum", "rect": {}, "Text": {}, "ContentFitter": {"fitWidth": true}}]})")
        .SetActive(false);
    Text& sum = Get<Text>("Money/Sum");
    sum.SetText("1234567890");
    Layout::RebuildNow(sum.GetTransform());
    EXPECT_GT(sum.PreferredSize(0), 200);
    // Padding of 20 on both sides and the first child's 100 make the 140. The text must be fitted
    // before the panel around it.
    EXPECT_FLOAT_EQ(Get<RectTransform>("Money").Size().x, 140 + sum.PreferredSize(0));
    EXPECT_EQ(sum.FittedFontSize(), sum.FontSize());
}

} // namespace
