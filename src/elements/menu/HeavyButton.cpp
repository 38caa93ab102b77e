// The bodies that the main menu's buttons ride on.

#include "core/CameraScript.h"
#include "core/Field.h"
#include "core/GameManager.h"
#include "elements/Catalogue.h"
#include "elements/menu/MenuBody.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Meshes.h"
#include "engine/scene/Templates.h"
#include "ui/menu/MainView.h"
#include "util/Log.h"

namespace {

constexpr float kDepth = 2.9f;
constexpr float kShade = 0.7f;       // of the button's colour
constexpr float kEdgeMargin = 2.3f;  // nearer to the field's side there is no room for a body
constexpr int kEndSegments = 14;

// Place decides where the button goes, cuts its pocket out of the field and gives the body its
// shape. From then on OnLateFrame hands the body to MainView, so that the button can follow it.
class HeavyButtonScript : public MenuBody {
 public:
  void Place(const Placement& at) override {
    const MainView& menu = *MainView::instance;
    if (!menu.ShowsButton(index())) return void(object().SetActive(false));

    // A record with a length brings its own place. Without one the place comes from the screen and
    // may lie too near the field's side; the body is then switched off before anything is cut.
    const Vec2 pos = record().length > 0 ? record().pos + Vec2(0, at.main_dy) : ScreenCorner();
    if (record().length <= 0 && (pos.x < kEdgeMargin || pos.x > Field::kWidth - kEdgeMargin)) {
      return void(object().SetActive(false));
    }

    const float k = Enlargement();
    const float halfLength = std::max(record().length, 0.0f) / 2;
    if (halfLength > 0) {
      // The cut is made in world units, so k and the rotation go in by hand. The shape below stays
      // in local units and gets k from the object's scale.
      const Vec2 reach = k * halfLength * Direction(record().rotation);
      Game().CutRoundedLine(pos - reach, pos + reach, k * record().radius);
    } else {
      Game().CutRoundHoleAt(pos, k * record().radius);
    }
    object().SetPosition({pos, kDepth}).SetLocalScale({k, k, 1});
    TakeShape(halfLength, record().radius - kClearance, menu.GetButtonColor(index()));
  }

 private:
  void OnLateFrame() override {
    // Length 4 and radius 1 give 6 by 2, with neither the enlargement nor the clearance in it.
    const Vec2 size = Vec2(std::max(record().length, 0.0f), 0) + 2 * record().radius;
    MainView::instance->UpdateButton(object(), index(), size);
  }

  Vec2 ScreenCorner() const {
    Log::Debug("setup heavy button at pos:({}, {})", record().pos.x, record().pos.y);
    return CameraScript::instance->camera().ScreenToWorld(
        MainView::instance->GetButtonPos(index()));
  }

  void TakeShape(float halfLength, float radius, Color color) {
    const Vec2 end{halfLength, 0};
    object().Add<CircleCollider>(CircleDef{.radius = radius, .center = end});
    if (halfLength <= 0) {
      // Stops one step short of the full turn, so that the first point is not repeated: 27 steps
      // of 360 / 28 degrees end at about 347.
      return AddModel(Meshes::Arc({}, radius, 0, 360 - 180.0f / kEndSegments, 2 * kEndSegments - 1),
                      Shaded(color));
    }
    object().Add<CircleCollider>(CircleDef{.radius = radius, .center = -end});
    // Fills the space between the two end circles, from centre to centre.
    object().Add<BoxCollider>(BoxDef{.size = 2.0f * Vec2(halfLength, radius)});

    std::vector<Vec2> outline = Meshes::Arc(end, radius, -90, 90, kEndSegments);
    for (const Vec2& point : Meshes::Arc(-end, radius, 90, 270, kEndSegments)) {
      outline.push_back(point);
    }
    AddModel(std::move(outline), Shaded(color));
  }

  static Color Shaded(Color color) { return {Vec3(color) * kShade, 1.0f}; }
};

}  // namespace

void RegisterHeavyButton(Templates& templates) {
  templates.Register("Obstacles/HeavyButton",
                     [](SceneObject& button) { button.Add<HeavyButtonScript>(); });
}
