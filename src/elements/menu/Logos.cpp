// The bodies that the main menu's title rides on.

#include <algorithm>
#include <clipper.hpp>
#include <span>

#include "core/Field.h"
#include "core/GameManager.h"
#include "elements/Catalogue.h"
#include "elements/ball/BasketScript.h"
#include "elements/menu/MenuBody.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "ui/menu/MainView.h"
#include "util/Log.h"

namespace {

constexpr float kDepth = 1.3f;
constexpr float kPocketScale = 1.01f;
constexpr float kFriction = 0.06f;
constexpr float kBaseline = -1.3f;  // of the pen's middle
constexpr Color kSideColor = Rgb(0x8a5230);

// Halloween buries the cup under the title.
constexpr float kCupBelowTitle = 6.7f;
constexpr Vec2 kCupSlotEnd{2.5f, -1.35f};
constexpr float kCupSlotRadius = 1.8f;

// One stroke of a round pen. These follow the pictures in art/Title.
struct PenStroke {
  Vec2 from;
  Vec2 to;
  float radius = 1.25f;
};

// An upright oval, 6 wide and 7.1 tall. Its lowest point, 0.45 - 3 = -2.55, is level with that of
// a default stroke at kBaseline, -1.3 - 1.25.
constexpr PenStroke Bowl(float x) { return {{x, 0.45f}, {x, 1.55f}, 3.0f}; }

constexpr PenStroke kPo[] = {{{-4.55f, 3.3f}, {-4.55f, -4.2f}}, Bowl(-2.8f), Bowl(2.8f)};
constexpr PenStroke kBrix[] = {
    {{-7.55f, 6.4f}, {-7.55f, -1.3f}},  // b
    Bowl(-5.8f),
    {{-1.9f, 3.3f}, {-1.9f, -1.3f}},  // r
    {{-1.9f, 2.4f}, {0.2f, 3.25f}},
    {{2.4f, 4.0f}, {2.4f, -1.3f}},  // i
    {{2.4f, 5.8f}, {2.4f, 5.8f}, 1.6f},
    {{4.6f, 3.3f}, {8.0f, -1.3f}},  // x
    {{8.0f, 3.3f}, {4.6f, -1.3f}},
};
// The two long strokes just meet at y = 2.45. An inset opens a gap there, but the side strokes
// still close the frame around it, so the outer edge stays whole.
constexpr PenStroke kPlaque[] = {{{-11, -0.05f}, {11, -0.05f}, 2.5f},
                                 {{-11, 4.95f}, {11, 4.95f}, 2.5f},
                                 {{-11, -0.05f}, {-11, 4.95f}, 2.5f},
                                 {{11, -0.05f}, {11, 4.95f}, 2.5f}};

// The outer edge of all the strokes together, each made thinner by `inset`.
std::vector<Vec2> Silhouette(std::span<const PenStroke> strokes, float inset) {
  using namespace ClipperLib;
  constexpr float kGrid = 1000.0f;     // points to a world unit
  constexpr double kTolerance = 50.0;  // of a curve, in those
  const auto onGrid = [](Vec2 p) { return IntPoint(cInt(p.x * kGrid), cInt(p.y * kGrid)); };

  Clipper joiner;
  Paths paths;
  for (const PenStroke& stroke : strokes) {
    ClipperOffset pen(2.0, kTolerance);
    // Where both ends are the same point, as in the dot of the i, the pen leaves a disc.
    pen.AddPath({onGrid(stroke.from), onGrid(stroke.to)}, jtRound, etOpenRound);
    pen.Execute(paths, (stroke.radius - inset) * kGrid);
    joiner.AddPaths(paths, ptSubject, true);
  }
  // Non-zero, so that places where strokes overlap stay filled.
  joiner.Execute(ctUnion, paths, pftNonZero);
  CleanPolygons(paths, kTolerance);

  std::vector<Vec2> outline;
  // Area is signed and negative for holes, so the largest is an outer edge. A separate piece would
  // be lost, hence the strokes of a word must still overlap after the inset.
  for (const IntPoint& point : *std::ranges::max_element(paths, {}, Area)) {
    outline.push_back(Vec2(point.X, point.Y) / kGrid);
  }
  return outline;
}

// Nothing may hook between a word's feet, or it could never slide off the cup at Halloween.
std::vector<PenStroke> WithSole(std::span<const PenStroke> strokes) {
  // Only the `to` ends are compared, so the outermost strokes have to end at the word's feet: for
  // kBrix the sole runs from -7.55 to 8.
  const auto [left, right] =
      std::ranges::minmax(strokes, {}, [](const PenStroke& stroke) { return stroke.to.x; });
  std::vector<PenStroke> all(strokes.begin(), strokes.end());
  all.push_back({{left.to.x, kBaseline}, {right.to.x, kBaseline}});
  return all;
}

// Place draws three outlines from the same strokes: the full one with the sole for the pocket, a
// thinner one with the sole for the collider, and a thinner one without it for the visible model.
class LogoScript : public MenuBody {
 public:
  LogoScript(MainView::Logo logo, std::span<const PenStroke> strokes)
      : logo_(logo), strokes_(strokes) {}

  void Place(const Placement& at) override {
    constexpr float kMiddle = Field::kWidth / 2;
    const float k = Enlargement();
    // Keeps the words' spacing in step with their size: with k at 1.2, a word 5 to the right of
    // the field's middle moves to 6.
    const Vec2 pos{kMiddle + (record().pos.x - kMiddle) * k, record().pos.y + at.main_dy};
    object().SetPosition({pos, kDepth}).SetLocalScale({k, k, 1});

    const std::vector<PenStroke> solid = WithSole(strokes_);
    auto& shape = object().Add<PolygonCollider>(
        PolygonDef{.outline = Silhouette(solid, 0), .friction = kFriction});
    // Has to come before SetOutline: the pocket is cut from the full outline, and only then does
    // the collider shrink by kClearance, which leaves the word room to move.
    Game().CutPolygon(pos, shape, k * kPocketScale);
    shape.SetOutline(Silhouette(solid, kClearance));
    AddModel(Silhouette(strokes_, kClearance), kSideColor);

    if (record().type == ObstacleType::Logo_po && Game().IsHalloweenMenu()) {
      BuryCup({kMiddle, pos.y - kCupBelowTitle});
    }
  }

 private:
  void OnLateFrame() override { MainView::instance->UpdateLogo(object(), logo_); }

  static void BuryCup(Vec2 pos) {
    BasketScript* cup = Game().FindBasket(0);
    if (!cup) return;
    Game().halloweenCupPos = cup->object().SetXY(pos).position();
    Log::Debug("Basket Pos B");
    Game().CutRoundedLine(pos + kCupSlotEnd * Vec2(-1, 1), pos + kCupSlotEnd, kCupSlotRadius);
  }

  MainView::Logo logo_;
  std::span<const PenStroke> strokes_;
};

}  // namespace

void RegisterLogos(Templates& templates) {
  const auto add = [&](const char* name, MainView::Logo logo, std::span<const PenStroke> strokes) {
    // Captures copies, because the parameters of `add` are gone by the time a word is built. The
    // copied span still points at the stroke tables above, which last as long as the program.
    templates.Register(name, [=](SceneObject& word) { word.Add<LogoScript>(logo, strokes); });
  };
  add("Obstacles/Logo_po", MainView::kLogoPo, kPo);
  add("Obstacles/Logo_brix", MainView::kLogoBrix, kBrix);
  add("Obstacles/Logo_china", MainView::kLogoChina, kPlaque);
}
