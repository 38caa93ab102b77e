/*
 * Carries out what the program asks of a desktop: checking for a network, opening links, showing
 * notifications and rumbling, by way of the system's interface list, SDL and libnotify. Callers
 * are not told of failures; links that do not open are logged, the rest passes in silence. Only
 * notifications leave the calling thread, each on a detached one that owns copies of its strings.
 */
#include "platform/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <libnotify/notify.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <thread>

#include "platform/Resources.h"
#include "util/Log.h"

namespace {

constexpr std::array<std::string_view, 3> kOpenableSchemes{"http://", "https://", "mailto:"};

struct Pulse {
  float strength;  // 0..1
  Uint32 milliseconds;
};
constexpr Pulse kLightPulse{0.3f, 20};
constexpr Pulse kMediumPulse{0.6f, 40};

bool LeadsOffThisMachine(const ifaddrs& interface) {
  const sockaddr* address = interface.ifa_addr;
  const unsigned state = interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK);
  // Equality demands up and running and also rules out loopback, which has the third bit set. An
  // interface can be listed without an address.
  if (!address || state != (IFF_UP | IFF_RUNNING)) return false;
  if (address->sa_family != AF_INET6) return address->sa_family == AF_INET;
  // Every interface gives itself a link-local address, connected or not.
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

// Waits for the notification service, for many seconds if that hangs. It may outlive main(), so
// it must not log.
void Notify(const std::string& title, const std::string& text, const std::string& icon) {
  // Notifications run on separate threads, so they take turns here; a hung one holds up later
  // ones, not the game's calling thread.
  static std::mutex libnotifyInUse;
  const std::scoped_lock lock(libnotifyInUse);
  if (!notify_init(kAppName)) return;
  // The service reads the text as markup, and D-Bus carries valid UTF-8 only.
  g_autofree char* summary = g_utf8_make_valid(title.c_str(), -1);
  g_autofree char* plain = g_utf8_make_valid(text.c_str(), -1);
  // Done after the UTF-8 repair, since g_markup_escape_text expects valid text.
  g_autofree char* body = g_markup_escape_text(plain, -1);
  NotifyNotification* notification =
      notify_notification_new(summary, body, icon.empty() ? nullptr : icon.c_str());
  notify_notification_show(notification, nullptr);
  g_object_unref(notification);
}

}  // namespace

// The first force-feedback device that can rumble, if there is one.
class DesktopDevice::Rumbler {
 public:
  Rumbler() : started_(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    for (int index = 0; started_ && !haptic_ && index < SDL_NumHaptics(); ++index) {
      haptic_.reset(SDL_HapticOpen(index));
      // A device that cannot rumble is closed again, and the search goes on.
      if (haptic_ && SDL_HapticRumbleInit(haptic_.get()) != 0) haptic_.reset();
    }
  }
  ~Rumbler() {
    // Members outlive the destructor's body, so the device is closed by hand before its subsystem
    // shuts down.
    haptic_.reset();
    if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Play(Pulse pulse) {
    if (haptic_) SDL_HapticRumblePlay(haptic_.get(), pulse.strength, pulse.milliseconds);
  }

 private:
  const bool started_;
  std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> haptic_{nullptr, SDL_HapticClose};
};

DesktopDevice::DesktopDevice() : rumbler_(std::make_unique<Rumbler>()) {}

DesktopDevice::~DesktopDevice() = default;

bool DesktopDevice::IsNetworkReachable() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // a sandbox may hide them; let the request find out
  // Frees the list on both ways out.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (LeadsOffThisMachine(*interface)) return true;
  }
  return false;
}

void DesktopDevice::OpenUrl(std::string_view url) {
  const std::string address(url);
  const auto hasScheme = [&](std::string_view scheme) {
    return SDL_strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
  };
  if (std::ranges::none_of(kOpenableSchemes, hasScheme)) {
    Log::Warning("Not opening \"{}\": it is neither a web nor a mail address", url);
  } else if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("Cannot open a link: {}", SDL_GetError());
  }
}

void DesktopDevice::ShowNotification(std::string_view title, std::string_view text) {
  // Without an icon the path is empty, which Notify turns into null.
  const std::string icon = Resources().Find(kAppIcon).value_or("");
  std::thread(Notify, std::string(title), std::string(text), icon).detach();
}

void DesktopDevice::Vibrate(Haptic strength) {
  // Every strength but Light gets the medium pulse.
  rumbler_->Play(strength == Haptic::Light ? kLightPulse : kMediumPulse);
}
