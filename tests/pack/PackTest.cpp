/*
 * Checks how a level's JSON is read and how a content folder is packed into databases. The fixture
 * builds a small, complete content folder in a temporary place, and Write adds or replaces files
 * in it. One test reads a single level directly. The others run the whole packing and look at the
 * error it throws or at the databases it leaves in "out".
 */
#include <gmock/gmock.h>

#include "data/Tables.h"
#include "pack/LevelSource.h"
#include "pack/Packer.h"
#include "platform/Files.h"
#include "records/Solution.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Pack : testing::Test {
  Pack() {
    // The schema is the real one, so the packed tables are those of the game. The rest is made up.
    fs::copy(POBRIX_CONTENT_SOURCE "/schema", folder.path() / "schema");
    Write("app_config.json", R"({"number": 3})");
    Write("text/sv.json", R"({"Level": "Bana"})");
    // Only stage 2 gets a level. The other two stay empty, and the content database is expected to
    // hold a single stage.
    Write("stages.json", R"([
      {"id": 35, "track": "insane", "title": "Empty", "theme": 2, "requiredScore": 0},
      {"id": 9, "track": "main", "title": "First", "theme": 0, "requiredScore": 0},
      {"id": 2, "track": "main", "title": "Second", "theme": 1, "requiredScore": 18}])");
    Write("levels/a/1-one.json", R"({"id": 1, "stage": 2, "order": 1})");
  }

  // Makes missing folders on the way and gives back the full path, so that the result can be
  // passed straight to a reader.
  fs::path Write(std::string_view name, std::string_view text) {
    const fs::path file = folder.path() / name;
    fs::create_directories(file.parent_path());
    EXPECT_TRUE(Files::Replace(file, text));
    return file;
  }

  void PackAll() { PackDatabases({folder.path(), folder.path() / "out", folder.path() / "hints"}); }

  Files::TemporaryFolder folder;
};

TEST_F(Pack, ReadsALevelAsItsDesignerMeantIt) {
  const LevelSource level = LevelSource::Read(Write("level.json", R"({
    "id": 7, "stage": 2, "order": 1.5, "halfTimeStep": true,
    "balls": [{"color": "Blue", "start": [1, 2], "cup": [3, 4], "noHole": true}],
    "obstacles": [{"type": "PowerUp", "pos": [5, 6], "power": "Small", "height": 2}],
    "sand": [".####", "#####", "#####", "#####", "#####", "#####",
             "#####", "#####", "#####", "#####", "###.#"],
    "solution": [{"wait": 0.5}, {"dig": [[1, 2], [3, 4]]}]})"));
  const LevelData& record = level.record;
  EXPECT_EQ(level.place.value().order, 1.5f);
  EXPECT_TRUE(record.halfTimeStep);
  EXPECT_EQ(*record.ballItems.at(0), (BallItem{BallColor::Blue, {1, 2}, {3, 4}, false, true}));
  EXPECT_EQ(
      *record.obstacles.at(0),
      (Obstacle{
          .type = ObstacleType::PowerUp, .pos = {5, 6}, .power = PowerType::Small, ._height = 2}));
  // Eleven rows of sand are one more than the usual ten.
  EXPECT_EQ(record.extraRows, 1);
  std::vector<bool> sand(55, true);
  // Rows are stored from the bottom up. The gap at column 3 of the last row is 0 * 5 + 3 = 3, and
  // the one at column 0 of the first is 10 * 5 + 0 = 50.
  sand[3] = sand[50] = false;
  EXPECT_EQ(record.soilItems, sand);
  EXPECT_EQ(level.strokes.at(0).wait, 0.5f);
  EXPECT_THAT(level.strokes.at(1).dig, ElementsAre(Vec2(1, 2), Vec2(3, 4)));
}

TEST_F(Pack, AMistakeNamesItsFileAndLeavesTheOldDatabase) {
  PackAll();
  // The bytes of a good packing, to compare with after the twelve failed ones.
  const auto packed = Files::Read(folder.path() / "out/LocalDB006.db");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"id": 2, "ball": []})", "unknown key \"ball\""},
      {R"({"id": 2, "obstacles": [{"type": "Box", "pos": [1, 1], "size": 2}]})", "\"size\""},
      {R"({"id": 2, "obstacles": [{"type": "Plank", "pos": [1, 1]}]})", "Plank"},
      {R"({"id": 2, "obstacles": [{"type": "Box", "pos": [1, 1e9]}]})", "out of range: pos"},
      {R"({"id": 2, "balls": [{"color": "Green", "start": [1, 1]}]})", "\"cup\" is missing"},
      {R"({"id": 2, "sand": ["#####"]})", "10 rows"},
      {R"({"id": 2, "solution": [{"wait": 1, "dig": [[1, 1]]}]})", "one wait or one dig"},
      {R"({"id": 2, "difficulty": 1.5})", "whole number"},
      {R"({"id": 2, "stage": 4, "order": 1})", "unknown stage 4"},
      {R"({"id": 2, "stage": 2, "order": 1})", "1-one.json"},
      {R"({"id": 3})", "must be named 3-"},
      {R"({"id": 2,})", "parse error"},
  };
  for (const auto& [text, complaint] : cases) {
    // Each case overwrites the same file, so there is only one mistake at a time. Where the place
    // in the stage is taken, the message must name both this file and 1-one.json, which holds it.
    Write("levels/b/2-two.json", text);
    EXPECT_THAT([&] { PackAll(); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("2-two.json"), HasSubstr(complaint))));
  }
  EXPECT_EQ(Files::Read(folder.path() / "out/LocalDB006.db"), packed);
}

TEST_F(Pack, FillsTheContentDatabase) {
  // This level has no stage. It is packed all the same, but with state 0 where the stage's level
  // gets 2.
  Write("levels/menu/5-menu.json", R"({"id": 5})");
  // The file's name is the id of the level the hint belongs to.
  Write("hints/1.hint", Solution{{{}}}.ToJson() + "\n");
  PackAll();

  Database content(folder.path() / "out/LocalDB006.db");
  const auto stages = content.All<Rows::Stage>("SELECT * FROM Stage");
  ASSERT_EQ(stages.size(), 1);
  EXPECT_EQ(std::tie(stages[0].title, stages[0].sort_order), std::tuple("Second", 2.0f));
  EXPECT_THAT(content.All<int>("SELECT state FROM Level ORDER BY id"), ElementsAre(2, 0));
  const auto hint = content.First<Rows::LevelSolution>("SELECT * FROM LevelSolution").value();
  // The hint is stored encoded rather than as the JSON it was read from, and decoding must give
  // the same solution back.
  EXPECT_NE(hint.solution.front(), '{');
  EXPECT_EQ(Solution::Decode(hint.solution), Solution{{{}}});
  EXPECT_EQ(content.First<std::string>("SELECT sv FROM Localization WHERE key='Level'"), "Bana");
  // A number in the JSON comes out as text.
  EXPECT_EQ(content.First<std::string>("SELECT val FROM app_config"), "3");
  EXPECT_TRUE(Database(folder.path() / "out/PlayerDB.db").HasTable("LevelStats"));
}

}  // namespace
