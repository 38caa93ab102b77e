/*
 * Pressing schedules the frame-rate toggle under a call name, and releasing or leaving before the
 * hold time is up cancels it by that name.
 */
#include "editor/TriggerCohortMenu.h"

#include "ui/OptimizeFPS.h"

namespace {
constexpr double kHoldTime = 2.5;  // seconds
constexpr std::string_view kCall = "ShowCohortDebugMenu";
}  // namespace

void TriggerCohortMenu::OnPointerDown(const PointerEvent&) {
  CallAfter(kCall, kHoldTime, [] { OptimizeFPS::instance->ToggleShowFPS(); });
}

void TriggerCohortMenu::OnPointerUp(const PointerEvent&) { CancelCall(kCall); }
void TriggerCohortMenu::OnPointerExit(const PointerEvent&) { CancelCall(kCall); }
