/*
 * Shows the player's switches, which are saved as preferences, and the buttons for signing in,
 * privacy, credits and administration. Build reads each preference and passes it to Apply, and a
 * later tap saves the new value and takes the same path, so the row and the audio groups change
 * together. Show asks whether the privacy button is needed, and RefreshAccount runs at each
 * opening and then every frame while the view is active.
 */
#include "ui/settings/SettingsView.h"

#include "core/GameManager.h"
#include "editor/AdminSettingsView.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "services/Tessalune.h"
#include "ui/LocalizationManager.h"
#include "ui/kit/Kit.h"
#include "ui/settings/CreditsView.h"

namespace {

struct SwitchDef {
  std::string_view name;
  std::string_view preference;
  bool startsOn;
  std::string_view onIcon;
  std::string_view offIcon;
};

// Switch values index this table, so its rows must keep the order of the enum. A switch added
// without a row would get an empty name and preference key.
constexpr SwitchDef kSwitchDefs[SettingsView::kSwitches] = {
    {"Sound", "soundOn", true, "Icons/Sound", "Icons/SoundOff"},
    {"Music", "musicOn", true, "Icons/Music", "Icons/MusicOff"},
    {"Vibrate", "vibrateOn", true, "Icons/Vibration", "Icons/VibrationOff"},
    {"Contrast", "contrastOn", false, "Icons/Contrast", "Icons/ContrastOff"},
};

constexpr float kButtonHeight = 46.0f;
constexpr float kFootnoteHeight = 18.0f;
constexpr float kVersionWidth = 70.0f;

std::string LabelOf(SettingsView::Switch which, bool on) {
  switch (which) {
    case SettingsView::kSound:
      return on ? Localized("SOUND ON") : Localized("SOUND OFF");
    case SettingsView::kMusic:
      return on ? Localized("MUSIC ON") : Localized("MUSIC OFF");
    case SettingsView::kVibrate:
      return on ? Localized("VIBRATE ON") : Localized("VIBRATE OFF");
    // Contrast has one label for both states, so its icon tells them apart.
    default:
      return Localized("COLORBLIND MODE");
  }
}

}  // namespace

void SettingsView::Build(SceneObject& container) {
  Kit::AddDimmer(container);
  const Kit::Dialog dialog =
      Kit::AddDialog(container, {.title = Localized("SETTINGS"), .onClose = HomeButtonTapped});

  for (const Switch which : {kSound, kMusic, kVibrate, kContrast}) {
    const SwitchDef& def = kSwitchDefs[which];
    // A preference that was never saved takes its default from startsOn, where true becomes 1 and
    // reads as on. A stored value other than 1 reads as off.
    const bool on = platform().preferences.GetInt(def.preference, def.startsOn) == 1;
    const Kit::SwitchRow row = Kit::AddSwitchRow(
        dialog, def.name, "", "", {on, [this, which](bool now) { SwitchTapped(which, now); }});
    rows_[which] = {.icon = row.icon, .label = row.label};
    // Apply writes to the icon and label, so the row has to be filled first. Calling it here also
    // mutes the audio groups as saved, before the player touches a switch.
    Apply(which, on);
  }

  const auto addButton = [&](std::string_view name, const PushButtonDef& def) -> SceneObject& {
    const Place place = Kit::Sized({dialog.innerWidth, kButtonHeight});
    return Kit::AddSecondaryButton(dialog.panel, name, place, def).object();
  };
  gpgsButton_ =
      addButton("SignIn", {.label = Localized("SIGN IN"), .icon = "Icons/User", .onClick = [] {
                             Game().localDB->GPGSLogin(SignInInteractivity::CanPromptAlways);
                           }});
  gdprButton_ =
      addButton("Privacy", {.label = Localized("PRIVACY"), .icon = "Icons/Shield", .onClick = [] {
                              Tessalune::ShowGDPRSettings();
                            }});
  addButton("Credits", {.label = Localized("CREDITS"), .icon = "Icons/Info", .onClick = [] {
                          CreditsView::instance->Show();
                        }});
  adminButton_ = addButton("Admin", {.label = "ADMIN", .icon = "Icons/Settings", .onClick = [] {
                                       AdminSettingsView::instance->Show();
                                     }});

  SceneObject& footnote =
      AddRect(dialog.panel, "Footnote", Kit::Sized({dialog.innerWidth, kFootnoteHeight})).object();
  IDLabel_ = Kit::AddLabel(footnote, "", Place::Fill({.right = kVersionWidth}),
                           TextStyles::kCaption.WithAlign(Anchor::kLeft));
  Kit::AddLabel(footnote, platform().info.appVersion, Place::Fill(),
                TextStyles::kCaption.WithAlign(Anchor::kRight));
}

void SettingsView::Show() {
  // The button stays hidden until the answer arrives, so that one from an earlier opening does not
  // linger.
  gdprButton_->SetActive(false);
  Tessalune::RequestGdprApplicability([button = gdprButton_](bool applies) {
    // The answer may come after the button is gone, so the callback holds a handle to it and
    // checks that first.
    if (button) button->SetActive(applies);
  });
  RefreshAccount();
  ViewScript::Show();
}

// A sign-in may finish while the view is open.
void SettingsView::OnFrame() {
  if (active()) RefreshAccount();
}

void SettingsView::RefreshAccount() {
  const LocalDB& db = *Game().localDB;
  adminButton_->SetActive(db.isAdmin || GameGlobals::developmentBuild);
  // The button shows only while IsSignedIn holds and there is neither a Google Play id nor a
  // Google Play authentication; either of them is enough to hide it.
  gpgsButton_->SetActive(db.IsSignedIn() && db.googleplay_id.empty() &&
                         !db.googleplay_authenticated);
  IDLabel_->SetText("USER ID: " + db.user_id);
}

void SettingsView::SwitchTapped(Switch which, bool on) {
  platform().preferences.SetInt(kSwitchDefs[which].preference, on);
  Apply(which, on);
  // Apply mutes the music group but leaves the source alone, so a tap also has to start or stop
  // the playing itself.
  if (which == kMusic) on ? Game().musicSource->Play() : Game().musicSource->Stop();
}

// Vibration and contrast have no effect of their own here: the row just keeps their state for
// vibrateOn and contrastOn to return.
void SettingsView::Apply(Switch which, bool on) {
  Row& row = rows_[which];
  row.on = on;
  row.icon->SetPicture(on ? kSwitchDefs[which].onIcon : kSwitchDefs[which].offIcon);
  row.label->SetText(LabelOf(which, on));
  if (which == kSound) engine().audio().SetMuted(AudioGroup::Effects, !on);
  if (which == kMusic) engine().audio().SetMuted(AudioGroup::Music, !on);
}
