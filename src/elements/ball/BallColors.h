#pragma once

#include "records/Enums.h"
#include "util/Math.h"

class MeshRenderer;

// The colour that a ball and its cup share; the admin's, while that overrides it.
Color ColorOf(BallColor color);

// Colours the first material of a ball or a cup. For the colour-blind, the second may change too.
void PaintInBallColor(MeshRenderer& renderer, BallColor color);
