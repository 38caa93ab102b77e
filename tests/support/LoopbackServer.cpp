/*
 * Runs an HTTP server on a free loopback port in a thread of its own and answers with whatever
 * handlers a test has set. A request is read in full, its form decoded, recorded under the lock
 * and then passed to the handler for its path or to the fallback, which answers 404 unless
 * replaced. The test's thread and the server's threads share the handlers and the record, so both
 * are touched only under the mutex in State.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <strings.h>

#include <future>
#include <map>
#include <mutex>
#include <ranges>
#include <thread>

namespace {

constexpr const char* kHost = "127.0.0.1";

// Gives a path one spelling, so that "a" and "/a" name the same handler.
std::string Rooted(std::string_view path) {
  return (path.starts_with('/') ? "" : "/") + std::string(path);
}

WebForm DecodeFields(std::string_view body) {
  WebForm form;
  for (const auto piece : std::views::split(body, '&')) {
    const std::string_view pair(piece.begin(), piece.end());
    const std::size_t equals = pair.find('=');
    // Pieces without "=" are dropped, as are those with a broken escape. Only the first "="
    // separates, so "a=1=2" gives the field a the value "1=2".
    if (equals == std::string_view::npos) continue;
    const auto name = UrlUnescape(pair.substr(0, equals));
    const auto value = UrlUnescape(pair.substr(equals + 1));
    if (name && value) form.AddField(*name, *value);
  }
  return form;
}

WebForm ReadParts(const httplib::ContentReader& read) {
  std::vector<httplib::MultipartFormData> parts;
  // The first callback opens a part, and the second may run several times for it, each time with
  // the next bytes, so they are appended to the latest part.
  read(
      [&](const httplib::MultipartFormData& part) {
        parts.push_back(part);
        return true;
      },
      [&](const char* bytes, std::size_t count) {
        parts.back().content.append(bytes, count);
        return true;
      });
  WebForm form;
  for (const httplib::MultipartFormData& part : parts) {
    // A part counts as a file if it has a file name, even when its content is empty.
    if (part.filename.empty()) {
      form.AddField(part.name, part.content);
    } else {
      form.AddFile({part.name, part.content, part.filename, part.content_type});
    }
  }
  return form;
}

LoopbackServer::Request ReadHead(const httplib::Request& head) {
  LoopbackServer::Request request{.method = head.method, .path = head.path};
  for (const auto& [name, value] : head.headers) request.headers.push_back({name, value});
  return request;
}

LoopbackServer::Request ReadRequest(const httplib::Request& head,
                                    const httplib::ContentReader& read) {
  LoopbackServer::Request request = ReadHead(head);
  if (head.is_multipart_form_data()) {
    // The content can be read only once, so a multipart request has its form filled in but its
    // body left empty.
    request.form = ReadParts(read);
    return request;
  }
  read([&](const char* bytes, std::size_t count) {
    request.body.append(bytes, count);
    return true;
  });
  request.form = DecodeFields(request.body);
  return request;
}

// The stock server's backlog of 5 makes a burst of requests wait a second to connect.
struct Server : httplib::Server {
  int Bind() {
    const int port = bind_to_any_port(kHost);
    // A second listen() on the same socket only changes its backlog. The socket is a protected
    // member, hence the derived class.
    if (port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0) {
      throw std::runtime_error("Cannot listen on the loopback interface");
    }
    return port;
  }
};

}  // namespace

struct LoopbackServer::State {
  // Returns a copy of the handler, to be called after the lock is released. A handler that hangs
  // would otherwise block all other requests and the test's own calls.
  Handler Record(const Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    const auto handler = handlers.find(request.path);
    return handler == handlers.end() ? otherwise : handler->second;
  }

  std::mutex mutex;
  std::map<std::string, Handler> handlers;
  Handler otherwise = [](const Request&) { return Reply{.status = 404}; };
  std::vector<Request> requests;

  // The initializers below depend on this order: the future comes from the promise, and the port
  // from the server.
  std::promise<void> stopping;
  const std::shared_future<void> stopped = stopping.get_future();
  Server server;
  const int port = server.Bind();
  std::jthread thread;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  Server& server = state_->server;
  server.set_keep_alive_max_count(1);  // an idle connection would hold up the destructor
  const auto answer = [this](const Request& request, httplib::Response& response) {
    const Reply reply = state_->Record(request)(request);
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    // A text type would be compressed, slowly.
    constexpr const char* kType = "application/octet-stream";
    // A cut reply announces the full size but sends only half: of 10 bytes the client gets 5 and
    // then a closed connection.
    if (!reply.cut) return response.set_content(reply.text, kType);
    response.set_content_provider(reply.text.size(), kType,
                                  [text = reply.text](std::size_t, std::size_t, auto& sink) {
                                    sink.write(text.data(), text.size() / 2);
                                    return false;  // which closes the connection
                                  });
  };
  server.Post(".*", [answer](const httplib::Request& head, httplib::Response& response,
                             const httplib::ContentReader& read) {
    answer(ReadRequest(head, read), response);
  });
  server.Get(".*", [answer](const httplib::Request& head, httplib::Response& response) {
    answer(ReadHead(head), response);
  });
  // The port was bound when State was built, so url() is already valid; the thread only starts to
  // accept.
  state_->thread = std::jthread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();  // until then, stop() does nothing
}

LoopbackServer::~LoopbackServer() {
  // The order matters. Handlers that hang must be let go first, because the server's thread ends
  // only when its running requests have, and join() would wait for ever.
  state_->stopping.set_value();
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::url(std::string_view path) const {
  return std::string("http://") + kHost + ':' + std::to_string(state_->port) + Rooted(path);
}

void LoopbackServer::Handle(std::string_view path, Handler handler) {
  const std::scoped_lock lock(state_->mutex);
  state_->handlers[Rooted(path)] = std::move(handler);
}

void LoopbackServer::Answer(std::string_view path, std::string text, int status) {
  // The reply is kept in the handler and copied for each request, so the answer can be given any
  // number of times.
  Handle(path, [reply = Reply{status, std::move(text)}](const Request&) { return reply; });
}

LoopbackServer::Handler LoopbackServer::Hanging() const {
  // Each handler holds its own copy of the shared future, so one signal from the destructor
  // releases all that are waiting, and they answer 503.
  return [stopped = state_->stopped](const Request&) {
    stopped.wait();
    return Reply{.status = 503};
  };
}

void LoopbackServer::Hang(std::string_view path) { Handle(path, Hanging()); }

void LoopbackServer::HandleOthers(Handler handler) {
  const std::scoped_lock lock(state_->mutex);
  state_->otherwise = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
  // The lock covers the copy, which the caller can then read while more requests arrive.
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests(std::string_view path) const {
  std::vector<Request> matching = requests();
  std::erase_if(matching, [&](const Request& request) { return request.path != Rooted(path); });
  return matching;
}

void LoopbackServer::ClearRequests() {
  const std::scoped_lock lock(state_->mutex);
  state_->requests.clear();
}

std::optional<std::string> LoopbackServer::Request::Header(std::string_view name) const {
  for (const HttpRequest::Header& header : headers) {
    // HTTP header names ignore case. With repeated headers the first match counts.
    if (strcasecmp(header.name.c_str(), std::string(name).c_str()) == 0) return header.value;
  }
  return std::nullopt;
}

std::optional<std::string> LoopbackServer::Request::Field(std::string_view name) const {
  for (const WebForm::Field& field : form.fields) {
    // Field names, unlike header names, must match exactly; of repeated fields the first is
    // returned.
    if (field.name == name) return field.value;
  }
  return std::nullopt;
}
