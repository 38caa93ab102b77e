/*
 * Turns the command line and any settings files into an Options, or into an exit code when there
 * is nothing to run. Parse registers the player's options and the deployment ones on a single
 * parser, each bound to a field or to a small function that writes one. The fields change only
 * when the parser runs, so those not given keep their defaults.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "records/Parsing.h"
#include "services/Cohort.h"

namespace {

constexpr int kSmallestSide = 100;  // pixels
constexpr int kLargestSide = 8192;

// Both sides must lie between 100 and 8192. A size that clamping would change is refused rather
// than adjusted: 50x960 would become 100x960, so it throws. A side that cannot be read counts as 0
// and fails the same way, and text without an x throws too.
glm::ivec2 ParseSize(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x != std::string_view::npos) {
    const glm::ivec2 size(Parsing::ToNumber<int>(text.substr(0, x)).value_or(0),
                          Parsing::ToNumber<int>(text.substr(x + 1)).value_or(0));
    if (size == glm::clamp(size, kSmallestSide, kLargestSide)) return size;
  }
  throw CLI::ValidationError("--size", "expected a size in pixels, such as 540x960");
}

// The lambdas and bindings refer to options itself and are used later, during cli.parse, so the
// object has to stay in place until then.
void AddPlayerOptions(CLI::App& cli, Options& options) {
  // What the command line gives wins over the same name in a file.
  cli.set_config("--settings", "", "Read options from this file, one 'name = value' a line")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);  // a later file overrules an earlier
  cli.add_option_function<std::string>(
         "--data-dir", [&](const std::string& folder) { options.dataDir = folder; },
         "Where progress and preferences are kept")
      ->type_name("DIR");
  cli.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = ParseSize(text); },
         "The window's size")
      ->type_name("WxH");
  cli.add_option("--language", options.language, "Such as de or zh-Hans")->type_name("CODE");
  cli.add_option("--country", options.country, "Such as SE")->type_name("CODE");
  cli.add_flag("--verbose", options.verbose, "Print what the game is doing");
  // With no dashes in its name this is a positional argument, so a bare link lands here.
  cli.add_option("link", options.link, "A pobrix: link to open");
}

void AddDeploymentOptions(CLI::App& cli, Options& options) {
  // Applies to options added after it, so it has to come first; the player's options stay in the
  // default group.
  cli.option_defaults()->group("Deployment");
  ServicesDef& services = options.services;
  const auto url = [&](const char* name, std::string& value, const char* help) {
    cli.add_option(name, value, help)->type_name("URL");
  };
  url("--server-url", options.serverUrl, "The studio's server; without one the game is offline");
  cli.add_option("--server-secret", options.serverSecret, "Signs the requests")->type_name("HEX");
  url("--analytics-url", services.analyticsUrl,
      "The analytics gateway; without one nothing is sent");
  url("--analytics-proxy", services.proxyServer, "A proxy for the gateway");
  url("--feedback-url", options.feedbackUrl, "The page where designers discuss a level");
  url("--editor-guide-url", options.editorGuideUrl, "The level editor's guide");
  url("--store-url", services.storeUrl, "This game's store page");
  url("--more-games-url", services.moreGamesUrl, "The store page of the game to recommend");
  cli.add_option("--contact", options.contactAddress, "The studio's e-mail address");
  cli.add_option("--leaderboard", options.leaderboard, "The leaderboard that scores go to");
  cli.add_option("--campaign-token", options.campaignToken,
                 "The attribution service's token for an opened campaign link");
  cli.add_option("--cohort", services.cohort, "The A/B cohort for this run")
      ->check(
          CLI::IsMember(std::vector<std::string>(Cohort::kChoices.begin(), Cohort::kChoices.end()))
              .description(""))
      ->type_name("NAME");
  cli.add_flag("--ads", services.ads, "Show placeholder banners and interstitials");
  cli.add_flag("--china", services.china, "Be the build for China");
  cli.add_flag("--halloween", options.halloween, "Dress the main menu for Halloween");
  cli.add_flag("--editor-ui", options.editorUi,
               "Use the other form of the designers' level browser");
  cli.add_flag("--development", options.development, "Open every level, and the admin screen");
}

}  // namespace

std::variant<Options, int> Options::Parse(std::string description, int argc,
                                          const char* const* argv) {
  Options options;
  CLI::App cli(std::move(description));
  cli.failure_message(CLI::FailureMessage::help);
  // A misspelt name in a settings file stops the start instead of passing unnoticed.
  cli.allow_config_extras(CLI::config_extras_mode::error);
  AddPlayerOptions(cli, options);
  AddDeploymentOptions(cli, options);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A call for help arrives as an exception as well, with exit code 0. Every other code of the
    // library becomes 2.
    return cli.exit(error) == 0 ? 0 : 2;
  }
  return options;
}
