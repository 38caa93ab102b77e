/*
 * Finds a face for each character through Fontconfig, measures it with HarfBuzz and draws it with
 * FreeType. Find settles face, index, thickening and advance once per character and weight;
 * Kerning and Rasterise work from the Glyph it returns. A Glyph names its face by position in
 * Library's list, so that list may grow but must not be reordered. Measures are kept in ems and
 * serve every size; pixels come in only with Rasterise. The caches and FreeType's faces are shared
 * without a lock, so calls must not overlap.
 */
#include "engine/widgets/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>

namespace {

constexpr const char* kFamilies[] = {"Comfortaa", "WenQuanYi Micro Hei"};
constexpr float kFakeBoldThickening = 0.022f;  // ems, for a face that has no bold
constexpr float kHeavyThickening = 0.05f;
constexpr float kSubpixels = 64.0f;  // FreeType's fixed point

// Result lets it take release functions that return an error code as well as those that return
// nothing. A null handle gives an empty pointer, so nothing is released for it.
template <class T, class Result>
std::shared_ptr<T> Own(T* resource, Result (*free)(T*)) {
  return resource ? std::shared_ptr<T>(resource, free) : nullptr;
}

// 1.5 pixels become 96.
FT_Pos Fixed(float pixels) { return std::lround(pixels * kSubpixels); }

}  // namespace

struct Fonts::Library {
  struct Face {
    std::string file;
    int indexInFile;
    std::shared_ptr<FT_FaceRec> outlines;
    std::shared_ptr<hb_font_t> shaper;
  };

  Library() {
    FT_Library handle = nullptr;
    FT_Init_FreeType(&handle);
    freeType = Own(handle, FT_Done_FreeType);
  }

  // The installed fonts, best first.
  const FcFontSet* Ranking(bool bold) {
    std::shared_ptr<FcFontSet>& ranking = rankings[bold];
    if (ranking) return ranking.get();
    const auto wanted = Own(FcPatternCreate(), FcPatternDestroy);
    for (const char* family : kFamilies) {
      FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    // The FcTrue asks for trimming: a font that adds no characters to those ranked before it is
    // left out.
    ranking =
        Own(FcFontSort(config.get(), wanted.get(), FcTrue, nullptr, &result), FcFontSetDestroy);
    return ranking.get();
  }

  // The best face that has the character, or -1.
  int FaceFor(char32_t character, bool bold) {
    const FcFontSet* ranking = Ranking(bold);
    for (int i = 0; ranking && i < ranking->nfont; ++i) {
      FcCharSet* characters = nullptr;
      FcPatternGetCharSet(ranking->fonts[i], FC_CHARSET, 0, &characters);
      // A font that has the character but cannot be opened is passed over too, and the next in
      // rank gets its turn.
      if (!characters || !FcCharSetHasChar(characters, character)) continue;
      if (const int face = Open(ranking->fonts[i]); face >= 0) return face;
    }
    return -1;
  }

  // Gives the position in `faces`, opening the font the first time. File and index together
  // identify a face, since one collection file can hold several.
  int Open(const FcPattern* font) {
    FcChar8* path = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return -1;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    const std::string file = reinterpret_cast<const char*>(path);
    const auto known = std::ranges::find_if(
        faces, [&](const Face& face) { return face.file == file && face.indexInFile == index; });
    if (known != faces.end()) return static_cast<int>(known - faces.begin());

    FT_Face handle = nullptr;
    if (FT_New_Face(freeType.get(), file.c_str(), index, &handle) != 0) return -1;
    const auto outlines = Own(handle, FT_Done_Face);
    // A face of bitmaps only has no outlines to thicken or stroke. `outlines` closes it on the way
    // out.
    if (!FT_IS_SCALABLE(handle)) return -1;
    const auto blob = Own(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const auto tables = Own(hb_face_create(blob.get(), index), hb_face_destroy);
    // HarfBuzz counts references, so the font keeps the face and the blob alive after their local
    // owners let go. Its scale is left at the default, font units, which is why advances are later
    // divided by units_per_EM.
    faces.push_back({file, index, outlines, Own(hb_font_create(tables.get()), hb_font_destroy)});
    return static_cast<int>(faces.size()) - 1;
  }

  // Members are destroyed in reverse order, and the faces have to go before FreeType:
  // FT_Done_FreeType would free those still open, and they would then be freed twice.
  std::shared_ptr<FcConfig> config = Own(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  std::shared_ptr<FT_LibraryRec_> freeType;
  std::shared_ptr<FcFontSet> rankings[2];  // regular, bold
  std::vector<Face> faces;
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

const Glyph& Fonts::Find(char32_t character, FontWeight weight) {
  // The weight fits in the low two bits: a bold 'a' has the key 0x61 << 2 | 1 = 0x185. An
  // unordered_map does not move its elements when it grows, so the reference handed out stays
  // valid.
  const auto [entry, isNew] =
      glyphs_.try_emplace(std::uint64_t{character} << 2 | static_cast<unsigned>(weight));
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  const bool bold = weight != FontWeight::Regular;
  glyph.character = character;
  glyph.face = library().FaceFor(character, bold);
  // No font has the character, so it goes to the face used for 'a', where the index comes out as
  // 0, the missing mark.
  if (glyph.face < 0) glyph.face = library().FaceFor(U'a', bold);
  if (glyph.face < 0) return glyph;

  const Library::Face& face = library().faces[glyph.face];
  glyph.index = FT_Get_Char_Index(face.outlines.get(), character);
  if (bold && !(face.outlines->style_flags & FT_STYLE_FLAG_BOLD)) {
    glyph.thickening = kFakeBoldThickening;  // more would clog a Chinese character
  } else if (weight == FontWeight::Heavy) {
    glyph.thickening = kHeavyThickening;
  }
  const float advance = hb_font_get_glyph_h_advance(face.shaper.get(), glyph.index);
  // Only half the thickening widens the advance: 600 of 1000 units with 0.05 gives 0.625 ems. A
  // character without an advance, such as a combining mark, stays at zero and so on top of its
  // neighbour.
  if (advance > 0.0f) glyph.advance = advance / face.outlines->units_per_EM + glyph.thickening / 2;
  return glyph;
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) {
  if (left.face != right.face || left.face < 0) return 0.0f;
  // The weight is not in the key, as thickening does not change the kerning. A new entry starts at
  // 0, which also stands when the pair is not usable.
  const auto [entry, isNew] = kerning_.try_emplace(static_cast<std::uint64_t>(left.face) << 48 |
                                                   std::uint64_t{left.index} << 24 | right.index);
  if (!isNew) return entry->second;

  const Library::Face& face = library().faces[left.face];
  const std::uint32_t pair[] = {left.character, right.character};
  const auto buffer = Own(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(face.shaper.get(), buffer.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_position_t* shaped = hb_buffer_get_glyph_positions(buffer.get(), &count);
  // A pair that the face would draw as something else, a ligature say, keeps its plain spacing.
  if (count == 2 && hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint == left.index) {
    // The kerning shows as a changed advance of the left glyph: 560 instead of 600 in a 1000-unit
    // face gives -0.04 ems.
    const float change =
        shaped->x_advance - hb_font_get_glyph_h_advance(face.shaper.get(), left.index);
    entry->second = change / face.outlines->units_per_EM;
  }
  return entry->second;
}

std::optional<GlyphPicture> Fonts::Rasterise(const Glyph& glyph, float size, float outline) {
  if (glyph.face < 0) return std::nullopt;
  const FT_Face face = library().faces[glyph.face].outlines.get();
  if (FT_Set_Char_Size(face, 0, Fixed(size), 0, 0) != 0 ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return std::nullopt;
  }
  const FT_Pos thickening = Fixed(glyph.thickening * size);
  FT_Outline_Embolden(&face->glyph->outline, thickening);
  // Emboldening grows the outline to the right and upwards. Half of that is taken back downwards
  // to keep the height centred. Sideways the advance grew by half, so a quarter to the left evens
  // out the rest: of 8 units, 2 stick out on the left and 6 on the right, 4 of which the advance
  // covers.
  FT_Outline_Translate(&face->glyph->outline, -thickening / 4, -thickening / 2);

  // Each step replaces the image, and leaves it as it was if it fails.
  FT_Glyph image = nullptr;
  if (FT_Get_Glyph(face->glyph, &image) != 0) return std::nullopt;
  FT_Stroker stroker = nullptr;
  if (outline > 0.0f && FT_Stroker_New(library().freeType.get(), &stroker) == 0) {
    FT_Stroker_Set(stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Only the outer border is taken, so the image becomes the whole glyph grown, not a ring.
    FT_Glyph_StrokeBorder(&image, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  const bool drawn = FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  // Owned only now, because the steps above may swap the pointer. If drawing failed, the image is
  // no bitmap glyph, so `drawn` has to be tested before `raster` is read.
  const auto owner = Own(image, FT_Done_Glyph);
  const auto* raster = reinterpret_cast<FT_BitmapGlyph>(image);
  if (!drawn || raster->bitmap.width == 0 || raster->bitmap.rows == 0) return std::nullopt;

  const FT_Bitmap& coverage = raster->bitmap;
  Bitmap bitmap(glm::ivec2(coverage.width, coverage.rows));
  for (int y = 0; y < bitmap.size().y; ++y) {
    for (int x = 0; x < bitmap.size().x; ++x) {
      // Rows lie `pitch` bytes apart, which can be more than the width.
      bitmap.at(x, y) = {255, 255, 255, coverage.buffer[y * coverage.pitch + x]};
    }
  }
  return GlyphPicture{std::move(bitmap), {raster->left, raster->top}};
}

std::string Fonts::MainFile() {
  const int face = Find(U'a', FontWeight::Bold).face;
  return face < 0 ? "" : library().faces[face].file;
}

Fonts::Library& Fonts::library() {
  if (!library_) library_ = std::make_unique<Library>();
  return *library_;
}
