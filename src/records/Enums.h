#pragma once

#include <optional>
#include <string>
#include <string_view>

// Stored levels and preferences hold these as numbers: never reorder them.

// clang-format off
enum class ObstacleType {
  Wall, Box, StoneBall, Board, Trapdoor, Peg, CutHole, Bomb, Star, HeavyButton,
  Logo_po, Logo_brix, SeeSaw, Turbine, Bumper, Cross, StoneBox, ArcWall, PowerUp, Coin,
  Cog, Balloon, FireBall, IceBox, Sledgehammer, WaterHole, Accelerator, PinkBall, Belt, SpikeBall,
  SpikeWall, Nails, Hinge,
};

enum class Skin {
  Ball, Cat, Fox, GrumpyCat, MrGreen, Panda, Pig, Penguin, Sheep, Baseball,
  Basketball, Beachball, Bowlingball, Football, Golfball, Poolball, Soccerball, Tennisball, Orange,
  Blueberry, Lemon, Melon, Apple, Peach, Pear, Strawberry, Tomato, Pumpkin,
};
// clang-format on

enum class BallColor { Green, Yellow, Blue };
enum class PowerType { Bomb, Large, Small, Gravity };
enum class CoinType { c1, c5, c10, c25 };

// How many members each of the enumerations above has.
template <class Enum>
inline constexpr int kMemberCount = 0;
template <>
inline constexpr int kMemberCount<ObstacleType> = static_cast<int>(ObstacleType::Hinge) + 1;
template <>
inline constexpr int kMemberCount<Skin> = static_cast<int>(Skin::Pumpkin) + 1;
template <>
inline constexpr int kMemberCount<BallColor> = static_cast<int>(BallColor::Blue) + 1;
template <>
inline constexpr int kMemberCount<PowerType> = static_cast<int>(PowerType::Gravity) + 1;
template <>
inline constexpr int kMemberCount<CoinType> = static_cast<int>(CoinType::c25) + 1;

// A level made with a newer app can hold numbers that this one has no member for.
template <class Enum>
constexpr bool IsMember(Enum value) {
  return static_cast<int>(value) >= 0 && static_cast<int>(value) < kMemberCount<Enum>;
}

// The member's name as it is spelt above, or the number when it is no member.
std::string NameOf(ObstacleType value);
std::string NameOf(Skin value);
std::string NameOf(BallColor value);
std::string NameOf(PowerType value);
std::string NameOf(CoinType value);

template <class Enum>
std::optional<Enum> MemberNamed(std::string_view name) {
  for (int i = 0; i < kMemberCount<Enum>; ++i) {
    if (NameOf(static_cast<Enum>(i)) == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}
