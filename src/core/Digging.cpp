// GameManager: cutting holes in the sand.

#include "core/GameManager.h"
#include "core/Layers.h"
#include "core/PrefabManager.h"
#include "core/sand/Poly.h"
#include "editor/AdminSettingsView.h"
#include "elements/Feedback.h"
#include "elements/debris/SplitterScript.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "ui/OptimizeFPS.h"
#include "util/TQLerp.h"
#include "util/TQRandom.h"

namespace Pobrix {
namespace {

// CutAll dereferences the Poly of each collider found through this mask, so whatever has a
// collider on the Sand layer needs one.
constexpr LayerMask kSand = LayerMask::Of(LayerNumber::Sand);
constexpr float kCrumbsPerArea = 0.2f;
constexpr float kDigSoundFade = 0.5f;  // seconds

}  // namespace

void GameManager::CutRoundHoleAt(Vec2 pos, float radius, bool animated) {
  // A line whose two ends coincide is a circle.
  CutRoundedLine(pos, pos, radius, animated);
}

void GameManager::CutBoxHoleAt(Vec2 pos, Vec2 size, float angle, bool animated) {
  CutAll(engine().physics().OverlapBox(pos, size, angle, kSand), GetCutterBoxPath(pos, size, angle),
         pos, animated, 0.0f);
}

bool GameManager::CutRoundedLine(Vec2 fromPos, Vec2 toPos, float radius, bool animated) {
  const auto sand = engine().physics().OverlapCapsule(fromPos, toPos, radius, kSand);
  // The cutter's path is built only if there is sand to cut.
  return !sand.empty() &&
         CutAll(sand, GetCutterTouchPath(toPos, fromPos, radius), toPos, animated, radius);
}

void GameManager::CutArcHoleAt(Vec2 pos, float radius, float rotation, float arcRadians) {
  CutAll(engine().physics().OverlapCircle(pos, radius, kSand),
         GetCutterArcPath(pos, Radians(rotation), arcRadians, radius), pos, false, radius);
}

void GameManager::CutPolygon(Vec2 pos, const PolygonCollider& outline, float scaleUp) {
  // The radius of a circle around pos that holds the whole scaled outline: with the farthest point
  // 3 units out and a scale of 2 it is 6. It only finds the sand; the cut follows the outline
  // itself.
  float reach = 0.0f;
  for (const Vec2& point : outline.outline()) reach = std::max(reach, glm::length(point) * scaleUp);
  CutAll(engine().physics().OverlapCircle(pos, reach, kSand),
         GetPathForCollider(pos, outline.outline(), scaleUp), pos, false, 0.0f);
}

void GameManager::CutExplosionHoleAt(Vec2 pos, float outerRadius, float innerRadius) {
  // One star serves for all the polygons. They go to CutAll one by one so that the reseeding comes
  // before each cut.
  const SandPath star = GetCutterExplosionPath(pos, outerRadius, innerRadius);
  for (Collider* sand : engine().physics().OverlapCircle(pos, outerRadius, kSand)) {
    TQRandom::SetSeed(TQRandom::GetSeed());  // levels count on one draw for each polygon
    // Crumbs get the mean of the two radii: 8 and 5.5 give 6.75.
    CutAll({sand}, star, pos, OptimizeFPS::instance->throwsCrumbs(),
           (outerRadius + innerRadius) / 2);
  }
}

void GameManager::CutRoundedCorner(Vec2 pos, float radius, float angle) {
  CutAll(engine().physics().OverlapCircle(pos, radius, kSand),
         GetCutterCornerPath(pos, radius, angle), pos, false, 0.0f);
}

Poly& GameManager::AddPoly() {
  return *levelObjects.emplace_back(PrefabManager::Spawn("Poly", soilParent.get()))->Get<Poly>();
}

bool GameManager::CutAll(const std::vector<Collider*>& sand, const SandPath& cutter,
                         Vec2 cutPosition, bool animated, float radius) {
  bool crumbs = false;
  // The list was complete before the first cut, so pieces split off along the way are not cut a
  // second time.
  for (const Collider* collider : sand) {
    // The |= cuts every polygon; a short-circuiting || would stop cutting after the first one that
    // threw crumbs.
    crumbs |= cutHole(cutPosition, *collider->object().Get<Poly>(), cutter, animated, radius);
  }
  return crumbs;
}

// Replaces the polygon by what is left of it outside the cutter. The first piece takes over the
// existing Poly and each further piece gets a new one, so a cut right through the sand leaves two
// separate objects.
bool GameManager::cutHole(Vec2 cutPosition, Poly& poly, const SandPath& cutterPath, bool animated,
                          float radius) {
  std::vector<SandPath> pieces = Subtract(poly.path(), cutterPath);
  // Nothing is left, so the whole polygon goes, without crumbs or sound.
  if (pieces.empty()) {
    poly.DigAway();
    return false;
  }

  // Read before UpdateMesh gives this Poly its smaller shape. An area of 100 that leaves pieces of
  // 60 and 28 has lost 12, which makes 2.4 and, rounded up, 3 crumbs.
  float removed = poly.area();
  for (SandPath& piece : pieces) {
    Poly& owner = &piece == &pieces.front() ? poly : AddPoly();
    owner.UpdateMesh(std::move(piece));
    removed -= owner.area();
  }

  const int amount = static_cast<int>(std::ceil(removed * kCrumbsPerArea));
  // The amount is zero when the cutter took nothing away, as when only the search shape touched
  // the sand.
  if (amount <= 0 || !animated || !AdminSettingsView::instance->gravelOn) return false;
  PrefabManager::Spawn("Splitter", Vec3(cutPosition, 0))
      .Get<SplitterScript>()
      ->Init(amount, radius);
  StartRoutine("SandLoop", SandLoop());
  return true;
}

// Each cut that throws crumbs starts the sound at full volume and fades it out over half a second.
// The looping clip is not stopped after the fade, so a later cut may find it still playing and
// then only the volume changes.
Routine GameManager::SandLoop() {
  if (!Feedback::SoundOn()) {
    sandLoopSource_->Stop();
  } else if (!sandLoopSource_->playing()) {
    sandLoopSource_->Play();
  }
  co_await Over(kDigSoundFade, [this](float t) {
    sandLoopSource_->SetVolume(TQLerp::EaseOutQuad(1.0f, 0.0f, t, kDigSoundFade));
  });
}

}  // namespace Pobrix
