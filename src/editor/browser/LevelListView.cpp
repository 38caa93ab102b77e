/*
 * Builds a widget for each row of the list under one parent, which is clipped and moved up and
 * down to scroll. ShowLevels() replaces the rows and adds up their length; dragging, the wheel and
 * new rows all go through ScrollTo(), which keeps the offset in range and fits the thumb to it.
 */
#include "editor/browser/LevelListView.h"

#include <algorithm>

#include "editor/browser/LevelList.h"
#include "engine/Engine.h"
#include "platform/Input.h"
#include "ui/kit/Kit.h"

namespace {

// Canvas units.
constexpr float kPitch = 40.0f;
constexpr float kRowHeight = 36.0f;
constexpr float kPadding = 8.0f;
constexpr float kNumberWidth = 28.0f;
constexpr float kIdWidth = 72.0f;
constexpr float kMarkSize = 20.0f;
constexpr float kThumbWidth = 4.0f;
constexpr float kWheelStep = 2.0f * kPitch;

TextStyle RowStyle() {
  return TextStyles::kBody.WithSize(14.0f)
      .WithAlign(Anchor::kLeft)
      .WithWrap(false)
      .With(&TextStyle::tags, false);
}

}  // namespace

void LevelListView::OnCreate() {
  SceneObject& window =
      AddRect(object(), "Window", Place::Fill(Insets::Sides(0.0f, 4.0f))).object();
  window.Add<Clip>();
  content_ = &AddRect(window, "Rows");
  message_ = &Kit::AddLabel(window, "", Place::Fill(Insets::All(3.0f * kPadding)),
                            TextStyles::kBody.WithColor(Palette::kSoftInk));
  thumb_ = &AddWidget<RoundedRect>(object(), "Thumb", {},
                                   {.color = WithAlpha(Palette::kSoftInk, 0.5f), .radius = kPill})
                .rect();
}

void LevelListView::ShowLevels(const LevelList& list) {
  content_->object().DestroyChildrenNow();
  length_ = kPadding / 2.0f;
  for (const LevelInfo& info : list.rows()) {
    const Place place = Place::TopBar(kRowHeight, {kPadding, 2.0f * kPadding, length_});
    if (info.isTitle()) {
      Kit::AddLabel(content_->object(), info.text, place, RowStyle().WithColor(Palette::kSoftInk));
    } else {
      AddLevelRow(info, place);
    }
    length_ += kPitch;
  }
  // Three rows make 4 + 3 * 40 + 8 = 132 units.
  length_ += kPadding;
  message_->SetText(list.rows().empty() ? list.EmptyMessage() : "");
  // A shorter list may end above the old offset, so it is clamped again.
  ScrollTo(offset_);
}

void LevelListView::AddLevelRow(const LevelInfo& info, const Place& place) {
  SceneObject& row = AddRect(content_->object(), "Level", place).object();
  const auto cell = [](float left, float width) {
    return Place::Inside(Anchor::kLeft, {width, kRowHeight}, {left, 0.0f});
  };
  float left = 0.0f;
  if (!info.numberField.empty()) {
    Kit::AddLabel(row, info.numberField, cell(left, kNumberWidth), RowStyle());
    left += kNumberWidth;
  }
  const int id = *info.level_id;
  Kit::AddSecondaryButton(
      row, "Open", cell(left, kIdWidth),
      {.label = std::to_string(id), .radius = 12.0f, .onClick = [this, id] { onTapped_(id); }});
  // The right inset of 50 clears both marks, which reach 44 units in from the edge.
  Kit::AddLabel(row, info.text, Place::Fill({left + kIdWidth + kPadding, 2.5f * kMarkSize}),
                RowStyle());

  const auto mark = [&](std::string_view picture, Color color, float margin) {
    Kit::AddPicture(row, picture, Place::Inside(Anchor::kRight, Vec2(kMarkSize), {margin, 0.0f}),
                    color);
  };
  // Set at 24 units even without the other mark, to keep the checks in one column.
  if (info.solved) mark("Icons/Check", Palette::kGreen, kMarkSize + kPadding / 2.0f);
  if (info.unreadFeedback) mark("Icons/Chat", Palette::kBlue, 0.0f);
}

void LevelListView::OnDrag(const PointerEvent& event) {
  // Both points are converted, so that the difference is in canvas units and the rows keep up with
  // the pointer.
  const Vec2 from = rect().FromScreen(event.position - event.delta);
  ScrollTo(offset_ + rect().FromScreen(event.position).y - from.y);
}

// Even without any scrolling, this fits the offset and thumb to a view whose height has changed.
void LevelListView::OnFrame() { ScrollTo(offset_ - engine().input().scroll() * kWheelStep); }

void LevelListView::ScrollTo(float offset) {
  const float height = rect().height();
  offset_ = std::clamp(offset, 0.0f, std::max(length_ - height, 0.0f));
  content_->SetY(offset_);

  thumb_->object().SetActive(length_ > height);
  if (length_ <= height) return;
  // A view of 400 over rows of 800 gives 384 / 800 = 0.48: a thumb 192 long that starts 8 from the
  // top and, at the largest offset of 400, ends 8 from the bottom.
  const float scale = (height - 2.0f * kPadding) / length_;
  thumb_->SetPlace(Place::Inside(Anchor::kTopRight, {kThumbWidth, height * scale},
                                 {kThumbWidth, kPadding + offset_ * scale}));
}
