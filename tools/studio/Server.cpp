#include "studio/Server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

#include "studio/Routes.h"

namespace Studio {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::string_view kBasePath = "/scripts007/";
constexpr const char* kChecksumHeader = "TQchksum";
constexpr int kThreads = 8;
constexpr int kTooLargeStatus = 413;

// Empty for a path outside the base. The game asks for a rating with a doubled slash.
std::string BelowBase(std::string path) {
  const auto bothSlashes = [](char a, char b) { return a == '/' && b == '/'; };
  path.erase(std::unique(path.begin(), path.end(), bothSlashes), path.end());
  return path.starts_with(kBasePath) ? path.substr(kBasePath.size()) : "";
}

// Any web page can make a browser post to this machine, and the uploads are not signed. A site can
// also point its own name here, so it is not enough that the page comes from the host it posts to.
void RefuseForeignPages(const httplib::Request& head) {
  if (!head.has_header("Origin")) return;
  const std::string host = head.get_header_value("Host");
  const std::string name = host.substr(0, host.find(':'));
  if (head.get_header_value("Origin") != "http://" + host ||
      (name != kHost && name != "localhost")) {
    throw Refusal(Error::NotAllowed, "Other sites may not post here.");
  }
}

// A signed request claims to be JSON, so whatever is not multipart is taken as URL-encoded.
Form ReadForm(const httplib::Request& head, const httplib::ContentReader& read, std::size_t limit) {
  // An oversized body is still read to its end, or its sender would not get to hear the answer.
  std::size_t size = 0;
  std::string body;
  Form parts;
  const bool multipart = head.is_multipart_form_data();
  const auto startPart = [&](const httplib::MultipartFormData& part) {
    if ((size += part.name.size() + 1) <= limit) parts.fields.push_back({part.name});
    return true;
  };
  const auto append = [&](const char* bytes, std::size_t count) {
    if ((size += count) <= limit)
      (multipart ? parts.fields.back().value : body).append(bytes, count);
    return true;
  };
  const bool complete = multipart ? read(startPart, append) : read(append);
  if (size > limit) throw Refusal(Error::TooLarge, "The request is too large.");
  if (!complete) throw Refusal(Error::BadRequest, "The request is incomplete.");
  return multipart ? parts : Form::FromUrlEncoded(body);
}

void Send(const Response& response, httplib::Response& to) {
  to.status = response.status;
  to.set_content(response.body, response.contentType);
  if (!response.location.empty()) to.set_header("Location", response.location);
}

}  // namespace

class Server::Listener : httplib::Server {
 public:
  Listener(Store& store, const ServerDef& def)
      : site{store, def.secret, fmt::format("http://{}:{}{}", kHost, Bind(def.port), kBasePath)} {
    new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    set_keep_alive_max_count(1);  // an idle connection would hold a thread, and hold up the end
    set_keep_alive_timeout(1);

    Get(".*", [this](const httplib::Request& head, httplib::Response& response) {
      Request request{.isPost = false, .path = BelowBase(head.path)};
      for (const auto& [name, value] : head.params) request.form.fields.push_back({name, value});
      Send(Answer(site, request), response);
    });
    Post(".*",
         [this, limit = def.largestBody](const httplib::Request& head, httplib::Response& response,
                                         const httplib::ContentReader& read) {
           try {
             const Request request{.path = BelowBase(head.path),
                                   .form = ReadForm(head, read, limit),
                                   .checksum = head.get_header_value(kChecksumHeader)};
             RefuseForeignPages(head);
             Send(Answer(site, request), response);
           } catch (const Refusal& refusal) {
             Send(ErrorReply(refusal.error == Error::TooLarge ? kTooLargeStatus : 400, refusal),
                  response);
           }
         });

    thread_ = std::jthread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();  // until then, stop() does nothing
  }

  ~Listener() override { stop(); }

  const Site site;

 private:
  int Bind(int wanted) {
    // The library's own options would let a second server share the port.
    set_socket_options([](socket_t socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int port = wanted == 0 ? bind_to_any_port(kHost) : wanted;
    const bool bound = wanted == 0 ? port > 0 : bind_to_port(kHost, wanted);
    // With the library's backlog of 5, a burst of requests waits a second to connect.
    if (!bound || ::listen(svr_sock_, SOMAXCONN) != 0) {
      throw std::runtime_error(fmt::format("Cannot listen on {}:{}", kHost, wanted));
    }
    return port;
  }

  std::jthread thread_;
};

Server::Server(Store& store, const ServerDef& def)
    : listener_(std::make_unique<Listener>(store, def)) {}

Server::~Server() = default;

const std::string& Server::url() const { return listener_->site.baseUrl; }

std::string Server::feedbackUrl() const { return url() + std::string(kFeedbackPath); }

}  // namespace Studio
