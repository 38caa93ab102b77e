/*
 * Plays the game with seeded random taps, drags, pauses and outside events under four sets of
 * options, and checks after each round that the buttons on the screen still lead back to the main
 * menu. Each set of options gets a Monkey, which is a whole game of its own and notes the UI state
 * after each gesture. The test merges these notes and requires at the end that the run came
 * through the main screens. One log capture spans the four games, so a problem logged by one of
 * them fails the test even if the game plays on.
 */
#include <random>
#include <set>

#include "editor/LevelEditor.h"
#include "engine/widgets/UiSystem.h"
#include "game/TestTracks.h"

namespace {

// Four runs of 15 rounds with 50 gestures make 3000 gestures in all.
constexpr int kRounds = 15;
constexpr int kGesturesPerRound = 50;
constexpr int kMostStepsHome = 40;
constexpr glm::ivec2 kWindows[] = {{540, 960}, {390, 844}, {768, 1024}, {1280, 720}};

// Someone who taps and drags without looking, and now and then wants to go back to the main menu.
class Monkey : public TestGame {
 public:
  Monkey(Options options, unsigned seed) : TestGame(std::move(options)), random_(seed) {
    TestTracks::Install(*this, {{.id = 1, .levels = 24},
                                {.id = 2, .levels = 3},
                                {.id = 140, .levels = 3},
                                {.id = 141, .stagedata = R"({"release_date":"2030-01-01"})"},
                                {.id = 35, .levels = 2, .track = Rows::kInsaneTrack}});
    TestTracks::Solve(1, 23);  // close to a stage's end and to a free skin
    Database(app().platform().dataFolder / DBInfo::kContentFile)
        .ExecuteScript(
            "INSERT OR REPLACE INTO app_config (prop, val) VALUES ('offline_ads_v2', 1), "
            "('level_editor_available', 1)");
  }

  void Gesture() {
    // Of 100 values, 55 tap a visible control, 30 touch a random point and drag up to three times,
    // 10 let up to 59 frames pass and 5 spring a surprise. A roll of 84 still drags, 85 waits.
    const int dice = Below(100);
    if (dice < 55) {
      // With no control in sight the gesture does nothing, since Below(0) would divide by zero.
      const std::vector<VisibleControl> controls = engine().ui().VisibleControls();
      if (!controls.empty()) Swipe(controls[Below(controls.size())].point, 0);
    } else if (dice < 85) {
      Swipe(Anywhere(), Below(4));
    } else if (dice < 95) {
      RunFrames(Below(60));
    } else {
      Surprise();
    }
    seen.insert(UIManager::state);
  }

  // With nothing but the buttons on the screen, and patience.
  bool GoHome() {
    for (int step = 0; step < kMostStepsHome; ++step) {
      // The state alone is not enough: Play must be pressable too, or the menu does not count as
      // reached.
      if (UIManager::state == GameState::mainView && Find({"Play"})) return true;
      // The names stand in order of preference: with Close and OK both visible, Close is pressed.
      if (const auto wayOut =
              Find({"Close", "Cancel", "Decline", "Refuse", "Home", "Back", "OK"})) {
        Swipe(*wayOut, 0);
      } else {
        Swipe(Anywhere(), 1);  // an editor's window may have been dragged over it
      }
      Wait(0.25);
    }
    return false;
  }

  std::set<GameState> seen;

 private:
  // Not a standard distribution: those differ from one library to the next.
  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }

  // Braces fix the order of evaluation, so x is drawn before y with whatever compiler. In a call
  // with parentheses the order would be open, and one seed could play two different games.
  Vec2 Anywhere() { return Vec2{Below(engine().screenSize().x), Below(engine().screenSize().y)}; }

  // The first of these controls that can be pressed.
  std::optional<Vec2> Find(std::initializer_list<std::string_view> names) {
    const std::vector<VisibleControl> controls = engine().ui().VisibleControls();
    for (const std::string_view name : names) {
      const auto control = std::ranges::find(controls, name, &VisibleControl::name);
      if (control != controls.end()) return control->point;
    }
    return std::nullopt;
  }

  // With no jumps this is a tap. The game runs between the events, so that it sees the finger go
  // down, move and lift separately, and `at` follows the jumps, so that the finger lifts where it
  // last was.
  void Swipe(Vec2 at, int jumps) {
    Input& input = engine().input();
    input.FingerDown(0, at);
    RunFrames();
    for (int jump = 0; jump < jumps; ++jump) {
      input.FingerMoved(0, at = Anywhere());
      RunFrames();
    }
    input.FingerUp(0, at);
    RunFrames();
  }

  // What blind taps would seldom bring about, and what comes from outside.
  void Surprise() {
    if (UIManager::state == GameState::levelEditorMenuView) {
      return LevelEditor::instance->Open(TestTracks::LevelId(2, 1));
    }
    // The cases 0 to 3 come up once in eight each. The default takes the other half and digs, but
    // only in a level.
    const bool playing = UIManager::state == GameState::gameView;
    switch (Below(8)) {
      case 0:
        return engine().SetScreenSize(kWindows[Below(std::size(kWindows))]);
      case 1:
        return OpenLink(Below(2) ? "pobrix://open?campaign_id=1" : "pobrix://open?level_id=1001");
      case 2:
        // Twenty-five hours bring a new date at whatever time of day the clock stands.
        clock.Advance(std::chrono::hours(25));
        return Game().playerData->SetScore(GameGlobals::unlockInsaneLimit);
      case 3:
        if (playing) Game().GameOver();
        return Wait(1.5);
      default:
        if (!playing) return;
        Dig({{20, 60}, {20, 14}});
        WaitForSolve(3.0);
    }
  }

  std::mt19937 random_;
};

TEST(RandomPlay, NeverCrashesAndTheMainMenuStaysWithinReach) {
  const Options runs[] = {
      {.services = {.cohort = "VideoSkins"}},
      {.services = {.cohort = "Solution1", .ads = true}, .halloween = true},
      {.services = {.cohort = "DailyReward1"}, .development = true},
      {.services = {.cohort = "Skip1", .china = true}, .editorUi = true},
  };
  const LogCapture log;
  std::set<GameState> seen;
  // Raised before use, so the runs have the seeds 1 to 4. A failure prints the seed to repeat.
  unsigned seed = 0;
  for (const Options& options : runs) {
    Monkey monkey(options, ++seed);
    for (int round = 0; round < kRounds; ++round) {
      for (int i = 0; i < kGesturesPerRound; ++i) monkey.Gesture();
      // Stops the whole test, as the next round and the checks below count on being at the main
      // menu.
      ASSERT_TRUE(monkey.GoHome())
          << "seed " << seed << ", round " << round << ": stuck in " << NameOf(UIManager::state)
          << " with " << testing::PrintToString(monkey.engine().ui().VisibleTexts());
      // A level that was left midway must not leave its pause, playback or recording behind in the
      // menu.
      EXPECT_TRUE(Game().IsMainMenuLevel());
      EXPECT_FALSE(Game().physicsPaused);
      EXPECT_FALSE(Game().isPlayingSolution || Game().isRecordingSolution);
    }
    seen.merge(monkey.seen);
  }
  EXPECT_THAT(log.problems(), testing::IsEmpty());

  using enum GameState;
  EXPECT_THAT(seen, testing::IsSupersetOf({mainView, stageView, insaneView, settingsView, gameView,
                                           levelCompletedView, gameOverView, levelEditorMenuView}));
}

}  // namespace
