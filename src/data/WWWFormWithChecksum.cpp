/*
 * Builds the form of a signed request and the headers that go with it. AddField keeps the form's
 * text fields and a list of number flags in step, and the getters rely on that to turn the fields
 * back into typed JSON. GetHeaders joins the fields in the order they were added, appends the
 * server secret and sends the MD5 of the result as the checksum. A field added after GetHeaders
 * was called is not covered by the headers it returned.
 */
#include "data/WWWFormWithChecksum.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <nlohmann/json.hpp>

#include "records/GameGlobals.h"

namespace {

std::string JoinFields(const WebForm& form, bool maskPassword) {
  std::string text;
  for (const auto& [name, value] : form.fields) {
    if (!text.empty()) text += '&';
    // Only a field named exactly "password" is masked. The checksum needs the real value, so
    // urlParams passes false, while the text meant for logs passes true.
    text += name + '=' + (maskPassword && name == "password" ? "***" : value);
  }
  return text;
}

}  // namespace

std::string MD5Tool::md5(std::string_view strToEncrypt) {
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  // Two digits per byte, with a leading zero where needed: a byte of 10 becomes "0a", so 16 bytes
  // always give 32 digits.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

WWWFormWithChecksum& WWWFormWithChecksum::AddField(std::string fieldName, std::string value) {
  wwwForm_.AddField(std::move(fieldName), std::move(value));
  // Both overloads push exactly one flag per field, so isNumber_[i] describes wwwForm_.fields[i].
  isNumber_.push_back(false);
  return *this;
}

WWWFormWithChecksum& WWWFormWithChecksum::AddField(std::string fieldName, int value) {
  wwwForm_.AddField(std::move(fieldName), value);
  isNumber_.push_back(true);
  return *this;
}

JsonNode WWWFormWithChecksum::GetFieldValue(std::string_view fieldName) const {
  return JsonNode::Parse(GetFieldsAsParamString()).value_or(JsonNode())[fieldName];
}

int WWWFormWithChecksum::GetFieldIntValue(std::string_view fieldName) const {
  return GetFieldValue(fieldName).AsInt();
}

std::string WWWFormWithChecksum::GetFieldStringValue(std::string_view fieldName) const {
  return GetFieldValue(fieldName).AsText();
}

std::string WWWFormWithChecksum::GetFieldsAsParamString() const {
  using Json = nlohmann::json;
  Json fields = Json::object();
  for (std::size_t i = 0; i < isNumber_.size(); ++i) {
    const auto& [name, value] = wwwForm_.fields[i];
    // The form holds numbers as text, so a flagged one is converted back and appears in the JSON
    // without quotes. Assigning by name makes a later duplicate replace the earlier value.
    fields[name] = isNumber_[i] ? Json(std::stoi(value)) : Json(value);
  }
  // Invalid UTF-8 is replaced instead of making dump throw; the -1 keeps the output on one line.
  return fields.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string WWWFormWithChecksum::urlParams() const { return JoinFields(wwwForm_, false); }

std::string WWWFormWithChecksum::GetDebugURL() const { return '?' + JoinFields(wwwForm_, true); }

std::vector<HttpRequest::Header> WWWFormWithChecksum::GetHeaders() const {
  // The body is URL-encoded all the same; the server expects this label on it.
  return {{"Content-Type", "application/json"},
          {"TQchksum", MD5Tool::md5(urlParams() + GameGlobals::server_secret)}};
}
