/*
 * Keeps an editable line as code points with a caret index, and mirrors it into a label and a
 * caret bar inside a clipped view. Typing, keys, taps and SetText change the characters or the
 * caret, and Refresh then updates the label, scrolls it and restarts the blink. OnCreate must have
 * run first, as it makes the label and the bar that Refresh uses.
 */
#include "engine/widgets/InputField.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RoundedRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiSystem.h"
#include "engine/widgets/text/TextLayout.h"
#include "engine/widgets/text/Utf8.h"
#include "platform/Input.h"

namespace {
constexpr char32_t kMask = U'•';
constexpr float kCaretWidth = 1.5f;
constexpr float kCaretHeight = 1.2f;  // ems
constexpr double kBlinkPeriod = 1.0;  // seconds
constexpr float kPlaceholderAlpha = 0.45f;
}  // namespace

std::string InputField::text() const { return Utf8::Encode(characters_); }

void InputField::SetText(std::string_view text) {
  characters_.clear();
  caret_ = 0;
  Insert(text);
  Refresh();
}

bool InputField::focused() const { return engine().ui().focus() == this; }

void InputField::Focus() {
  engine().ui().SetFocus(this);
  Refresh();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  const float x = label_->rect().FromScreen(event.position).x;
  caret_ = 0;
  // The caret passes a character once x is beyond its middle. With edges at 0, 10 and 20, x = 14
  // passes the middle at 5 but not the one at 15, so the caret ends at 1.
  while (caret_ < characters_.size() && (WidthOf(caret_) + WidthOf(caret_ + 1)) / 2.0f < x)
    ++caret_;
  Focus();
}

void InputField::OnCreate() {
  // Set before the label copies the style, because WidthOf measures with def_.style and the caret
  // fits the label only while both agree.
  def_.style.align = Anchor::kLeft;
  def_.style.wrap = def_.style.shrink = def_.style.tags = false;
  SceneObject& view = AddRect(object(), "View", Place::Fill(Insets::Sides(def_.padding))).object();
  view.Add<Clip>();
  label_ =
      &AddWidget<Text>(view, "Text", Place::Fill().WithPivot(Anchor::kLeft), {.style = def_.style});
  const Place bar = Place::At(Anchor::kLeft, {kCaretWidth, def_.style.size * kCaretHeight});
  caretBar_ = &AddWidget<RoundedRect>(view, "Caret", bar, {.color = def_.style.color}).rect();
  // Last, since it ends in Refresh. Going through SetText puts the initial text under the same
  // filter and length limit as typing.
  SetText(std::exchange(def_.text, {}));
}

void InputField::OnLateFrame() {
  // Lit for the first half of each period since the last Refresh: on at 0.3 s, off at 0.7 s, on
  // again at 1.2 s.
  const bool lit = std::fmod(time().real - caretMovedAt_, kBlinkPeriod) < kBlinkPeriod / 2.0;
  caretBar_->object().SetActive(focused() && lit);
}

void InputField::OnDisable() {
  if (focused()) engine().ui().SetFocus(nullptr);
}

void InputField::HandleKeys(const Input& input) {
  const std::u32string before = characters_;
  const std::size_t caretBefore = caret_;
  Insert(input.typedText());
  if (input.WasPressed(Key::Backspace) && caret_ > 0) characters_.erase(--caret_, 1);
  // At the end of the text this erases nothing, as caret_ never exceeds the size.
  if (input.WasPressed(Key::Delete)) characters_.erase(caret_, 1);
  if (input.WasPressed(Key::Left) && caret_ > 0) --caret_;
  if (input.WasPressed(Key::Right) && caret_ < characters_.size()) ++caret_;
  if (input.WasPressed(Key::Home)) caret_ = 0;
  if (input.WasPressed(Key::End)) caret_ = characters_.size();
  if (characters_ != before || caret_ != caretBefore) Refresh();

  const bool submitted = input.WasPressed(Key::Enter);
  // Focus goes before the callbacks run, so a callback can focus this or another field and keep
  // it.
  if (submitted || input.WasPressed(Key::Escape)) engine().ui().SetFocus(nullptr);
  if (characters_ != before && def_.onChanged) def_.onChanged(text());
  // onChanged may have destroyed this field, hence the check between the two callbacks.
  if (submitted && def_.onSubmit && !destroyed()) def_.onSubmit(text());
}

void InputField::Insert(std::string_view utf8) {
  for (const char32_t character : Utf8::Decode(utf8)) {
    // Drops control characters such as tab and newline, and whatever exceeds the limit: with
    // maxLength 3, "cde" typed after "ab" leaves "abc".
    if (character < U' ' || characters_.size() >= def_.maxLength) continue;
    characters_.insert(caret_++, 1, character);
  }
}

// Shows the text, scrolled so that the caret is in view.
void InputField::Refresh() {
  const bool empty = characters_.empty();
  label_->SetText(empty ? def_.placeholder : Utf8::Encode(Shown()));
  label_->SetAlpha(def_.style.color.a * (empty ? kPlaceholderAlpha : 1.0f));

  const float room = std::max(label_->rect().width() - kCaretWidth, 0.0f);
  const float caretX = WidthOf(caret_);
  // Moves the least that shows the caret: with room 100, scroll 0 and the caret at 130, scroll
  // becomes 30. Room is never negative, so the bounds stay in order.
  scroll_ = std::clamp(scroll_, caretX - room, caretX);
  // Then closes the gap that deleting would leave at the right end; text that fits gets scroll 0.
  scroll_ = std::clamp(scroll_, 0.0f, std::max(WidthOf(characters_.size()) - room, 0.0f));
  label_->rect().SetX(-scroll_);
  caretBar_->SetX(caretX - scroll_ + kCaretWidth / 2.0f);
  caretBar_->object().SetActive(focused());
  caretMovedAt_ = time().real;
}

std::u32string InputField::Shown() const {
  // One mask per character, so caret indices hold for masked text too.
  return def_.masked ? std::u32string(characters_.size(), kMask) : characters_;
}

float InputField::WidthOf(std::size_t count) const {
  const std::string start = Utf8::Encode(Shown().substr(0, count));
  return TextLayout(engine().ui().fonts(), start, def_.style).extent.x;
}
