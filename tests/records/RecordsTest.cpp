/*
 * Checks the records that levels and solutions are stored as, and the helpers that read them.
 * Levels go from JSON to LevelData and back, with doubtful values corrected on the way; solutions
 * are stored as hundredths, as plain or compressed JSON. Much of this pins the stored form itself:
 * enum numbers, field names and their order, and number formats. A failure here can therefore mean
 * that existing data would be read differently.
 */
#include <gmock/gmock.h>

#include "records/JsonNode.h"
#include "records/Language.h"
#include "records/LevelData.h"
#include "records/Solution.h"
#include "records/StringCompressor.h"
#include "support/LogCapture.h"

using namespace std::string_literals;
using StringCompressor::CompressString;
using StringCompressor::DecompressString;
using testing::HasSubstr;

TEST(Obstacle, DerivesItsHeightRadiusAndWorth) {
  // The height of a box is its length, so setting one sets the other. A hole keeps a height of its
  // own, and its length stays at the default 6.
  Obstacle box{.type = ObstacleType::Box, .length = 4};
  EXPECT_EQ(box.height(), 4);
  EXPECT_EQ(box.Duplicate()._height, 4);
  box.SetHeight(0);
  EXPECT_EQ(box.length, 0);

  Obstacle hole{.type = ObstacleType::CutHole, ._height = 2};
  hole.SetHeight(0);
  EXPECT_EQ(hole.height(), 0);
  EXPECT_EQ(hole.length, 6);

  // Duplicate writes derived values into the plain fields: a bomb without a radius gets 2.5, while
  // one that was set to 3 reports 3. A coin type without a known worth counts as 1.
  EXPECT_EQ(Obstacle{.type = ObstacleType::Bomb}.Duplicate()._ballRadius, 2.5f);
  EXPECT_EQ((Obstacle{.type = ObstacleType::Bomb, ._ballRadius = 3}.ballRadius()), 3);
  EXPECT_EQ(Obstacle{.coinType = CoinType::c25}.Duplicate().coinValue(), 25);
  EXPECT_EQ(Obstacle{.coinType = static_cast<CoinType>(7)}.coinValue(), 1);
}

TEST(Enums, KeepTheNumbersThatLevelsAreStoredWith) {
  // The numbers are written out on purpose: a member inserted in the middle of an enum would shift
  // those behind it and fail here. A number without a member is named by its digits.
  EXPECT_EQ(NameOf(static_cast<ObstacleType>(11)), "Logo_brix");
  EXPECT_EQ(MemberNamed<ObstacleType>("Hinge"), static_cast<ObstacleType>(32));
  EXPECT_EQ(NameOf(static_cast<Skin>(27)), "Pumpkin");
  EXPECT_EQ(NameOf(static_cast<ObstacleType>(33)), "33");
  EXPECT_FALSE(MemberNamed<BallColor>("green"));
}

TEST(LevelData, StoresEveryFieldUnderItsName) {
  const std::string stored =
      R"({"ballItems":[{"ballColor":2,"startPos":{"x":0.1,"y":60.0},"basketPos":{"x":3.0,"y":4.0},)"
      R"("isFull":true,"noHole":true}],"obstacles":[{"type":28,"pos":{"x":1.0,"y":2.0},"power":3,)"
      R"("length":4.0,"mass":5.5,"time":6.5,"rotation":-7.0,"radius":8.0,"offset":9.0,)"
      R"("_ballRadius":10.0,"_height":11.0,"coinType":2,"special":true,"version":3}],)"
      R"("soilItems":[false)";
  // One extra row goes with 55 cells, so 54 follow the first. The first alone is false, which
  // would show a shift or a reversal.
  std::string text = stored;
  for (int cell = 1; cell < 55; ++cell) text += ",true";
  text += R"(],"extraRows":1,"level_id":7,"difficulty":2,"bannerAd":true,"discreteBalls":true,)"
          R"("creator":"Åsa \"A\"","halfTimeStep":true})";

  const LevelData level = LevelData::FromJson(text).value();
  EXPECT_EQ(level.ballItems[0]->startPos, Vec2(0.1f, 60));
  EXPECT_EQ(level.obstacles[0]->type, ObstacleType::Belt);
  // Compared as text, so the order of the fields counts too, and the float 0.1 must be written as
  // 0.1 and not with the digits that it gains as a double.
  EXPECT_EQ(level.ToJson(), text);
}

TEST(LevelData, ACopyHasRecordsOfItsOwn) {
  LevelData level;
  // The list hands out a shared pointer, so the change through it shows in the level itself.
  // Copies made by construction and by assignment must keep the default 6.
  const auto shared = level.obstacles.Add({});
  const LevelData constructed = level;
  LevelData assigned;
  assigned = level;
  shared->length = 9;
  EXPECT_EQ(level.obstacles[0]->length, 9);
  EXPECT_EQ(constructed.obstacles[0]->length, 6);
  EXPECT_EQ(assigned.obstacles[0]->length, 6);
}

TEST(LevelData, IsBroughtToSafeValuesWhenRead) {
  const LogCapture log;
  // Extra rows are cut to 100, and the single cell does not fit that, so the soil is filled anew:
  // 550 cells, as 55 for one extra row fits 5 × (10 + rows). The x of 1e30 is cut to 20.
  const LevelData level = LevelData::FromJson(R"({
    "extraRows": 2000000000, "soilItems": [false],
    "ballItems": [{"ballColor": 9, "startPos": {"x": 1e30, "y": 5}}, 3],
    "obstacles": [{"type": 99, "length": 1e300, "mass": "NaN", "radius": null, "power": -1}]})")
                              .value();
  EXPECT_EQ(level.extraRows, 100);
  EXPECT_EQ(level.soilItems, std::vector<bool>(550, true));
  EXPECT_EQ(*level.ballItems[0], (BallItem{.startPos = {20, 5}}));
  // An entry that is no object becomes a default ball and does not vanish, so the entries behind
  // it keep their index.
  EXPECT_EQ(*level.ballItems[1], BallItem());
  // The unknown type stays as it is, while the four unusable values fall back to their defaults.
  // Of all these corrections just the ball color is logged.
  EXPECT_EQ(*level.obstacles[0], Obstacle{.type = static_cast<ObstacleType>(99)});
  EXPECT_THAT(log.problems(), testing::ElementsAre(HasSubstr("ballColor")));

  for (const char* text : {"", "[]", "{", "null"}) EXPECT_FALSE(LevelData::FromJson(text)) << text;
}

TEST(Solution, IsStoredAsTruncatedHundredths) {
  // Cut towards zero and not rounded: 63.129 becomes 6312, and -45.009 becomes -4500, where
  // rounding down would give -4501.
  const Solution solution{
      {{.playbackFrames = {{{{PlaybackItem::ball, 1, {20.5f, 63.129f}, -45.009f},
                             {PlaybackItem::obstacle, 2, {0, 0}, 1, PlaybackAction::PowerUp}}}},
        .dragList = {DragPos({18.75f, 40.209f})}},
       {}}};
  const std::string json =
      R"({"sectionList":[{"playbackFrames":[{"pList":[)"
      R"({"item":0,"i":1,"x":2050,"y":6312,"angle":-4500,"action":0},)"
      R"({"item":1,"i":2,"x":0,"y":0,"angle":100,"action":4}]}],"dragList":[{"x":1875,"y":4020}]},)"
      R"({"playbackFrames":[],"dragList":[]}]})";
  EXPECT_EQ(solution.ToJson(), json);
  // Equal to the original although that was given 63.129, so solutions compare by the hundredths
  // that are stored. Decode takes the plain JSON as well as the compressed form.
  EXPECT_EQ(Solution::Decode(json), solution);
  EXPECT_EQ(Solution::Decode(CompressString(json)), solution);
  EXPECT_FLOAT_EQ(solution.sectionList[0].dragList[0].position().x, 18.75f);

  // The last one unpacks to valid JSON, but to a list where an object is needed.
  for (const std::string& text : {""s, "{broken"s, "no base64"s, CompressString("[]")}) {
    EXPECT_FALSE(Solution::Decode(text)) << text;
  }
}

TEST(StringCompressor, RoundTripsAndCountsBytes) {
  for (const std::string& text : {""s, "砂を掘る"s, std::string(300000, 'x')}) {
    EXPECT_EQ(DecompressString(CompressString(text)), text);
  }
  // "{}" and "é" are both two bytes in UTF-8 and have to begin alike. A length counted in
  // characters would differ between them.
  EXPECT_THAT(CompressString("{}"), testing::StartsWith("AgAAAB+LCA"));
  EXPECT_THAT(CompressString("é"), testing::StartsWith("AgAAAB+LCA"));
}

// The vectors hold "aé" as another gzip writer packs it, behind different lengths.
TEST(StringCompressor, GivesTheStatedLengthOrRefuses) {
  // "aé" has three bytes. A stated length of five is filled up with null bytes; a length of two
  // cuts é in half, and the broken half becomes U+FFFD.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"AwAAAB+LCABNAAAABP9LPLwSAMTnifkDAAAA", "aé"},
      {"BQAAAB+LCABNAAAABP9LPLwSAMTnifkDAAAA", "aé\0\0"s},
      {"AgAAAB+LCABNAAAABP9LPLwSAMTnifkDAAAA", "a\uFFFD"},
      {"/////x+LCABNAAAABP9LPLwSAMTnifkDAAAA", std::nullopt},  // negative
      {"AQAABB+LCABNAAAABP9LPLwSAMTnifkDAAAA", std::nullopt},  // over 64 MiB
      {"AgAAAG5vdCBnemlw", std::nullopt},                      // no gzip stream
      {"AgA=", std::nullopt},                                  // no whole length
      {"Ag!A", std::nullopt},
      {"====", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(DecompressString(text), expected) << text;
}

TEST(JsonNode, ForgivesWhatIsMissingOrOfTheWrongType) {
  const JsonNode json =
      JsonNode::Parse(R"({"text":" 12 ","number":5001,"huge":1e20,"list":[1],"word":"x"})").value();
  EXPECT_EQ(json["text"].AsInt(), 12);
  EXPECT_EQ(json["number"].AsText(), "5001");
  // 1e20 is a number, but too large for an int, so it gives the default like the list, the word
  // and the absent key.
  for (const char* key : {"huge", "list", "word", "absent"}) EXPECT_EQ(json[key].AsInt(-1), -1);
  // Looking up a key in something that is not an object gives an empty node, so lookups can be
  // chained without checks in between.
  EXPECT_EQ(json["list"]["deeper"]["still"].AsText("none"), "none");
  EXPECT_TRUE(json["word"].items().empty());

  // Nesting this deep is refused. Brackets inside a string are no nesting, not even behind an
  // escaped quote, which does not end the string.
  EXPECT_FALSE(JsonNode::Parse(std::string(100000, '[') + std::string(100000, ']')));
  EXPECT_TRUE(JsonNode::Parse(R"(["\")" + std::string(100, '[') + R"("])"));
}

TEST(Language, FallsBackToEnglish) {
  // A code without its script gets one, a full code is kept, and a language that is not offered
  // becomes English.
  EXPECT_EQ(Language::CodeFor("zh"), "zh-Hans");
  EXPECT_EQ(Language::CodeFor("zh-Hant"), "zh-Hant");
  EXPECT_EQ(Language::CodeFor("nl"), "en");
}
