/*
 * Drives the level browser against a real studio server, from login to opening a level, and checks
 * the list behind it on its own. The LevelBrowser tests run twice, once for each form of the
 * editor, with a Designer tapping and typing as a user would. The LevelList tests need no server:
 * they write rows straight into the local database, select a tab or track, and compare the texts
 * of the rows. Such rows must be in place before the list is refreshed.
 */
#include "editor/browser/LevelList.h"
#include "game/editor/Designer.h"

using testing::ElementsAre;
using testing::IsEmpty;
using LevelState = LocalDB::LevelState;

namespace {

// The parameter chooses the pages over the window.
class LevelBrowser : public testing::TestWithParam<bool> {
 protected:
  LevelBrowser() {
    studio.server.AddWizard("ann");
    studio.server.AddAdmin("boss");
  }

  Options options() const {
    Options options = studio.options();
    options.editorUi = GetParam();
    return options;
  }

  GameStudio studio;
};

INSTANTIATE_TEST_SUITE_P(BothForms, LevelBrowser, testing::Bool(),
                         [](const auto& info) { return info.param ? "Pages" : "Window"; });

TEST_P(LevelBrowser, AFailedLoginLeavesTheFormReady) {
  Designer ann(options());
  ann.Choose("Editor");
  ann.Fill("Name", "ann");
  ann.Fill("Password", "a guess");
  ann.Choose("Login");
  EXPECT_TRUE(ann.Sees("Login failed."));
  // What was typed as a password must not be readable on the screen.
  EXPECT_FALSE(ann.Sees("a guess"));

  ann.Fill("Password", TestStudio::kPassword);
  {
    const LogCapture log;
    // Changes the address inside the running game while the server itself stays up, so putting the
    // address back is enough to recover.
    Game().localDB->server_url += "nowhere/";
    ann.Choose("Login");
    EXPECT_TRUE(ann.Sees("cannot be reached"));
    // A failed request must not carry the password into the log.
    EXPECT_FALSE(log.Contains(TestStudio::kPassword));
  }

  Game().localDB->server_url = studio.server.url();
  ann.Tap("Password");
  // The password is still in its field from the attempt before, so Enter alone sends the form.
  ann.Press(Key::Enter);
  ann.Settle();
  EXPECT_TRUE(ann.Sees("Welcome to the Level Editor."));
  EXPECT_FALSE(ann.Sees("Login failed."));
  // Ann is a wizard, not an admin, and is not offered the stages.
  EXPECT_FALSE(ann.Sees("All Stages"));

  ann.Tap("Back");
  EXPECT_EQ(UIManager::state, GameState::mainView);
  EXPECT_FALSE(ann.Sees("My Levels"));
}

TEST_P(LevelBrowser, TheDisclaimerComesBeforeTheFirstLevelOnly) {
  Designer ann(options());
  ann.LogIn("ann");
  ann.Choose("New Level");
  EXPECT_TRUE(ann.Sees("Disclaimer"));
  if (!GetParam()) ann.Choose("OK");  // on the page it cannot be pressed at all
  // Nothing was accepted, so no level may exist yet, even after OK in the window.
  EXPECT_THAT(Game().localDB->GetLevelsByCreator(Game().localDB->user_id), IsEmpty());

  ann.Tap("Back");
  ann.Choose("Editor");
  const int first = ann.NewLevel();
  EXPECT_TRUE(LevelEditor::instance->IsEditing());
  EXPECT_EQ(Game().levelData->creator, "ann");
  EXPECT_FALSE(ann.Sees("My Levels"));

  // After a relaunch the list appears without a new login, and New Level creates a level at once,
  // with no disclaimer before it.
  ann.StartAgain();
  ann.Choose("Editor");
  EXPECT_TRUE(ann.Sees("Editing"));
  ann.Choose("New Level");
  EXPECT_EQ(Game().level.id, first + 1);
}

TEST_P(LevelBrowser, AnAdminBrowsesStagesAndSearches) {
  Designer boss(options());
  boss.LogIn("boss");
  boss.Tap("All Stages");
  boss.Tap("Default");
  EXPECT_TRUE(boss.Sees("1. " + Game().localDB->GetStages(Rows::kMainTrack).front().title));
  EXPECT_TRUE(boss.Sees("1000"));

  boss.Tap("Admin");
  // The first begins like a valid id but is not a number; the second is a number that no level
  // has.
  for (const char* nothing : {"1000x", "987654"}) {
    boss.Fill("LevelID", nothing);
    boss.Choose("Search");
    EXPECT_TRUE(boss.Sees("No levels found.")) << nothing;
  }
  // The space in front must not spoil the search.
  boss.Fill("LevelID", " 1000");
  boss.Choose("Search");
  boss.Choose("1000");
  EXPECT_EQ(Game().level.id, 1000);
  EXPECT_TRUE(boss.Sees("Level ID: 1000"));
}

TEST_P(LevelBrowser, ALongListScrolls) {
  Designer ann(options());
  ann.LogIn("ann");
  for (int id = 20000; id < 20100; ++id) Game().localDB->InsertNewLevel(id, 0, 0, LevelState::New);
  // The rows went straight into the database, so the tab is left and opened again before the list
  // is used.
  ann.Tap("Showroom");
  ann.Tap("My Levels");
  // Among a hundred rows this one starts out of view, where it cannot be tapped; the drags below
  // bring it in.
  EXPECT_THROW(ann.Tap("20000"), ScriptError);
  for (int i = 0; i < 12; ++i) ann.Drag({{300, 200}, {300, 750}});
  ann.Choose("20000");
  EXPECT_EQ(Game().level.id, 20000);
}

TEST_P(LevelBrowser, AnOldAppIsToldToUpdate) {
  studio.server.SetConfig("app_store_version", "99.0.0");
  Designer ann(options());
  ann.Choose("Editor");
  EXPECT_TRUE(ann.Sees("You need to update to version 99.0.0"));
  // The form gives no way in: its Login button cannot be tapped.
  EXPECT_THROW(ann.Tap("Login"), ScriptError);
}

TEST(LevelSearch, TheWindowDownloadsALevelThatIsNotOnTheDevice) {
  GameStudio studio;
  studio.server.AddWizard("ann");
  studio.server.AddAdmin("boss");
  std::string id;
  {
    // Ann's game ends with this block, before the next one starts, and her level has to come from
    // the server afterwards.
    Designer ann(studio.options());
    ann.LogIn("ann");
    id = std::to_string(ann.NewLevel());
  }
  Designer boss(studio.options());
  boss.LogIn("boss");
  boss.Tap("Admin");
  boss.Fill("LevelID", id);
  boss.Press(Key::Enter);
  boss.Settle();
  EXPECT_TRUE(boss.Sees("Editing"));
}

std::vector<std::string> Texts(LevelList& list) {
  // Rows are rebuilt first, so the texts reflect the tab and data of the moment.
  list.Refresh();
  std::vector<std::string> texts;
  for (const LevelInfo& row : list.rows()) texts.push_back(row.text);
  return texts;
}

TEST(LevelList, TheShowroomGroupsByLocalDay) {
  TestGame game;
  LocalDB& db = *Game().localDB;
  const auto add = [&](int id, std::string last_change, std::string leveldata) {
    db.UpdateLevel({.id = id,
                    .stage_id = -1,
                    .creator = 77,
                    .last_change = std::move(last_change),
                    .state = LevelState::InReview,
                    .leveldata = std::move(leveldata)});
  };
  // Takes local time and writes it as UTC, the form the rows are stored in, so the expected days
  // hold in whatever zone the test runs.
  const auto utc = [](const char* local) {
    return Dates::Format(*Dates::Parse(local), Dates::Zone::Utc);
  };
  // Ten minutes lie between this level and the next, but midnight does too, so they belong to
  // different days.
  add(20001, utc("2024-06-12 00:05:00"), R"({"creator":"Zoë"})");
  add(20002, utc("2024-06-11 23:55:00"), "{}");
  // A record that cannot be read names no creator, and the row shows the creator's number, 77.
  add(20003, utc("2024-06-11 08:00:00"), "not a record");
  add(20004, utc("2024-06-05 09:30:00"), "{}");
  add(20005, "2024-06-01 what?", "{}");

  LevelList list(db);
  list.Open(*Dates::Parse("2024-06-12 12:00:00"));
  list.SelectTab(SearchSelection::showRoom);
  // A date that cannot be parsed counts as midnight UTC on this day but is shown in local time.
  // Five hours west of UTC, for example, the heading is 2020-10-06 and the time 19:00, so both are
  // computed here.
  const std::string fallback = Dates::Format(*Dates::Parse("2020-10-07", Dates::Zone::Utc));
  EXPECT_THAT(Texts(list), ElementsAre("Today", "00:05 • Zoë", "Yesterday", "23:55 • 77",
                                       "08:00 • 77", "2024-06-05", "09:30 • 77",
                                       fallback.substr(0, 10), fallback.substr(11, 5) + " • 77"));
}

TEST(LevelList, OwnLevelsShowTheirState) {
  TestGame game;
  LocalDB& db = *Game().localDB;
  db.user_id = "77";
  for (int state = 0; state <= 5; ++state) {
    // Ids fall as the state rises, and the rows are expected in order of state, so the highest id
    // comes first.
    db.UpdateLevel({.id = 20000 - state,
                    .stage_id = -2,
                    .creator = 77,
                    .state = static_cast<LevelState>(state),
                    .difficulty = 2});
  }
  LevelList list(db);
  // All six have a difficulty, but the daily puzzle alone shows it. State 5 has no wording and
  // appears as its number.
  EXPECT_THAT(Texts(list), ElementsAre("Editing", "In review", "Daily puzzle • Medium",
                                       "Not qualified", "Ready", "5"));
}

TEST(LevelList, AStagesLevelsAreCreditedToTheGameOrTheirDesigner) {
  TestGame game;
  LocalDB& db = *Game().localDB;
  LevelList list(db);
  list.SelectTab(SearchSelection::stages);
  list.SelectPicker(Rows::kMainTrack);
  list.Refresh();
  ASSERT_FALSE(list.rows().empty());
  const int shipped = *list.rows().front().level_id;

  LocalDB::Level level = *db.GetLevelForID(shipped);
  level.creator = 77;
  level.leveldata = R"({"creator":"Zoë"})";
  db.UpdateLevel(level);
  // The row was changed behind the list's back, so the list must be told to drop what it has
  // before it refreshes.
  list.Invalidate();
  list.Refresh();
  EXPECT_EQ(list.rows().front().text, "Zoë");
  // The next level was left alone and keeps the credit of the game itself.
  EXPECT_EQ(list.rows().at(1).text, "Pobrix");
}

TEST(LevelList, StepsThroughTheStagesOfATrack) {
  constexpr int kTrack = 7;
  TestGame game;
  LevelList list(*Game().localDB);
  list.SelectTab(SearchSelection::stages);
  list.SelectPicker(kTrack);
  // This track has no stages yet, so the step has nowhere to go and must leave the list without a
  // title.
  list.MoveStage(1);
  EXPECT_EQ(list.StageTitle(), std::nullopt);
  EXPECT_THAT(Texts(list), IsEmpty());

  for (int i = 0; i < 25; ++i) {
    Game().localDB->UpdateStage({.id = 700 + i,
                                 .title = "Pit",
                                 .state = LevelState::Live,
                                 .picker_id = kTrack,
                                 .sort_order = static_cast<float>(i)});
  }
  // Selecting the track again makes the list take in the 25 new stages and start at the first.
  list.SelectPicker(kTrack);
  // Steps stop at both ends: -1 from the first stays on 1, and 10 from 21 ends on 25 instead of
  // 31. The last step back gives 24, so the overshoot was not remembered.
  for (const auto& [step, title] : {std::pair{-1, "1. Pit"},
                                    {10, "11. Pit"},
                                    {10, "21. Pit"},
                                    {10, "25. Pit"},
                                    {1, "25. Pit"},
                                    {-1, "24. Pit"}}) {
    list.MoveStage(step);
    EXPECT_EQ(list.StageTitle(), title);
  }
}

}  // namespace
