/*
 * Puts one run of the game together and drives it frame by frame. The constructor's body copies
 * the options into the global settings, then makes the services, the listener and the engine, and
 * fills the scene last, since that needs both engine and listener. Each frame ticks the services
 * before the engine, then opens links that have arrived.
 */
#include "app/App.h"

#include "app/DataBridge.h"
#include "app/MainScene.h"
#include "core/GameManager.h"
#include "platform/Files.h"
#include "platform/Window.h"
#include "records/GameGlobals.h"
#include "util/Log.h"
#include "util/TQRandom.h"

namespace {

// The options overrule what the device reports, each field on its own.
DeviceInfo WithLocale(DeviceInfo info, const Options& options) {
  if (!options.language.empty()) info.language = options.language;
  if (!options.country.empty()) info.country = options.country;
  return info;
}

void ApplySettings(const Options& options) {
  GameGlobals::UseServer(options.serverUrl, options.serverSecret);
  GameGlobals::feedback_url = options.feedbackUrl;
  GameGlobals::editorGuideUrl = options.editorGuideUrl;
  GameGlobals::playStoreUrl = options.services.storeUrl;
  GameGlobals::offlineAdLink = options.services.moreGamesUrl;
  GameGlobals::contactAddress = options.contactAddress;
  GameGlobals::leaderboardID = options.leaderboard;
  GameGlobals::campaignToken = options.campaignToken;
  GameGlobals::developmentBuild = options.development;
  GameGlobals::halloween = options.halloween;
  GameGlobals::levelEditorUI = options.editorUi;
}

}  // namespace

App::App(const Options& options, const Clock& clock, Device& device, const EngineDef& engine,
         DeviceInfo info, Resources resources)
    : platform_(clock, device, options.dataDir.value_or(Files::DefaultDataFolder()),
                WithLocale(std::move(info), options), std::move(resources)),
      window_(engine.window),
      pendingLink_(options.link) {
  Log::SetLevel(options.verbose ? Log::Level::Debug : Log::Level::Warning);
  ApplySettings(options);
  TQRandom::SetSeed(1);

  ServicesDef services = options.services;
  // With no window the engine's own definition supplies the size.
  services.screenSize = engine.window ? engine.window->size() : engine.screenSize;
  services_ = std::make_unique<Services>(platform_, services);
  dataListener_ = MakeDataBridge();
  engine_ = std::make_unique<Engine>(platform_, engine);
  BuildMainScene(*engine_, *dataListener_);
}

App::~App() {
  // Members would otherwise go only after this body, so the scene would be torn down with the
  // settings already reset.
  engine_.reset();
  GameGlobals::ResetSettings();
}

void App::RunFrame() {
  services_->Tick();
  engine_->RunFrame();
  // Opened after the first frame, and emptied beforehand so that it opens just once.
  if (!pendingLink_.empty()) OpenLink(std::exchange(pendingLink_, {}));
  if (!inbox_) return;
  for (const std::string& link : inbox_->Receive()) {
    // An empty link opens nothing but still brings the window forward.
    if (window_) window_->Raise();
    if (!link.empty()) OpenLink(link);
  }
}

void App::OpenLink(std::string_view url) { Game().Instance_LinkActivated(url); }

void App::ReceiveLinks(LinkInbox inbox) { inbox_.emplace(std::move(inbox)); }
