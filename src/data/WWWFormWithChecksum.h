#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Http.h"
#include "records/JsonNode.h"

namespace MD5Tool {
// 32 lowercase hexadecimal digits.
std::string md5(std::string_view strToEncrypt);
}  // namespace MD5Tool

// The form of a signed request. The checksum covers the fields in the order they were added, so
// that order is part of the protocol.
class WWWFormWithChecksum {
 public:
  WWWFormWithChecksum& AddField(std::string fieldName, std::string value);
  WWWFormWithChecksum& AddField(std::string fieldName, int value);

  // A file is not covered by the checksum.
  void AddBindaryData(WebForm::File file) { wwwForm_.AddFile(std::move(file)); }

  // Of a name that was added twice, the last value.
  JsonNode GetFieldValue(std::string_view fieldName) const;
  int GetFieldIntValue(std::string_view fieldName) const;
  std::string GetFieldStringValue(std::string_view fieldName) const;
  std::string GetFieldsAsParamString() const;  // a JSON object

  // What the checksum covers: name=value pairs joined by "&", not escaped.
  std::string urlParams() const;

  // "?" and the parameters, with any password masked.
  std::string GetDebugURL() const;

  std::vector<HttpRequest::Header> GetHeaders() const;
  std::string GetData() const { return wwwForm_.UrlEncoded(); }
  const WebForm& wwwForm() const { return wwwForm_; }

 private:
  WebForm wwwForm_;
  std::vector<bool> isNumber_;  // for each text field
};
