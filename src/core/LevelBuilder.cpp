// GameManager: from a level's record to its objects, and their pause and clean-up.

#include "core/CameraScript.h"
#include "core/Field.h"
#include "core/GameManager.h"
#include "core/PrefabManager.h"
#include "core/sand/Poly.h"
#include "core/scenery/BoardFrame.h"
#include "core/scenery/GradientSprite.h"
#include "core/scenery/SolutionScript.h"
#include "core/scenery/TutorialHand.h"
#include "editor/AdminSettingsView.h"
#include "editor/EditorViewScript.h"
#include "editor/LevelEditor.h"
#include "elements/ObstacleScript.h"
#include "elements/ball/BallScript.h"
#include "elements/ball/BasketScript.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Animator.h"
#include "platform/Platform.h"
#include "ui/LocalizationManager.h"
#include "ui/OptimizeFPS.h"
#include "ui/PopupView.h"
#include "ui/settings/SettingsView.h"
#include "util/Log.h"
#include "util/TQRandom.h"

namespace Pobrix {
namespace {

using GameGlobals::soilCellSize;
using GameGlobals::soilColumns;
using GameGlobals::soilMultiple;

constexpr float kStepLength = 0.02f;  // seconds
constexpr int kFallbackStage = 1;
constexpr float kObstaclePadding = 0.1f;

// From this shape on, a screen shows what lies above the field.
constexpr float kTallScreenAspect = 0.5f;

constexpr float kCornerRadius = 1.25f;
// The centre of the cut lies 1.225 in from both edges with a radius of 1.25, so the circle reaches
// 0.025 beyond each of them and leaves no thin rim of sand.
constexpr float kCornerInset = 1.225f;  // a little less, so that the cut reaches past the edges

constexpr float kBallHoleRadius = 3.0f;
constexpr float kTightBallHoleRadius = 2.02f;
constexpr float kCupHoleRadius = 3.5f;
constexpr Vec2 kCupHoleOffset{0.0f, 0.85f};

// The main menu.
constexpr float kMenuDepthShift = 1.0f;
constexpr float kMenuLiftAspect = 0.52f;  // a narrower screen lifts the title and the buttons
constexpr float kMenuLift = 8.0f;
// A lifted menu starts its balls 1.4 * 8 = 11.2 higher; without the lift the product is 0 and they
// stay where the level puts them.
constexpr float kMenuBallLift = 1.4f;  // of that lift
constexpr Vec2 kMenuCupPos{35.0f, 10.0f};

constexpr float kPumpkinHoleRadius = 3.7f;
constexpr float kPumpkinScale = 1.5f;
constexpr float kPumpkinMass = 4.0f;
constexpr Color kHalloweenGlow = Rgb(0xc86400);

// Null for a negative index or one past the end. Recorded hints carry indices as plain data, so
// they may not fit the level.
template <class T>
T* At(const std::vector<Handle<T>>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index].get() : nullptr;
}

// The cells lie row by row, so column 2 of row 3 is at 2 + 3 * soilColumns. Nothing is checked
// here: a column past the end would read from the next row.
bool IsFilled(const LevelData& level, int column, int row) {
  return level.soilItems[column + row * soilColumns];
}

}  // namespace

// A negative themeIndex asks for the theme of the level's own stage; any other value is used as it
// is.
void GameManager::SetupLevel(int themeIndex) {
  OptimizeFPS::instance->UpdateQualityBasedOnCurrentFPS();
  // The exchange stores the new level and hands back the one before. The count of restarts
  // therefore survives a restart and goes to 0 only when another level is built.
  if (std::exchange(lastLevel_id_, playerData->level_id) != playerData->level_id) restarts = 0;
  EditorViewScript::instance->SetShown(LevelEditor::instance->levelEditorEnabled);

  if (themeIndex < 0) {
    if (level.stage_id <= 0) level.stage_id = kFallbackStage;
    std::optional<LocalDB::Stage> stage = localDB->GetStageForID(level.stage_id);
    // A stage without a record borrows the theme of the fallback stage, and if that is missing
    // too, theme 0 is used.
    if (!stage) stage = localDB->GetStageForID(kFallbackStage);
    themeIndex = stage ? stage->theme_index : 0;
  }
  SetTheme(themeIndex);
  // A drag in the editor builds in every frame, and its obstacles must not flicker.
  const bool frameDelay = levelData->extraRows > 0 && !LevelEditor::instance->IsEditing();
  StartRoutine("BuildLevel", BuildLevel(frameDelay));
}

void GameManager::SetupMainMenu(bool forceReload) {
  if (forceReload || lastLevel_id_ != GameGlobals::mainMenuLevelID) {
    // SetupLevel builds whatever level and levelData hold, so the menu's record has to be loaded
    // first.
    LoadLevel(GameGlobals::mainMenuLevelID);
    SetupLevel();
  }
  ResumePhysics();
}

// A tall level takes two frames: its obstacles come in the second.
Routine GameManager::BuildLevel(bool frameDelay) {
  const bool menu = IsMainMenuLevel();
  const float dz = menu ? kMenuDepthShift : 0.0f;
  const float main_dy = menu && engine().screenAspect() < kMenuLiftAspect ? kMenuLift : 0.0f;

  LoadSolution(level.id);
  // Seeding with the level's number gives each build of a level the same run of random numbers, as
  // long as the parts draw them in the same order.
  TQRandom::SetSeed(levelData->level_id);
  lastActiveTime_ = time().now;
  scene().RestartSteps(levelData->halfTimeStep ? kStepLength / 2 : kStepLength);
  // Comes before BuildSand and RoundSandCorners, which both read the soil.
  levelData->RepairSoil();
  // Must come before the balls are made: it may end the Halloween trick, and ChooseSkin and
  // IsHalloweenMenu depend on that.
  ChooseLook();
  CleanupLevel();
  engine().physics().ForgetHistory();
  Log::Debug("BuildLevel");
  // Cleared for each build, so that the popup at the end cannot repeat the text of an earlier
  // level.
  updateInfo_.reset();

  {
    // The block ends the batch before the wait for the next frame; the obstacles open another one.
    // Inside it the order counts, since corners and holes can only be cut from sand that is
    // already there.
    const SandSeams::Batch walls(sandSeams);
    BuildSand();
    RoundSandCorners();
    BuildBallsAndCups(dz, main_dy);
  }
  if (!LevelEditor::instance->IsEditing()) {
    CameraScript::instance->SetupScroll(levelData->extraRows > 0, GetLowestBallPos());
  }
  // The menu's bodies carry its buttons, and must not tremble.
  engine().physics().SetIterations(menu ? 20 : 2, menu ? 10 : 1);
  ApplyLook();
  // PausePhysics sends its message only when the state changes, so objects made during a pause
  // have not heard it and are told here.
  if (physicsPaused) BroadcastToLevel(&Element::Pause);

  if (frameDelay) co_await EndOfFrame();

  {
    const SandSeams::Batch walls(sandSeams);
    for (int i = 0; i < std::ssize(levelData->obstacles); ++i) {
      SetupObstacle(i, levelData->obstacles[i], dz, kObstaclePadding, main_dy);
    }
  }
  // Asked once after all obstacles are set up, so a level gives one popup however many of them
  // need a newer version. The check is on unless the configuration turns it off.
  if (updateInfo_ && localDB->GetAppConfigInt("obstacle_version_check", 1) == 1) ShowUpdatePopup();
}

void GameManager::ChooseLook() {
  const AdminSettingsView& admin = *AdminSettingsView::instance;
  sandTexture = admin.overrideOn ? admin.GetSandTexture()
                                 : engine().renderer().LoadTexture("Sand/" + theme.path);
  sandColor = admin.overrideOn ? admin.sandColor : theme.sandColor;
  backgroundColor1 = admin.overrideOn ? admin.topColor : theme.backgroundColor1;
  backgroundColor2 = admin.overrideOn ? admin.bottomColor : theme.backgroundColor2;
  frameColor = admin.overrideOn ? admin.frameColor : theme.frameColor;

  // A time of 0 means that no end is set. When the time is up the trick turns into the treat,
  // which also keeps IsHalloweenMenu false from then on.
  if (halloweenTrick && halloweenTrickExpireTime > 0 && time().now >= halloweenTrickExpireTime) {
    halloweenTrick = false;
    halloweenTreat = true;
    halloweenTrickExpireTime = 0;
  }
  // Comes last, so that the Halloween colours win over both the theme and the admin's override.
  if (IsHalloweenMenu() || halloweenTrick) {
    backgroundColor1 = kBlack;
    backgroundColor2 = kHalloweenGlow;
  }
}

void GameManager::ApplyLook() {
  Renderer& renderer = engine().renderer();
  renderer.light()->SetColor(theme.lightColor);
  renderer.camera()->SetBackground(backgroundColor1);
  frame_->SetColors(frameColor, backgroundColor1);
  GradientSprite::instance->UpdateGradient();
}

void GameManager::BuildSand() {
  sandSeams.Clear();
  const SandSeams::Batch batch(sandSeams);
  const int rows = levelData->rows() * soilMultiple;
  const bool tallScreen = engine().screenAspect() <= kTallScreenAspect;
  for (int vx = 0; vx < soilColumns * soilMultiple; ++vx) {
    for (int vy = 0; vy < rows; ++vy) {
      // The sand's grid is finer than the level's: each cell covers soilMultiple steps both ways.
      // Were it 4, vx 0 to 3 would all read column 0 by integer division.
      if (!IsFilled(*levelData, vx / soilMultiple, vy / soilMultiple)) continue;
      AddPoly().CreateMeshAt(vx, vy);
      // On a tall screen the pieces of the topmost row are made a second time, one cell higher, so
      // that the sand goes on above the field instead of ending in a visible edge.
      if (tallScreen && vy >= rows - soilMultiple) AddPoly().CreateMeshAt(vx, vy + soilMultiple);
    }
  }
}

void GameManager::RoundSandCorners() {
  // Visits the inner points where four cells meet. Both loops stop one short, because each looks
  // at the next column and the next row.
  for (int i = 0; i < soilColumns - 1; ++i) {
    for (int j = 0; j < levelData->rows() - 1; ++j) {
      const Vec2 corner = Vec2(i + 1, j + 1) * soilCellSize;
      // The side points from the corner into the filled cell, and the centre of the cut moves that
      // way. For i = 0 and j = 0 the corner is one cell right and one up, and {-1, -1} leads back
      // into the first cell.
      const auto round = [&](Vec2 side, float angle) {
        CutRoundedCorner(corner + side * kCornerInset, kCornerRadius, angle);
      };
      const bool bl = IsFilled(*levelData, i, j);
      const bool tl = IsFilled(*levelData, i, j + 1);
      const bool br = IsFilled(*levelData, i + 1, j);
      const bool tr = IsFilled(*levelData, i + 1, j + 1);
      // A corner is rounded only if both cells beside it are empty. The lower left and upper right
      // cells need no more than that, so both are rounded when they meet diagonally. The other two
      // also need the opposite cell empty, so such a pair keeps its sharp corners and stays
      // joined.
      if (bl && !tl && !br) round({-1, -1}, 0);
      if (br && !bl && !tl && !tr) round({1, -1}, 90);
      if (tr && !tl && !br) round({1, 1}, 180);
      if (tl && !bl && !br && !tr) round({-1, 1}, 270);
    }
  }
}

void GameManager::BuildBallsAndCups(float dz, float main_dy) {
  const bool pumpkin = IsHalloweenMenu();
  const float scale = pumpkin ? kPumpkinScale : 1.0f;
  const float holeRadius = pumpkin ? kPumpkinHoleRadius : kBallHoleRadius;
  const float depth = Field::kBallDepth + dz;
  const std::string ballTemplate = "Balls/" + NameOf(ChooseSkin());

  ballsLeft = 0;
  for (const std::shared_ptr<BallItem>& item : levelData->ballItems) {
    // A ball and its cup share this index, their place in both lists. FindBall and FindBasket
    // therefore give a matching pair, and after the loop ballsLeft is the number of balls.
    const int index = ballsLeft++;

    SceneObject& ballObject = PrefabManager::Spawn(ballTemplate, ballsParent.get()).SetName("Ball");
    ballObject.SetPosition({item->startPos + Vec2(0, kMenuBallLift * main_dy), depth});
    ballObject.SetLocalScale(ballObject.localScale() * scale);
    // Cut at the ball's own position and not at startPos, so that the hole follows a ball that was
    // lifted in the menu. noHole still cuts, but only the tight hole, even for a pumpkin.
    CutRoundHoleAt(ballObject.xy(), item->noHole ? kTightBallHoleRadius : holeRadius);
    BallScript& ball = *ballObject.Get<BallScript>();
    ball.Setup(item, index);
    ball.body().SetContinuous(!levelData->discreteBalls);
    if (pumpkin) ball.body().SetMass(kPumpkinMass);
    ballList.emplace_back(ball);
    levelObjects.emplace_back(ballObject);

    SceneObject& cupObject = PrefabManager::Spawn("Basket", basketsParent.get());
    cupObject.SetPosition({item->basketPos, depth}).SetLocalScale(scale);
    BasketScript& cup = *cupObject.Get<BasketScript>();
    // The cup is given its ball, so the ball has to be set up before it.
    cup.Setup(ball, index);
    basketList.emplace_back(cup);
    levelObjects.emplace_back(cupObject);

    if (!IsMainMenuLevel()) {
      CutRoundHoleAt(item->basketPos + kCupHoleOffset, kCupHoleRadius);
    } else if (item->ballColor == BallColor::Green && item->basketPos.y < 0) {
      Log::Debug("Basket Pos A");
      // Only the menu's green cup below the field comes here. A halloweenCupPos with a y above 0
      // takes precedence; otherwise the cup goes to the fixed place at the balls' depth.
      cupObject.SetPosition(halloweenCupPos.y > 0 ? halloweenCupPos : Vec3(kMenuCupPos, depth));
    }
  }
}

Skin GameManager::ChooseSkin() {
  if (IsHalloweenMenu() || halloweenTrick) return Skin::Pumpkin;
  // Only a value above 0 forces a skin; 0 or less leaves the player's own. Halloween has been
  // dealt with before and beats both.
  const int forced = AdminSettingsView::instance->skinIndex();
  return static_cast<Skin>(forced > 0 ? forced : playerData->skinID());
}

void GameManager::ShowUpdatePopup() {
  PopupView::instance->Setup({
      .body = LocalizationManager::GetLocalizedValue(
          "NeedUpdate",
          "You need a newer version to play these levels. Please update the app in App Store. " +
              *updateInfo_),
      .acceptText = "OK",
      .acceptAction = [this] { UpdateButtonTapped(); },
  });
}

void GameManager::UpdateButtonTapped() { platform().device.OpenUrl(GameGlobals::playStoreUrl); }

void GameManager::CleanupLevel() {
  Log::Debug("CleanUpLevel");
  const bool atOnce =
      LevelEditor::instance->levelEditorEnabled || localDB->GetAppConfigInt("bugfix3513", 1) == 1;
  // Newest first: each then leaves from the end of its parent's children.
  const std::vector<Handle<SceneObject>> objects = std::exchange(levelObjects, {});
  for (auto each = objects.rbegin(); each != objects.rend(); ++each) {
    // An object may have gone during play, which leaves its handle empty.
    if (!*each) continue;
    if (atOnce) {
      (*each)->DestroyNow();
    } else {
      // Out of the way of the next level's cuts and balls meanwhile.
      (*each)->SetActive(false).Destroy();
    }
  }
  ballList.clear();
  basketList.clear();
  obstacleList_.clear();

  marker_->SetActive(false);
  tutHand_->Hide();
  // isRecordingSolution is left alone on purpose of order: BeginRecordSolution sets it and then
  // restarts, which leads through here.
  isPlayingSolution = false;
  isShowingSolution = false;
  solutionArrow->CleanUp();
  if (restartButtonAnim) restartButtonAnim->Play("Idle");
}

void GameManager::PausePhysics() {
  // Pauses do not add up: a second one does nothing, and a single resume lifts them all.
  if (std::exchange(physicsPaused, true)) return;
  Log::Debug("Pause Physics");
  BroadcastToLevel(&Element::Pause);
}

void GameManager::ResumePhysics() {
  PlayMusic();  // a solved level stops it without a pause
  // The editor is asked first, and while it is editing the exchange does not run. physicsPaused
  // then stays set, and a resume after editing still reaches the objects.
  if (LevelEditor::instance->IsEditing() || !std::exchange(physicsPaused, false)) return;
  Log::Debug("Resume Physics");
  isShowingSolution = false;
  BroadcastToLevel(&Element::Resume);
}

void GameManager::PlayMusic() {
  if (SettingsView::instance->musicOn() && !musicSource->playing()) musicSource->Play();
}

void GameManager::BroadcastToLevel(void (Element::*message)()) {
  for (const auto& root : {obstaclesParent, ballsParent, basketsParent}) root->Broadcast(message);
}

SceneObject& GameManager::AddToLevel(std::string_view templateName, Vec3 position) {
  // Listed with the level's objects, so CleanupLevel removes it with the rest. The reference is
  // good only until then.
  return *levelObjects.emplace_back(PrefabManager::Spawn(templateName, position));
}

bool GameManager::IsMainMenuLevel() const { return level.id == GameGlobals::mainMenuLevelID; }

bool GameManager::IsHalloweenMenu() const {
  return IsMainMenuLevel() && GameGlobals::halloween && !halloweenTreat;
}

ObstacleScript* GameManager::FindObstacle(int index) const { return At(obstacleList_, index); }
BallScript* GameManager::FindBall(int index) const { return At(ballList, index); }
BasketScript* GameManager::FindBasket(int index) const { return At(basketList, index); }

}  // namespace Pobrix
