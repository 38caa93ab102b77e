#pragma once

#include "platform/Device.h"

// The player's switches, for what is heard, felt and told apart in a level.
namespace Feedback {

// Whether effects are heard. A level plays its own all the same, and the mixer mutes them: no
// switch may change how a level plays.
bool SoundOn();
bool ContrastOn();

// Unless the player has switched it off.
void Vibrate(Haptic strength);

}  // namespace Feedback
