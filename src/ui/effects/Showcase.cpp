/*
 * Builds a prize picture over rays that turn by a RotateScript of their own, so the returned prize
 * stays still.
 */
#include "ui/effects/Showcase.h"

#include "ui/effects/RotateScript.h"
#include "ui/kit/Kit.h"

namespace {
constexpr Color kRayColor = Rgb(0xffd45c);
constexpr float kRaySpeed = -18.0f;  // degrees a second
}  // namespace

SceneObject& AddShowcase(SceneObject& parent, std::string_view picture, float size,
                         float rayReach) {
  SceneObject& showcase = AddRect(parent, "Showcase", Kit::Sized(Vec2(size))).object();
  // With a size of 120 and a reach of 2.2 the rays are 264 wide.
  Kit::AddPicture(showcase, "UI/Rays", Place::Centered(Vec2(size * rayReach)), kRayColor)
      .object()
      .Add<RotateScript>(kRaySpeed);
  return Kit::AddPicture(showcase, picture, Place::Fill()).object();
}
