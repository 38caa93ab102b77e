/*
 * Builds bursts of debris and registers the debris templates. Init strews crumbs over a disc and
 * InitIce fills a box with shards; both draw one lifetime, share one mesh among the pieces and
 * give each piece a SplitterPart, which moves it from then on. The random numbers start from the
 * burst's position, so the burst must stand in its place before either is called, and a change in
 * the order of the draws changes how it looks.
 */
#include "elements/debris/SplitterScript.h"

#include <algorithm>

#include "core/GameManager.h"
#include "elements/Catalogue.h"
#include "elements/Looks.h"
#include "elements/debris/BallPartyScript.h"
#include "elements/debris/GoalParty.h"
#include "elements/debris/SplitterPart.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Templates.h"
#include "util/LocalRandom.h"
#include "util/TQLerp.h"

namespace {

constexpr float kShortestLife = 1.0f;  // seconds
constexpr float kLongestLife = 2.0f;
constexpr float kSmallestPiece = 0.4f;
constexpr float kLargestPiece = 0.8f;
constexpr int kMostPieces = 200;

constexpr float kNearestCrumb = 0.5f;  // depth
constexpr float kFarthestCrumb = 7.5f;
constexpr Vec3 kCrumbToss{7.0f, 7.0f, 0.0f};  // units/s, from one extreme to the other
constexpr float kCrumbGrain = 0.05f;          // of the sand's texture

constexpr float kShardsPerUnit = 5.0f;  // of the box's diagonal
constexpr float kShardBurst = 10.0f;
constexpr float kWeakestShare = 20.0f;  // the push is divided by the squared distance, up to this
constexpr float kSpeedPerForce = 4.0f;
constexpr float kFastestShard = 25.0f;

Mesh Crumb() {
  // The profile starts and ends at radius 0, which closes the lump at both ends.
  return Meshes::Lathe({.profile = {{0, -0.55f}, {0.55f, -0.3f}, {0.6f, 0.25f}, {0, 0.5f}},
                        .segments = 5,
                        .creaseAngle = 10.0f});
}

Mesh Shard() {
  return Meshes::Extrusion(
      {.outline = {{-0.9f, -0.6f}, {0.2f, -0.7f}, {1.2f, 0.1f}, {-0.4f, 0.8f}}, .depth = 0.6f});
}

// `position` is in the burst's own space. The size is left to Launch, as SplitterPart::Init sets
// the scale.
SceneObject& AddPiece(SceneObject& burst, const MeshPtr& mesh, const Material& material,
                      Vec3 position, LocalRandom& scatter) {
  SceneObject& piece = Looks::AddModel(burst, mesh, material, "Piece").object();
  return piece.SetLocalPosition(position).SetLocalAngle(scatter.Range(0, 360));
}

void Launch(SceneObject& piece, float lifeTime, Vec2 velocity, LocalRandom& scatter) {
  piece.Add<SplitterPart>().Init(scatter.Range(kSmallestPiece, kLargestPiece), lifeTime, velocity,
                                 scatter);
}

// One draw serves the burst and its pieces. A bounce can only shorten a piece's life, so none is
// given more time than the object it hangs on.
float DrawLifeTime(SceneObject& burst, LocalRandom& scatter) {
  const float lifeTime = scatter.Range(kShortestLife, kLongestLife);
  burst.Destroy(lifeTime);
  return lifeTime;
}

}  // namespace

// Added on creation, so that it is there when the first piece knocks and looks for it among its
// parents.
void SplitterScript::OnCreate() { object().Add<AudioSource>(); }

void SplitterScript::Init(int amount, float radius) {
  LocalRandom scatter = LocalRandom::At(object().xy());
  const float lifeTime = DrawLifeTime(object(), scatter);
  const MeshPtr mesh = Looks::Shared(object(), "Crumb", Crumb);
  const Material sand{.color = Game().sandColor,
                      .mainTex = Game().sandTexture,
                      .textureScale = Vec2(kCrumbGrain),
                      .castShadows = false,
                      .receiveShadows = false};
  // An amount of zero or less makes no pieces, and one above 200 is cut to 200.
  for (int i = 0; i < std::min(amount, kMostPieces); ++i) {
    const Vec2 way = Direction(scatter.Range(0, 360));
    // Easing out crowds the crumbs towards the rim: with a radius of 5, a draw of 0.5 is already
    // three quarters of the way from 1 to 5 and gives 4.
    const float distance = TQLerp::EaseOutQuad(1, radius, scatter.Range(0, 1), 1);
    const Vec3 position{way * distance, scatter.Range(kNearestCrumb, kFarthestCrumb)};
    SceneObject& piece = AddPiece(object(), mesh, sand, position, scatter);
    Launch(piece, lifeTime, scatter.Within(kCrumbToss), scatter);
  }
}

void SplitterScript::InitIce(const SceneObject& box, Vec3 impactPosition, Vec2 force) {
  LocalRandom scatter = LocalRandom::At(object().xy());
  const float lifeTime = DrawLifeTime(object(), scatter);
  // Before any piece is added: the pieces are placed in the burst's space, which must be turned
  // like the box for them to fill it, and their world positions are read below.
  object().SetRotation(box.rotation());
  const MeshPtr mesh = Looks::Shared(object(), "Shard", Shard);
  const Material ice{.color = Rgb(0xbfe9fb),
                     .emissionColor = Rgb(0x1c2c38),
                     .gloss = 1.0f,
                     .rim = 0.6f,
                     .castShadows = false};
  // The diagonal includes the depth: a box of 6 by 2 by 9 has a diagonal of 11 and gives 55
  // shards. The loop stops at kMostPieces however large the box is.
  const float count = std::ceil(kShardsPerUnit * glm::length(box.localScale()));
  for (int i = 0; i < kMostPieces && static_cast<float>(i) < count; ++i) {
    SceneObject& piece = AddPiece(object(), mesh, ice, scatter.Within(box.localScale()), scatter);
    const Vec3 away = piece.position() - impactPosition;
    // The squared distance, held between 1 and 20. The lower bound keeps a shard at the impact
    // from dividing by almost nothing, and the upper one leaves far shards some speed: 3 units
    // away gives 9, 10 units away gives 20 instead of 100.
    const float share = std::clamp(glm::dot(away, away), 1.0f, kWeakestShare);
    // Without a force, a shard 2 units to the side gets 4 * 10 / 4 = 10 units/s, and one at 1 unit
    // gets 40, which the line below cuts to 25 in the same direction.
    const Vec2 velocity = kSpeedPerForce * (kShardBurst * Vec2(Unit(away)) + force) / share;
    Launch(piece, lifeTime, Unit(velocity) * std::min(glm::length(velocity), kFastestShard),
           scatter);
  }
}

// The template only adds the component; the pieces come with the call to Init or InitIce after
// spawning.
void RegisterDebris(Templates& templates) {
  for (const char* name : {"Splitter", "IceSplitter"}) {
    templates.Register(name, [](SceneObject& burst) { burst.Add<SplitterScript>(); });
  }
  templates.Register("BallParty", [](SceneObject& party) { party.Add<BallPartyScript>(); });
  templates.Register("GoalParty", BuildGoalParty);
}
