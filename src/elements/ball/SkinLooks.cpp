/*
 * Describes the skins as plain data, from which the ball's mesh, materials and eyes are built.
 * Each entry gives a second colour area and, where the skin needs them, an accent, lumps and eyes.
 * The small helpers only shorten the table: they fill in zones and lumps and build nothing
 * themselves.
 */
#include "elements/ball/SkinLooks.h"

namespace {

using Eyes = SkinLook::Eyes;
using Lump = SkinLook::Lump;
using Zone = SkinLook::Zone;

// A round spot that reaches `spread` degrees from its middle.
constexpr Zone Patch(float tilt, float spread) { return {.to = spread - 90.0f, .tilt = tilt}; }

// Lies around the equator without a tilt, so it shows from the front as a level stripe.
constexpr Zone kBand{.from = -14.0f, .to = 14.0f};
// Covers latitudes -90 to -18, tilted 12 degrees towards the player, so most of it stays
// underneath.
constexpr Zone kUnderside = Patch(12, 72);
// Covers -90 to -60 only, but the tilt of 56 degrees brings this small spot round to the front.
constexpr Zone kMuzzle = Patch(56, 30);

// Fills the members by position, so these helpers depend on the order in which Lump declares them.
Lump Oval(Vec2 center, Vec2 radii, float angle = 0.0f) { return {center, radii, angle}; }
Lump Point(Vec2 center, Vec2 radii, float angle = 0.0f) { return {center, radii, angle, true}; }

// Works on its own copy and only sets the flag; the mirror image is added when the mesh is built.
// A pair is therefore listed once, by its half at positive x.
Lump Pair(Lump lump) {
  lump.paired = true;
  return lump;
}

}  // namespace

// Builds a new list at each call, so a caller that keeps an entry has to copy it.
std::vector<SkinLook> SkinLooks() {
  // What an entry leaves out has a meaning: without an accent the second area takes the ball's own
  // colour, and without eyes the ball neither blinks nor winces. A lump shows only where it
  // reaches beyond the ball's radius of 50. The football's oval of 64 by 40 therefore adds two
  // ends of 14 units along its length and vanishes inside the ball across it. Several lumps may
  // overlap to make one form, as the lemon's wide oval and its long thin one do.
  return {
      {.skin = Skin::Ball, .second = kBand, .accent = kWhite},
      {.skin = Skin::Cat,
       .second = kMuzzle,
       .accent = kWhite,
       .lumps = {Pair(Point({31, 43}, {19, 22}, -33))},
       .eyes = Eyes{{20, 7}, 24}},
      {.skin = Skin::Fox,
       .second = Patch(42, 34),
       .accent = kWhite,
       .lumps = {Pair(Point({30, 44}, {19, 26}, -30))},
       .eyes = Eyes{{20, 8}, 21}},
      {.skin = Skin::GrumpyCat,
       .second = kMuzzle,
       .accent = kWhite,
       .lumps = {Pair(Point({35, 38}, {18, 19}, -44))},
       .eyes = Eyes{{20, 3}, 21}},
      {.skin = Skin::MrGreen,
       .second = Patch(28, 42),
       .accent = kWhite,
       .lumps = {Oval({0, 43}, {37, 7}), Oval({0, 49}, {23, 19})},
       .eyes = Eyes{{17, 10}, 22}},
      {.skin = Skin::Panda,
       .second = kMuzzle,
       .accent = kWhite,
       .lumps = {Pair(Oval({36, 39}, {16, 16}))},
       .eyes = Eyes{{20, 6}, 17}},
      {.skin = Skin::Pig,
       .second = kUnderside,
       .lumps = {Pair(Point({35, 38}, {16, 18}, -42))},
       .eyes = Eyes{{21, 13}, 20}},
      {.skin = Skin::Penguin,
       .second = Patch(44, 40),
       .accent = kWhite,
       .lumps = {Pair(Oval({50, -15}, {8, 21}, 28)), Pair(Oval({18, -48}, {13, 6}))},
       .eyes = Eyes{{17, 13}, 19}},
      {.skin = Skin::Sheep,
       .second = Patch(80, 35),
       .accent = Rgb(0x6e5a58),
       .lumps = {Pair(Oval({14, 42}, {15, 15})), Pair(Oval({36, 26}, {15, 15})),
                 Pair(Oval({36, -26}, {15, 15})), Pair(Oval({14, -42}, {15, 15})),
                 Pair(Oval({52, -2}, {16, 8}, -22))},
       .eyes = Eyes{{12, 0}, 18}},
      {.skin = Skin::Baseball, .second = kBand},
      {.skin = Skin::Basketball, .second = kUnderside},
      {.skin = Skin::Beachball, .second = kUnderside},
      {.skin = Skin::Bowlingball, .second = kUnderside},
      {.skin = Skin::Football, .second = kUnderside, .lumps = {Oval({0, 0}, {64, 40}, 30)}},
      {.skin = Skin::Golfball, .second = kUnderside},
      {.skin = Skin::Poolball, .second = Patch(90, 31), .accent = kWhite},
      {.skin = Skin::Soccerball, .second = kUnderside},
      {.skin = Skin::Tennisball, .second = kBand},
      {.skin = Skin::Orange, .second = kUnderside, .lumps = {Oval({15, 52}, {16, 7.5f}, 18)}},
      {.skin = Skin::Blueberry,
       .second = kUnderside,
       .lumps = {Point({0, 50}, {8, 10}), Pair(Point({14, 48}, {8, 9}, -28))}},
      {.skin = Skin::Lemon,
       .second = kUnderside,
       .lumps = {Oval({0, 0}, {58, 42}, 35), Oval({0, 0}, {68, 15}, 35),
                 Oval({24, 53}, {15, 7}, -20)}},
      {.skin = Skin::Melon, .second = kUnderside, .lumps = {Oval({2, 53}, {3.5f, 9}, -18)}},
      {.skin = Skin::Apple,
       .second = kUnderside,
       .lumps = {Pair(Oval({19, 22}, {31, 31})), Oval({1, 54}, {3.5f, 12}, -8),
                 Oval({19, 55}, {16, 7.5f}, 22)}},
      {.skin = Skin::Peach,
       .second = kUnderside,
       .lumps = {Point({0, -46}, {20, 11}, -180), Pair(Oval({17, 51}, {17, 7.5f}, 14))}},
      {.skin = Skin::Pear,
       .second = kUnderside,
       .lumps = {Oval({0, 26}, {30, 36}), Oval({3, 63}, {3, 7}, -18), Oval({19, 60}, {13, 6}, 8)}},
      {.skin = Skin::Strawberry,
       .second = kUnderside,
       .lumps = {Oval({0, -18}, {33, 43}), Oval({0, 55}, {3.5f, 10}, 8)}},
      {.skin = Skin::Tomato,
       .second = kUnderside,
       .lumps = {Oval({0, -2}, {56, 44}), Oval({2, 54}, {4, 10}, -14)}},
      {.skin = Skin::Pumpkin,
       .second = kUnderside,
       .lumps = {Pair(Oval({24, -1}, {33, 45})), Oval({2, 53}, {7, 13}, -14)}},
  };
}
