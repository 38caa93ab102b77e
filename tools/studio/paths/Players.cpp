// Accounts and their progress.

#include "studio/paths/Paths.h"

namespace Studio {
namespace {

// The game overwrites its rows with ours, although it counts time and unlocks hints without telling
// us. So a device that already has this account gets only the rows it has not seen.
Json LoginReply(const Call& call, const Account& account, std::string_view lastLogin) {
  const std::string_view since = account.id == call.user.id ? lastLogin : kBeginning;
  const Json levelstats = call.store.Rows(
      "SELECT level_id, unlocked, solved, solution_unlocked, time_spent, restarts, solved_times,"
      " 0 AS p1, 0 AS p2, stars FROM LevelStats WHERE user_id = ? AND last_change > ?"
      " ORDER BY level_id",
      {account.id, since});
  return {{"userinfo",
           {{"user_id", std::to_string(account.id)},
            {"username", account.username},
            {"admin_level", account.admin_level},
            {"last_active", account.last_active},
            {"googleplay_id", account.googleplay_id},
            {"redeem_solutions", 0},
            {"levelstats", levelstats}}}};
}

}  // namespace

Json SignIn(const Call& call) {
  const std::string lastLogin = call.form.Time("last_login");
  return LoginReply(call, call.user.id != 0 ? call.user : CreateAccount(call.store), lastLogin);
}

Json LoginWithGameServices(const Call& call) {
  const std::string& player = call.form.Text("googleplay_id");
  const std::string& username = call.form.Text("username");
  const std::string lastLogin = call.form.Time("last_login");
  if (player.empty()) throw Refusal(Error::BadRequest, "The player id is empty.");

  // The game asks this by itself after any login. It must neither log a designer out, nor open a
  // way into their account that needs no password.
  if (call.user.isWizard()) return LoginReply(call, call.user, lastLogin);

  Json id = call.store.Value("SELECT id FROM Account WHERE googleplay_id = ?", {player});
  if (id.is_null()) {
    const bool isFree = call.user.id != 0 && call.user.googleplay_id.empty();
    id = isFree ? call.user.id : CreateAccount(call.store).id;
  }
  call.store.Run("UPDATE Account SET googleplay_id = ?, username = ? WHERE id = ?",
                 {player, username, id});
  return LoginReply(call, FindAccount(call.store, id).value(), lastLogin);
}

Json LoginWithEmail(const Call& call) {
  const auto account = FindByLogin(call.store, call.form.Text("email"), call.form.Text("password"));
  if (!account) throw Refusal(Error::WrongLogin, "Wrong name or password.");
  return LoginReply(call, *account, kBeginning);
}

Json SetLevelStats(const Call& call) {
  const Form& form = call.form;
  const int level_id = form.Int("level_id");
  const int unlocked = form.Int("unlocked", 0, 1);
  const int solved = form.Int("solved", 0, 1);
  const bool important = form.Int("important", 0, 1);

  // Posts overtake each other, and a new install posts blank rows before its restore is through.
  // So progress only grows, unless the level was locked again on purpose.
  if (important && !unlocked && !solved) {
    call.store.Run("DELETE FROM LevelStats WHERE user_id = ? AND level_id = ?",
                   {call.user.id, level_id});
  }
  const std::string time = call.store.After(call.user.last_active);
  call.store.Run(
      "INSERT INTO LevelStats VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"
      " ON CONFLICT DO UPDATE SET unlocked = max(unlocked, ?3), solved = max(solved, ?4),"
      " solution_unlocked = max(solution_unlocked, ?5), time_spent = max(time_spent, ?6),"
      " restarts = max(restarts, ?7), solved_times = max(solved_times, ?8),"
      " stars = max(stars, ?9), last_change = ?10",
      {call.user.id, level_id, unlocked, solved, form.Int("solution_unlocked", 0, 1),
       form.Int("time_spent"), form.Int("restarts"), form.Int("solved_times"), form.Int("stars"),
       time});
  call.store.Run("UPDATE Account SET last_active = ? WHERE id = ?", {time, call.user.id});
  return {{"level_id", level_id}, {"last_active", time}};
}

}  // namespace Studio
