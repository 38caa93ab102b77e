/*
 * Carries out the studio's own changes to designers, stages, levels and settings. Checks that
 * depend on stored rows run in the same transaction as the writes they guard, so the answer still
 * holds when the write comes. The rows of accounts and levels are mostly written through the
 * functions of Accounts and Levels, while stages and settings are written here.
 */
#include "studio/Commands.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "studio/Levels.h"
#include "studio/Refusal.h"
#include "studio/Store.h"

namespace Studio {
namespace {

// Lets through whatever is not New or Ready, so a removed level can be accepted again and a live
// one can move to another stage.
void RequireSubmitted(Store& store, int level_id) {
  const std::optional<Level> level = FindLevel(store, level_id);
  if (!level) throw Refusal(Error::NotFound, fmt::format("There is no level {}.", level_id));
  if (level->isDraft()) {
    throw Refusal(Error::NotAllowed, fmt::format("Level {} is still being edited.", level_id));
  }
}

void CreateStage(Store& store, int id, const StageDef& stage) {
  // The place is counted within one picker: if its last stage has sort_order 3, the new one gets
  // 4, and the first stage of a picker gets 1.
  store.Run(
      "INSERT INTO Stage (id, title, last_change, state, theme_index, stagedata,"
      " required_score_to_unlock, picker_id, sort_order) VALUES (?1, ?2, ?3, ?4, ?5, '{}', ?6, ?7,"
      " (SELECT ifnull(max(sort_order), 0) + 1 FROM Stage WHERE picker_id = ?7))",
      {id, stage.title, store.NextChange(), LevelState::Live, stage.theme_index,
       stage.required_score_to_unlock, stage.picker_id});
}

}  // namespace

int AddWizard(Store& store, const WizardDef& wizard) {
  if (wizard.email.empty() || wizard.password.empty()) {
    throw Refusal(Error::BadRequest, "A designer needs a login and a password.");
  }
  // Without an "@", find returns npos and substr keeps the whole login: "ann@home" becomes "ann",
  // and "ann" stays as it is.
  const std::string name =
      wizard.name.empty() ? wizard.email.substr(0, wizard.email.find('@')) : wizard.name;
  int id = 0;
  store.Transact([&] {
    if (store.Row("SELECT id FROM Account WHERE email = ?", {wizard.email})) {
      throw Refusal(Error::NotAllowed, fmt::format("The login {} is taken.", wizard.email));
    }
    id = CreateAccount(store).id;
    SetLogin(store, id, wizard.email, wizard.password);
    // The rights are bits, so a plain designer gets 4 and one who is also an admin gets 4 | 2 = 6.
    store.Run("UPDATE Account SET username = ?, admin_level = ? WHERE id = ?",
              {name, kWizardRight | (wizard.admin ? kAdminRight : 0), id});
  });
  return id;
}

void AcceptLevel(Store& store, int level_id, int stage_id,
                 const std::optional<StageDef>& newStage) {
  store.Transact([&] {
    RequireSubmitted(store, level_id);
    // 0 and -1 are kDraftStage and kReviewStage, where levels wait that are not live.
    if (stage_id <= 0) throw Refusal(Error::BadRequest, "Stage ids start at 1.");
    const bool exists = store.Row("SELECT id FROM Stage WHERE id = ?", {stage_id}).has_value();
    if (exists && newStage) {
      throw Refusal(Error::NotAllowed, fmt::format("Stage {} exists already.", stage_id));
    }
    if (!exists && !newStage) {
      throw Refusal(Error::NotFound,
                    fmt::format("There is no stage {}; give it a title to make it.", stage_id));
    }
    // Comes after both checks, so a stage is made only if the id is free, and an existing one is
    // never overwritten by a StageDef.
    if (newStage) CreateStage(store, stage_id, *newStage);
    MakeLive(store, level_id, stage_id);
  });
}

void RemoveLevel(Store& store, int level_id) {
  store.Transact([&] {
    RequireSubmitted(store, level_id);
    SetLevelState(store, level_id, LevelState::Removed);
  });
}

void SetConfig(Store& store, const std::string& key, const std::string& value) {
  if (key.empty()) throw Refusal(Error::BadRequest, "A setting needs a key.");
  store.Transact([&] {
    // An unchanged value takes no new change number, so the settings do not count as changed.
    if (store.Value("SELECT val FROM app_config WHERE prop = ?", {key}) == value) return;
    store.Run("REPLACE INTO app_config VALUES (?, ?)", {key, value});
    store.Run("UPDATE Changes SET app_config = ?", {store.NextChange()});
  });
}

}  // namespace Studio
