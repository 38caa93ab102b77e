/*
 * Runs one endless blink for all the eyes below its object: hold a frame, play the rest of the
 * sequence, then wait a random time with the eyes open. A bounce starts the same routine at the
 * shut frame.
 */
#include "elements/ball/EyeScript.h"

#include <array>

#include "elements/Looks.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr std::array kFrames{"Skins/Parts/EyeOpen", "Skins/Parts/EyeHalf", "Skins/Parts/EyeShut",
                             "Skins/Parts/EyeHalf"};
constexpr std::size_t kShutFrame = 2;

// Seconds.
constexpr float kShortestOpenTime = 0.1f;
constexpr float kLongestOpenTime = 5.0f;
constexpr float kFrameTime = 0.04f;
constexpr float kWinceTime = 0.4f;

constexpr std::string_view kBlinkRoutine = "Blink";

}  // namespace

void EyeScript::OnFirstFrame() {
  // Seeded by its place, so that no two balls blink together.
  random_ = LocalRandom::At(object().xy());
  StartRoutine(kBlinkRoutine, Blink(0, OpenTime()));
}

void EyeScript::Bounce() { StartRoutine(kBlinkRoutine, Blink(kShutFrame, kWinceTime)); }

Routine EyeScript::Blink(std::size_t frame, float wait) {
  // A blink holds frame 0 for its wait, then plays four frames in 0.16 s. A wince enters at frame
  // 2: shut for 0.4 s, then frames 2 and 3, and from there on the usual round with a new random
  // wait.
  for (;; frame = 0, wait = OpenTime()) {
    ShowFrame(frame);
    co_await Seconds(wait);
    for (; frame < kFrames.size(); ++frame) {
      ShowFrame(frame);
      co_await Seconds(kFrameTime);
    }
  }
}

void EyeScript::ShowFrame(std::size_t frame) {
  for (SpriteRenderer* eye : object().GetAllInChildren<SpriteRenderer>()) {
    eye->SetTexture(Looks::Picture(object(), kFrames[frame]));
  }
}

float EyeScript::OpenTime() { return random_.Range(kShortestOpenTime, kLongestOpenTime); }
