#pragma once

class Animator;
class SceneObject;

// Gives a button or a badge the states "Idle", "Bounce" (pops in), "Hide" (shrinks away), and the
// two that call for a tap until they are stopped: "Alert" and the calmer "Reward".
Animator& AddUiAnimator(SceneObject& object);
