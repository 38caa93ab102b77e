#include "platform/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <list>
#include <new>

namespace {

constexpr std::size_t kMaxReplyBytes = 64 << 20;
constexpr long kConnectTimeoutSeconds = 20;
constexpr long kStallTimeoutSeconds = 60;  // ends a silent request that set no timeout of its own
constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 5;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

template <class T>
T* Allocated(T* pointer) {
  if (!pointer) throw std::bad_alloc();
  return pointer;
}

// One request on its way. Curl holds its address, so it never moves.
class Transfer {
 public:
  Transfer(const HttpRequest& request, HttpClient::Callback done) : done_(std::move(done)) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    FollowRedirects(request.url.starts_with("https:"));
    VerifyCertificates();
    Set(CURLOPT_USERAGENT, "Pobrix/" POBRIX_VERSION);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // else dropping a request waits for its name lookup
    Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    if (!request.proxy.empty()) Set(CURLOPT_PROXY, request.proxy.c_str());
    if (request.timeout) {
      Set(CURLOPT_TIMEOUT, static_cast<long>(request.timeout->count()));
    } else {
      Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
      Set(CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
    }
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_ERRORBUFFER, errorText_);

    std::visit([this](const auto& body) { SetBody(body); }, request.body);
    AddHeader("Expect:");  // else a large body waits a second for the server's go-ahead
    for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* handle() const { return handle_.get(); }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    reply_.status = static_cast<int>(status);
    if (result != CURLE_OK) {
      reply_.text.clear();
      if (reply_.ok()) reply_.error = errorText_[0] ? errorText_ : curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      reply_.error = fmt::format("HTTP status {}", status);
    }
    if (done_) done_(reply_);
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle(), option, value);
  }

  // A server that moved, say to https, answers with the address to post to instead. A form sent
  // over https, which may hold a password, is not sent again in the clear.
  void FollowRedirects(bool secure) {
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    // A moved address wants the same post, though 301 and 302 once meant a bare GET. A 303 does
    // mean one: the reply is to be fetched from the other address.
    Set(CURLOPT_POSTREDIR, CURL_REDIR_POST_301 | CURL_REDIR_POST_302);
  }

  void VerifyCertificates() {
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Reading the system's bundle takes over a frame. Curl keeps it for later connections only if
    // it is not also given the folder of the same certificates.
    char* bundle = nullptr;
    curl_easy_getinfo(handle(), CURLINFO_CAINFO, &bundle);
    if (bundle) Set(CURLOPT_CAPATH, nullptr);
  }

  void SetBody(const std::string& bytes) {
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    Set(CURLOPT_COPYPOSTFIELDS, bytes.data());
  }

  void SetBody(const WebForm& form) {
    if (form.files.empty()) return SetBody(form.UrlEncoded());
    parts_.reset(Allocated(curl_mime_init(handle())));
    for (const WebForm::Field& field : form.fields) AddPart(field.name, field.value);
    for (const WebForm::File& file : form.files) {
      curl_mimepart* part = AddPart(file.name, file.bytes);
      curl_mime_filename(part, file.fileName.c_str());
      if (!file.mimeType.empty()) curl_mime_type(part, file.mimeType.c_str());
    }
    Set(CURLOPT_MIMEPOST, parts_.get());
  }

  curl_mimepart* AddPart(const std::string& name, const std::string& bytes) {
    curl_mimepart* part = Allocated(curl_mime_addpart(parts_.get()));
    curl_mime_name(part, name.c_str());
    curl_mime_data(part, bytes.data(), bytes.size());
    return part;
  }

  void AddHeader(std::string line) {
    // A line break would start a header of the value's own choosing.
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    headers_.reset(Allocated(curl_slist_append(headers_.release(), line.c_str())));
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    HttpReply& reply = static_cast<Transfer*>(transfer)->reply_;
    if (reply.text.size() + count > kMaxReplyBytes) {
      reply.error = "The reply is too large";
      return CURL_WRITEFUNC_ERROR;
    }
    reply.text.append(bytes, count);
    return count;
  }

  HttpClient::Callback done_;
  HttpReply reply_;
  char errorText_[CURL_ERROR_SIZE] = {};
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<curl_mime, curl_mime_free> parts_;
  Owned<CURL, curl_easy_cleanup> handle_{Allocated(curl_easy_init())};
};

CURLM* MakeMulti() {
  // Never undone: an abandoned name lookup may outlive every client.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  return Allocated(curl_multi_init());
}

}  // namespace

struct HttpClient::Transfers {
  ~Transfers() {
    for (const Transfer& transfer : running) curl_multi_remove_handle(multi, transfer.handle());
    running.clear();
    curl_multi_cleanup(multi);
  }

  // True if any had finished.
  bool DeliverFinished() {
    int count = 0;
    curl_multi_perform(multi, &count);
    bool any = false;
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      CURL* const handle = message->easy_handle;
      const CURLcode result = message->data.result;
      curl_multi_remove_handle(multi, handle);
      std::list<Transfer> finished;  // out of `running` first, as the callback may post again
      finished.splice(finished.end(), running,
                      std::ranges::find(running, handle, &Transfer::handle));
      finished.front().Finish(result);
      any = true;
    }
    return any;
  }

  CURLM* const multi = MakeMulti();
  std::list<Transfer> running;
};

HttpClient::HttpClient() : transfers_(std::make_unique<Transfers>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::Post(HttpRequest request, Callback done) {
  const Transfer& transfer = transfers_->running.emplace_back(request, std::move(done));
  curl_multi_add_handle(transfers_->multi, transfer.handle());
}

void HttpClient::Poll(std::chrono::milliseconds patience) {
  if (transfers_->running.empty() || transfers_->DeliverFinished() || patience.count() <= 0) return;
  curl_multi_poll(transfers_->multi, nullptr, 0, static_cast<int>(patience.count()), nullptr);
  transfers_->DeliverFinished();
}

int HttpClient::inFlight() const { return static_cast<int>(transfers_->running.size()); }

void WebForm::AddField(std::string name, std::string value) {
  fields.push_back({std::move(name), std::move(value)});
}

void WebForm::AddField(std::string name, int value) {
  AddField(std::move(name), std::to_string(value));
}

void WebForm::AddFile(File file) { files.push_back(std::move(file)); }

std::string WebForm::UrlEncoded() const {
  std::string text;
  for (const auto& [name, value] : fields) {
    if (!text.empty()) text += '&';
    text += UrlEscape(name) + '=' + UrlEscape(value);
  }
  return text;
}

std::string UrlEscape(std::string_view text) {
  if (text.empty()) return {};  // curl takes a length of 0 to mean "measure it"
  const Owned<char, curl_free> escaped(
      Allocated(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))));
  return escaped.get();
}

namespace {

// Nothing for a broken escape unless it is to stay as it stands.
std::optional<std::string> Unescape(std::string_view text, bool keepBroken) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      plain += text[i] == '+' ? ' ' : text[i];
      continue;
    }
    const std::string_view digits = text.substr(i + 1, 2);
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    if (end - digits.data() == 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else if (keepBroken) {
      plain += '%';
    } else {
      return std::nullopt;
    }
  }
  return plain;
}

}  // namespace

// Curl's own lets a broken escape through.
std::optional<std::string> UrlUnescape(std::string_view text) { return Unescape(text, false); }

std::string UrlUnescapeLeniently(std::string_view text) { return *Unescape(text, true); }
