/*
 * Asks the SettingsView instance at each call, so a changed switch counts at once; that instance
 * must exist before the first call.
 */
#include "elements/Feedback.h"

#include "platform/Platform.h"
#include "ui/settings/SettingsView.h"

namespace Feedback {

bool SoundOn() { return SettingsView::instance->soundOn(); }

bool ContrastOn() { return SettingsView::instance->contrastOn(); }

void Vibrate(Haptic strength) {
  const SettingsView& settings = *SettingsView::instance;
  if (settings.vibrateOn()) settings.platform().device.Vibrate(strength);
}

}  // namespace Feedback
