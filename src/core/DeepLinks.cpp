// GameManager: the links that open the game at a campaign or a level.

#include <algorithm>

#include "core/GameManager.h"
#include "editor/LevelEditor.h"
#include "editor/LevelEditorMenu.h"
#include "platform/Http.h"
#include "records/GameGlobals.h"
#include "records/Parsing.h"
#include "services/TQAnalyticsManager.h"
#include "ui/PopupView.h"
#include "ui/UIManager.h"
#include "ui/settings/CreditsView.h"
#include "ui/skins/SkinsView.h"
#include "ui/stages/StageView.h"
#include "util/Log.h"

namespace Pobrix {
namespace {

struct Campaign {
  int id;
  int stage_id;
  const char* question;
  const char* illustration;
};

// The first number is what a link carries, the second the stage that accepting opens: campaign 1
// leads to stage 140.
constexpr Campaign kCampaigns[] = {
    {1, 140, "Are you up for the new Accelerator Levels?", "Stage/Xceler8or"},
    {2, 141, "Are you up for the Pink Ball?", "Stage/PinkBall"},
};

// A link can arrive on any screen, and the main menu is the one that leads everywhere.
void LeaveScreen() {
  // A hint still being recorded is ended as not completed, before the screen changes.
  if (Game().isRecordingSolution) Game().EndRecordSolution(false);
  CreditsView::instance->Hide();
  if (SkinsView::instance->active()) SkinsView::instance->Hide();
  UIManager::StateDidChange(GameState::mainView);
}

void StartCampaign(const Campaign& campaign) {
  TQAnalyticsManager& analytics = *TQAnalyticsManager::instance;
  analytics.LogCustomEvent("campaign-started", {{"campaign_id", campaign.id}});
  analytics.LogToDB(fmt::format("campaign-opened {}", campaign.id));
  // LeaveScreen ends on the main menu, so the stage view has to be asked for after it.
  LeaveScreen();
  UIManager::StateDidChange(GameState::stageView);
  Game().localDB->SneakPeakRelease(campaign.stage_id);
  StageView::instance->Unlock(campaign.stage_id);
}

// False for a campaign that this version does not know.
bool OfferCampaign(int campaign_id) {
  TQAnalyticsManager& analytics = *TQAnalyticsManager::instance;
  // Logged before the lookup, so links with an unknown campaign id are counted too.
  analytics.LogCustomEvent("campaign-shown", {{"campaign_id", campaign_id}});
  analytics.LogToDB(fmt::format("campaign-shown {}", campaign_id));
  analytics.LogAttributionEvent("Special_level", GameGlobals::campaignToken);

  const Campaign* campaign = std::ranges::find(kCampaigns, campaign_id, &Campaign::id);
  if (campaign == std::end(kCampaigns)) return false;
  // The accept action runs later and keeps only a pointer. That holds because kCampaigns is
  // static, so its entries outlive the popup.
  PopupView::instance->Setup({
      .title = "Welcome back!",
      .body = campaign->question,
      .acceptText = "YES",
      .declineText = "NO",
      .acceptAction = [campaign] { StartCampaign(*campaign); },
      .illustration = campaign->illustration,
  });
  return true;
}

}  // namespace

void GameManager::Instance_LinkActivated(std::string_view url) {
  Log::Debug("Deep link:{}", url);
  if (const std::optional<QueryString> query = GetParams(url)) HandleQueryString(*query);
}

// Walks from one separator to the next. In "?a=1&b=2" the key "a" ends at '=', its value at '&',
// and the loop's own step then finds that same '&' again and starts on "b". A part without '=' or
// with an empty key is skipped, and a value ends at a second '=' or at '#'.
std::optional<GameManager::QueryString> GameManager::GetParams(std::string_view uri) {
  const auto next = [&](std::string_view anyOf, std::size_t from) {
    // A failed search gives npos, the largest value, which min turns into the end of the text.
    return std::min(uri.find_first_of(anyOf, from), uri.size());
  };
  QueryString query;
  for (std::size_t at = next("?&", 0); at < uri.size(); at = next("?&", at)) {
    const std::size_t keyStart = at + 1;
    at = next("&=", keyStart);
    if (at == keyStart || at == uri.size() || uri[at] != '=') continue;
    std::string key = UrlUnescapeLeniently(uri.substr(keyStart, at - keyStart));

    const std::size_t valueStart = at + 1;
    at = next("&=#", valueStart);
    std::string value = UrlUnescapeLeniently(uri.substr(valueStart, at - valueStart));
    if (!query.emplace(std::move(key), std::move(value)).second) return std::nullopt;
  }
  return query;
}

void GameManager::HandleQueryString(const QueryString& query) {
  if (query.contains("campaign_id")) {
    const std::optional<int> campaign_id = Parsing::ToNumber<int>(query.at("campaign_id"));
    // A campaign takes precedence over a level in the same link. An id that is no number ends the
    // matter, but a campaign unknown here falls through to level_id.
    if (!campaign_id || OfferCampaign(*campaign_id)) return;
  }
  if (!query.contains("level_id")) return;
  // Text that is no number becomes 0 and is turned away together with zero and negative ids.
  const int level_id = Parsing::ToNumber<int>(query.at("level_id")).value_or(0);
  if (level_id <= 0) return;
  // Without a server there is nothing to fetch, so the level must already be in the local
  // database.
  if (!GameGlobals::server_backend) return DidGetSpecificLevel(level_id);
  localDB->GetSpecificLevel(level_id);
  localDB->SyncSolution(level_id);
}

void GameManager::DidGetSpecificLevel(int level_id) {
  // Looked up before leaving the screen, so a link to a missing level does not disturb the player.
  const std::optional<LocalDB::Level> row = localDB->GetLevelForID(level_id);
  if (!row) return Log::Debug("The link's level {} does not exist", level_id);

  LeaveScreen();
  deepLinkLevelID = level_id;
  // Players who never signed in share one id, and made nothing.
  if (localDB->IsSignedIn() && std::to_string(row->creator) == localDB->user_id) {
    LevelEditor::instance->Open(level_id);
  } else {
    SwitchToLevel(level_id, localDB->isWizard);
  }
  LevelEditorMenu::instance->Hide();
  LevelEditorMenu::instance->menuEnabled = false;
}

}  // namespace Pobrix
