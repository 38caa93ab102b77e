/*
 * Turns lists of fields into requests to the studio server and waits for the replies, so a test
 * reads as a plain sequence of calls. Signed and Unsigned build the form, Send carries it, and the
 * helpers that make players and levels are built on those two. The server's address is a global
 * setting that the fixture sets up and resets, so fixtures must not overlap in one process.
 */
#include "studio/StudioTest.h"

#include "data/WWWFormWithChecksum.h"
#include "records/GameGlobals.h"
#include "records/Solution.h"
#include "records/StringCompressor.h"

using namespace std::chrono_literals;

StudioTest::StudioTest() { GameGlobals::UseServer(studio.url(), TestStudio::kSecret); }

StudioTest::~StudioTest() { GameGlobals::ResetSettings(); }

std::string StudioTest::Hint(int x) {
  Solution solution;
  solution.sectionList.emplace_back().dragList.emplace_back().x = x;
  return StringCompressor::CompressString(solution.ToJson());
}

WebForm StudioTest::FormOf(const Fields& fields) {
  WebForm form;
  for (const auto& [name, value] : fields) {
    // dump() would put quotes around a string, while a number such as 7 becomes "7" as it should.
    form.AddField(name, value.is_string() ? value.get<std::string>() : value.dump());
  }
  return form;
}

std::vector<int> StudioTest::Column(const Json& rows, const char* name) {
  std::vector<int> values;
  for (const Json& row : rows) values.push_back(row.at(name));
  return values;
}

StudioTest::Fields StudioTest::Upload(int user, int level, const Fields& changes) {
  Fields fields = {{"frameCount", 7},
                   {"user_id", user},
                   {"leveldata", R"({"difficulty":2,"creator":"Ann & Bo"})"},
                   {"solution", "{}"},
                   {"solution_zip", Hint()},
                   {"level_id", level},
                   {"user_id", user}};
  // A change removes every field of its name before it is added at the end, so changing user_id
  // replaces both of its entries with one.
  for (const auto& change : changes) {
    std::erase_if(fields, [&](const auto& field) { return field.first == change.first; });
    fields.push_back(change);
  }
  return fields;
}

HttpReply StudioTest::Send(HttpRequest request) {
  HttpReply result;
  // The callback writes to a local variable, so this must not return before the loop below has
  // seen the request finish.
  http.Post(std::move(request), [&](const HttpReply& reply) { result = reply; });
  while (http.inFlight() > 0) http.Poll(10ms);
  return result;
}

StudioTest::Json StudioTest::Signed(const std::string& path, const Fields& fields) {
  WWWFormWithChecksum form;
  // Going through FormOf gives the checksum form the same text that would be sent unsigned, in the
  // same order.
  for (const auto& [name, value] : FormOf(fields).fields) form.AddField(name, value);
  return Json::parse(
      Send({GameGlobals::server_url_release + path, form.GetData(), form.GetHeaders()}).text);
}

StudioTest::Json StudioTest::Unsigned(const std::string& path, const Fields& fields,
                                      std::string_view screenshot) {
  WebForm form = FormOf(fields);
  if (!screenshot.empty()) {
    form.AddFile({"screenshot", std::string(screenshot), "level.jpg", "image/jpg"});
  }
  return Json::parse(Send({GameGlobals::server_url_release + path, form}).text);
}

int StudioTest::NewPlayer() {
  const Json reply = Signed("signin.php", {{"user_id", 0}, {"last_login", Studio::kBeginning}});
  return std::stoi(reply.at("userinfo").at("user_id").get<std::string>());
}

int StudioTest::NewLevel(int user) {
  const std::string noHint = StringCompressor::CompressString(Solution().ToJson());
  // Level id 0 asks for a new level. The hint is that of an empty solution and there is no
  // screenshot, so the level stays a draft.
  return Unsigned("wizards/upload_level.php",
                  Upload(user, 0, {{"solution_zip", noHint}, {"state", 0}}))
      .at("level_id");
}

int StudioTest::SubmittedLevel(int user, int hint) {
  // The draft is made first, then uploaded again under its id with a real hint and a screenshot,
  // which puts it into review.
  return Unsigned("wizards/upload_level.php",
                  Upload(user, NewLevel(user), {{"solution_zip", Hint(hint)}}), kJpeg)
      .at("level_id");
}

std::string StudioTest::Latest() {
  std::string time;
  studio.store.Transact([&] { time = studio.store.LatestChange(); });
  return time;
}

StudioTest::Json StudioTest::Everything() {
  Json tables;
  studio.store.Transact([&] {
    for (const Json& row : studio.store.Rows("SELECT name FROM sqlite_schema WHERE type='table'")) {
      const std::string name = row["name"];
      // The bytes of a picture are not valid UTF-8, which a JSON string needs in order to be
      // printed.
      const std::string columns = name == "Screenshot" ? "level_id, hex(jpeg)" : "*";
      tables[name] = studio.store.Rows(("SELECT " + columns + " FROM " + name).c_str());
    }
  });
  return tables;
}
