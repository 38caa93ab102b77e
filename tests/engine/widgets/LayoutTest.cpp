/*
 * Checks where the canvas and its rectangles end up, in units and in pixels. The fixture's screen
 * has two pixels to a unit, 375 by 667 units in all, which is why many results are divided or
 * multiplied by 2. The layout tests run no frames between a change and its check, so positions and
 * sizes must be up to date as soon as they are read.
 */
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiTest.h"

using LayoutTest = UiTest;

TEST(CanvasTest, GrowsInTheDirectionThatTheWindowIsLonger) {
  // The scale is the smaller of width / 375 and height / 667. For 1500 by 1334 that is min(4, 2) =
  // 2, which leaves 750 by 667 units; the first screen has a scale of 1 and gains height instead.
  const std::pair<glm::ivec2, Vec2> cases[] = {{{375, 900}, {375, 900}},
                                               {{1500, 1334}, {750, 667}}};
  for (const auto& [screen, units] : cases) {
    TestPlatform platform;
    Engine engine(*platform, {.screenSize = screen});
    const UiRect& rect = engine.scene().Create("UI").Add<Canvas>().rect();
    EXPECT_THAT(rect.size(), IsAt(units.x, units.y));
    EXPECT_THAT(rect.ScreenRect().min, IsAt(0, 0));
    EXPECT_THAT(rect.ScreenRect().max, IsAt(screen.x, screen.y));
  }
}

TEST_F(LayoutTest, NamedPlacesLieWhereTheySay) {
  const std::pair<Place, Rect> cases[] = {
      {Place::Fill({1, 2, 3, 4}), {{1, 4}, {373, 664}}},
      {Place::TopBar(50, {.left = 5, .top = 7}), {{5, 610}, {375, 660}}},
      {Place::BottomBar(50, {.right = 5, .bottom = 7}), {{0, 7}, {370, 57}}},
      {Place::Inside(Anchor::kTopRight, {40, 20}, {5, 7}), {{330, 640}, {370, 660}}},
      {Place::At(Anchor::kBottomLeft, {40, 20}, {30, 30}), {{10, 20}, {50, 40}}},
  };
  for (const auto& [place, units] : cases) {
    // The pivot must not shift the rectangle, so both pivots share one expected result.
    for (const Vec2& pivot : {Anchor::kCenter, Anchor::kTopLeft}) {
      const Rect pixels = AddRect(root, "Box", place.WithPivot(pivot)).ScreenRect();
      EXPECT_THAT(pixels.min / 2.0f, IsAt(units.min.x, units.min.y));
      EXPECT_THAT(pixels.max / 2.0f, IsAt(units.max.x, units.max.y));
    }
  }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentAtOnceAndAMovedObjectStaysMoved) {
  UiRect& parent = AddRect(root, "Parent", Place::Centered({100, 100}));
  UiRect& child = AddRect(parent.object(), "Child", Place::At(Anchor::kRight, {10, 10}));
  parent.SetWidth(200);
  parent.SetScale(0.5f);
  // Half the parent's width is 100 units, times its scale of 0.5 and two pixels a unit: 100 pixels
  // right of the middle at 375.
  EXPECT_THAT(child.object().xy(), IsAt(475, 667));
  EXPECT_THAT(child.ScreenRect().size(), IsAt(10, 10));

  // Ten pixels to the right are ten of the child's units, as 2 * 0.5 = 1. That offset is kept when
  // the parent shrinks: 375 + 50 + 10 = 435.
  child.object().SetXY({485, 667});
  parent.SetWidth(100);
  EXPECT_THAT(child.anchoredPosition(), IsAt(10, 0));
  EXPECT_THAT(child.ScreenPosition(), IsAt(435, 667));
}

TEST_F(LayoutTest, AHiddenColumnFitsItsWrappedTextAndSkipsInactiveChildren) {
  auto& column = AddWidget<LayoutGroup>(
      root, "Column", Place::Centered({120, 0}),
      {.spacing = {0, 5}, .padding = Insets::All(10), .stretch = true, .fitHeight = true});
  // The column stays inactive for the whole test, so its layout cannot depend on being shown.
  column.object().SetActive(false);
  auto& text = AddWidget<Text>(column.object(), "Text", {}, {.text = "One", .fitHeight = true});
  UiRect& middle = AddRect(column.object(), "Middle", Place::Centered({10, 30}));
  UiRect& last = AddRect(column.object(), "Last", Place::Centered({10, 40}));
  UiRect& corner =
      AddRect(column.object(), "Corner", Place::At(Anchor::kTopRight, {8, 8}).IgnoringLayout());
  // Padding, then the text, the middle and the last child with a gap of 5 between them. The corner
  // ignores the layout and adds nothing.
  EXPECT_THAT(column.rect().size(), IsAt(120, 20 + 20 + 5 + 30 + 5 + 40));

  text.SetText("Several different sentences");
  middle.object().SetActive(false);
  // The text now wraps to three lines of 20 in the 100 units between the paddings. The inactive
  // child drops out along with its gap.
  EXPECT_THAT(column.rect().size(), IsAt(120, 20 + 60 + 5 + 40));
  EXPECT_THAT(last.ScreenRect().min - column.rect().ScreenRect().min, IsAt(20, 20));
  EXPECT_FLOAT_EQ(last.width(), 100);
  EXPECT_THAT(corner.ScreenPosition() - column.rect().ScreenRect().max, IsAt(0, 0));
}

TEST_F(LayoutTest, AGridFillsItsRowsFromTheTopLeft) {
  auto& grid = AddWidget<LayoutGroup>(
      root, "Grid", Place::Inside(Anchor::kBottomLeft, {100, 100}),
      {.flow = Flow::Grid, .spacing = {5, 5}, .align = Anchor::kTop, .cellSize = {30, 20}});
  std::vector<UiRect*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(&AddRect(grid.object(), "Cell"));
  // Three cells fit a row, as 3 * 30 + 2 * 5 = 100. The third has its centre at 2 * 35 + 15 = 85,
  // and the fourth begins the next row, 25 lower.
  EXPECT_THAT(cells[2]->anchoredPosition(), IsAt(85, 90));
  EXPECT_THAT(cells[3]->anchoredPosition(), IsAt(15, 65));

  // The remaining cells close up, so the fourth takes the third place.
  cells[0]->object().DestroyNow();
  EXPECT_THAT(cells[3]->anchoredPosition(), IsAt(85, 90));
}
