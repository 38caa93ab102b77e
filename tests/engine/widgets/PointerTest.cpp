/*
 * Checks how fingers and keys reach the widgets: clicks, drags, sliders, text fields, and what
 * keeps a control from being hit. The fixture puts one button in the middle of a panel in the
 * middle of the screen. Tests send input there in pixels and then look at click counts, callbacks
 * and the lists of visible controls. With two pixels to a unit, the button reaches 100 pixels to
 * each side of the middle and 40 up and down.
 */
#include "engine/widgets/Controls.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/RoundedRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Adds up the movement and writes down the begin and end of a drag, so that a test can see whether
// a drag came to it and whether any of it was lost.
struct Carousel : Widget, DragListener {
  void OnDragBegin(const PointerEvent&) override { calls += "begin "; }
  void OnDrag(const PointerEvent& event) override { travel += event.delta; }
  void OnDragEnd(const PointerEvent&) override { calls += "end"; }

  std::string calls;
  Vec2 travel;
};

class PointerTest : public UiTest {
 protected:
  SceneObject& panel = AddRect(root, "Panel", Place::Centered({200, 200})).object();
  int clicks = 0;
  Button& button =
      AddWidget<Button>(panel, "Go", Place::Centered({100, 40}), {[this] { ++clicks; }});
};

}  // namespace

TEST_F(PointerTest, AClickNeedsTheFingerToLandAndLiftOnTheButton) {
  // Above the button but still on the panel.
  const Vec2 outside = kMiddle + Vec2(0, 100);
  Down(kMiddle);
  EXPECT_TRUE(button.pressed());
  Move(outside);
  EXPECT_FALSE(button.pressed());
  Up(outside);

  Down(outside);
  Up(kMiddle);

  Down(kMiddle);
  engine.input().CancelAll();
  RunFrames(2);
  EXPECT_FALSE(button.pressed());
  // Covers the three tries so far: lifting outside, landing outside, and a cancelled touch.
  EXPECT_EQ(clicks, 0);

  Down(kMiddle);
  // Two fingers on the same button give one click between them, even though the first one leaves,
  // returns and lifts there as well.
  Down(kMiddle, 1);
  Up(kMiddle, 1);
  Move(outside);
  Up(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, WhatKeepsAButtonFromBeingPressed) {
  struct Case {
    const char* what;
    std::function<void(Button&)> apply;
    bool stillOverUi;
  };
  const auto group = [](CanvasGroupDef def) {
    // The definition is captured by value because the returned function runs long after this call
    // has ended.
    return [=](Button& b) { b.object().parent()->Add<CanvasGroup>(def); };
  };
  const Case cases[] = {
      {"switched off", [](Button& b) { b.SetInteractable(false); }, true},
      {"covered",
       [](Button& b) { AddWidget<RoundedRect>(*b.object().parent(), "", Place::Fill()); }, true},
      {"in a dead group", group({.interactable = false}), true},
      {"in a passable group", group({.blocksPointer = false}), false},
      {"faded out", group({.alpha = 0}), false},
      {"scaled to nothing", [](Button& b) { b.rect().SetScale(0); }, false},
      {"clipped",
       [](Button& b) {
         // The button moves right as far as its parent moves left, so it stays under the finger,
         // while the clip's area ends 100 units left of the middle.
         b.rect().SetX(200);
         b.object().parent()->Add<Clip>().rect().SetX(-200);
       },
       false},
  };
  // The fixture's own button lies at the same spot and would otherwise take the taps.
  panel.SetActive(false);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    SceneObject& parent = AddRect(root, "Parent", Place::Centered({200, 200})).object();
    each.apply(AddWidget<Button>(parent, "Go", Place::Centered({100, 40}), {[&] { ++clicks; }}));
    Tap(kMiddle);
    EXPECT_EQ(clicks, 0);
    // A button that cannot be pressed may still stop the pointer; what is invisible or lets the
    // pointer pass must not.
    EXPECT_EQ(ui.IsPointerOverUi(kMiddle), each.stillOverUi);
    EXPECT_THAT(ControlNames(), IsEmpty());
    parent.DestroyNow();
  }
}

TEST_F(PointerTest, ADragFromAButtonGoesToItsParentButAShakyTapStillClicks) {
  const Carousel& carousel = panel.Add<Carousel>();
  Down(kMiddle);
  // Five pixels still count as a tap, while the 30 below turn the press into a drag and end it for
  // the button.
  Move(kMiddle + Vec2(5, 0));
  Up(kMiddle + Vec2(5, 0));
  EXPECT_EQ(clicks, 1);

  Down(kMiddle);
  Move(kMiddle + Vec2(30, 0));
  EXPECT_FALSE(button.pressed());
  Up(kMiddle + Vec2(50, 0));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(carousel.calls, "begin end");
  // The whole way from the press is reported: 30 pixels when the drag begins and 20 more with the
  // lift.
  EXPECT_THAT(carousel.travel, IsAt(50, 0));
}

TEST_F(PointerTest, AButtonThatDestroysItsScreenIsStillUnderTheFingerInThatFrame) {
  button.onClick = [this] { panel.DestroyNow(); };
  Down(kMiddle);
  // The finger is lifted directly so that the test runs the frames itself and can look right after
  // the one in which the click destroys the panel. For that frame the pointer still counts as over
  // the UI, so the click is not mistaken for one on whatever lies behind.
  engine.input().FingerUp(0, kMiddle);
  RunFrames();
  EXPECT_EQ(root.Find("Panel"), nullptr);
  EXPECT_TRUE(ui.IsPointerOverUi(kMiddle));
  RunFrames();
  EXPECT_FALSE(ui.IsPointerOverUi(kMiddle));
}

TEST_F(PointerTest, AButtonHiddenWhileHeldNeitherClicksNorStaysPressed) {
  Down(kMiddle);
  panel.SetActive(false);
  Up(kMiddle);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.pressed());
}

TEST_F(PointerTest, AHalfCoveredControlIsListedWithAPointThatHitsIt) {
  AddWidget<Text>(button.object(), "Label", Place::Fill(), {.text = "<b>Play</b> on"});
  AddWidget<Text>(root, "Away", Place::Centered({50, 20}, {900, 0}), {.text = "Off screen"});
  // The cover spans -160 to 40 pixels and hides the button's middle. A point that hits the button
  // has to lie in the strip from 40 to 100.
  AddWidget<RoundedRect>(root, "Cover", Place::Centered({100, 100}, {-30, 0}));
  const auto controls = ui.VisibleControls();
  ASSERT_EQ(controls.size(), 1u);
  EXPECT_EQ(controls[0].label, "Play on");
  EXPECT_THAT(ui.VisibleTexts(), ElementsAre("Play on"));
  // The click proves that the listed point is in the free part.
  Tap(controls[0].point);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ASliderKeepsItsDragAndReportsOnlyChanges) {
  const Carousel& carousel = panel.Add<Carousel>();
  std::vector<float> values;
  AddWidget<Slider>(panel, "Level", Place::Centered({120, 20}),
                    {.min = 0, .max = 10, .wholeNumbers = true, .onChanged = [&](float value) {
                       values.push_back(value);
                     }});
  Down(kMiddle);
  for (const float x : {41.0f, 43.0f, -300.0f}) Move(kMiddle + Vec2(x, 0));
  // The slider is 240 pixels wide: 41 pixels right of the middle is 161 / 240 * 10 = 6.7, rounded
  // to 7. At 43 it is still 7 and not reported again, and far to the left it stops at 0.
  EXPECT_THAT(values, ElementsAre(5, 7, 0));
  EXPECT_EQ(carousel.calls, "");
}

TEST_F(PointerTest, AMaskedFieldEditsWholeCharactersWhileItHasTheKeyboard) {
  std::string submitted;
  auto& field = AddWidget<InputField>(
      panel, "Password", Place::Centered({200, 40}),
      {.masked = true, .maxLength = 4, .onSubmit = [&](const auto& text) { submitted = text; }});
  // The field has no focus yet, so this text must go nowhere.
  Type("lost");
  Tap(kMiddle);
  Type("яб水");
  // The caret goes between the last two characters, so Backspace takes out the second one as a
  // whole, though it is two bytes long in UTF-8.
  Press(Key::Left);
  Press(Key::Backspace);
  // Two characters are left and the limit is four, so x and y fit and z is dropped. The limit
  // counts characters, not the seven bytes they take.
  Type("xyz");
  EXPECT_THAT(ui.VisibleTexts(), ElementsAre("••••"));
  Press(Key::Enter);
  EXPECT_EQ(submitted, "яxy水");

  Tap(kMiddle);
  EXPECT_TRUE(ui.IsTyping());
  // A tap elsewhere takes the keyboard away, so the Backspace after it changes nothing.
  Tap({10, 10});
  Press(Key::Backspace);
  EXPECT_EQ(field.text(), "яxy水");
}
