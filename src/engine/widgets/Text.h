#pragma once

#include <memory>
#include <string>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/text/TextStyle.h"

struct TextLayout;

struct TextDef {
  std::string text;  // UTF-8
  TextStyle style;
  bool fitHeight = false;  // the rectangle's height follows the text
};

class Text : public Graphic {
 public:
  using Def = TextDef;

  explicit Text(const Def& def = {});
  ~Text() override;

  const std::string& text() const { return def_.text; }
  void SetText(std::string_view text);
  std::string PlainText() const;  // without the tags

  TextStyle style() const { return def_.style.WithColor(color()); }
  void SetStyle(const TextStyle& style);

  // The room it takes at full size: unwrapped, and wrapped to the rectangle's width.
  Vec2 PreferredSize() const;
  float PreferredHeight() const;
  // The size it is drawn at, after shrinking.
  float FittedSize() const;

  void Paint(Painter& painter) const override;

 private:
  void OnCreate() override { Changed(); }
  void OnResized() override { Changed(); }

  void Changed();
  const TextLayout& layout() const;

  Def def_;
  mutable std::unique_ptr<TextLayout> layout_;
};
