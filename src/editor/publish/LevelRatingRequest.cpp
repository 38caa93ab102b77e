/*
 * Shows a row of stars for rating a level, with buttons to its feedback and chat. OnCreate builds
 * the panel hidden; Setup shows it if the player may rate the level, and asks the server for the
 * rating. A tap fills the stars at once and hands the rating to the local database. Requests are
 * numbered so that a late reply cannot undo a newer request or tap.
 */
#include "editor/publish/LevelRatingRequest.h"

#include "core/GameManager.h"
#include "editor/EditorRequest.h"
#include "editor/publish/Discussion.h"
#include "ui/kit/Kit.h"
#include "util/Log.h"

namespace {

constexpr int kStars = 5;
constexpr int kInitialRating = 1;
constexpr int kBeginnersScore = 5;  // up to which nobody is asked

// Canvas units.
constexpr float kStarSize = 44.0f;
constexpr Vec2 kButton{124.0f, 42.0f};

// A level missing from the local database cannot be rated, nor can a player with a score of 5 or
// less rate. In review the rest may; from Live on, only wizards and beta testers.
bool MayRate(int level_id) {
  const LocalDB& db = *Game().localDB;
  const std::optional<LocalDB::Level> level = db.GetLevelForID(level_id);
  if (!level || Game().playerData->score <= kBeginnersScore) return false;
  return level->state == LocalDB::LevelState::InReview ||
         (level->state >= LocalDB::LevelState::Live && (db.isWizard || db.isBetaTester));
}

}  // namespace

void LevelRatingRequest::OnCreate() {
  SceneObject& panel = Kit::AddPanel(object(), "Panel", Place::Fill()).object();
  SceneObject& stars = Kit::AddRow(panel, Place::At(Anchor::kTop, {}, {0.0f, -34.0f}), 8.0f);
  for (int k = 1; k <= kStars; ++k) {
    SceneObject& star =
        AddWidget<Button>(stars, fmt::format("Star{}", k), Kit::Sized(Vec2(kStarSize)),
                          {[this, k] { DidTapStarButton(k); }})
            .object();
    stars_.push_back(&Kit::AddPicture(star, "UI/Star", Place::Fill()));
  }

  SceneObject& buttons = Kit::AddRow(panel, Place::At(Anchor::kBottom, {}, {0.0f, 38.0f}), 8.0f);
  const auto feedback = [this] {
    Log::Debug("did tap feedback button");
    Discussion::OpenFeedbackPage(level_id_);
  };
  Kit::AddSecondaryButton(buttons, "Feedback", Kit::Sized(kButton),
                          {.label = "Feedback", .icon = "Icons/Mail", .onClick = feedback});
  Kit::AddSecondaryButton(buttons, "Chat", Kit::Sized(kButton),
                          {.label = "Chat", .icon = "Icons/Chat", .onClick = [this] {
                             Discussion::OpenChat(level_id_);
                           }});
  object().SetActive(false);
}

void LevelRatingRequest::Setup(int level_id) {
  // Must come before GetRating, so that the server is not asked about a level the player may not
  // rate.
  object().SetActive(MayRate(level_id));
  if (!object().active()) return;
  // Only another level resets the stars to 1 until the reply arrives; for the same level they stay
  // as they are.
  if (std::exchange(level_id_, level_id) != level_id) UpdateStars(kInitialRating);
  GetRating();
}

// The player may have been to the feedback page.
void LevelRatingRequest::OnAppPause(bool paused) {
  if (!paused) GetRating();
}

void LevelRatingRequest::GetRating() {
  // The reply counts only if its number is still the newest. If request 3 is under way when a tap
  // raises the counter to 4, its reply is dropped.
  const auto show = [this, request = ++newestRating_](const JsonNode& reply) {
    if (request == newestRating_) UpdateStars(reply["rating"].AsInt());
  };
  LocalDB& db = *Game().localDB;
  // The doubled slash is the protocol's.
  db.Post("/wizards/get_level_rating.php", db.UserForm().AddField("level_id", level_id_),
          AcceptedOrFailed(*this, show, [](const std::string&) {}));
}

void LevelRatingRequest::DidTapStarButton(int stars) {
  // Outdates a request still under way, whose older rating would replace the tapped one.
  ++newestRating_;
  UpdateStars(stars);
  Game().localDB->SetLevelRating(level_id_, stars);
}

void LevelRatingRequest::UpdateStars(int rating) {
  for (int k = 1; k <= kStars; ++k) {
    // A rating of 3 fills stars 1 to 3 and empties the other two; 0 empties all five.
    stars_[k - 1]->SetPicture(rating >= k ? "UI/Star" : "UI/StarEmpty");
  }
}
