/*
 * Collects the facts about the machine and the app in one pass, from environment variables, system
 * files and uname. DeviceInfo::Detect drives it: small helpers take the first source in a list
 * that yields something, and their results are then parsed, hashed or formatted. A source that is
 * absent or empty gives way to the next, so a missing file is not an error.
 */
#include "platform/Device.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <sys/utsname.h>

#include <array>
#include <cstdlib>
#include <initializer_list>

#include "platform/Files.h"

namespace {

// Part of what UniqueIdFrom hashes, so a change here gives every machine a new id.
constexpr std::string_view kPackageId = "org.pobrix.Pobrix";
constexpr int kUniqueIdBytes = 16;

std::string FirstLineOfAny(std::initializer_list<const char*> files, std::string_view fallback) {
  for (const char* file : files) {
    std::string line = Files::Read(file).value_or("");
    // Device tree strings end in a NUL, and the explicit length of 2 keeps that NUL in the set of
    // characters searched for.
    line = line.substr(0, line.find_first_of(std::string_view("\n\0", 2)));
    if (!line.empty()) return line;
  }
  return std::string(fallback);
}

std::string_view FirstVariableOf(std::initializer_list<const char*> variables) {
  for (const char* variable : variables) {
    // A variable that is set but empty counts as unset, so an empty LC_ALL still lets LANG decide.
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

// The machine's own id is confidential; a keyed hash of it is the id for this game alone.
std::string UniqueIdFrom(const std::string& machineId) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
  // The machine id is the key and the package id the message. The hash is 32 bytes, of which the
  // first 16 become 32 hex digits.
  HMAC(EVP_sha256(), machineId.data(), static_cast<int>(machineId.size()),
       reinterpret_cast<const unsigned char*>(kPackageId.data()), kPackageId.size(), hash.data(),
       nullptr);
  return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + kUniqueIdBytes, ""));
}

struct Locale {
  std::string language;  // empty for "C", which names none
  std::string country;
};

// Reads "pt_BR.UTF-8@modifier", or the first of a list such as "sv:en".
Locale ParseLocale(std::string_view name) {
  // "pt_BR.UTF-8" is cut to "pt_BR", which gives "pt" and "BR"; "sv:en" is cut to "sv" and leaves
  // the country empty.
  name = name.substr(0, name.find_first_of(".@:"));
  if (name == "C" || name == "POSIX") return {};
  const std::size_t split = name.find('_');
  Locale locale{.language = std::string(name.substr(0, split))};
  if (split != std::string_view::npos) locale.country = name.substr(split + 1);
  // Chinese is told apart by script, which the country implies: "zh_HK" gives "zh-Hant", while a
  // bare "zh" gives "zh-Hans".
  if (locale.language == "zh") {
    const bool traditional =
        locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
    locale.language = traditional ? "zh-Hant" : "zh-Hans";
  }
  return locale;
}

}  // namespace

DeviceInfo DeviceInfo::Detect() {
  utsname system{};
  uname(&system);

  // As in gettext, LANGUAGE outranks the locale unless that is "C".
  Locale locale = ParseLocale(FirstVariableOf({"LC_ALL", "LC_MESSAGES", "LANG"}));
  const Locale preferred = ParseLocale(FirstVariableOf({"LANGUAGE"}));
  // With no locale, or "C", the language is English whatever LANGUAGE says. Otherwise LANGUAGE
  // changes only the language: LANG=sv_SE with LANGUAGE=en:sv gives "en" and still "SE".
  if (locale.language.empty()) {
    locale.language = "en";
  } else if (!preferred.language.empty()) {
    locale.language = preferred.language;
  }

  return {
      .appVersion = POBRIX_VERSION,
      .packageId = std::string(kPackageId),
      .model = FirstLineOfAny({"/sys/class/dmi/id/product_name", "/proc/device-tree/model"},
                              system.machine),
      .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
      .uniqueId = UniqueIdFrom(
          FirstLineOfAny({"/etc/machine-id", "/var/lib/dbus/machine-id"}, system.nodename)),
      .language = locale.language,
      .country = locale.country,
  };
}
