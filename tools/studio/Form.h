#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Studio {

// The fields of a request, files included, in the order they came. Of a name that repeats, the
// first value counts. Whatever is missing or malformed throws a Refusal.
struct Form {
  struct Field {
    std::string name;
    std::string value;
  };

  static Form FromUrlEncoded(std::string_view text);

  bool Has(std::string_view name) const;
  const std::string& Text(std::string_view name) const;
  int Int(std::string_view name, int lowest = 0,
          int highest = std::numeric_limits<int>::max()) const;
  std::string Time(std::string_view name) const;  // an empty one is the beginning

  bool IsSignedWith(std::string_view secret, std::string_view checksum) const;

  std::vector<Field> fields;
};

}  // namespace Studio
