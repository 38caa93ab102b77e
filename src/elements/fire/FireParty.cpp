/*
 * Counts one fire through its phases in physics steps and paints the result on the burning object.
 * The owner, a FlamableScript, holds the state; it calls FireOn, FireOff or Dissolve after
 * changing it, which sets the counter for the new phase. OnStep then moves the counter, repaints,
 * and reports back when the thing has burnt, healed or dissolved. Painting starts from the looks
 * saved in Init, so Init must run before the first repaint. An owner that is not combustible is
 * not charred; only its glow fades in and out.
 */
#include "elements/fire/FireParty.h"

#include "core/GameManager.h"
#include "core/PrefabManager.h"
#include "elements/fire/FirePart.h"
#include "elements/fire/FlamableScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "util/TQLerp.h"

namespace {

// Physics steps.
constexpr int kBurnTime = 180;
constexpr int kFlameTime = 120;
constexpr int kHealTime = 300;
constexpr int kDissolveTime = 30;
constexpr int kLingerTime = 120;  // from the start of the dissolving

constexpr float kFadeTime = 1.0f;  // seconds
constexpr Color kGlowColor = Rgb(0x501400);
constexpr Color kCharcoal = Rgb(0x1c1614);

// Turns a progress back into steps of a phase of another length: 90 of 180 burning steps are 0.5,
// and so 150 of 300 healing steps. The slack keeps a product that rounding puts just above a whole
// number from costing one step more.
int StepsOf(float progress, int length) {
  constexpr float kRoundingSlack = 1e-3f;
  return static_cast<int>(std::ceil(progress * static_cast<float>(length) - kRoundingSlack));
}

}  // namespace

void FireParty::Init(const FlamablePartScript& part, FlamableScript& flameScript) {
  flameScript_ = flameScript;
  audioSource_ = object().Add<AudioSource>(AudioSourceDef{.clip = "Fire", .loop = true});
  for (const SceneObject* piece : part.Pieces()) {
    // Hidden pieces get neither paint nor flames. Sprites are painted but get no FirePart, which
    // needs a mesh to emit from.
    if (!piece->activeInScene()) continue;
    if (auto* sprite = piece->Get<SpriteRenderer>()) {
      spriteParts_.push_back({sprite, sprite->color()});
    } else if (auto* model = piece->Get<MeshRenderer>(); model && model->mesh()) {
      meshParts_.push_back({model, model->materials()});
      // Spawned below this object, where Broadcast finds it.
      PrefabManager::Spawn("FirePart", &object()).Get<FirePart>()->Init(*model);
    }
  }
}

// A fire that was put out goes on from the charring it left.
void FireParty::FireOn() {
  counter_ = StepsOf(fireProgress_, kBurnTime);
  ForEachFirePart(&FirePart::Play);
  if (!flameScript_->combustible()) Fade_Glow(1);
  // Fade_Sound starts from the present volume, so this must come before it or the sound would set
  // in loud.
  audioSource_->SetVolume(0);
  audioSource_->PlayFromAnywhere();
  Fade_Sound(1);
}

void FireParty::FireOff() {
  // Without any charring this gives 0, and healing ends in the next step.
  counter_ = StepsOf(fireProgress_, kHealTime);
  ForEachFirePart(&FirePart::Quench);
  if (!flameScript_->combustible()) Fade_Glow(0);
  Fade_Sound(0);
}

void FireParty::Dissolve() {
  counter_ = 0;
  // From here it measures the dissolving. Paint takes the charring as complete in that state, so
  // the old looks do not flash up.
  fireProgress_ = 0;
  ForEachFirePart(&FirePart::Crumble);
  Fade_Sound(0);
}

void FireParty::OnStep() {
  // The exchange stores the new value and yields the old one, so the parts are told only when the
  // hold begins or ends.
  if (const bool held = Game().IsHeldForHint(); std::exchange(paused_, held) != held) {
    ForEachFirePart(held ? &FirePart::Pause : &FirePart::Resume);
  }
  if (paused_) return;

  FlamableScript& owner = *flameScript_;
  switch (owner.fireState()) {
    case FireState::burning:
      if (!owner.combustible()) break;
      Advance(1, kBurnTime);
      // Not a test for equality, because a fire lit again at a progress of 0.9 starts at 162, past
      // the 120, and its flames still have to stop.
      if (counter_ >= kFlameTime) ForEachFirePart(&FirePart::Stop);
      // A hint says itself when it is over.
      if (counter_ >= kBurnTime && !Game().isPlayingSolution) owner.FireDone();
      break;
    case FireState::healing:
      Advance(-1, kHealTime);
      if (counter_ <= 0) owner.fireState_ = FireState::flamable;
      break;
    case FireState::dissolving:
      Advance(1, kDissolveTime);
      if (counter_ >= kDissolveTime) owner.Dissolved();
      break;
    case FireState::dissolved:
      // The counter is not reset after dissolving, so it goes on from 30 and leaves another 90
      // steps for the ash and the sound to end.
      if (++counter_ == kLingerTime) object().Destroy();
      break;
    case FireState::fireproof:
    case FireState::flamable:
      break;
  }
}

void FireParty::Advance(int steps, int length) {
  counter_ += steps;
  fireProgress_ = std::clamp(static_cast<float>(counter_) / static_cast<float>(length), 0.f, 1.f);
  Paint();
}

void FireParty::Paint() {
  const bool dissolving = flameScript_->fireState() == FireState::dissolving;
  const float charred = dissolving ? 1.0f : TQLerp::EaseInOut(0.0f, 1.0f, fireProgress_, 1.0f);
  for (const auto& [sprite, color] : spriteParts_) {
    if (sprite) sprite->SetColor(WithAlpha(color, color.a * (1 - charred)));
  }
  for (const auto& [model, before] : meshParts_) {
    for (std::size_t i = 0; model && i < before.size(); ++i) {
      Material& material = model->material(i);
      // Worked out from the saved look rather than the present one, or the changes would pile up
      // with each repaint.
      material.emissionColor = before[i].emissionColor * (1 - charred) + kGlowColor * glow_;
      if (!flameScript_->combustible()) continue;

      // The charcoal takes the alpha of the old color, so charring does not make a clear material
      // solid.
      material.color = glm::mix(before[i].color, WithAlpha(kCharcoal, before[i].color.a), charred);
      material.gloss = before[i].gloss * (1 - charred);
      material.rim = before[i].rim * (1 - charred);
      material.decal = charred < 0.5f ? before[i].decal : nullptr;  // it takes no tint
      material.castShadows = before[i].castShadows && !dissolving;
      material.dissolveProgress = dissolving ? fireProgress_ : 0.0f;
    }
  }
}

void FireParty::Fade_Glow(float end) {
  // The start is captured now, so a glow turned round halfway goes on from its present strength.
  StartRoutine("Fade_Glow", Over(kFadeTime, [this, start = glow_, end](float t) {
                 glow_ = TQLerp::EaseInOut(start, end, t, kFadeTime);
                 Paint();
               }));
}

void FireParty::Fade_Sound(float endVolume) {
  const auto fade = [this, start = audioSource_->volume(), endVolume](float t) {
    audioSource_->SetVolume(TQLerp::EaseInOut(start, endVolume, t, kFadeTime));
    // Needs Over to hand in exactly kFadeTime at the end; a last value just short of it would
    // leave the silent source running.
    if (t == kFadeTime && endVolume == 0) audioSource_->Stop();
  };
  StartRoutine("Fade_Sound", Over(kFadeTime, fade));
}

void FireParty::ForEachFirePart(void (FirePart::*call)()) { object().Broadcast(call); }
