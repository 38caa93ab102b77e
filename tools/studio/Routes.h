#pragma once

#include <string>
#include <string_view>

#include "studio/Form.h"
#include "studio/Refusal.h"

namespace Studio {

class Store;

// The two paths that are for a browser.
inline constexpr std::string_view kFeedbackPath = "feedback.php";
inline constexpr std::string_view kScreenshotPath = "screenshot.php";

struct Request {
  bool isPost = true;
  std::string path;  // below the base address
  Form form;         // of a GET, the query
  std::string checksum;
};

struct Response {
  int status = 200;
  std::string contentType;
  std::string body;
  std::string location;  // of a redirect
};

struct Site {
  Store& store;
  std::string secret;
  std::string baseUrl;
};

// Answers in one transaction.
Response Answer(const Site& site, const Request& request);

Response ErrorReply(int status, const Refusal& refusal);

}  // namespace Studio
