/*
 * Keeps a smoothed frame rate and moves the graphics quality one level down when it is too low, or
 * up when there is room. The first frame applies the stored quality, the 300th counted frame
 * brings the first check, and later checks are left to callers. Each check stores its result for
 * the next run. The overlays exist only on demand, and their handles tell the other methods
 * whether there is anything to write to.
 */
#include "ui/OptimizeFPS.h"

#include <fmt/ranges.h>

#include "engine/Engine.h"
#include "engine/render/Lights.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "util/Log.h"

namespace {

// Between the two thresholds the quality stays as it is, so a rate that wavers around one of them
// does not switch it back and forth.
constexpr float kLowThreshold = 55.0f;  // frames a second
constexpr float kHighThreshold = 59.0f;
// One slow frame hardly counts: at a drop from 60 to 30 the average reads 59.7 after one frame and
// needs 19 to fall below 55.
constexpr float kSmoothing = 0.01f;  // the weight of the latest frame
constexpr std::uint64_t kFirstCheckFrame = 300;
constexpr std::uint64_t kFramesPerReadout = 20;
constexpr std::size_t kMiniLogLines = 5;

constexpr std::string_view kQualityKey = "quality";
constexpr std::string_view kShowFpsKey = "show_fps";

struct Preset {
  std::string_view name;
  RenderQuality renderQuality;
  int shaderLod;
};

const Preset& PresetOf(OptimizeFPS::Quality quality) {
  // In the order of the Quality enum, whose value is the index.
  static constexpr Preset kPresets[] = {
      {"High", RenderQuality::High, std::numeric_limits<int>::max()},
      {"Medium", RenderQuality::Medium, 500},
      {"Low", RenderQuality::Low, 200}};
  return kPresets[static_cast<int>(quality)];
}

// Brings any number into range, be it a stored one or a step past either end: -1 gives High and 3
// gives Low.
OptimizeFPS::Quality NearestQuality(int number) {
  return OptimizeFPS::Quality{std::clamp(number, 0, static_cast<int>(OptimizeFPS::Quality::Low))};
}

}  // namespace

std::string_view OptimizeFPS::NameOf(Quality quality) { return PresetOf(quality).name; }

void OptimizeFPS::UpdateQualityBasedOnCurrentFPS() {
  if (counter_ < kFirstCheckFrame) return;
  // The enum counts downwards, so +1 means a lower quality.
  const int step = fps_ < kLowThreshold ? 1 : fps_ > kHighThreshold ? -1 : 0;
  // A level that was too slow once in this run is not tried again, or a machine that holds the
  // frame rate only at the lower one would change its look at every level.
  Quality fitting = NearestQuality(static_cast<int>(quality_) + step);
  // At High with 50 frames a second, both the fitting level and bestAllowed_ become Medium. At a
  // later 60 the step leads to High, and the next line brings it back to Medium. The limit is not
  // stored, so a new run may try High again.
  if (fitting > quality_) bestAllowed_ = std::max(bestAllowed_, fitting);
  fitting = std::max(fitting, bestAllowed_);
  if (fitting != quality_) UpdateForQuality(fitting);
  // A quality set through UpdateForQuality alone is not stored until this line is next reached.
  platform().preferences.SetInt(kQualityKey, static_cast<int>(quality_));
}

void OptimizeFPS::UpdateForQuality(Quality quality) {
  quality_ = quality;
  Renderer& renderer = engine().renderer();
  renderer.SetQuality(PresetOf(quality).renderQuality);
  renderer.SetShaderLod(PresetOf(quality).shaderLod);
  if (SceneObject* spotlight = scene().Find("BoardFrame/Main Camera/Spotlight")) {
    spotlight->SetActive(quality != Quality::Low);
  }
  if (!renderer.light()) return Log::Debug("Directonal Light not find, problem!!");
  renderer.light()->SetShadows(quality == Quality::High);
}

bool OptimizeFPS::showsFPS() const { return platform().preferences.GetInt(kShowFpsKey) == 1; }

void OptimizeFPS::ToggleShowFPS() {
  const bool show = !showsFPS();
  platform().preferences.SetInt(kShowFpsKey, show);
  Log::Debug("showFPS:{}", show ? "True" : "False");
  // Removed before a new one is made. The mini log stays as it is, since only OnFirstFrame creates
  // it.
  if (debugText_) debugText_->object().DestroyNow();
  if (show) StartShowFPS();
}

void OptimizeFPS::AddToMiniLog(std::string_view msg) {
  if (!miniLogText_) return;
  miniLog_.emplace_back(msg);
  if (miniLog_.size() > kMiniLogLines) miniLog_.pop_front();
  miniLogText_->SetText(fmt::format("{}", fmt::join(miniLog_, "\n")));
}

void OptimizeFPS::OnFirstFrame() {
  const bool miniLogVisible = GameGlobals::developmentBuild && showsFPS();
  if (miniLogVisible) {
    miniLogText_ = CreateText("banner", Place::At({0.69f, 0.18f}, {180.0f, 80.0f}), "Banner State",
                              13.0f, Rgb(0x0000ff));
  }
  // Every machine draws through the same GL ES 3.0, so no graphics interface marks one as weak
  // before its frame rate does.
  UpdateForQuality(NearestQuality(platform().preferences.GetInt(kQualityKey)));
  if (showsFPS()) StartShowFPS();
}

void OptimizeFPS::OnFrame() {
  // A frame that took no time would divide by zero below, and it is not counted either.
  if (time().delta <= 0.0f) return;
  fps_ = glm::mix(fps_, 1.0f / time().delta, kSmoothing);
  if (++counter_ % kFramesPerReadout != 0) return;
  // Reached only because 300 is a multiple of 20; with another first frame the return above would
  // skip the check.
  if (counter_ == kFirstCheckFrame) UpdateQualityBasedOnCurrentFPS();
  if (debugText_) debugText_->SetText(fmt::format("{:.1f} fps. {}", fps_, NameOf(quality_)));
}

void OptimizeFPS::StartShowFPS() {
  debugText_ = CreateText("fps", Place::At({0.003f, 0.12f}, {260.0f, 30.0f}), "FPS", 11.0f, kWhite);
}

Text& OptimizeFPS::CreateText(std::string_view name, const Place& place, std::string_view text,
                              float size, Color color) {
  Log::Debug("•••••••••••••••••");
  return AddWidget<Text>(
      object(), name, place,
      {std::string(text), {.size = size, .color = color, .align = Anchor::kTopRight}});
}
