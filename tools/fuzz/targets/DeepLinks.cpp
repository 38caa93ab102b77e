// A link that opens the game, handled on whatever screen the last one left, and followed where it
// asks: a campaign's popup is accepted, a level is played or opened in the editor.

#include "core/GameManager.h"
#include "fuzz/GameHarness.h"
#include "fuzz/Harness.h"
#include "records/GameGlobals.h"

namespace {

constexpr int kPlayer = 7;
constexpr int kOwnLevel = 9100;      // made by the player, so its link opens the editor
constexpr double kFollowTime = 1.0;  // seconds

const char* const kLinks[] = {
    "pobrix://open?campaign_id=1",
    "pobrix://open?campaign_id=2",
    "pobrix://open?campaign_id=3&level_id=1005",
    "https://pobrix.example/play?level_id=1000",
    "pobrix://open?level_id=9100",
    "pobrix://open?level_id=1177#top",
    "pobrix://open?campaign_id=&level_id=1005",
    "pobrix://open?level_id=%31%30%30%32&x=y+z",
};

const char* const kWords[] = {"?",    "&",    "=",           "#",        "%",  "%25", "%3D", "%26",
                              "%00",  "+",    "campaign_id", "level_id", "1",  "2",   "-1",  "0",
                              "1177", "9100", "2147483648",  "1e3",      " 5", "0x10"};

class DeepLinks final : public Harness {
 public:
  DeepLinks() {
    LocalDB& db = *Game().localDB;
    db.user_id = std::to_string(kPlayer);
    db.UpdateLevel({.id = kOwnLevel,
                    .creator = kPlayer,
                    .leveldata = db.GetLevelForID(GameGlobals::first_level_id)->leveldata});
  }

  std::vector<std::string> Seeds() override { return {std::begin(kLinks), std::end(kLinks)}; }

  void Run(std::string_view input) override {
    player_.OpenLink(input);
    player_.Wait(kFollowTime);
    try {
      player_.Tap("YES");
      player_.Wait(kFollowTime);
    } catch (const ScriptError&) {
      // No campaign asked.
    }
    RequireFiniteField();
  }

  std::string Mutate(std::string_view input, Mutator& mutator,
                     std::span<const std::string> others) override {
    if (mutator.words.empty()) mutator.words = {std::begin(kWords), std::end(kWords)};
    return mutator.MutateBytes(std::string(input), others);
  }

 private:
  ScriptedPlayer player_{FuzzedGame()};
};

}  // namespace

std::unique_ptr<Harness> MakeDeepLinks() { return std::make_unique<DeepLinks>(); }
