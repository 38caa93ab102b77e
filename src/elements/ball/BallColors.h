#pragma once

#include "records/Enums.h"
#include "util/Math.h"

class MeshRenderer;

// The colour that a ball and its cup share; the admin's, while that overrides it.
Color ColorOf(BallColor color);

// Colours the two materials of a ball or a cup. The second may keep its own colour as an accent,
// unless it has to mark blue for the colour-blind.
void PaintInBallColor(MeshRenderer& renderer, BallColor color, bool keepAccent = true);
