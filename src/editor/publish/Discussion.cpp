/*
 * Opens the web pages for a level's feedback and chat, the first from an address built here and
 * the second from a link that the server sends.
 */
#include "editor/publish/Discussion.h"

#include "core/GameManager.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "util/Log.h"

void Discussion::OpenFeedbackPage(int level_id) {
  LocalDB& db = *Game().localDB;
  if (db.HasUnreadFeedback(level_id)) db.SetFeedbackIsRead(level_id);
  Game().platform().device.OpenUrl(fmt::format(
      "{}?user_id={}&level_id={}", GameGlobals::feedback_url, UrlEscape(db.user_id), level_id));
}

void Discussion::OpenChat(int level_id) {
  // Captures nothing, so it can run after OpenChat has returned.
  const auto open = [](const JsonNode& reply) {
    Log::Debug("Did Get Slack Link:{}", reply.Dump());
    const std::string link = reply["permalink"].AsText();
    // Without a link of at least two characters, or with an error, nothing opens.
    if (reply["error"].AsInt() == 0 && link.size() > 1) Game().platform().device.OpenUrl(link);
  };
  LocalDB& db = *Game().localDB;
  db.Post("wizards/get_slack_link.php", db.UserForm().AddField("level_id", level_id),
          {.success = open});
}
