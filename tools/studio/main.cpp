// pobrix-studio: the server that the game syncs with, and the studio's commands.

#include <fmt/core.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "studio/Commands.h"
#include "studio/Server.h"
#include "studio/Store.h"
#include "util/Log.h"

namespace {

constexpr int kDefaultPort = 8007;

// One set for all commands. Describe ties the command line to these fields, and each command reads
// only those it needs.
struct Options {
  std::filesystem::path dataDir = Files::DefaultDataFolder() / "studio";
  bool verbose = false;
  Studio::ServerDef server{.port = kDefaultPort};
  Studio::WizardDef wizard;
  int level_id = 0;
  int stage_id = 0;
  bool remove = false;
  Studio::StageDef stage;
  std::string key;
  std::string value;
};

void Serve(Studio::Store& store, const Options& options) {
  // required() only asks that the option is given, and --secret "" does that.
  if (options.server.secret.empty()) throw std::runtime_error("The secret is empty.");

  // Blocked before the server's threads start, so that only sigwait hears them.
  sigset_t endings;
  sigemptyset(&endings);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
  // New threads inherit the mask. Without it, a signal would end the process at once and the
  // destructors would not run.
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const Studio::Server server(store, options.server);
  fmt::print("Listening on {}\n", server.url());
  // Output to a pipe is buffered, and this process now waits. Whoever started it with port 0
  // learns the address from this line alone.
  std::fflush(stdout);
  int heard = 0;
  // Returning, rather than exiting, lets the server stop its threads before the caller destroys
  // the store they use.
  sigwait(&endings, &heard);
}

// One line of standard input, which a terminal does not show.
std::string ReadPassword() {
  termios shown{};
  // Fails if the input is a pipe or a file. The password is then read without a prompt, so scripts
  // can supply it.
  const bool isTerminal = tcgetattr(STDIN_FILENO, &shown) == 0;
  if (isTerminal) {
    termios hidden = shown;
    // ECHONL still shows the Enter key's line break, so the next output starts on a line of its
    // own.
    hidden.c_lflag = (hidden.c_lflag & ~ECHO) | ECHONL;
    tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    // On standard error, to keep standard output for the result.
    std::cerr << "Password: ";
  }
  std::string password;
  std::getline(std::cin, password);
  // The settings belong to the terminal, not to this process. Left as they were, the shell would
  // go on hiding what is typed.
  if (isTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &shown);
  return password;
}

// The store is open by now, but no transaction is, so waiting for someone to type does not hold up
// a running server.
void AddWizard(Studio::Store& store, const Options& options) {
  Studio::WizardDef wizard = options.wizard;
  wizard.password = ReadPassword();
  fmt::print("{} is user {}\n", wizard.email, Studio::AddWizard(store, wizard));
}

void Review(Studio::Store& store, const Options& options) {
  if (options.remove) {
    Studio::RemoveLevel(store, options.level_id);
    fmt::print("Level {} is removed\n", options.level_id);
    return;
  }
  // A title is what asks for a new stage. Without one, the level goes into a stage that exists,
  // and the other stage options cannot be given.
  const auto newStage = options.stage.title.empty() ? std::nullopt : std::optional(options.stage);
  Studio::AcceptLevel(store, options.level_id, options.stage_id, newStage);
  fmt::print("Level {} is live in stage {}\n", options.level_id, options.stage_id);
}

void Config(Studio::Store& store, const Options& options) {
  Studio::SetConfig(store, options.key, options.value);
}

// Only sets things up; the commands run later, inside app.parse. By then this function has
// returned, so the callbacks hold `run` by value and refer only to `options`, which must outlive
// the parse.
void Describe(CLI::App& app, Options& options) {
  const auto command = [&](const char* name, const char* description, auto run) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("--data-dir", options.dataDir, "Where the studio keeps its database")
        ->capture_default_str();
    return command->callback([&options, run] {
      if (options.verbose) Log::SetLevel(Log::Level::Debug);
      // Declared before the store, which keeps a reference to it, and so destroyed after it.
      const SystemClock clock;
      Studio::Store store(options.dataDir, Studio::ShippedContent(), clock);
      run(store, options);
    });
  };
  app.require_subcommand(1);

  CLI::App* serve = command("serve", "Answer the game until interrupted", Serve);
  serve->add_option("--port", options.server.port, "On 127.0.0.1; 0 takes a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  serve->add_option("--secret", options.server.secret, "The game's --server-secret")
      ->envname("POBRIX_STUDIO_SECRET")
      ->required();
  serve->add_flag("--verbose", options.verbose, "Log why requests are refused");

  CLI::App* wizard = command(
      "add-wizard", "Make a designer's account; reads the password from standard input", AddWizard);
  wizard->add_option("login", options.wizard.email, "A name or an e-mail address")->required();
  wizard->add_option("--name", options.wizard.name, "The name that others see");
  wizard->add_flag("--admin", options.wizard.admin, "May change anyone's levels");

  CLI::App* review = command("review", "Make a submitted level live, or remove it", Review);
  review->add_option("level", options.level_id, "The level's id")->required();
  CLI::Option_group* verdict = review->add_option_group("Verdict");
  // Exactly one of --stage and --remove: neither or both is a usage error.
  verdict->require_option(1);
  CLI::Option* stage = verdict->add_option("--stage", options.stage_id, "Live, last in this stage");
  verdict->add_flag("--remove", options.remove, "Not qualified, or live no longer");
  CLI::Option* title =
      review->add_option("--title", options.stage.title, "Make the stage, with this title")
          ->needs(stage);
  const auto stageOption = [&](const char* name, int& value, const char* description) {
    // These options need --title, which needs --stage, which excludes --remove. So "review 12
    // --remove --theme 3" is refused rather than half obeyed.
    return review->add_option(name, value, description)->needs(title)->capture_default_str();
  };
  stageOption("--theme", options.stage.theme_index, "The new stage's theme")
      ->check(CLI::NonNegativeNumber);
  stageOption("--track", options.stage.picker_id, "1 main, 2 insane")->check(CLI::Range(1, 2));
  stageOption("--required-score", options.stage.required_score_to_unlock,
              "Solved levels that unlock the new stage")
      ->check(CLI::NonNegativeNumber);

  CLI::App* config = command("config", "Set a remote setting", Config);
  config->add_option("key", options.key)->required();
  config->add_option("value", options.value)->required();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Pobrix's studio server. For this machine only, not for the open internet.");
  Options options;
  Describe(app, options);
  try {
    // Runs the chosen command too, so the handlers below see its failures as well as those of the
    // parsing.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // ParseError is itself a std::exception, so it has to be caught first. Asking for --help also
    // arrives here; exit() prints the text and returns 0 for it.
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "pobrix-studio: {}\n", error.what());
    return 1;
  }
}
