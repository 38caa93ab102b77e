/*
 * Checks the desktop device against its real surroundings: locale variables, a browser script
 * found through PATH, and a socket that poses as the session bus. The first two tests change the
 * environment through ScopedVariable. The last does so in a child process, which takes the change
 * with it when it exits.
 */
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include "platform/DesktopDevice.h"
#include "platform/Files.h"
#include "support/LogCapture.h"
#include "support/ScopedVariable.h"

namespace {

namespace fs = std::filesystem;

TEST(DeviceTest, ReadsLanguageAndCountryFromTheLocale) {
  // An empty LC_ALL counts as unset, while a filled one beats LANG. LANGUAGE replaces the language
  // but not the country, so en_US with zh_TW gives zh-Hant/US, and under the C locale it is
  // ignored.
  const struct {
    const char* all;
    const char* lang;
    const char* preferred;
    std::string expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, "en/"},           {"", "pt_BR.UTF-8", "", "pt/BR"},
      {"de_AT@euro", "sv_SE", nullptr, "de/AT"},    {nullptr, "zh_CN.UTF-8", nullptr, "zh-Hans/CN"},
      {nullptr, "en_US", "zh_TW:en", "zh-Hant/US"}, {"C.UTF-8", "sv_SE", "fr", "en/"},
  };
  // Ranks between LC_ALL and LANG, so a value from the tester's own environment would spoil the
  // cases.
  const ScopedVariable messages("LC_MESSAGES", nullptr);
  for (const auto& [all, lang, preferred, expected] : cases) {
    const ScopedVariable variables[] = {{"LC_ALL", all}, {"LANG", lang}, {"LANGUAGE", preferred}};
    const DeviceInfo info = DeviceInfo::Detect();
    EXPECT_EQ(info.language + "/" + info.country, expected);
  }
}

TEST(DeviceTest, OpensWebAndMailAddressesOnly) {
  // A browser that tells, through a pipe, what it was given.
  const Files::TemporaryFolder folder;
  const fs::path pipe = folder.path() / "opened";
  const fs::path browser = folder.path() / "xdg-open";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_TRUE(Files::Replace(browser, "#!/bin/sh\nprintf %s \"$1\" >'" + pipe.string() + "'\n"));
  fs::permissions(browser, fs::perms::owner_all);
  // With only this folder in PATH no real browser can start. The script still runs, as it names
  // its shell by full path and printf is built into it.
  const ScopedVariable path("PATH", folder.path().c_str());
  const LogCapture log;
  DesktopDevice device;

  // Among these are a scheme that merely begins like http and an address with a space in front.
  for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "httpx://a", " http://a"}) {
    device.OpenUrl(url);
    ASSERT_TRUE(log.Contains(url));
  }
  // The upper-case scheme is accepted, and $(b) and & must arrive untouched, which they would not
  // if a shell read the address.
  for (const char* url : {"HTTPS://example.org/?a=$(b)&c", "mailto:ann@example.org"}) {
    device.OpenUrl(url);
    ASSERT_FALSE(log.Contains(url));
    // Reading a pipe waits until the script has opened it for writing, so no sleep is needed.
    EXPECT_EQ(Files::Read(pipe), url);
  }
}

TEST(DeviceTest, ASilentNotificationServiceHoldsUpNeitherTheGameNorItsExit) {
  const auto notifyAndQuit = [] {
    auto device = std::make_unique<DesktopDevice>();  // first, as SDL also calls on the bus
    const std::string name = "pobrix-test-" + std::to_string(getpid());
    sockaddr_un address{.sun_family = AF_UNIX};
    // The first byte stays zero, which on Linux makes an abstract socket without a file. The
    // length below must end with the name, as further zeros would count as part of it.
    name.copy(address.sun_path + 1, name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
    if (bind(bus, reinterpret_cast<sockaddr*>(&address), length) || listen(bus, 1)) std::exit(1);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:abstract=" + name).c_str(), 1);

    device->ShowNotification("New stage", "Come and dig");
    device.reset();
    // The connection is accepted only now, so the bus kept silent while the device sent and shut
    // down. Exit code 0 also proves that the device did connect.
    std::exit(accept(bus, nullptr, nullptr) < 0);
  };
  // Starts the child as a fresh run of the test program instead of a bare fork, which copes badly
  // with threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(notifyAndQuit(), testing::ExitedWithCode(0), "");
}

}  // namespace
