/*
 * Converts between points in time and text or local clock readings by way of the C library's
 * calendar fields, in whole seconds. Format and ShortDate share Write, while Parse tries Read with
 * one pattern after the other. The stored form uses the classic locale, so it does not vary with
 * the device; ShortDate alone follows the device's locale.
 */
#include "util/Dates.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace Dates {
namespace {

constexpr const char* kDateAndTime = "%Y-%m-%d %H:%M:%S";
constexpr const char* kDateAlone = "%Y-%m-%d";

// WallTime counts nanoseconds in 64 bits, which spans about this much either side of 1970.
constexpr std::time_t kLargestSeconds = 9'000'000'000;

std::string Write(WallTime time, Zone zone, const char* pattern, const std::locale& locale) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm fields{};
  (zone == Zone::Local ? localtime_r : gmtime_r)(&seconds, &fields);
  std::ostringstream text;
  text.imbue(locale);
  text << std::put_time(&fields, pattern);
  return text.str();
}

std::optional<std::tm> Read(const std::string& text, const char* pattern) {
  std::tm fields{};
  const char* end = strptime(text.c_str(), pattern, &fields);
  // Leftover text fails the read, so a date followed by a broken time does not pass as a date
  // alone.
  if (!end || *end != '\0') return std::nullopt;
  using namespace std::chrono;
  // strptime takes day 30 in February, and mktime would quietly turn 2024-02-30 into 1 March.
  if (!(year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday).ok()) {
    return std::nullopt;
  }
  // Lets mktime find out whether daylight saving applies; the 0 from the initialiser would claim
  // that it does not.
  fields.tm_isdst = -1;
  return fields;
}

std::locale DeviceLocale() {
  try {
    return std::locale("");
  } catch (const std::runtime_error&) {  // the environment names a locale that is not installed
    return std::locale::classic();
  }
}

}  // namespace

std::string Format(WallTime time, Zone zone) {
  return Write(time, zone, kDateAndTime, std::locale::classic());
}

std::optional<WallTime> Parse(std::string_view text, Zone zone) {
  std::optional<std::tm> fields = Read(std::string(text), kDateAndTime);
  if (!fields) fields = Read(std::string(text), kDateAlone);
  if (!fields) return std::nullopt;
  const std::time_t seconds = zone == Zone::Local ? std::mktime(&*fields) : timegm(&*fields);
  if (std::abs(seconds) > kLargestSeconds) return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

std::chrono::local_seconds OnLocalClock(WallTime time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  // Adding the offset makes the count read as local time: at UTC+2, noon UTC becomes 14:00.
  return std::chrono::local_seconds(std::chrono::seconds(seconds + fields.tm_gmtoff));
}

std::string ShortDate(WallTime time) {
  static const std::locale locale = DeviceLocale();
  return Write(time, Zone::Local, "%x", locale);
}

}  // namespace Dates
