/*
 * Packs a set of layers into 32 bits, one per layer, so that sets combine and compare as plain
 * integers.
 */
#pragma once

#include <cstdint>

// A set of layers, given as numbers or as the game's enumerators: LayerMask::Of(kSand, kBall).
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  constexpr LayerMask() = default;  // none

  static constexpr LayerMask All() { return LayerMask(~0u); }
  static constexpr LayerMask Of(auto... layers) { return LayerMask((0u | ... | Bit(layers))); }

  constexpr LayerMask With(auto... layers) const { return LayerMask(bits_ | Of(layers...).bits_); }
  constexpr LayerMask Without(auto... layers) const {
    return LayerMask(bits_ & ~Of(layers...).bits_);
  }

  constexpr bool Has(auto layer) const { return (bits_ & Bit(layer)) != 0; }
  constexpr bool operator==(const LayerMask&) const = default;

 private:
  constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

  static constexpr std::uint32_t Bit(auto layer) {
    const auto number = static_cast<unsigned>(layer);
    // Numbers outside 0..31 add nothing, as shifting by 32 or more is undefined. A negative one
    // turns into a huge unsigned number and fails the same test.
    return number < kLayerCount ? 1u << number : 0u;
  }

  std::uint32_t bits_ = 0;
};
