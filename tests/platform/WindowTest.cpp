/*
 * Opens real SDL windows, mostly offscreen, and checks drawing, failures to open and the way from
 * SDL events to Input. Synthetic events are pushed into SDL's queue, PumpEvents passes them to an
 * Input, and BeginFrame makes them visible as touches. The environment variables that steer SDL's
 * choice of video driver are changed for the length of a scope.
 */
#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

#include <array>

#include "platform/Window.h"
#include "support/ScopedVariable.h"

namespace {

using testing::ElementsAre;

constexpr WindowDef kSmallWindow{.size = glm::ivec2(100, 200), .offscreen = true};

// SDL_PushEvent copies the event into its queue, so the address of the parameter will do.
void Push(SDL_Event event) { SDL_PushEvent(&event); }

TEST(WindowTest, OpensDrawsAndClosesAgainAndAgain) {
  // The color changes from one window to the next, so pixels left over from the window before
  // would be noticed.
  for (const int green : {0, 255, 0}) {
    Window window(kSmallWindow);
    EXPECT_EQ(window.size(), kSmallWindow.size);
    EXPECT_GT(window.dpi(), 0.0f);

    // OpenGL clamps the color to 1, so 255 reads back as 255.
    glClearColor(1.0f, static_cast<float>(green), 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<GLubyte, 4> corner{};
    // The far corner of a window of 100 by 200, read before Present because the back buffer's
    // content is undefined after a swap.
    glReadPixels(99, 199, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    window.Present();
    EXPECT_THAT(corner, ElementsAre(255, green, 0, 255));
  }
}

TEST(WindowTest, WithoutADisplayItFailsInsteadOfRunningUnseen) {
  // Without these two, a driver set from outside or a running Wayland session could open the
  // window after all. DISPLAY is then tried unset and with a name that leads nowhere; an offscreen
  // window must open in both cases.
  const ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
  const ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
  for (const char* name : {static_cast<const char*>(nullptr), "no display"}) {
    const ScopedVariable display("DISPLAY", name);
    EXPECT_THAT([] { Window window({}); },
                testing::ThrowsMessage<WindowError>(testing::StartsWith("Cannot open a display")));
    EXPECT_NO_THROW(Window{kSmallWindow});
  }
}

TEST(WindowTest, WithoutOpenGlItSaysSo) {
  // SDL's dummy driver opens without a display but offers no OpenGL.
  const ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
  EXPECT_THAT([] { Window window({}); },
              testing::ThrowsMessage<WindowError>(testing::HasSubstr("OpenGL ES 3")));
}

TEST(WindowTest, ReportsFromTheBottomLeftUntilFocusGoes) {
  Window window(kSmallWindow);
  Input input;
  std::vector<bool> focus;
  const auto subscription = window.focusChanged.Subscribe([&](bool has) { focus.push_back(has); });
  // The events have to be pumped before the frame begins, or they would show one frame late. The
  // result turns false once the window is asked to close.
  const auto frame = [&] {
    const bool open = window.PumpEvents(input);
    input.BeginFrame();
    return open;
  };

  // SDL counts y from the top: 30 in a window 200 high becomes 170.
  Push({.button = {
            .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = 1, .x = 10, .y = 30}});
  ASSERT_TRUE(frame());
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].position, Vec2(10, 170));

  // Both changes arrive in the same frame. The touch must be canceled even though focus is back at
  // once, and both changes are reported in order.
  Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
  frame();
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Canceled);
  EXPECT_THAT(focus, ElementsAre(false, true));

  // Finger events carry fractions of the window: 0.5 of 100 is 50, and 0.25 of 200, turned over,
  // is 150. SDL's ids 71 and 40 become 0 and 1 in the order in which the fingers came down.
  Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 71, .x = 0.5f, .y = 0.25f}});
  Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 40}});
  frame();
  ASSERT_EQ(input.touches().size(), 2u);
  EXPECT_EQ(input.touches()[0].position, Vec2(50, 150));
  EXPECT_EQ(input.touches()[0].finger, 0);
  EXPECT_EQ(input.touches()[1].finger, 1);

  Push({.type = SDL_QUIT});
  EXPECT_FALSE(frame());
}

}  // namespace
