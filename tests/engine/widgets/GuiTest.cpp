/*
 * Checks windows drawn with Dear ImGui on top of the canvas. Components describe their windows in
 * OnGui, and the tests then look for the controls by name, tap and type as a user would, and read
 * the results from the component's fields. The fixture starts with a login window open, so tests
 * that want the screen to themselves close it before the first frame.
 */
#include <imgui.h>

#include "engine/render/DrawList.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Gui.h"
#include "engine/widgets/UiTest.h"

using testing::ElementsAre;

namespace {

struct LoginWindow : Component {
  void OnGui() override {
    if (!open) return;
    // The window object lives as long as this block, so the controls have to be made inside it.
    // The controls work on the component's own fields, which keep their values between frames.
    if (Gui::Window window{*this, {.title = "Login", .position = {50, 250}, .size = {275, 170}}}) {
      Gui::InputText("##Name", name);
      Gui::Checkbox("Remember", remember);
      if (Gui::Button("Sign in")) open = false;
    }
  }

  bool open = true;
  bool remember = false;
  std::string name;
};

class GuiTest : public UiTest {
 protected:
  void TapControl(std::string_view name) {
    for (const VisibleControl& control : ui.VisibleControls()) {
      if (control.name == name) return Tap(control.point);
    }
    // FAIL returns from the function, which is why this helper has to be void.
    FAIL() << "no control " << name;
  }

  LoginWindow& login = root.Add<LoginWindow>();
};

}  // namespace

TEST_F(GuiTest, AWindowTakesTapsAndKeysFromTheCanvasUntilItCloses) {
  int clicks = 0;
  AddWidget<Button>(root, "Behind", Place::Centered({100, 40}), {[&] { ++clicks; }});
  RunFrames(2);
  // The window fully covers the button behind it, so that one is not listed. ImGui does not show a
  // label that begins with "##", so "Name" is a control's name but not a visible text.
  EXPECT_THAT(ControlNames(), ElementsAre("Name", "Remember", "Sign in"));
  EXPECT_THAT(ui.VisibleTexts(), ElementsAre("Login", "Remember", "Sign in"));
  // A unit is two pixels here, and windows measure from the top. The lower edge is at 1334 - 2 *
  // (250 + 170) = 494, between the two points.
  EXPECT_TRUE(ui.IsPointerOverUi({110, 510}));
  EXPECT_FALSE(ui.IsPointerOverUi({110, 490}));
  EXPECT_FALSE(ui.Paint().batches.empty());

  // This point is inside both the window and the button behind it, so a tap that leaked through
  // would count as a click.
  Tap(kMiddle - Vec2(0, 30));
  TapControl("Name");
  Type("Zoë!!");
  for (int repeat = 0; repeat < 2; ++repeat) {
    // Each key press gets a frame of its own, and the two remove the two exclamation marks.
    engine.input().KeyDown(Key::Backspace);
    RunFrames();
  }
  TapControl("Remember");
  TapControl("Sign in");
  EXPECT_EQ(login.name, "Zoë");
  EXPECT_TRUE(login.remember);
  EXPECT_EQ(clicks, 0);

  EXPECT_THAT(ControlNames(), ElementsAre("Behind"));
  EXPECT_FALSE(ui.IsPointerOverUi({110, 510}));
  EXPECT_TRUE(ui.Paint().batches.empty());
}

TEST_F(GuiTest, ImGuiIsNotStartedUntilAWindowOpens) {
  login.open = false;
  RunFrames(2);
  // This also relies on no earlier test in the process having left a context behind.
  EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

TEST_F(GuiTest, DraggingAWindowScrollsItsHiddenControlsIntoReach) {
  struct List : Component {
    void OnGui() override {
      const Gui::Window window{*this, {.title = "Levels", .size = {375, 400}}};
      for (int i = 0; i < 15; ++i) Gui::Button("Level " + std::to_string(i));
    }
  };
  login.open = false;
  root.Add<List>();
  RunFrames(2);
  EXPECT_THAT(ControlNames(), testing::Not(testing::Contains("Level 14")));

  Down(kMiddle);
  // The list moves with the finger: 500 pixels upwards bring the last button into view and push
  // the first one out.
  Move(kMiddle + Vec2(0, 500));
  Up(kMiddle + Vec2(0, 500));
  EXPECT_THAT(ControlNames(), testing::Contains("Level 14"));
  EXPECT_THAT(ControlNames(), testing::Not(testing::Contains("Level 0")));
}

TEST_F(GuiTest, AFrameMeasuresInTheUnitsOfTheFirstWindowThatAsksForThem) {
  struct Scaled : Component {
    explicit Scaled(float pixelsPerUnit) : pixelsPerUnit(pixelsPerUnit) {}
    void OnGui() override {
      granted = Gui::Begin(*this, pixelsPerUnit);
      if (!granted) return;
      const Gui::Window window{*this, {.title = "Scaled", .position = {10, 10}, .size = {100, 50}}};
    }
    float pixelsPerUnit;
    bool granted = false;
  };
  login.open = false;
  const Scaled& first = root.Add<Scaled>(3.0f);
  const Scaled& second = root.Add<Scaled>(2.0f);
  RunFrames(2);
  EXPECT_TRUE(first.granted);
  EXPECT_FALSE(second.granted);
  // At 3 pixels per unit the window ends at x = (10 + 100) * 3 = 330, between the two points. In
  // the second component's units it would end at 220.
  EXPECT_TRUE(ui.IsPointerOverWindow({320, 1334 - 170}));
  EXPECT_FALSE(ui.IsPointerOverWindow({340, 1334 - 170}));
}
