/*
 * Keeps marked-up text with its style and paints it letter by letter from the glyph atlas. A
 * change of text, style or rectangle goes through Changed(), which drops the cached layout;
 * layout() builds the next one when it is first asked for. FittedSize() and Paint() share that
 * cache, while the two Preferred methods make layouts of their own and leave it alone.
 */
#include "engine/widgets/Text.h"

#include "engine/Engine.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/UiSystem.h"
#include "engine/widgets/text/GlyphAtlas.h"
#include "engine/widgets/text/Markup.h"
#include "engine/widgets/text/TextLayout.h"
#include "engine/widgets/text/Utf8.h"

Text::Text(const Def& def) : Graphic(def.style.color), def_(def) {}

Text::~Text() = default;

void Text::SetText(std::string_view text) {
  if (text == def_.text) return;
  def_.text = text;
  Changed();
}

std::string Text::PlainText() const {
  std::u32string plain;
  for (const auto& styled : ParseMarkup(def_.text, def_.style.tags)) plain += styled.character;
  return Utf8::Encode(plain);
}

void Text::SetStyle(const TextStyle& style) {
  def_.style = style;
  SetColor(style.color);
  Changed();
}

Vec2 Text::PreferredSize() const {
  return TextLayout(engine().ui().fonts(), def_.text, def_.style).extent;
}

float Text::PreferredHeight() const {
  TextStyle style = def_.style;
  style.shrink = false;
  return TextLayout(engine().ui().fonts(), def_.text, style, rect().size()).extent.y;
}

float Text::FittedSize() const {
  rect().size();  // a layout group may have a new one for it
  return layout().size;
}

void Text::Paint(Painter& painter) const {
  const TextLayout& laidOut = layout();
  const TextStyle& style = def_.style;
  const Vec2 corner = bounds().min + (bounds().size() - laidOut.extent) * style.align;
  const float pixelSize = laidOut.size * painter.pixelsPerUnit();
  // As a fraction of the font size, so the outline shrinks with fitted text: width 2 at size 40 is
  // 0.05, which is 1 unit once the text is fitted to 20.
  const float outline = style.outline.width / style.size;

  const auto paintLetters = [&](Vec2 offset, float grown, std::optional<Color> ink) {
    for (const TextLayout::Letter& letter : laidOut.letters) {
      const auto& [page, uv, box] = painter.atlas().Find(*letter.glyph, pixelSize, grown);
      if (!page) continue;
      const Vec2 pen = corner + offset + letter.pen;
      // A pass's ink wins, then the letter's own colour, then the widget's. The last is made
      // opaque because its alpha is multiplied in below; otherwise 0.5 would come out as 0.25.
      const Color tint = ink.value_or(letter.color.value_or(WithAlpha(color(), 1.0f)));
      painter.Quad({pen + box.min * laidOut.size, pen + box.max * laidOut.size},
                   WithAlpha(tint, tint.a * color().a), page, uv);
    }
  };
  if (style.shadow.color.a > 0.0f) {
    paintLetters(style.shadow.offset * laidOut.size / style.size, outline, style.shadow.color);
  }
  if (outline > 0.0f) paintLetters({}, outline, style.outline.color);
  paintLetters({}, 0.0f, std::nullopt);
}

void Text::Changed() {
  const Vec2 room = bounds().size();
  layout_ = nullptr;
  if (!def_.fitHeight) return;
  const float height = layout().extent.y;
  // SetHeight comes back here through OnResized. The second time the height already matches, which
  // ends the recursion.
  if (height != room.y) rect().SetHeight(height);
}

const TextLayout& Text::layout() const {
  if (!layout_) {
    Vec2 room = bounds().size();
    // The height is an outcome here, so the present one must not limit the layout.
    if (def_.fitHeight) room.y = TextLayout::kUnbounded;
    layout_ = std::make_unique<TextLayout>(engine().ui().fonts(), def_.text, def_.style, room);
  }
  return *layout_;
}
