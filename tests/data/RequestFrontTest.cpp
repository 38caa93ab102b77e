/*
 * Tests how a form becomes a request and how its outcome gets back to the caller. Post signs the
 * fields and sends them escaped, PostNoChksum leaves the signature out, and the reply ends in one
 * of three handlers: success, fail or dropped. No handler runs inside the call itself, so tests
 * settle the platform before reading what was heard. Handlers stay silent once their owner or the
 * data layer is gone.
 */
#include "data/DataFixture.h"

namespace {

struct RequestFront : DataFixture {
  // Each handler appends its word, so a second or wrong call would show up in the text.
  ReplyHandlers Noting() {
    return {
        .success = [this](const JsonNode& reply) { heard += "success" + reply["error"].AsText(); },
        .fail = [this] { heard += "fail"; },
        .dropped = [this] { heard += "dropped"; }};
  }

  std::string heard;
};

TEST_F(RequestFront, SignsTheUnescapedFieldsInOrderAndSendsThemEscaped) {
  WWWFormWithChecksum form = db->UserForm();
  // The second user_id does not replace the first in the body. Reading the form back gives the
  // later value, 13, and the JSON text holds the key only once.
  form.AddField("msg", "a&b=c é").AddField("user_id", 13);
  db->Post("any.php", form);
  platform.Settle();

  const LoopbackServer::Request request = server.requests("any.php").at(0);
  EXPECT_EQ(request.body, "user_id=12&msg=a%26b%3Dc%20%C3%A9&user_id=13");
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  EXPECT_EQ(request.Header("TQchksum"), "506b360169ef674b34a8009a3a7e4d82");
  EXPECT_EQ(form.GetFieldIntValue("user_id"), 13);
  EXPECT_EQ(form.GetFieldsAsParamString(), R"({"msg":"a&b=c é","user_id":13})");
}

TEST_F(RequestFront, TellsExactlyOneHandlerHowItEnded) {
  const struct {
    const char* text;
    int status;
    const char* whenSigned;
    const char* whenUnsigned;
  } cases[] = {
      {" {\"error\": 5}\n", 200, "success5", "success5"},
      {"{\"error\": -1000}", 200, "dropped", "success-1000"},
      {"", 200, "dropped", "dropped"},
      {"<html>", 200, "dropped", "dropped"},
      {"[1]", 200, "dropped", "dropped"},
      {"{}", 500, "fail", "fail"},
  };
  for (const auto& answer : cases) {
    server.Answer("any.php", answer.text, answer.status);
    db->Post("any.php", {}, Noting());
    platform.Settle();
    EXPECT_EQ(std::exchange(heard, ""), answer.whenSigned) << answer.text;
    db->PostNoChksum("any.php", {}, Noting());
    platform.Settle();
    EXPECT_EQ(std::exchange(heard, ""), answer.whenUnsigned) << answer.text;
  }
  // Three of the texts cannot be read, and each is posted twice. The reply with status 500 is not
  // counted, as it goes straight to fail.
  EXPECT_EQ(log.Count("Could not parse json:"), 6);
  EXPECT_FALSE(server.requests().back().Header("TQchksum"));
}

TEST_F(RequestFront, AStudioThatMovedGetsTheSignedFormAtItsNewAddressAndIsHeard) {
  server.Handle("any.php", [moved = server.url("moved/any.php")](const auto&) {
    return LoopbackServer::Reply{.status = 301, .location = moved};
  });
  server.Answer("moved/any.php", R"({"error": 0})");
  // After the redirect the form must arrive whole at the new address, and the caller hears only
  // the final reply.
  db->Post("any.php", WWWFormWithChecksum().AddField("level_id", 7), Noting());
  EXPECT_THAT(Posts("moved/any.php"), ElementsAre("level_id=7"));
  EXPECT_EQ(heard, "success0");
}

TEST_F(RequestFront, LogsNeitherPasswordNorSecret) {
  GameGlobals::developmentBuild = true;
  for (const int status : {200, 503}) {
    server.Answer("login_with_email.php", "{}", status);
    // The ampersand would split the password if it were masked after being joined into a query.
    // The check for the second half catches that.
    db->Post("login_with_email.php",
             WWWFormWithChecksum().AddField("email", "ada").AddField("password", "open&sesame"));
    platform.Settle();
  }
  EXPECT_EQ(log.Count("?email=ada&password=***"), 2);
  EXPECT_FALSE(log.Contains("sesame"));
  EXPECT_FALSE(log.Contains(kSecret));
}

TEST_F(RequestFront, WithoutAServerSendsNothingAndFailsQuietlyLater) {
  GameGlobals::UseServer("", "");
  db->Post("any.php", {}, Noting());
  db->SignIn();
  db->UnlockLevel(1);
  // Even a request that cannot be sent fails later and not during Post, so callers can rely on the
  // same order of events in both cases.
  EXPECT_EQ(heard, "");
  platform.Settle();
  EXPECT_EQ(heard, "fail");
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_THAT(log.problems(), IsEmpty());
}

TEST_F(RequestFront, NoHandlerOutlivesItsOwnerOrTheDataLayer) {
  ReplyHandlers handlers = Noting();
  // The shared_ptr is a temporary that dies at the end of this statement, so the owner has expired
  // before the post is made.
  handlers.owner = std::weak_ptr<const void>(std::make_shared<int>());
  db->Post("any.php", {}, handlers);
  platform.Settle();
  db->Post("any.php", {}, Noting());
  Quit();
  platform.Settle();
  // Both requests do reach the server; only the handlers are held back, dropped and fail included.
  EXPECT_EQ(server.requests().size(), 2);
  EXPECT_EQ(heard, "");
}

}  // namespace
