/*
 * Fills an object with three particle bursts, a ring, confetti and stars, and plays the goal
 * sound. Each burst is a child with its own particle system, started by AddBurst's settings, so
 * nothing further needs to be called.
 */
#include "elements/debris/GoalParty.h"

#include "elements/Looks.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kForward = -4.0f;  // from the ball to before the sand's face

void AddBurst(SceneObject& party, std::string_view name, ParticleDef def) {
  // Set here for every burst, so the definitions below leave it out.
  def.playOnEnable = true;
  party.AddChild(name).SetLocalPosition({0, 0, kForward}).Add<ParticleSystem>(std::move(def));
}

}  // namespace

void BuildGoalParty(SceneObject& party) {
  const auto picture = [&](std::string_view name) {
    return Material::Picture(Looks::Picture(party, name));
  };
  // A single particle that swells from a quarter of its size, 4 units, to the full 16 in under
  // half a second.
  AddBurst(party, "Ring",
           {.material = picture("Effects/Ring"),
            .burst = 1,
            .lifetime = 0.45f,
            .size = 16.0f,
            .sizeOverLife = {0.25f, 0.7f, 0.9f, 1.0f}});
  // The last size is zero, so the pieces shrink away at the end of their lives instead of
  // vanishing at full size.
  AddBurst(party, "Confetti",
           {.emitter = Emitter::Cone(90, 32, 1.2f),
            .burst = 60,
            .lifetime = {1.0f, 1.7f},
            .speed = {16.0f, 46.0f},
            .size = {0.4f, 0.75f},
            .angle = {0.0f, 360.0f},
            .spin = {-500.0f, 500.0f},
            .colors = {Rgb(0xff5d73), Rgb(0xffd23f), Rgb(0x3ddc84), Rgb(0x3fa9ff), Rgb(0xb57bff),
                       kWhite},
            .sizeOverLife = {1.0f, 1.0f, 1.0f, 0.0f},
            .colorOverLife = {kWhite},
            .gravity = {0, -22, 0},
            .drag = 2.2f});
  // No gravity is given, unlike the confetti, so drag alone slows the stars.
  AddBurst(party, "Stars",
           {.material = picture("Effects/Star"),
            .emitter = Emitter::Circle(2.0f),
            .burst = 18,
            .lifetime = {0.6f, 1.0f},
            .speed = {12.0f, 24.0f},
            .size = {1.4f, 2.4f},
            .spin = {-240.0f, 240.0f},
            .colors = {Rgb(0xffe14d), kWhite},
            .sizeOverLife = {0.4f, 1.0f, 0.8f, 0.0f},
            .colorOverLife = {kWhite},
            .drag = 3.5f});
  party.Add<AudioSource>(AudioSourceDef{.clip = "Goal"}).Play();
}
