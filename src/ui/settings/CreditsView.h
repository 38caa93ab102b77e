#pragma once

#include "ui/ViewScript.h"

// Who and what made the game.
class CreditsView : public ViewScript, public Singleton<CreditsView> {};
