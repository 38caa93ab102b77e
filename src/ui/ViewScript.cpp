/*
 * Keeps a view's contents in a container that is switched on and off, while the view's own object
 * is left as it is. OnCreate makes the container inactive before Build fills it. Show and Hide
 * then switch it together with active_, while ShowFade lets a routine set active_ at the end.
 */
#include "ui/ViewScript.h"

#include "core/GameManager.h"
#include "engine/widgets/Graphic.h"
#include "ui/UIManager.h"
#include "util/TQLerp.h"

namespace {
constexpr float kFadeAlpha = 0.5f;
constexpr float kFadeTime = 2.0f;  // seconds
constexpr std::string_view kFadeRoutine = "ShowFade_CR";
}  // namespace

void ViewScript::OnCreate() {
  container_ = AddRect(object(), "Container").object().SetActive(false);
  Build(*container_);
}

void ViewScript::Show() {
  container_->SetActive(true);
  active_ = true;
}

void ViewScript::Hide() {
  // Without this a fade still running would set active_ on a view that is already hidden.
  StopRoutine(kFadeRoutine);
  container_->SetActive(false);
  active_ = false;
}

void ViewScript::ShowFade() {
  container_->SetActive(true);
  if (fade_) StartRoutine(kFadeRoutine, ShowFade_CR());
}

void ViewScript::SetFade(Graphic& fade) { fade_ = fade; }

Routine ViewScript::ShowFade_CR() {
  const auto darken = [this](float t) {
    fade_->SetColor(WithAlpha(fade_->color(), TQLerp::EaseInOut(0.0f, kFadeAlpha, t, kFadeTime)));
  };
  co_await Over(kFadeTime, darken, Pace::Real);
  active_ = true;
}

void ViewScript::HomeButtonTapped() { UIManager::StateDidChange(GameState::mainView); }
void ViewScript::BackButtonTapped() { Game().BackButtonTapped(); }
void ViewScript::StageButtonTapped() { UIManager::StateDidChange(GameState::stageView); }
void ViewScript::InsaneButtonTapped() { UIManager::StateDidChange(GameState::insaneView); }
void ViewScript::SettingsButtonTapped() { UIManager::StateDidChange(GameState::settingsView); }
