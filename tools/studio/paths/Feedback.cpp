// Ratings and comments, and the page that shows them.

#include <fmt/core.h>

#include "records/Parsing.h"
#include "studio/paths/Paths.h"

namespace Studio {
namespace {

constexpr int kMostStars = 5;
constexpr std::size_t kLongestComment = 2000;  // characters
// UTF-8 takes up to four bytes for a character. The form counts characters but AddComment counts
// bytes, so it allows 2000 * 4 = 8000 and never refuses what the form let through.
constexpr std::size_t kMostBytesPerCharacter = 4;

// A fmt pattern, so the braces of the CSS are doubled. The arguments go in as they are: whatever
// comes from a player must be escaped before it gets here.
constexpr const char* kPage = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>Pobrix: level {id}</title>
<style>
  body {{ font: 16px/1.5 sans-serif; max-width: 36em; margin: 2em auto; padding: 0 1em;
          background: #fbf3e4; color: #3b2f24 }}
  img {{ width: 186px; border-radius: 12px }}
  article, textarea {{ background: #fff; border-radius: 12px; padding: .6em 1em; margin: .8em 0 }}
  article p {{ margin: 0; white-space: pre-wrap; overflow-wrap: anywhere }}
  time {{ color: #85735f; font-size: 85% }}
  textarea {{ box-sizing: border-box; width: 100%; font: inherit }}
  button {{ font: inherit; padding: .4em 1.4em }}
</style>
<h1>Level {id}</h1>
{screenshot}
<p>Average rating: {average:.2f} ({ratings} ratings)</p>
<h2>Comments</h2>
{comments}
{form}
</html>
)";

// The hidden fields send the user and the level along with the comment, since the form's address
// does not name them.
constexpr const char* kCommentForm = R"(<form method="post" action="{}">
  <input type="hidden" name="user_id" value="{}">
  <input type="hidden" name="level_id" value="{}">
  <textarea name="comment" rows="4" maxlength="{}" aria-label="Your comment" required></textarea>
  <button>Comment</button>
</form>)";

// Turns markup into numeric references: "<" has the code 60 and becomes "&#60;". Quotes are
// included, so the result also fits inside an attribute. Bytes of longer UTF-8 characters pass
// unchanged.
std::string Escaped(const std::string& text) {
  std::string html;
  for (const char c : text) {
    const bool isMarkup = std::string_view("&<>\"'").find(c) != std::string_view::npos;
    html += isMarkup ? fmt::format("&#{};", int{c}) : std::string(1, c);
  }
  return html;
}

// A plain address with a bare "&", right for a JSON reply. Inside HTML it has to go through
// Escaped, as FeedbackPage does.
std::string Address(const Call& call, std::string_view path) {
  return fmt::format("{}{}?user_id={}&level_id={}", call.baseUrl, path, call.user.id,
                     call.level.id);
}

// Ids grow with each insert, so the oldest comment comes first. The name is the one stored with
// the comment, not the account's present one.
std::string CommentList(const Call& call) {
  std::string html;
  for (const Json& row :
       call.store.Rows("SELECT * FROM Comment WHERE level_id = ? ORDER BY id", {call.level.id})) {
    html += fmt::format("<article><b>{}</b> <time>{} UTC</time><p>{}</p></article>\n",
                        Escaped(row["username"]), Escaped(row["date"]), Escaped(row["comment"]));
  }
  return html.empty() ? "<p>No comments yet.</p>" : html;
}

}  // namespace

Json SetRating(const Call& call) {
  // The table's key is the level and the user, so rating again replaces the old stars and does not
  // count twice in the average.
  call.store.Run("REPLACE INTO Rating VALUES (?, ?, ?)",
                 {call.level.id, call.user.id, call.form.Int("rating", 1, kMostStars)});
  return Json::object();
}

Json GetRating(const Call& call) {
  // max() yields a row even when nothing matches, and ifnull turns its NULL into 0. So an unrated
  // level gives 0, not null.
  return {{"rating", call.store.Value("SELECT ifnull(max(rating), 0) FROM Rating"
                                      " WHERE level_id = ? AND user_id = ?",
                                      {call.level.id, call.user.id})}};
}

// Despite its name, "sum_rating" is how many there are.
Json GetFeedbackStats(const Call& call) {
  // An aggregate without GROUP BY gives exactly one row, so value() holds even without ratings:
  // the average is then 0.0 and the count 0. Ratings of 4 and 5 give 4.5 and 2.
  return call.store
      .Row(
          "SELECT ifnull(avg(rating), 0.0) AS avg_rating, count(*) AS sum_rating FROM Rating"
          " WHERE level_id = ?",
          {call.level.id})
      .value();
}

Json GetChatLink(const Call& call) { return {{"permalink", FeedbackUrl(call)}}; }

std::string FeedbackUrl(const Call& call) { return Address(call, kFeedbackPath); }

std::string FeedbackPage(const Call& call) {
  const Json stats = GetFeedbackStats(call);
  std::string screenshot;
  // Asks only whether there is a picture, without loading it. The browser fetches it from its own
  // address, which Screenshot answers.
  if (call.store.Row("SELECT level_id FROM Screenshot WHERE level_id = ?", {call.level.id})) {
    screenshot =
        fmt::format(R"(<img src="{}" alt="The level">)", Escaped(Address(call, kScreenshotPath)));
  }
  // User 0 has no account to comment under, so the page stays readable but has no form.
  const std::string form =
      call.user.id == 0
          ? "<p>Open this page from the game to comment.</p>"
          : fmt::format(kCommentForm, kFeedbackPath, call.user.id, call.level.id, kLongestComment);
  return fmt::format(kPage, fmt::arg("id", call.level.id), fmt::arg("screenshot", screenshot),
                     fmt::arg("average", stats["avg_rating"].get<double>()),
                     fmt::arg("ratings", stats["sum_rating"].get<int>()),
                     fmt::arg("comments", CommentList(call)), fmt::arg("form", form));
}

// The bytes are returned as a string and must not go into a JSON reply: they are not UTF-8, and
// dump() throws on that.
std::string Screenshot(const Call& call) {
  const Json jpeg =
      call.store.Value("SELECT jpeg FROM Screenshot WHERE level_id = ?", {call.level.id});
  if (jpeg.is_null()) throw Refusal(Error::NotFound, "The level has no screenshot.");
  return jpeg;
}

void AddComment(const Call& call) {
  // Trimmed first, so a comment of nothing but spaces counts as empty.
  const std::string_view comment = Parsing::Trimmed(call.form.Text("comment"));
  if (comment.empty() || comment.size() > kLongestComment * kMostBytesPerCharacter) {
    throw Refusal(Error::BadRequest, "The comment is empty or too long.");
  }
  // The name is settled now and stored: user 42 without a name stays "Player 42" on this comment,
  // even after choosing one.
  const std::string username =
      call.user.username.empty() ? fmt::format("Player {}", call.user.id) : call.user.username;
  // The date comes from NextChange, so it also moves the store's latest change, and in a burst it
  // may be slightly ahead of the clock.
  call.store.Run(
      "INSERT INTO Comment (level_id, user_id, username, comment, date) VALUES (?, ?, ?, ?, ?)",
      {call.level.id, call.user.id, username, comment, call.store.NextChange()});
}

}  // namespace Studio
