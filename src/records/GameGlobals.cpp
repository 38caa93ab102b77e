/*
 * Sets and clears the run's settings, which the header declares as variables shared by the whole
 * program.
 */
#include "records/GameGlobals.h"

namespace GameGlobals {

void UseServer(std::string url, std::string secret) {
  server_backend = !url.empty();
  if (server_backend && !url.ends_with('/')) url += '/';
  server_url_release = std::move(url);
  server_secret = std::move(secret);
}

void ResetSettings() {
  // The empty address also turns server_backend off.
  UseServer("", "");
  feedback_url = editorGuideUrl = playStoreUrl = offlineAdLink = contactAddress = leaderboardID =
      campaignToken = "";
  developmentBuild = halloween = levelEditorUI = false;
}

}  // namespace GameGlobals
