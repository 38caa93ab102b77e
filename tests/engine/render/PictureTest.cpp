/*
 * Tests pictures on their way from pixels in memory through files and textures to the screen. The
 * bitmap tests compare pixels directly, while the overlay tests draw a list of two triangles over
 * the view and read the frame back. Bitmap rows count downwards but screen and texture coordinates
 * upwards, which the chosen pixels take into account. One two-coloured picture serves several
 * tests, because its halves show at once when something is flipped or shifted.
 */
#include "engine/render/Stage.h"
#include "platform/Files.h"

namespace {

using Overlay = Stage;

Bitmap Swatches() {
  Bitmap bitmap({32, 16}, ToPixel(kRed));
  // The pasted bitmap is larger than the target and starts above it, so it must be clipped. The
  // result is red for x below 16 and blue from there on.
  bitmap.Paste(Bitmap({99, 99}, ToPixel(kBlue)), {16, -5});
  return bitmap;
}

DrawList WholeScreen(TexturePtr texture, Color color, std::optional<Rect> clip = std::nullopt) {
  DrawList list{.indices = {0, 1, 2, 2, 1, 3}, .batches = {{std::move(texture), clip, 0, 6}}};
  // The quad spans 200 by 200 pixels, the size of the view, and the same corner factors serve as
  // texture coordinates.
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    list.vertices.push_back({uv * 200.0f, uv, ToPixel(color)});
  }
  return list;
}

TEST(Bitmap, SurvivesPngExactlyAndJpegByItsQuality) {
  Bitmap bitmap = Swatches();
  const auto jpeg = Bitmap::Decode(bitmap.EncodeJpeg(90));
  ASSERT_TRUE(jpeg);
  // The pixel lies well inside the blue half, away from the edge where JPEG smears the colours.
  EXPECT_THAT(ToColor(jpeg->at(28, 8)), Shows(kBlue));
  // A JPEG stream begins with the two bytes FF D8.
  EXPECT_TRUE(bitmap.EncodeJpeg().starts_with("\xff\xd8"));
  EXPECT_NE(bitmap.EncodeJpeg(10), bitmap.EncodeJpeg(90));

  // A translucent pixel shows that PNG keeps alpha and the colour beneath it unchanged.
  bitmap.at(3, 4) = {10, 20, 30, 40};
  EXPECT_EQ(Bitmap::Decode(bitmap.EncodePng()), bitmap);
  EXPECT_FALSE(Bitmap::Decode("no picture"));
  EXPECT_FALSE(Bitmap::Decode(""));
}

TEST(Bitmap, CropsAndScales) {
  // The crop hangs over the lower edge: its first row is the last one of the picture, on either
  // side of the colour change, and its second is filled with transparent black.
  const Bitmap part = Swatches().Cropped({15, 15}, {2, 2});
  EXPECT_THAT(std::vector(part.pixels().begin(), part.pixels().end()),
              testing::ElementsAre(ToPixel(kRed), ToPixel(kBlue), Pixel(0), Pixel(0)));
  // Two of the four pixels are opaque, so alpha is 128. Colour is averaged over these two only;
  // counting the transparent ones as black would give 64 for red and blue.
  EXPECT_EQ(part.Scaled({1, 1}).at(0, 0), Pixel(128, 0, 128, 128));
  EXPECT_EQ(Swatches().Scaled({64, 5}).at(40, 2), ToPixel(kBlue));

  Bitmap edge({8, 1}, ToPixel(kBlack));
  edge.at(0, 0) = ToPixel(kWhite);
  // One white pixel in eight gives 255 / 8, about 32, so each source pixel has to count and not
  // just the nearest few.
  EXPECT_NEAR(edge.Scaled({1, 1}).at(0, 0).r, 32, 1);
}

TEST(Texture, KnowsItsSizeBeforeItIsDecodedAndOutlivesADamagedFile) {
  const Files::TemporaryFolder folder;
  const auto file = folder.path() / "Picture.png";
  const std::string png = Swatches().EncodePng();
  ASSERT_TRUE(Files::Replace(file, png));
  EXPECT_EQ(Texture::Open(file)->bitmap(), Swatches());

  // In a PNG the width and height end at byte 24, so 30 bytes still tell the size but hold no
  // pixels. The bitmap must then keep that size despite the failed decoding.
  ASSERT_TRUE(Files::Replace(file, png.substr(0, 30)));
  const TexturePtr damaged = Texture::Open(file);
  EXPECT_EQ(damaged->size(), glm::ivec2(32, 16));
  EXPECT_EQ(damaged->bitmap().size(), damaged->size());

  // Without a readable header there is no size to go by, and no texture is made.
  ASSERT_TRUE(Files::Replace(file, std::string(100, 'x')));
  EXPECT_FALSE(Texture::Open(file));
}

// The texture outlives the first engine, so what that engine's renderer made of it must not be
// used by the second.
TEST(Texture, CanBeDrawnByOneEngineAfterAnother) {
  const TexturePtr texture = Stripes({kGreen});
  for (int run = 0; run < 2; ++run) {
    TestEngine test(glm::ivec2(200));
    test.engine.renderer().Draw(WholeScreen(texture, kWhite));
    EXPECT_EQ(test.engine.renderer().ReadPixels().at(9, 9), ToPixel(kGreen));
    EXPECT_FALSE(test.engine.renderer().LoadTexture("No/Such"));
  }
}

TEST_F(Overlay, BlendsOverTheWorldInsideItsClip) {
  camera.SetBackground(kBlue);
  // Without a texture the batch draws its plain colour. Screen y runs upwards, so a clip from 0 to
  // 20 covers rows 180 to 199 of the frame, and from 0 to 50 columns 0 to 49.
  renderer.Draw(WholeScreen(nullptr, WithAlpha(kRed, 0.5f), Rect{{0, 0}, {50, 20}}));
  const Bitmap frame = renderer.ReadPixels();
  EXPECT_THAT(ToColor(frame.at(49, 180)), Shows(Color(0.5f, 0, 0.5f, 1)));
  EXPECT_THAT(ToColor(frame.at(50, 180)), Shows(kBlue));
  EXPECT_THAT(ToColor(frame.at(49, 179)), Shows(kBlue));
}

TEST_F(Overlay, MultipliesATranslucentTextureByATranslucentTint) {
  camera.SetBackground(kBlue);
  // The three sizes have the picture enlarged, drawn one to one and reduced. Alpha is 0.5 * 0.8 =
  // 0.4 and the colour (0.5, 0.5, 0), which over blue gives (0.2, 0.2, 0.6) each time.
  for (const int side : {1, 200, 700}) {
    const Bitmap picture(glm::ivec2(side), ToPixel({1, 0.5f, 0, 0.5f}));
    renderer.Draw(WholeScreen(std::make_shared<Texture>(picture), {0.5f, 1, 1, 0.8f}));
    EXPECT_THAT(ToColor(renderer.ReadPixels().at(90, 70)), Shows(Color(0.2f, 0.2f, 0.6f, 1)));
  }
}

TEST_F(Overlay, ShowsATextureUprightAndUploadsOnlyWhatWasPastedIn) {
  const auto texture = std::make_shared<Texture>(Swatches(), TextureDef{.mipmaps = false});
  const DrawList list = WholeScreen(texture, kWhite);
  // The first draw uploads the whole texture, so that the second has only the pasted patch left to
  // send.
  renderer.Draw(list);
  texture->Paste(Bitmap({4, 4}, ToPixel(kGreen)), {0, 0});
  renderer.Draw(list);
  EXPECT_EQ(renderer.stats().uploadedBytes, 4 * 4 * sizeof(Pixel));
  const Bitmap frame = renderer.ReadPixels();
  // Each texel covers 6.25 by 12.5 pixels, so the patch of 4 by 4 fills the upper left 25 by 50
  // pixels of the frame.
  EXPECT_EQ(frame.at(5, 5), ToPixel(kGreen));
  EXPECT_EQ(frame.at(5, 195), ToPixel(kRed));
  EXPECT_EQ(frame.at(195, 5), ToPixel(kBlue));
}

}  // namespace
