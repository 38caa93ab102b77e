/*
 * Turns enumeration values into their names by using the value's number as an index into a table
 * of strings. The NameOf overloads pick the table for their type and LookUp does the rest, while
 * MemberNamed in the header goes the other way by trying NameOf on one member after another. The
 * tables must therefore list the names in the order in which the enumerations declare them.
 */
#include "records/Enums.h"

namespace {

// clang-format off
constexpr const char* kObstacleTypes[] = {
  "Wall", "Box", "StoneBall", "Board", "Trapdoor", "Peg", "CutHole", "Bomb", "Star", "HeavyButton",
  "Logo_po", "Logo_brix", "SeeSaw", "Turbine", "Bumper", "Cross", "StoneBox", "ArcWall", "PowerUp",
  "Coin", "Cog", "Balloon", "FireBall", "IceBox", "Sledgehammer", "WaterHole", "Accelerator",
  "PinkBall", "Belt", "SpikeBall", "SpikeWall", "Nails", "Hinge",
};
constexpr const char* kSkins[] = {
  "Ball", "Cat", "Fox", "GrumpyCat", "MrGreen", "Panda", "Pig", "Penguin", "Sheep", "Baseball",
  "Basketball", "Beachball", "Bowlingball", "Football", "Golfball", "Poolball", "Soccerball",
  "Tennisball", "Orange", "Blueberry", "Lemon", "Melon", "Apple", "Peach", "Pear", "Strawberry",
  "Tomato", "Pumpkin",
};
// clang-format on
constexpr const char* kBallColors[] = {"Green", "Yellow", "Blue"};
constexpr const char* kPowerTypes[] = {"Bomb", "Large", "Small", "Gravity"};
constexpr const char* kCoinTypes[] = {"c1", "c5", "c10", "c25"};

template <class Enum, int count>
std::string LookUp(Enum value, const char* const (&names)[count]) {
  // Stops the build when a member is added to an enumeration but not to its table. It compares
  // counts only, so two swapped names still compile.
  static_assert(count == kMemberCount<Enum>);
  const int index = static_cast<int>(value);
  // A number that is no member never indexes the table: 40 as an ObstacleType gives "40", since
  // Hinge, the last, is 32.
  return IsMember(value) ? names[index] : std::to_string(index);
}

}  // namespace

std::string NameOf(ObstacleType value) { return LookUp(value, kObstacleTypes); }
std::string NameOf(Skin value) { return LookUp(value, kSkins); }
std::string NameOf(BallColor value) { return LookUp(value, kBallColors); }
std::string NameOf(PowerType value) { return LookUp(value, kPowerTypes); }
std::string NameOf(CoinType value) { return LookUp(value, kCoinTypes); }
