#include "core/scenery/BoardFrame.h"

#include "core/Field.h"
#include "core/Layers.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float kHeight = 2000.0f;    // above the tallest level, and the highest throw
constexpr float kSolidWidth = 20.0f;  // too thick for anything to be pushed through
constexpr float kVisibleWidth = 3.0f;
constexpr float kDepth = 8.0f;

}  // namespace

void BoardFrame::OnCreate() {
  constexpr float w = Field::kWidth;
  AddSide("Left", {{-kSolidWidth, 0}, {0, kHeight}}, {{-kVisibleWidth, 0}, {0, kHeight}});
  AddSide("Right", {{w, 0}, {w + kSolidWidth, kHeight}}, {{w, 0}, {w + kVisibleWidth, kHeight}});
  AddSide("Floor", {{-kSolidWidth, -kSolidWidth}, {w + kSolidWidth, 0}},
          {{-kVisibleWidth, -kSolidWidth}, {w + kVisibleWidth, 0}});
}

void BoardFrame::SetColor(Color color) {
  for (const Handle<MeshRenderer>& side : sides_) side->material().color = color;
}

void BoardFrame::AddSide(std::string_view name, const Rect& solid, const Rect& visible) {
  SceneObject& side = object().AddChild(name).SetTag(Tag::Wall);
  side.Add<BoxCollider>(BoxDef{.size = solid.size(), .center = solid.center()});

  SceneObject& model = side.AddChild("Model").SetLocalPosition({visible.center(), kDepth / 2});
  sides_.emplace_back(
      model.Add<MeshRenderer>(Share(Meshes::Box({visible.size(), kDepth})),
                              Material{.mainTex = engine().renderer().LoadTexture("Surfaces/Frame"),
                                       .textureScale = visible.size() / 16.0f}));
}
