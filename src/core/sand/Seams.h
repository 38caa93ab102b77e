#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "core/sand/Cutters.h"
#include "engine/scene/Handle.h"

namespace Pobrix {

class Poly;

// Where two pieces of sand meet. When one piece's outline runs from a to b and another's from b to
// a, the wall there lies between their two faces, where nothing can see it: it is left out, which
// spares the software rasteriser a sliver across the whole slab for every seam of the grid.
class SandSeams {
 public:
  // While one lasts, pieces leave their walls to be built once, when it ends: a level's squares
  // and the cuts that its elements make would otherwise build them again and again. Within another
  // one, it waits for that one.
  class Batch {
   public:
    explicit Batch(SandSeams& seams);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SandSeams& seams_;
    bool outermost_;
  };

  void Clear() { owners_.clear(); }

  // Whether another piece runs along this edge the other way.
  bool IsHidden(SandPoint from, SandPoint to) const;

  // The piece's outline is now `to`, where it was `from`: its walls are built anew, and those of
  // the pieces whose seams with it are gone. A seam that comes hides a wall only from the next
  // time that its piece is built, which saves building one that no one can see change.
  void Move(Poly& poly, const SandPath& from, const SandPath& to);

 private:
  using Edge = std::array<int, 4>;  // from x, y to x, y
  struct EdgeHash {
    std::size_t operator()(const Edge& edge) const;
  };

  static std::vector<Edge> EdgesOf(const SandPath& outline);
  void AddNeighbour(const Edge& edge, const Poly& poly, std::vector<Handle<Poly>>& found) const;
  void Rebuild(Poly& poly);

  std::unordered_map<Edge, Handle<Poly>, EdgeHash> owners_;
  bool batching_ = false;
  std::vector<Handle<Poly>> waiting_;
};

}  // namespace Pobrix
