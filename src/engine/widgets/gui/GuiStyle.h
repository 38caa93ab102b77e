#pragma once

#include "engine/widgets/Gui.h"

struct ImGuiStyle;

// Rounded, and roomy enough for a finger.
ImGuiStyle MakeGuiStyle(const Gui::Theme& theme);
