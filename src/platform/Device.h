#pragma once

#include <string>
#include <string_view>

// How the desktop presents the game.
inline constexpr const char* kAppName = "Pobrix";
inline constexpr const char* kAppIcon = "Icon.png";  // a resource

// Facts about the machine and the app that hold for a whole run.
struct DeviceInfo {
  // Reads the locale and the machine's names from the system.
  static DeviceInfo Detect();

  std::string appVersion;
  std::string packageId;
  std::string model;
  std::string operatingSystem;
  std::string uniqueId;  // the same in every run on this machine, and tells nothing about it
  std::string language;  // "en", "pt", "zh-Hans", "zh-Hant", ...
  std::string country;   // "SE"; empty when the locale names none
};

enum class Haptic { Light, Medium };

// What the game asks of the system around it. Whatever the system cannot do is skipped.
class Device {
 public:
  virtual ~Device() = default;

  virtual bool IsNetworkReachable() const = 0;

  // Only http, https and mailto addresses are opened.
  virtual void OpenUrl(std::string_view url) = 0;

  virtual void ShowNotification(std::string_view title, std::string_view text) = 0;
  virtual void Vibrate(Haptic strength) = 0;

  // Ends the app after the current frame.
  void Quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

 private:
  bool quitting_ = false;
};
