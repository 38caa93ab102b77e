// What the game tells the studio without waiting for an answer. It is kept in the table Report.

#include "studio/paths/Paths.h"

namespace Studio {
namespace {

Json Keep(const Call& call, std::initializer_list<std::string_view> required) {
  for (const std::string_view name : required) call.form.Text(name);  // refuses if it is missing
  Json fields = Json::object();
  for (const auto& [name, value] : call.form.fields) fields.emplace(name, value);
  call.store.Run("INSERT INTO Report VALUES (?, ?, ?, ?)",
                 {call.store.Now(), call.user.id, call.path,
                  fields.dump(-1, ' ', false, Json::error_handler_t::replace)});
  return Json::object();
}

}  // namespace

Json ReportLog(const Call& call) { return Keep(call, {"msg", "stacktrace"}); }
Json ReportDeviceToken(const Call& call) { return Keep(call, {"device_type", "device_token"}); }
Json ReportSkip(const Call& call) { return Keep(call, {"level_id", "skipped"}); }
Json ReportHintsUsed(const Call& call) { return Keep(call, {"amount", "solutions"}); }
Json ReportCohort(const Call& call) { return Keep(call, {"cohort", "first_app_version"}); }
Json ReportLevelsSolved(const Call& call) { return Keep(call, {"day", "time_spent", "levels"}); }
Json ReportEvent(const Call& call) { return Keep(call, {"event", "first_app_version"}); }
Json ReportException(const Call& call) { return Keep(call, {"msg"}); }

}  // namespace Studio
