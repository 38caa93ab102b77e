// A designer's changes to levels.

#include "records/Solution.h"
#include "records/StringCompressor.h"
#include "studio/paths/Paths.h"

namespace Studio {
namespace {

constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

// A designer reaches review only by submitting, and the states after it not at all.
LevelState DraftState(const Form& form, std::string_view field) {
  const auto state = static_cast<LevelState>(form.Int(field));
  if (!Level{.state = state}.isDraft()) {
    throw Refusal(Error::NotAllowed, "Only a submission or the review leads to that state.");
  }
  return state;
}

// Empty when nothing has been recorded.
std::string UploadedHint(const Form& form) {
  const std::string& compressed = form.Text("solution_zip");
  if (compressed.empty()) return "";
  const std::optional<std::string> text = StringCompressor::DecompressString(compressed);
  if (text && text->empty()) return "";
  const auto solution = text ? Solution::Decode(compressed) : std::nullopt;
  if (!solution) throw Refusal(Error::BadRequest, "The solution cannot be read.");
  return solution->sectionList.empty() ? "" : compressed;
}

void StoreScreenshot(const Call& call, int level_id) {
  const std::string& jpeg = call.form.Text("screenshot");
  if (!jpeg.starts_with(kJpegSignature)) {
    throw Refusal(Error::BadRequest, "The screenshot is not a JPEG.");
  }
  call.store.Run("REPLACE INTO Screenshot VALUES (?, ?)",
                 {level_id, Json::binary(std::vector<std::uint8_t>(jpeg.begin(), jpeg.end()))});
}

Json Receipt(Store& store, int level_id) {
  return store
      .Row("SELECT id AS level_id, state, sort_order, last_change FROM Level WHERE id = ?",
           {level_id})
      .value();
}

}  // namespace

// One path for three things: level 0 is a new level, a form with "new_state" is a save, and any
// other is a submission.
Json UploadLevel(const Call& call) {
  const Form& form = call.form;
  const bool isNew = form.Int("level_id") == 0;
  const Level level =
      isNew ? CreateLevel(call.store, call.user.id, kDraftStage) : VisibleLevel(call);
  RequireEditable(call, level);

  const std::string hint = UploadedHint(form);
  SetLevelData(call.store, level.id, form.Text("leveldata"));
  SetHint(call.store, level.id, hint);

  if (isNew || form.Has("new_state")) {
    const LevelState state = DraftState(form, isNew ? "state" : "new_state");
    if (state != level.state) SetLevelState(call.store, level.id, state);
  } else {
    if (hint.empty()) throw Refusal(Error::BadRequest, "A submission needs a solution.");
    StoreScreenshot(call, level.id);
    SetLevelState(call.store, level.id, LevelState::InReview);
  }
  return Receipt(call.store, level.id);
}

Json UploadSolution(const Call& call) {
  RequireEditable(call, call.level);
  SetHint(call.store, call.level.id, UploadedHint(call.form));
  return Receipt(call.store, call.level.id);
}

Json UploadScreenshot(const Call& call) {
  RequireEditable(call, call.level);
  StoreScreenshot(call, call.level.id);
  return Receipt(call.store, call.level.id);
}

Json ChangeLevelState(const Call& call) {
  RequireEditable(call, call.level);
  const LevelState state = DraftState(call.form, "state");
  SetLevelState(call.store, call.level.id, state);
  if (state == LevelState::New) SetHint(call.store, call.level.id, "");

  // The game takes "last_sync" as the time up to which it has all its designer's levels. We cannot
  // know that time, and a later one would hide the reviews of their other levels.
  return {{"last_sync", kBeginning}};
}

Json CloneLevel(const Call& call) {
  const int stage_id = call.form.Int("to_stage_id", kReviewStage);
  if (stage_id > 0 && !call.user.isAdmin()) {
    throw Refusal(Error::NotAllowed, "Only an admin clones into a stage.");
  }
  const Level clone = CreateLevel(call.store, call.user.id, stage_id);
  SetLevelData(call.store, clone.id,
               call.store.Value("SELECT leveldata FROM Level WHERE id = ?", {call.level.id}));
  call.store.Run("UPDATE Level SET cloned_from = ? WHERE id = ?", {call.level.id, clone.id});
  return {{"clone_id", clone.id}};
}

Json GetClones(const Call& call) {
  const int id = call.level.id;
  Json clones = Json::array();
  for (const Json& row :
       call.store.Rows("SELECT id FROM Level WHERE cloned_from = ? ORDER BY id", {id})) {
    clones.push_back(row["id"]);
  }
  return {{"clones", clones},
          {"cloned_from", call.store.Value("SELECT cloned_from FROM Level WHERE id = ?", {id})}};
}

}  // namespace Studio
