/*
 * Builds the scene that lasts for the whole run: layer rules and templates, then the canvas, the
 * scenery, the managers and, last, the screens on the canvas. Other code finds many of these
 * components through a static instance, so each is created here once.
 */
#include "app/MainScene.h"

#include "core/CameraScript.h"
#include "core/GameManager.h"
#include "core/Layers.h"
#include "core/PrefabManager.h"
#include "core/sand/Poly.h"
#include "core/scenery/BoardFrame.h"
#include "core/scenery/GradientSprite.h"
#include "editor/AdminSettingsView.h"
#include "editor/EditorViewScript.h"
#include "editor/LevelEditor.h"
#include "editor/LevelEditorMenu.h"
#include "elements/Catalogue.h"
#include "engine/Engine.h"
#include "engine/render/Lights.h"
#include "services/TQAnalyticsManager.h"
#include "services/TQNotificationManager.h"
#include "ui/LocalizationManager.h"
#include "ui/OptimizeFPS.h"
#include "ui/PopupView.h"
#include "ui/UIManager.h"
#include "ui/hud/GameOverView.h"
#include "ui/hud/GameView.h"
#include "ui/hud/LevelCompleteView.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MainView.h"
#include "ui/publisher/PublisherView.h"
#include "ui/rewards/CrossPromoScript.h"
#include "ui/rewards/DailyRewardViewScript.h"
#include "ui/rewards/OfflineAdScript.h"
#include "ui/settings/CreditsView.h"
#include "ui/settings/SettingsView.h"
#include "ui/skins/SkinsView.h"
#include "ui/stages/InsaneView.h"
#include "ui/stages/StageView.h"

namespace {

void BuildScenery(Scene& scene) {
  SceneObject& frame = scene.Create("BoardFrame");
  frame.Add<BoardFrame>();
  // The camera hangs from the board's frame and the spotlight from the camera, so each moves with
  // its parent.
  SceneObject& camera = frame.AddChild("Main Camera");
  camera.Add<CameraScript>();
  camera.AddChild("Spotlight").Add<SpotLight>();
  scene.Create("Directional Light").Add<DirectionalLight>();
  scene.Create("Backdrop").Add<GradientSprite>();
}

void BuildManagers(Scene& scene, LocalDBListener& dataListener) {
  SceneObject& managers = scene.Create("Managers");
  managers.Add<PrefabManager>();
  // Comes before the two services below, which take its localDB.
  GameManager& game = managers.Add<GameManager>(dataListener);
  managers.Add<LocalizationManager>();
  // The count is read through a callback whenever it is wanted, since a number passed here would
  // stay at its startup value. The callback holds a reference, so the GameManager has to be alive
  // whenever it runs.
  managers.Add<TQAnalyticsManager>(*game.localDB, [&game] { return game.freeSolutionsRV; });
  managers.Add<TQNotificationManager>(*game.localDB, Localized);
  managers.Add<LevelEditor>();
}

template <class View>
void AddView(SceneObject& canvas, std::string_view name) {
  AddRect(canvas, name).object().Add<View>();
}

// From the back to the front.
void BuildScreens(SceneObject& canvas) {
  // The order of these calls is the stacking order, so moving a line changes which screen covers
  // which. The popup, for one, comes after the menus and so appears over them.
  AddView<EditorViewScript>(canvas, "EditorView");
  AddView<GameOverView>(canvas, "GameOverView");
  AddView<LevelCompleteView>(canvas, "LevelCompleteView");
  AddView<GameView>(canvas, "GameView");  // its Back and Restart stay within reach over those two
  AddView<MainView>(canvas, "MainView");

  AddView<StageView>(canvas, "StageView");
  AddView<InsaneView>(canvas, "InsaneView");
  AddView<LevelEditorMenu>(canvas, "LevelEditorMenu");
  AddView<SettingsView>(canvas, "SettingsView");
  AddView<CreditsView>(canvas, "CreditsView");
  AddView<AdminSettingsView>(canvas, "AdminSettingsView");

  AddView<SkinsView>(canvas, "SkinsView");
  AddView<DailyRewardViewScript>(canvas, "DailyRewardView");
  AddView<CrossPromoScript>(canvas, "CrossPromo");
  AddView<OfflineAdScript>(canvas, "OfflineAd");
  AddView<PopupView>(canvas, "PopupView");
  AddView<PublisherView>(canvas, "PublisherView");
  AddView<OptimizeFPS>(canvas, "OptimizeFPS");
}

}  // namespace

void BuildMainScene(Engine& engine, LocalDBListener& dataListener) {
  Scene& scene = engine.scene();
  // Layer rules and templates are in place before the first object is created, so whatever spawns
  // sand or elements finds them registered.
  SetUpLayerMatrix(engine.physics());
  RegisterSand(scene.templates());
  RegisterElements(scene.templates());

  SceneObject& canvas = scene.Create("Canvas");
  Kit::AddCanvas(canvas);
  canvas.Add<UIManager>();
  BuildScenery(scene);
  BuildManagers(scene, dataListener);
  BuildScreens(canvas);
}
