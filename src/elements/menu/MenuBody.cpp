/*
 * Prepares a heavy obstacle for the menu and gives it an extruded picture as its model. Creation
 * sets the layer, tag and body before the base class's own setup.
 */
#include "elements/menu/MenuBody.h"

#include <algorithm>

#include "core/Field.h"
#include "elements/Looks.h"
#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace {

constexpr BodyDef kHeavy{.mass = 8.0f, .angularDrag = 0.3f};
constexpr float kThickness = 5.8f;
constexpr float kMostEnlargement = 1.3f;  // the title then fills the field's width

}  // namespace

void MenuBody::OnCreate() {
  object().SetLayer(LayerNumber::Obstacle).SetTag(Tag::Wood);
  object().Add<Body>(kHeavy);
  ObstacleScript::OnCreate();
}

float MenuBody::Enlargement() const {
  // The aspect ratio sets the growth within limits: a quotient of 1.2 is used as it is, 1.5 is cut
  // to 1.3, and anything below 1 becomes 1, so the menu does not shrink on wide screens.
  return std::clamp(Field::kWidestAspect / engine().screenAspect(), 1.0f, kMostEnlargement);
}

void MenuBody::AddModel(std::vector<Vec2> outline, Color color) {
  const Mesh mesh = Meshes::Extrusion({.outline = std::move(outline), .depth = kThickness});
  // Subtracting the body's own z cancels its depth, which leaves the model's origin at 2.9, half
  // of 5.8.
  Looks::AddModel(object(), Share(mesh), {.color = color, .gloss = 0.3f})
      .object()
      .SetLocalPosition({0, 0, kThickness / 2 - object().position().z});
}
