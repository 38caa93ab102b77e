#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// The one seeded generator of the game. Every level build reseeds it with the level's id, so a
// level plays the same each time. Each number drawn advances it exactly once.
namespace TQRandom {

// 0 counts as 1. Advances the generator once.
void SetSeed(std::uint32_t newSeed);
void SetSeed(int newSeed);
std::uint32_t GetSeed();

std::uint32_t Generate();

// 0..1, both ends included.
float NextDouble();
float value();
float Value(float n);
float Range(float min, float max);

// A draw of exactly 1.0 gives one more than the top of the range: use Index for lists.
int Range(int min, int max, bool include);

// An index into a list of `count` entries, `count` above 0.
std::size_t Index(std::size_t count);

// The same, drawn again while it equals `last`, unless the list has nothing else to offer.
std::size_t IndexOtherThan(std::optional<std::size_t> last, std::size_t count);

}  // namespace TQRandom
