#pragma once

#include "platform/Device.h"

// The player's switches, for what is heard, felt and told apart in a level.
namespace Feedback {

bool SoundOn();
bool ContrastOn();

// Unless the player has switched it off.
void Vibrate(Haptic strength);

}  // namespace Feedback
