/*
 * Posts requests to a real server on the loopback interface and checks both ends: the reply that
 * the callback gets, and the request as the server recorded it. Most tests go through Send, which
 * posts one request, lets the platform settle and returns the reply. Two tests call Post
 * themselves, because they need a request made inside a callback or one that is abandoned. URL
 * unescaping is checked at the end, without a server.
 */
#include <gmock/gmock.h>

#include "platform/Http.h"
#include "support/LoopbackServer.h"
#include "support/TestPlatform.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;

class HttpTest : public testing::Test {
 protected:
  // The callback writes into a local, so the answer has to come during Settle and not from inside
  // Post, which the check in between enforces. If none has come by then, value() throws and the
  // test fails.
  HttpReply Send(HttpRequest request) {
    std::optional<HttpReply> reply;
    platform->http.Post(std::move(request), [&](const HttpReply& answer) { reply = answer; });
    EXPECT_FALSE(reply) << "answered inside Post";
    platform.Settle();
    return reply.value();
  }

  // Declared before the platform and so destroyed after it, which leaves a server in place for
  // requests still open when a test ends.
  LoopbackServer server;
  TestPlatform platform;
};

TEST_F(HttpTest, PostsAFormUrlEncodedInOrder) {
  server.Answer("form", "thanks");
  WebForm form;
  // The space must become %20 and not a plus, the real plus becomes %2B, and é is escaped as its
  // two UTF-8 bytes. Fields keep the order in which they were added.
  form.AddField("z", "a&b=c +é");
  form.AddField("empty", "");
  form.AddField("a", -7);

  const HttpReply reply = Send({.url = server.url("form"), .body = form});

  EXPECT_TRUE(reply.ok()) << reply.error;
  EXPECT_EQ(reply.text, "thanks");
  const auto request = server.requests().at(0);
  EXPECT_EQ(request.body, "z=a%26b%3Dc%20%2B%C3%A9&empty=&a=-7");
  EXPECT_EQ(request.Header("content-type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpTest, SendsRawBodiesAndHeadersButNoSmuggledOnes) {
  // The s suffix keeps what follows the null byte; a plain literal would end at "a". The line
  // break inside Token would begin a header of its own if it were sent as it stands.
  Send({.url = server.url("raw"),
        .body = "a\0b"s,
        .headers = {{"Content-Type", "application/json"}, {"Token", "1\r\nSmuggled: yes"}}});

  const auto request = server.requests("raw").at(0);
  EXPECT_EQ(request.body, "a\0b"s);
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  EXPECT_TRUE(request.Header("Token"));
  EXPECT_FALSE(request.Header("Smuggled"));
}

TEST_F(HttpTest, PostsAFileAsMultipartWithoutAskingFirst) {
  // The null byte, line break and dashes resemble the text between multipart parts, and 2 MiB is a
  // size at which HTTP clients such as libcurl may send "Expect: 100-continue" and wait for leave.
  const std::string picture = "\xff\xd8\0\r\n--"s + std::string(2 << 20, 'x');
  WebForm form;
  form.AddField("title", "a&b");
  form.AddFile({"shot", picture, "level.jpg", "image/jpeg"});

  Send({.url = server.url("upload"), .body = form});

  const auto request = server.requests().at(0);
  EXPECT_FALSE(request.Header("Expect"));
  EXPECT_EQ(request.Field("title"), "a&b");
  const WebForm::File& file = request.form.files.at(0);
  EXPECT_EQ(file.name, "shot");
  EXPECT_EQ(file.fileName, "level.jpg");
  EXPECT_EQ(file.mimeType, "image/jpeg");
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing two strings of 2 MiB.
  EXPECT_TRUE(file.bytes == picture);
}

TEST_F(HttpTest, EveryFailureIsAnswered) {
  server.Answer("broken", "why", 500);
  server.Answer("huge", std::string(65 << 20, 'x'));
  server.Hang("slow");
  // Status 0 stands for a failure before any status arrived. A row without a text expects an empty
  // one, so the oversized reply keeps its status 200 but hands over none of its body.
  const struct {
    HttpRequest request;
    int status;
    std::string error;
    std::string text;
  } cases[] = {
      {{.url = server.url("broken")}, 500, "500", "why"},
      {{.url = server.url("huge")}, 200, "too large"},
      {{.url = server.url("slow"), .timeout = 1s}, 0, "timed out"},
      {{.url = "http://127.0.0.1:1/"}, 0, "connect"},
      {{.url = "file:///etc/passwd"}, 0, "not supported"},
      {{.url = ""}, 0, "URL"},
  };
  for (const auto& [request, status, error, text] : cases) {
    SCOPED_TRACE(request.url);
    const HttpReply reply = Send(request);
    EXPECT_EQ(reply.status, status);
    EXPECT_THAT(reply.error, HasSubstr(error));
    EXPECT_EQ(reply.text, text);
  }
}

TEST_F(HttpTest, FollowsAFewRedirectsToWebAddressesWithTheSamePostWhereTheAddressMoved) {
  server.Answer("new", "thanks");
  // The handler outlives this call, so it copies the status and the location. Handling a path
  // again has to replace its former handler, as the loop below redefines "old" in each round.
  const auto redirect = [&](std::string path, int status, std::string location) {
    server.Handle(path, [=](const auto&) {
      return LoopbackServer::Reply{.status = status, .text = "moved", .location = location};
    });
  };
  // 303 alone turns the post into a GET without a body; the other four repeat it as it was. The
  // relative and the rooted location both have to reach "new".
  const struct {
    int status;
    const char* location;
    const char* method;
  } moves[] = {{301, "new", "POST"},
               {302, "/new", "POST"},
               {307, "new", "POST"},
               {308, "new", "POST"},
               {303, "new", "GET"}};
  for (const auto& [status, location, method] : moves) {
    SCOPED_TRACE(status);
    server.ClearRequests();
    redirect("old", status, location);
    WebForm form;
    form.AddField("a", "b&c");
    const HttpReply reply =
        Send({.url = server.url("old"), .body = form, .headers = {{"Token", "t"}}});
    EXPECT_TRUE(reply.ok()) << reply.error;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.text, "thanks");
    const auto request = server.requests("new").at(0);
    EXPECT_EQ(request.method, method);
    EXPECT_EQ(request.Header("Token"), "t");
    EXPECT_EQ(request.body, request.method == "POST" ? "a=b%26c" : "");
  }

  // The first redirects to itself, the second to a scheme that is not the web's. Both must end in
  // an error without the "moved" text, after at most six requests: the first and five redirects.
  redirect("loop", 301, "loop");
  redirect("away", 302, "file:///etc/passwd");
  for (const auto& [path, error] : {std::pair{"loop", "redirects"}, {"away", "file"}}) {
    server.ClearRequests();
    const HttpReply reply = Send({.url = server.url(path)});
    EXPECT_THAT(reply.error, HasSubstr(error)) << path;
    EXPECT_EQ(reply.text, "") << path;
    EXPECT_LE(server.requests().size(), 6) << path;
  }
}

TEST_F(HttpTest, AnAnswerMaySetOffTheNextRequest) {
  // Echoes the body, so "ping" comes back, is posted again as "ping-pong" and comes back once
  // more. Settle has to wait for the requests that callbacks add as well.
  server.HandleOthers([](const auto& request) { return LoopbackServer::Reply{200, request.body}; });
  std::vector<std::string> answers;
  for (int i = 0; i < 20; ++i) {
    platform->http.Post({.url = server.url(), .body = "ping"s}, [&](const HttpReply& first) {
      platform->http.Post({.url = server.url(), .body = first.text + "-pong"},
                          [&](const HttpReply& second) { answers.push_back(second.text); });
    });
  }
  platform.Settle();
  EXPECT_EQ(answers, std::vector(20, "ping-pong"s));
}

TEST_F(HttpTest, QuittingDropsAHungRequestUnanswered) {
  server.Hang("hung");
  // With an hour's timeout, nothing but the restart can end this request during the test. Polling
  // until the server has seen it makes sure that it is really under way.
  platform->http.Post({.url = server.url("hung"), .timeout = 1h},
                      [](const HttpReply&) { ADD_FAILURE() << "answered"; });
  while (server.requests().empty()) platform->http.Poll(10ms);
  ASSERT_EQ(platform->http.inFlight(), 1);

  platform.Restart();

  EXPECT_EQ(platform->http.inFlight(), 0);
}

TEST(UrlTest, UnescapesWhatIsWellFormedAndLenientlyKeepsTheRest) {
  EXPECT_EQ(UrlUnescape("a+b%2b%C3%A9%00"), "a b+é\0"s);
  EXPECT_EQ(UrlUnescapeLeniently("a+b%2b%C3%A9%00"), "a b+é\0"s);
  // Signs and spaces are no hex digits, though number parsers such as strtol accept them. In
  // "%+1%2B" the first percent sign is kept, its plus still becomes a space, and %2B is decoded,
  // which gives "% 1+".
  const std::pair<const char*, const char*> broken[] = {
      {"%", "%"},         {"a%4", "a%4"}, {"%4g%41", "%4gA"}, {"%-1", "%-1"},
      {"%+1%2B", "% 1+"}, {"% 1", "% 1"}, {"%%41", "%A"},     {"100%%", "100%%"},
  };
  for (const auto& [text, lenient] : broken) {
    EXPECT_EQ(UrlUnescape(text), std::nullopt) << text;
    EXPECT_EQ(UrlUnescapeLeniently(text), lenient) << text;
  }
}

}  // namespace
