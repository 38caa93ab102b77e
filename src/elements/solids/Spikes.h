#pragma once

class SceneObject;

// A wall with a row of spikes on top. Its back and its ends are harmless.
void BuildSpikeWall(SceneObject& strip);

void BuildSpikeBall(SceneObject& ball);
