#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A form as a browser posts it: URL-encoded, or multipart once it holds a file.
struct WebForm {
  struct Field {
    std::string name;
    std::string value;
  };
  struct File {
    std::string name;
    std::string bytes;
    std::string fileName;
    std::string mimeType;
  };

  void AddField(std::string name, std::string value);
  void AddField(std::string name, int value);
  void AddFile(File file);

  // The text fields as name=value pairs joined by "&", in order.
  std::string UrlEncoded() const;

  std::vector<Field> fields;
  std::vector<File> files;
};

struct HttpRequest {
  struct Header {
    std::string name;
    std::string value;
  };

  std::string url;
  std::variant<WebForm, std::string> body;
  std::vector<Header> headers;  // a "Content-Type" here replaces the form's own
  std::optional<std::chrono::seconds> timeout;
  std::string proxy;  // empty: whichever the environment names
};

struct HttpReply {
  bool ok() const { return error.empty(); }

  int status = 0;  // 0 when no answer came
  std::string text;
  std::string error;  // set for a network failure and for a status of 400 or above
};

// Posts without ever blocking. A client belongs to one thread; destroying it drops what is in
// flight, unanswered.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpReply&)>;

  HttpClient();
  ~HttpClient();

  // `done` runs inside a later Poll, never inside this call.
  void Post(HttpRequest request, Callback done);

  // Moves the transfers on and delivers the finished ones, waiting at most `patience` for news.
  void Poll(std::chrono::milliseconds patience = {});

  int inFlight() const;

 private:
  struct Transfers;
  std::unique_ptr<Transfers> transfers_;
};

std::string UrlEscape(std::string_view text);

// Reads "+" as a space; nothing for a broken escape.
std::optional<std::string> UrlUnescape(std::string_view text);

// The same, but a broken escape stays as it stands, as in a link that a person may have typed.
std::string UrlUnescapeLeniently(std::string_view text);
