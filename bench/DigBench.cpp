/*
 * Measures what one stroke of a digging finger costs, in a plain field and in one with twenty
 * extra rows. Digger follows a fixed weaving path: Advance sets the next segment, and Cut then
 * carves it. The plain field's floor makes the same strokes but times only the bare polygon
 * clipping of the sand that each is about to touch.
 */
#include <clipper.hpp>

#include "Bench.h"
#include "core/GameManager.h"
#include "core/Layers.h"
#include "core/sand/Poly.h"
#include "drive/ScriptedPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "records/GameGlobals.h"

namespace {

constexpr int kSegmentsPerField = 300;
constexpr int kSegments = 40 * kSegmentsPerField;

// A finger that weaves down a full field at about 40 units a second, again and again.
class Digger {
 public:
  explicit Digger(int extraRows) {
    LevelData level;
    level.extraRows = extraRows;
    player_.LoadLevel(level);
  }

  void Advance() {
    // The count starts at -1, so the first call makes it 0 and restarts too; after that every
    // 300th call does.
    if (++segment_ % kSegmentsPerField == 0) Game().RestartLevel();
    player_.RunFrames();
    from = Point(segment_ % kSegmentsPerField);
    // Segments join up within a field, from height 72 down to 72 - 300 * 0.21 = 9; the next field
    // starts at the top again.
    to = Point(segment_ % kSegmentsPerField + 1);
  }

  // Colliders are remade when they are next asked for, so this asks.
  void Cut() {
    Game().CutRoundedLine(from, to, GameGlobals::cutRadius);
    benchmark::DoNotOptimize(player_.engine().physics().Raycast({-100, -100}, {0, 1}, 1));
  }

  std::vector<Collider*> SandAhead() {
    return player_.engine().physics().OverlapCapsule(from, to, GameGlobals::cutRadius,
                                                     LayerMask::Of(LayerNumber::Sand));
  }

  Vec2 from;
  Vec2 to;

 private:
  static Vec2 Point(int i) { return {20 + 15 * std::sin(i * 0.06f), 72 - i * 0.21f}; }

  ScriptedPlayer player_;
  int segment_ = -1;
};

void Dig(benchmark::State& state, int extraRows) {
  Digger digger(extraRows);
  for (auto _ : state) {
    digger.Advance();
    TimedOnThisThread(state, [&] { digger.Cut(); });
  }
}

ClipperLib::Path ToClipper(const SandPath& path) {
  ClipperLib::Path result;
  for (const SandPoint& point : path) result.emplace_back(point.x, point.y);
  return result;
}

void dig(benchmark::State& state) { Dig(state, 0); }
POBRIX_BENCH(dig, kSegments, kMicrosecond);

void dig_floor(benchmark::State& state) {
  using namespace ClipperLib;
  Digger digger(0);
  for (auto _ : state) {
    digger.Advance();
    const Path cutter =
        ToClipper(GetCutterTouchPath(digger.to, digger.from, GameGlobals::cutRadius));
    Paths subjects;
    // Gathered before Cut changes this sand, and outside the timing, as is the conversion to
    // Clipper's paths.
    for (const Collider* sand : digger.SandAhead()) {
      subjects.push_back(ToClipper(sand->object().Get<Pobrix::Poly>()->path()));
    }
    TimedOnThisThread(state, [&] {
      for (const Path& subject : subjects) {
        Clipper clipper;
        clipper.AddPath(subject, ptSubject, true);
        clipper.AddPath(cutter, ptClip, true);
        Paths pieces;
        clipper.Execute(ctDifference, pieces, pftEvenOdd, pftEvenOdd);
        SimplifyPolygons(pieces, pftPositive);
        benchmark::DoNotOptimize(pieces);
      }
    });
    // Untimed, but needed: without it the next segment would meet sand that is already gone at
    // that point in dig.
    digger.Cut();
  }
}
POBRIX_BENCH(dig_floor, kSegments, kMicrosecond);

void dig_tall(benchmark::State& state) { Dig(state, 20); }
POBRIX_BENCH(dig_tall, kSegments, kMicrosecond);

// The floor here is the whole cost of digging the plain field, so the gap between the two is what
// the extra rows add.
void dig_tall_floor(benchmark::State& state) { dig(state); }
POBRIX_BENCH(dig_tall_floor, kSegments, kMicrosecond);

}  // namespace
