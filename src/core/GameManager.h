#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Theme.h"
#include "core/sand/Cutters.h"
#include "core/sand/Seams.h"
#include "data/LocalDB.h"
#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "records/LevelData.h"
#include "records/Solution.h"
#include "util/Singleton.h"

class Animator;
class AudioSource;
class BallScript;
class BasketScript;
class BoardFrame;
class Collider;
class Element;
class ObstacleScript;
class PolygonCollider;
class SolutionScript;
class Texture;
class TutorialHand;
struct Blast;
struct Touch;

namespace Pobrix {

class Poly;

// Drives the game: owns the player's data and the level, and runs the flow from one level to the
// next. Each group of operations has the source file that its heading names.
class GameManager : public Component, public Singleton<GameManager> {
 public:
  // The listener must outlive this.
  explicit GameManager(LocalDBListener& listener);
  ~GameManager() override;

  // ---- Start-up and sync (GameManager.cpp)

  void SyncAllData();
  void DidSyncAppConfig(int status);
  static bool IsChinaApp();

  // ---- From level to level (LevelFlow.cpp). An unknown id stands for the first level.

  void PlayButtonTapped();
  void StartLevel(int level_id);  // on entering the game view
  void SwitchToLevel(int level_id, bool levelEditor);
  void RestartLevel();  // from `levelData` as it is now
  void RestartLevelWithTheme(int themeIndex);
  void RestartLevelNow();  // from the stored record
  void RestartButtonTapped();
  void SkipLevel() { skipLevelInNextFrame_ = true; }
  void LevelUp(bool showAd, bool skipLevel);

  // What the elements report.
  void BallEnteredBasket(BallScript& ball, const BallItem& basketItem, bool correctColor);
  void IronBallEnteredCup();
  void BallIsLost(bool force);
  void GameOver();

  // ---- Ads (AdPlacement.cpp)

  void BackButtonTapped();
  void ShowBannerAd();
  void HideBannerAd();

  // ---- Building a level (LevelBuilder.cpp, ObstaclePlacement.cpp)

  void SetTheme(int themeIndex) { theme = themePack.At(themeIndex); }
  void SetupLevel(int themeIndex = kStageTheme);
  void SetupMainMenu(bool forceReload);
  void CleanupLevel();
  void PausePhysics();
  void ResumePhysics();
  void UpdateButtonTapped();

  // Null for an obstacle that is left out.
  SceneObject* SetupObstacle(int i, const std::shared_ptr<Obstacle>& obstacle, float dz,
                             float padding, float main_dy);

  // A copy of the template that goes when the level does.
  SceneObject& AddToLevel(std::string_view templateName, Vec3 position);

  bool IsMainMenuLevel() const;
  bool IsHalloweenMenu() const;

  // The built objects, by their place in the level's lists. Null when there is none.
  ObstacleScript* FindObstacle(int index) const;
  BallScript* FindBall(int index) const;
  BasketScript* FindBasket(int index) const;

  // ---- Cutting the sand (Digging.cpp). An animated cut throws crumbs and makes a sound.

  void CutRoundHoleAt(Vec2 pos, float radius, bool animated = false);
  void CutBoxHoleAt(Vec2 pos, Vec2 size, float angle, bool animated = false);
  // Whether it threw crumbs, as only an animated cut that takes sand away can.
  bool CutRoundedLine(Vec2 fromPos, Vec2 toPos, float radius, bool animated = false);
  void CutArcHoleAt(Vec2 pos, float radius, float rotation, float arcRadians);
  void CutPolygon(Vec2 pos, const PolygonCollider& outline, float scaleUp);
  void CutExplosionHoleAt(Vec2 pos, float outerRadius, float innerRadius);
  void CutRoundedCorner(Vec2 pos, float radius, float angle);

  // ---- Fingers (TouchInput.cpp)

  void HandleTouch(const Touch& touch);
  int GetTouchCount() const;
  Vec2 LimitPosInsideDiggableArea(Vec2 screenPos) const;
  float GetLowestBallPos() const;

  // ---- Hints (Hints.cpp)

  void HintButtonTapped(bool free);
  void BeginRecordSolution();
  void EndRecordSolution(bool completed);
  void DeleteSolution(int level_id);
  void ShowSolution(bool on) { isShowingSolution = on; }
  static std::optional<Solution> DecodeSolutionFromJsonString(std::string_view json);

  // What is left of the stroke that waits to be traced.
  std::span<const DragPos> StrokeToTrace() const;

  // The level stands still for a hint: effects outside the level's roots should too.
  bool IsHeldForHint() const { return isShowingSolution || (isRecordingSolution && physicsPaused); }

  // ---- Gates (Gates.cpp): the level-wide part of an element's event, and its entry in a hint
  // that is being recorded.

  void TriggerBombExplosion(const ObstacleScript& bomb, float scale);
  void TriggerBallExplosion(const BallScript& ball);
  void TriggerBalloonExplosion(const ObstacleScript& balloon);
  void TriggerPinkBallExplosion(const ObstacleScript& ball);
  void TriggerBumper(const ObstacleScript& bumper);
  void TriggerPowerUp(const ObstacleScript& powerUp, int ballIndex);
  void TriggerCoin(const ObstacleScript& coin);
  void TriggerFireOn(const SceneObject& burner) { TriggerFire(burner, PlaybackAction::FireOn); }
  void TriggerFireOff(const SceneObject& burner) { TriggerFire(burner, PlaybackAction::FireOff); }
  void TriggerFireDone(const SceneObject& burner) { TriggerFire(burner, PlaybackAction::FireDone); }
  void SledgeHammerHeadHitsSand(const SceneObject& head);

  // ---- The level editor's hooks (editor/EditorHooks.cpp)

  void EditModeBegan();
  void EditModeEnded();

  // What was built from that very record; null when nothing was.
  ObstacleScript* FindObstacleInstance(const Obstacle& obstacle) const;
  BallScript* FindBallInstance(const BallItem& ball) const;

  // ---- Deep links (DeepLinks.cpp)

  using QueryString = std::map<std::string, std::string>;

  void Instance_LinkActivated(std::string_view url);
  // Nothing when a key comes twice or an escape is broken.
  static std::optional<QueryString> GetParams(std::string_view uri);
  void HandleQueryString(const QueryString& query);
  void DidGetSpecificLevel(int level_id);

  // ---- The main menu's easter egg and Halloween (MenuSurprises.cpp)

  void MainMenuSolved();
  void ResetHalloweenTrick();  // it ends with the next build

  // ---- The sign-in reminder (SignInReminder.cpp)

  bool ShouldAskToAuthenticate();  // true if it has come up

  // ---- State

  static constexpr int kStageTheme = -1;

  std::unique_ptr<PlayerData> playerData;
  std::unique_ptr<LocalDB> localDB;
  ThemePack themePack;
  bool freeSolutionsRV = false;  // a rewarded video earns a free hint instead of a skip

  LocalDB::Level level;
  std::shared_ptr<LevelData> levelData = std::make_shared<LevelData>();
  int restarts = 0;  // since the level was entered
  int ballsLeft = 0;
  bool physicsPaused = false;

  // The level's look: its theme's, unless the admin or the season has a say.
  Theme theme;
  std::shared_ptr<Texture> sandTexture;
  Color sandColor = kWhite;
  Color backgroundColor1 = kWhite;
  Color backgroundColor2 = kWhite;
  Color frameColor = kWhite;

  Handle<SceneObject> soilParent;
  Handle<SceneObject> obstaclesParent;
  Handle<SceneObject> ballsParent;
  Handle<SceneObject> basketsParent;
  std::vector<Handle<SceneObject>> levelObjects;
  SandSeams sandSeams;  // of this level's sand
  std::vector<Handle<BallScript>> ballList;
  std::vector<Handle<BasketScript>> basketList;

  std::optional<Solution> solution;
  bool isRecordingSolution = false;
  bool isPlayingSolution = false;
  bool isShowingSolution = false;  // a stroke waits to be traced

  Handle<SolutionScript> solutionArrow;
  Handle<AudioSource> musicSource;
  Handle<Animator> restartButtonAnim;  // "Idle" and "Alert"; the game view sets it

  int deepLinkLevelID = 0;  // while the player is on the level that a link opened
  bool halloweenTrick = false;
  bool halloweenTreat = false;
  double halloweenTrickExpireTime = 0.0;  // game time; 0 for never
  Vec3 halloweenCupPos;

 private:
  enum class BannerAdState { hidden, loading, showing };

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStep() override;
  void OnAppPause(bool paused) override;
  void InitLocalDB();
  void CheckCountry();

  void LoadLevel(int level_id);
  void SkipLevelNow();
  void CompleteLevel();
  void AlertRestartButton();
  void CheckIfCohortChanged();

  void PlaceBanner();
  void BannerWillShow();
  Routine HideBannerInASec(float duration);
  void PlaceAd(bool afterLevel);
  bool CountInterstitial();

  Routine BuildLevel(bool frameDelay);
  void PlayMusic();
  void ChooseLook();
  void ApplyLook();
  void BuildSand();
  void RoundSandCorners();
  void BuildBallsAndCups(float dz, float main_dy);
  Skin ChooseSkin();
  void BroadcastToLevel(void (Element::*message)());
  void ShowUpdatePopup();

  Poly& AddPoly();
  bool CutAll(const std::vector<Collider*>& sand, const SandPath& cutter, Vec2 cutPosition,
              bool animated, float radius);
  bool cutHole(Vec2 cutPosition, Poly& poly, const SandPath& cutterPath, bool animated,
               float radius);
  Routine SandLoop();

  void BeginTouch();
  void EndTouch();
  void FollowStroke(Vec2 finger);

  void LoadSolution(int level_id);
  SolutionSection* CurrentSection();
  void GoToSection(std::size_t index);
  void RecordStep();
  void RecordEvent(const SolutionPlayback& entry);
  void RecordEvent(const ObstacleScript& obstacle, PlaybackAction action);
  void PlayStep();
  void PlayEntry(const SolutionPlayback& entry);
  void StrokeEnded();
  void EndPlayback();

  void Explode(const Blast& blast);
  void ShowExplosion(const Blast& blast);
  void TriggerFire(const SceneObject& burner, PlaybackAction action);

  LocalDBListener& listener_;
  std::optional<double> lastSync_;     // real time
  std::optional<std::string> cohort_;  // as the server last heard it

  int lastLevel_id_ = 0;  // the player's level at the last build
  double lastActiveTime_ = 0.0;
  bool skipLevelInNextFrame_ = false;
  std::vector<Handle<ObstacleScript>> obstacleList_;  // by index
  std::optional<std::string> updateInfo_;             // the last obstacle that needs a newer app

  BannerAdState bannerAdState_ = BannerAdState::hidden;
  int shownAds_ = 0;
  double startShowInterstitialTime_ = 0.0;  // real time
  double lastInterstitialTime_ = 0.0;

  Vec2 fromTouchPos_;               // pixels
  bool touchReachedLevel_ = false;  // the latest touch has got past the controls
  bool strokeOpen_ = false;         // a finger has reached the level since the last one lifted
  Handle<AudioSource> sandLoopSource_;
  Handle<TutorialHand> tutHand_;
  Handle<SceneObject> marker_;
  Handle<BoardFrame> frame_;

  std::string solutionText_;  // what `solution` was decoded from
  std::size_t solutionSectionIndex_ = 0;
  std::size_t solutionPlaybackIndex_ = 0;
  std::size_t solutionDragIndex_ = 0;
};

}  // namespace Pobrix

using Pobrix::GameManager;

inline GameManager& Game() { return *GameManager::instance; }
