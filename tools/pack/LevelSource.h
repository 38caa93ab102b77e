#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "pack/ContentError.h"
#include "records/LevelData.h"

// A level as it is written in content/levels/, whose README gives the format.
struct LevelSource {
  struct Place {
    int stage = 0;
    float order = 0.0f;
  };

  // One step of the solution: either a wait or a dig.
  struct Stroke {
    float wait = 0.0f;      // seconds
    std::vector<Vec2> dig;  // world points
  };

  // Both throw ContentError. The second reads every level below a folder, in the order of their
  // ids, and checks that no two share an id or a place.
  static LevelSource Read(const std::filesystem::path& file);
  static std::vector<LevelSource> ReadAll(const std::filesystem::path& folder);

  int id() const { return record.level_id; }

  std::filesystem::path file;
  LevelData record;
  std::optional<Place> place;  // none for a level outside the tracks
  std::vector<Stroke> strokes;
};
