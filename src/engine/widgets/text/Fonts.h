#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/widgets/text/TextStyle.h"

// How one character is drawn in one weight. Lengths are in ems.
struct Glyph {
  char32_t character = 0;
  int face = -1;            // none on a system without fonts
  std::uint32_t index = 0;  // 0 is the face's mark for a missing character
  float thickening = 0.0f;
  float advance = 0.0f;
};

struct GlyphPicture {
  Bitmap bitmap;    // white, with the coverage as alpha
  glm::ivec2 from;  // pixels from the pen to the top left corner, y up
};

// The system's fonts: our rounded face first, then whichever has the character. Nothing is loaded
// until a text is measured.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  // The glyph lives as long as the fonts do.
  const Glyph& Find(char32_t character, FontWeight weight);
  float Kerning(const Glyph& left, const Glyph& right);

  // `size` pixels to the em, grown by `outline` pixels all round. Nothing for a blank.
  std::optional<GlyphPicture> Rasterise(const Glyph& glyph, float size, float outline);

  // The file of the bold face; empty without one.
  std::string MainFile();

 private:
  struct Library;

  Library& library();

  std::unique_ptr<Library> library_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unordered_map<std::uint64_t, float> kerning_;
};
