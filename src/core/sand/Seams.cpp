/*
 * Tracks which piece owns each directed edge on the grid, to tell which walls lie hidden between
 * two pieces. Poly reports a changed outline through Move, which updates the owners before it asks
 * for new walls, because RefreshWalls reads them back through IsHidden. During a Batch those
 * requests collect in a list that the outermost one works off when it ends.
 */
#include "core/sand/Seams.h"

#include <algorithm>
#include <unordered_set>

#include "core/sand/Poly.h"
#include "engine/scene/SceneObject.h"

namespace Pobrix {
namespace {

using Edge = std::array<int, 4>;

Edge Reversed(const Edge& edge) { return {edge[2], edge[3], edge[0], edge[1]}; }

bool Has(const std::vector<Edge>& edges, const Edge& edge) {
  return std::ranges::find(edges, edge) != edges.end();
}

// Cuts only take sand away, so pieces meet only where the squares that they came from met.
bool IsOnGrid(SandPoint from, SandPoint to) {
  // Negative coordinates pass too, as the remainder of an exact multiple is zero whatever its
  // sign.
  return (from.x == to.x && from.x % Poly::side == 0) ||
         (from.y == to.y && from.y % Poly::side == 0);
}

// A piece that left play in some other way than being dug away hides nothing.
bool IsInPlay(const Handle<Poly>& poly) { return poly && poly->object().active(); }

void AddOnce(std::vector<Handle<Poly>>& list, const Handle<Poly>& poly) {
  if (std::ranges::find(list, poly) == list.end()) list.push_back(poly);
}

}  // namespace

// The exchange returns the earlier flag: the first batch finds false and becomes the outermost, a
// nested one finds true and leaves the work to it.
SandSeams::Batch::Batch(SandSeams& seams)
    : seams_(seams), outermost_(!std::exchange(seams.batching_, true)) {}

SandSeams::Batch::~Batch() {
  if (!outermost_) return;
  seams_.batching_ = false;
  // All that wait are alive here, so no two of them can share an address.
  std::unordered_set<const Poly*> built;
  // A piece that changed five times is listed five times but built once; one destroyed meanwhile
  // has an empty handle and is skipped.
  for (const Handle<Poly>& poly : std::exchange(seams_.waiting_, {})) {
    if (poly && built.insert(poly.get()).second) poly->RefreshWalls();
  }
}

std::size_t SandSeams::EdgeHash::operator()(const Edge& edge) const {
  std::size_t hash = 0;
  for (const int coordinate : edge) hash = hash * 1'000'003u ^ static_cast<std::size_t>(coordinate);
  return hash;
}

// Looks up the reversed edge: a wall from (0, 0) to (0, 5) is hidden by the owner of (0, 5) to (0,
// 0), provided that it is in play.
bool SandSeams::IsHidden(SandPoint from, SandPoint to) const {
  if (!IsOnGrid(from, to)) return false;
  const auto other = owners_.find({to.x, to.y, from.x, from.y});
  return other != owners_.end() && IsInPlay(other->second);
}

void SandSeams::Move(Poly& poly, const SandPath& from, const SandPath& to) {
  const std::vector<Edge> gone = EdgesOf(from);
  const std::vector<Edge> come = EdgesOf(to);
  std::vector<Handle<Poly>> neighbours;
  for (const Edge& edge : gone) {
    if (Has(come, edge)) continue;
    // Another piece may have claimed the same edge since, and its entry must stay.
    if (const auto owner = owners_.find(edge); owner != owners_.end() && owner->second == &poly) {
      owners_.erase(owner);
    }
    AddNeighbour(edge, poly, neighbours);
  }
  // Has to come before the rebuilding, or this piece's new edges would be unknown to it. After
  // DigAway `come` is empty, and the former neighbours get their walls back.
  for (const Edge& edge : come) owners_[edge] = poly;
  Rebuild(poly);
  // AddNeighbour admits only pieces in play, so the handle can be dereferenced.
  for (const Handle<Poly>& neighbour : neighbours) Rebuild(*neighbour);
}

// Those that may be seams.
std::vector<Edge> SandSeams::EdgesOf(const SandPath& outline) {
  std::vector<Edge> edges;
  edges.reserve(outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const SandPoint from = outline[i];
    // The remainder joins the last point to the first, which closes the ring.
    const SandPoint to = outline[(i + 1) % outline.size()];
    if (IsOnGrid(from, to)) edges.push_back({from.x, from.y, to.x, to.y});
  }
  return edges;
}

void SandSeams::AddNeighbour(const Edge& edge, const Poly& poly,
                             std::vector<Handle<Poly>>& found) const {
  const auto other = owners_.find(Reversed(edge));
  if (other != owners_.end() && IsInPlay(other->second) && other->second != &poly) {
    AddOnce(found, other->second);
  }
}

void SandSeams::Rebuild(Poly& poly) {
  if (batching_) {
    waiting_.emplace_back(poly);
  } else {
    poly.RefreshWalls();
  }
}

}  // namespace Pobrix
