/*
 * Sizes, measures and places the children of a group in one pass, descending into nested groups on
 * the way. Arrange is the way in; LineUp gives each child its size, lets the groups below arrange
 * themselves, then breaks the items into lines, fits its own rectangle and sets the final places.
 * The item list is shared by these steps and rebuilt in each pass.
 */
#include "engine/widgets/LayoutGroup.h"

#include <utility>

namespace {
constexpr float kRoundingSlack = 1e-3f;  // units
}  // namespace

void LayoutGroup::Arrange() {
  if (std::exchange(arranging_, true)) return;  // a resized child is asking about itself
  if (enabled()) {
    LineUp();
  } else {
    // A disabled group leaves its own children where they are, but groups further down are still
    // arranged.
    ArrangeBelow(object());
  }
  arranging_ = false;
}

void LayoutGroup::LineUp() {
  // Widths go down the tree and heights come back up, as a wrapped text's height needs its width.
  Rect room = def.padding.Shrink(bounds());
  items_.clear();
  for (const auto& child : object().children()) {
    auto* item = child->Get<UiRect>();
    const bool listed = item && child->active() && !item->place_.ignoresLayout;
    if (listed) {
      // Must come before ArrangeFrom: a nested group needs its final width first, and may then
      // change its height, which the measuring below reads through the stored pointer.
      SizeItem(*item, room.size());
      items_.push_back(item);
    }
    ArrangeFrom(*child);
  }

  const std::size_t perLine = ItemsPerLine(room.size().x);
  const auto lineAt = [&](std::size_t first) {
    // The last line may be short: 7 items at 3 a line give 3, 3 and 1.
    return std::span(items_).subspan(first, std::min(perLine, items_.size() - first));
  };
  Vec2 content;
  for (std::size_t first = 0; first < items_.size(); first += perLine) {
    const Vec2 line = SizeOf(lineAt(first));
    content = {std::max(content.x, line.x), content.y + line.y + (first ? def.spacing.y : 0.0f)};
  }
  if (def.fitWidth) rect().SetWidth(content.x + def.padding.total().x);
  if (def.fitHeight) rect().SetHeight(content.y + def.padding.total().y);

  // Taken again because fitting may have changed the size. It starts at zero to match the bottom
  // left anchors set below.
  room = def.padding.Shrink({Vec2(0.0f), rect().size_});
  // Content larger than the room spills over by the same rule: 120 in 100, centred, starts at -10.
  const Vec2 corner = room.min + (room.size() - content) * def.align;
  float top = corner.y + content.y;
  for (std::size_t first = 0; first < items_.size(); first += perLine) {
    const Vec2 line = SizeOf(lineAt(first));
    // Lines of a grid share one left edge, so a short last line stays in its columns. In a column,
    // a child 60 wide among content 100 wide, centred, starts at 20.
    float left = corner.x + (def.flow == Flow::Grid ? 0.0f : (content.x - line.x) * def.align.x);
    for (UiRect* item : lineAt(first)) {
      const Vec2 size = item->size_;
      const Vec2 pivot = item->place_.pivot;
      const float bottom = top - line.y + (line.y - size.y) * def.align.y;
      item->SetPlace({Anchor::kBottomLeft, Anchor::kBottomLeft, pivot,
                      Vec2(left, bottom) + pivot * size, size});
      left += size.x + def.spacing.x;
    }
    top -= line.y + def.spacing.y;
  }
}

void LayoutGroup::ArrangeFrom(const SceneObject& top) {
  if (auto* group = top.Get<LayoutGroup>()) return group->Arrange();
  ArrangeBelow(top);
}

void LayoutGroup::ArrangeBelow(const SceneObject& top) {
  for (const auto& child : top.children()) ArrangeFrom(*child);
}

void LayoutGroup::SizeItem(UiRect& item, Vec2 room) const {
  Vec2 size = item.size_;
  // A cell size with just one zero component still applies, and makes that side zero.
  if (def.flow == Flow::Grid && def.cellSize != Vec2(0.0f)) size = def.cellSize;
  if (def.flow == Flow::Column && def.stretch) size.x = room.x;
  if (def.flow == Flow::Row && def.stretch) size.y = room.y;
  if (size != item.size_) item.SetSize(size);
}

std::size_t LayoutGroup::ItemsPerLine(float width) const {
  if (def.flow == Flow::Column || items_.empty()) return 1;
  if (def.flow == Flow::Row) return items_.size();
  if (def.columns > 0) return def.columns;
  // At least 1, so that items without width cannot cause a division by zero.
  const float step = std::max(items_.front()->size_.x + def.spacing.x, 1.0f);
  // n items have n - 1 gaps, hence the extra spacing: width 320, items of 100 and spacing 10 give
  // 330 / 110 = 3. The slack keeps a rounding error from cutting that to 2.
  return static_cast<std::size_t>(std::max((width + def.spacing.x + kRoundingSlack) / step, 1.0f));
}

Vec2 LayoutGroup::SizeOf(std::span<UiRect* const> line) const {
  // Starts one gap short, as each item adds a gap: two items of 50 with spacing 10 make 110.
  Vec2 size(-def.spacing.x, 0.0f);
  for (const UiRect* item : line) {
    size = {size.x + def.spacing.x + item->size_.x, std::max(size.y, item->size_.y)};
  }
  return size;
}
