#pragma once

#include <string>

#include "engine/widgets/Controls.h"
#include "engine/widgets/text/TextStyle.h"

class Input;
class Text;

struct InputFieldDef {
  std::string text;
  std::string placeholder;
  TextStyle style;
  bool masked = false;
  std::size_t maxLength = 256;  // characters
  float padding = 12.0f;
  std::function<void(const std::string&)> onChanged;  // by the player only
  std::function<void(const std::string&)> onSubmit;   // Enter
};

// One line of text. A tap gives it the keyboard; a tap elsewhere, Enter or Escape takes it away.
class InputField : public Control {
 public:
  using Def = InputFieldDef;

  explicit InputField(const Def& def = {}) : def_(def) {}

  std::string text() const;
  void SetText(std::string_view text);

  bool focused() const;
  void Focus();

  void OnPointerDown(const PointerEvent& event) override;

 private:
  friend class UiSystem;

  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override;

  void HandleKeys(const Input& input);
  void Insert(std::string_view utf8);
  void Refresh();
  std::u32string Shown() const;
  float WidthOf(std::size_t count) const;

  Def def_;
  std::u32string characters_;
  std::size_t caret_ = 0;
  double caretMovedAt_ = 0.0;
  float scroll_ = 0.0f;
  Text* label_ = nullptr;
  UiRect* caretBar_ = nullptr;
};
