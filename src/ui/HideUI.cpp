#include "ui/HideUI.h"

#include "editor/AdminSettingsView.h"

namespace {
constexpr float kUnseen = 0.001f;  // at 0 the pointer would miss it too
}  // namespace

void HideUI::OnEnable() {
  if (const auto* admin = AdminSettingsView::instance) alpha = admin->UIOn ? 1.0f : kUnseen;
}
