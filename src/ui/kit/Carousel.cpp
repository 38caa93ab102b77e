/*
 * Lays pages side by side on a strip and moves the strip so that one page is centred. index_ is
 * the page aimed at and changes as a scroll starts; lastIndex_ is the one last reported, and
 * UpdateScroll calls PageChanged when the two differ. A drag moves the strip directly, and its
 * release or an arrow sets up a scroll that OnFrame plays out. AddPage refreshes neither the
 * arrows nor the dots' colours; a JumpTo after the last page brings them up to date.
 */
#include "ui/kit/Carousel.h"

#include <algorithm>

#include "ui/kit/Kit.h"
#include "util/TQLerp.h"

namespace {

constexpr float kSpeedSmoothing = 0.3f;  // the latest frame's share
constexpr float kSpeedFactor = 13.0f;    // frames that a release looks ahead
constexpr float kFarthestSnap = 10000.0f;
constexpr float kShortestScroll = 0.2f;  // seconds
constexpr float kScrollTimePerRootUnit = 0.01f;

// From the middle of the screen, so that the controls stay by the page in any window.
constexpr Vec2 kCloseAt{-148.0f, 292.0f};
constexpr Vec2 kTitleSize{230.0f, 46.0f};
constexpr Vec2 kArrowAt{120.0f, -292.0f};
constexpr float kDotSize = 8.0f;
constexpr float kDotGap = 6.0f;
constexpr float kDotsWidth = 170.0f;
constexpr Color kDepths = Rgb(0x705c8c);
constexpr Color kFaintDot = WithAlpha(kWhite, 0.3f);

}  // namespace

Place Carousel::TitlePlace() { return Place::Centered(kTitleSize, {0.0f, kCloseAt.y + 2.0f}); }

void Carousel::AddBackdrop(SceneObject& screen, Color color) {
  AddWidget<RoundedRect>(screen, "Backdrop", Place::Fill(), {.color = color, .shade = kDepths});
}

void Carousel::OnCreate() {
  const auto button = [this](std::string_view name, Vec2 at, Kit::Action action) {
    return &Kit::AddIconButton(object(), name, Place::Centered(Metrics::kRoundButton, at),
                               "Icons/" + std::string(name), std::move(action));
  };
  strip_ = AddRect(object(), "Strip", Place::Centered({}, {0.0f, def_.pageY}));
  dots_ = Kit::AddRow(object(), Place::Centered({}, {0.0f, kArrowAt.y}), kDotGap);
  leftButton_ = button("Left", {-kArrowAt.x, kArrowAt.y}, [this] { Step(-1); });
  rightButton_ = button("Right", kArrowAt, [this] { Step(1); });
  closeButton_ = button("Back", kCloseAt, def_.onClose);
  UpdateButtons();
}

SceneObject& Carousel::AddPage(std::string_view name) {
  const Place place = Place::Centered(def_.pageSize, {-RestPosition(count()), 0.0f});
  pages_.emplace_back(AddRect(strip_->object(), name, place));
  AddDot();
  return pages_.back()->object();
}

void Carousel::RemovePages() {
  strip_->object().DestroyChildrenNow();
  dots_->DestroyChildrenNow();
  pages_.clear();
  JumpTo(0);
}

void Carousel::JumpTo(int page) {
  // Both indices move together, so the next UpdateScroll sees no change to report. The inner
  // maximum keeps the range valid when there are no pages.
  index_ = lastIndex_ = std::clamp(page, 0, std::max(count() - 1, 0));
  scroll_.reset();
  strip_->SetX(RestPosition(index_));
  UpdateButtons();
}

void Carousel::SetLocked(bool locked) {
  // A scroll already under way still plays to its end, as OnFrame does not look at the lock.
  locked_ = locked;
  for (const auto& button : {leftButton_, rightButton_, closeButton_}) {
    button->SetInteractable(!locked);
  }
}

void Carousel::HideNav() {
  for (const auto& button : {leftButton_, rightButton_, closeButton_}) {
    button->object().SetActive(false);
  }
}

// ---- Scrolling

void Carousel::OnDragBegin(const PointerEvent&) {
  if (locked_) return;
  scroll_.reset();
  speedX_ = 0.0f;
}

void Carousel::OnDrag(const PointerEvent& event) {
  if (locked_) return;
  const float moved = event.delta.x / object().scale().x;
  scroll_.reset();
  // With a steady 10 units a frame the speed climbs 3, 5.1, 6.57, so a single odd frame is damped.
  speedX_ = glm::mix(speedX_, moved, kSpeedSmoothing);
  UpdateScroll(strip_->anchoredPosition().x + moved);
}

void Carousel::OnDragEnd(const PointerEvent&) {
  if (locked_) return;
  // With pages 315 apart and the plain Flick, a release at -100 with a speed of -10 aims at -230.
  // That is 85 from page 1 and 230 from page 0, so page 1 wins.
  const float aim = strip_->anchoredPosition().x + kSpeedFactor * Flick(speedX_);
  int target = index_;
  float best = kFarthestSnap;
  for (int page = 0; page < count(); ++page) {
    if (const float distance = std::abs(RestPosition(page) - aim); distance < best) {
      best = distance;
      target = page;
    }
  }
  ScrollToIndex(target);
}

void Carousel::Step(int direction) {
  ScrollToIndex(std::clamp(index_ + direction, 0, count() - 1));
  UpdateButtons();
}

void Carousel::ScrollToIndex(int toIndex) {
  index_ = toIndex;
  const float from = strip_->anchoredPosition().x;
  const float distance = std::abs(from - RestPosition(index_));
  // The square root keeps long scrolls short: 100 units take 0.3 seconds, 400 take 0.4.
  scroll_ = {from, time().now, kScrollTimePerRootUnit * std::sqrt(distance) + kShortestScroll};
}

void Carousel::OnFrame() {
  if (!scroll_) return;
  // A copy, because UpdateScroll may call out to a listener that resets scroll_ through JumpTo.
  const auto [from, fromTime, duration] = *scroll_;
  const float t = std::min(static_cast<float>(time().now - fromTime), duration);
  UpdateScroll(TQLerp::EaseOutCubic(from, RestPosition(index_), t, duration));
  if (t < duration) return;
  scroll_.reset();
  UpdateButtons();
}

void Carousel::UpdateScroll(float x) {
  strip_->SetX(x);
  // lastIndex_ is updated before the call, so a listener that scrolls again does not get the same
  // change twice.
  if (index_ != lastIndex_) PageChanged(std::exchange(lastIndex_, index_));
}

void Carousel::PageChanged(int /*lastIndex*/) {
  if (def_.onPageChanged) def_.onPageChanged(index_);
}

// ---- Layout

// The gap between two pages is half of the room beside one, so that the neighbours peek in.
float Carousel::RestPosition(int page) const {
  // A 300 wide page in 360 leaves a margin of 30, so pages lie 315 apart and 15 of a neighbour
  // shows.
  const float margin = (bounds().size().x - def_.pageSize.x) / 2.0f;
  return -(def_.pageSize.x + margin / 2.0f) * static_cast<float>(page);
}

void Carousel::OnResized() {
  if (!strip_) return;
  for (int page = 0; page < count(); ++page) pages_[page]->SetX(-RestPosition(page));
  strip_->SetX(RestPosition(index_));
}

void Carousel::UpdateButtons() {
  leftButton_->object().SetActive(index_ > 0);
  rightButton_->object().SetActive(index_ < count() - 1);
  // Brings the button back after HideNav.
  closeButton_->object().SetActive(true);
  dots_->SetActive(count() > 1);
  for (int page = 0; page < count(); ++page) {
    dots_->child(page).Get<RoundedRect>()->SetColor(page == index_ ? kWhite : kFaintDot);
  }
}

void Carousel::AddDot() {
  AddWidget<RoundedRect>(*dots_, "Dot", Kit::Sized(Vec2(kDotSize)),
                         {.radius = kPill, .blocksPointer = false});
  // Twelve dots take 168 units and fit; thirteen take 182, so the row is scaled to about 0.93.
  const float width = (kDotSize + kDotGap) * static_cast<float>(count());
  dots_->SetLocalScale(std::min(1.0f, kDotsWidth / width));
}
