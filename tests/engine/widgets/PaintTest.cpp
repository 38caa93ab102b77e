/*
 * Checks the picture that the widgets paint, and how few batches and textures it takes. Tests
 * build widgets over a black backdrop and then read pixels at offsets from the middle of the
 * screen. Widget sizes are in units of two pixels while the offsets are in pixels, so a width of
 * 100 reaches 100 pixels to each side.
 */
#include <set>

#include "engine/render/DrawList.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RoundedRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiTest.h"

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class PaintTest : public UiTest {
 protected:
  PaintTest() { AddWidget<RoundedRect>(root, "Backdrop", Place::Fill(), {.color = kBlack}); }

  // The colour of the pixel that lies `offset` up and to the right of the middle of the screen.
  Vec3 At(glm::ivec2 offset) {
    // The first call takes the picture and later calls reuse it, so a test must finish its scene
    // before it looks at any pixel.
    if (!shot_) shot_ = engine.CaptureScreen();
    return shot_->at(375 + offset.x, 666 - offset.y);
  }

 private:
  std::optional<Bitmap> shot_;
};

MATCHER_P3(IsColor, r, g, b, "") {
  *result_listener << "is (" << arg.r << ", " << arg.g << ", " << arg.b << ")";
  // Channels run from 0 to 255 here, and the distance is taken over all three together.
  return glm::distance(arg, Vec3(r, g, b)) < 6.0f;
}

}  // namespace

TEST_F(PaintTest, ShapesAreRoundedFadedAndClipped) {
  // The window spans -150 to 50 pixels across, and the disc's own offset puts it back in the
  // middle with a radius of 100. The clip therefore cuts its right half at 50, and half alpha over
  // black turns white into 128.
  SceneObject& window = AddRect(root, "Window", Place::Centered({100, 200}, {-25, 0})).object();
  window.Add<Clip>();
  window.Add<CanvasGroup>().alpha = 0.5f;
  AddWidget<RoundedRect>(window, "Disc", Place::Centered({100, 100}, {25, 0}), {.radius = kPill});

  EXPECT_THAT(At({49, 0}), IsColor(128, 128, 128));
  EXPECT_THAT(At({50, 0}), IsColor(0, 0, 0));
  EXPECT_THAT(At({-99, 0}), IsColor(128, 128, 128));
  // This corner of the disc's square is 113 pixels from the middle, outside the radius; the next
  // point, at about 100.4, lies right on the edge.
  EXPECT_THAT(At({-80, 80}), IsColor(0, 0, 0));
  EXPECT_THAT(At({-72, 70}).r, testing::AllOf(testing::Gt(5), testing::Lt(120))) << "a soft edge";
}

TEST_F(PaintTest, ANineSlicedPictureKeepsItsEdgesAndItsWayUp) {
  Bitmap picture({12, 12}, kBlue);
  // Colours the first four rows, which are the top of the picture.
  for (int i = 0; i < 12 * 4; ++i) picture.at(i % 12, i / 12) = kRed;
  AddWidget<Image>(root, "Frame", Place::Centered({200, 200}), {.slices = {.top = 5}})
      .SetTexture(std::make_shared<Texture>(picture));
  EXPECT_THAT(At({0, 196}), IsColor(255, 0, 0));
  // Stretched as a whole, the red third would reach 133 pixels down from the top at 200. With the
  // top slice kept at its own size, it has ended before 188.
  EXPECT_THAT(At({0, 188}), IsColor(0, 0, 255));
}

TEST_F(PaintTest, TextIsDrawnCentredInItsTaggedColour) {
  AddWidget<Text>(root, "Text", Place::Fill(),
                  {"<color=#00ff00>T</color>", {.size = 100, .outline = {6, Rgb(0xff0000)}}});
  EXPECT_THAT(At({0, -40}), IsColor(0, 255, 0));
  // The left arm of the T. The last check mirrors this point to the lower half, so a letter drawn
  // upside down would fail.
  EXPECT_THAT(At({-35, 68}), IsColor(0, 255, 0));
  EXPECT_THAT(At({-17, -40}), IsColor(255, 0, 0));
  EXPECT_THAT(At({-35, -68}), IsColor(0, 0, 0));
}

TEST_F(PaintTest, CellsShareDrawCallsButWhatOverlapsKeepsItsOrder) {
  const auto icon = std::make_shared<Texture>(Bitmap({2, 2}, kRed));
  for (int i = 0; i < 8; ++i) {
    SceneObject& cell =
        AddWidget<RoundedRect>(root, "Cell", Place::Centered({40, 40}, {0, 42 * i})).object();
    AddWidget<Text>(cell, "Number", Place::Fill(), {.text = std::to_string(i)});
    AddWidget<Image>(cell, "Icon", Place::Centered({20, 20})).SetTexture(icon);
  }
  EXPECT_EQ(ui.Paint().batches.size(), 2u);

  // The cover overlaps the first cell's icon, so it must not be merged into a batch that is drawn
  // before that icon.
  AddWidget<RoundedRect>(root, "Cover", Place::Centered({10, 10}), {.color = Rgb(0x0000ff)});
  EXPECT_THAT(At({0, 0}), IsColor(0, 0, 255));
  EXPECT_THAT(At({15, 15}), IsColor(255, 0, 0));
}

TEST_F(PaintTest, AnimatingATextsScaleDoesNotFloodTheAtlas) {
  auto& text = AddWidget<Text>(root, "Text", Place::Fill(), {"Level complete!", {.size = 30}});
  // The set shares ownership of the textures. A page that was dropped stays alive, so a new one
  // cannot reuse its address and be counted as the same.
  std::set<TexturePtr> pages;
  for (int frame = 1; frame <= 300; ++frame) {
    text.rect().SetScale(frame / 250.0f);
    for (const auto& batch : ui.Paint().batches) pages.insert(batch.texture);
  }
  EXPECT_EQ(pages.size(), 1u);
}
