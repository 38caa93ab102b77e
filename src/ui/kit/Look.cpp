#include "ui/kit/Look.h"

#include <glm/exponential.hpp>

namespace Palette {
namespace {

bool IsPale(Color color) { return glm::dot(Vec3(color), Vec3(0.3f, 0.59f, 0.11f)) > 0.85f; }

}  // namespace

Color Darker(Color color) {
  // A power deepens the hue, where multiplying alone would muddy it.
  const Vec3 deeper = glm::pow(Vec3(color), Vec3(IsPale(color) ? 3.2f : 1.35f));
  return {deeper * (IsPale(color) ? Vec3(0.87f, 0.81f, 0.75f) : Vec3(0.78f)), color.a};
}

Color Lighter(Color color) { return {glm::mix(Vec3(color), Vec3(1.0f), 0.13f), color.a}; }

Color TextOn(Color background) { return IsPale(background) ? kInk : kWhite; }

}  // namespace Palette
