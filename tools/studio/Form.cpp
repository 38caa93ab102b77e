/*
 * Turns a request's text into named fields, reads them as text, numbers or times, and checks the
 * signature over them. The fields stay in a list and not in a map, because the checksum covers
 * them in the order they came. The typed readers go through Text, so a missing field is refused
 * there.
 */
#include "studio/Form.h"

#include <fmt/core.h>
#include <sodium.h>

#include <algorithm>
#include <ranges>

#include "data/WWWFormWithChecksum.h"
#include "records/Parsing.h"
#include "studio/Refusal.h"
#include "studio/Store.h"
#include "util/Dates.h"

namespace Studio {
namespace {

Refusal BadField(std::string_view name, std::string_view fault) {
  return {Error::BadRequest, fmt::format("The field \"{}\" {}.", name, fault)};
}

}  // namespace

// "a=1&b=" gives "1" and an empty value, and "a=b=c" gives "b=c", as only the first "=" divides. A
// piece without "=" is refused, which includes the empty one after a trailing "&". An empty text
// has no pieces and gives an empty form.
Form Form::FromUrlEncoded(std::string_view text) {
  Form form;
  for (const auto piece : std::views::split(text, '&')) {
    const std::string_view pair(piece.begin(), piece.end());
    const std::size_t equals = pair.find('=');
    auto name = UrlUnescape(pair.substr(0, equals));
    auto value = equals == pair.npos ? std::nullopt : UrlUnescape(pair.substr(equals + 1));
    if (!name || !value) throw Refusal(Error::BadRequest, "The form is not URL-encoded.");
    form.fields.push_back({std::move(*name), std::move(*value)});
  }
  return form;
}

bool Form::Has(std::string_view name) const {
  return std::ranges::find(fields, name, &Field::name) != fields.end();
}

// The reference points into `fields`, so it must not outlive the form or a change to that list.
const std::string& Form::Text(std::string_view name) const {
  const auto field = std::ranges::find(fields, name, &Field::name);
  if (field == fields.end()) throw BadField(name, "is missing");
  return field->value;
}

int Form::Int(std::string_view name, int lowest, int highest) const {
  const std::optional<int> number = Parsing::ToNumber<int>(Text(name));
  if (!number) throw BadField(name, "is not a whole number");
  // Both bounds are allowed values.
  if (*number < lowest || *number > highest) throw BadField(name, "is out of range");
  return *number;
}

std::string Form::Time(std::string_view name) const {
  const std::string& text = Text(name);
  if (text.empty()) return std::string(kBeginning);
  const std::optional<WallTime> time = Dates::Parse(text, Dates::Zone::Utc);
  if (!time) throw BadField(name, "is not a time");
  // Formatting the parsed time anew gives one moment the same text, however it was written in the
  // request.
  return Dates::Format(*time, Dates::Zone::Utc);
}

// Signs the unescaped names and values: for a=1 and b=2 with the secret "s", the hash is taken of
// "a=1&b=2s".
bool Form::IsSignedWith(std::string_view secret, std::string_view checksum) const {
  std::string covered;
  for (const auto& [name, value] : fields) {
    covered += fmt::format("{}{}={}", covered.empty() ? "" : "&", name, value);
  }
  const std::string expected = MD5Tool::md5(covered.append(secret));
  // sodium_memcmp reads the same number of bytes from both sides, so the lengths have to be
  // compared first. Its running time does not depend on where the two differ.
  return checksum.size() == expected.size() &&
         sodium_memcmp(checksum.data(), expected.data(), expected.size()) == 0;
}

}  // namespace Studio
