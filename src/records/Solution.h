#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/Math.h"

// A hint: a recorded solution of a level. Positions and angles are kept as whole hundredths.

enum class PlaybackItem { ball, obstacle, basket };

// clang-format off
enum class PlaybackAction {
  Default, Explode, EnterBasket, Bump, PowerUp, Pickup, FireOn, FireOff, FireDone,
};
// clang-format on

// One object's state in one physics step, or something that happened to it.
struct SolutionPlayback {
  SolutionPlayback() = default;
  SolutionPlayback(PlaybackItem item, int i, Vec2 position, float degrees,
                   PlaybackAction action = PlaybackAction::Default);

  Vec2 position() const;
  float degrees() const;

  bool operator==(const SolutionPlayback&) const = default;

  PlaybackItem item = PlaybackItem::ball;
  int i = 0;  // the object's index within its kind
  int x = 0;
  int y = 0;
  int angle = 0;  // for PowerUp: the index of the ball that took it, times 100
  PlaybackAction action = PlaybackAction::Default;
};

struct SolutionPlaybackFrame {
  bool operator==(const SolutionPlaybackFrame&) const = default;

  std::vector<SolutionPlayback> pList;
};

// One point of a stroke.
struct DragPos {
  DragPos() = default;
  explicit DragPos(Vec2 position);

  Vec2 position() const;

  bool operator==(const DragPos&) const = default;

  int x = 0;
  int y = 0;
};

// What happened while no finger was down, then the stroke that followed.
struct SolutionSection {
  bool operator==(const SolutionSection&) const = default;

  std::vector<SolutionPlaybackFrame> playbackFrames;
  std::vector<DragPos> dragList;
};

struct Solution {
  // Reads a stored hint, compressed or plain JSON. Nothing for an empty or unreadable one.
  static std::optional<Solution> Decode(std::string_view text);
  std::string ToJson() const;

  bool operator==(const Solution&) const = default;

  std::vector<SolutionSection> sectionList;
};
