/*
 * Shows the player's coins and counts towards each new amount. While enabled it listens to
 * ChangeCoins and runs Count_CR. coins_ remembers the number on screen, which lags behind the
 * number owned during a count.
 */
#include "ui/hud/CoinsButton.h"

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "platform/Input.h"
#include "records/GameGlobals.h"
#include "ui/kit/Kit.h"
#include "util/TQLerp.h"

namespace {
constexpr float kCoinSize = 40.0f;
constexpr float kCountTime = 2.0f;  // seconds
constexpr int kDevelopersCoins = 100;
}  // namespace

CoinsButton& CoinsButton::Add(SceneObject& parent, const Place& place) {
  return Kit::AddPlate(parent, "Coins", place).object().Add<CoinsButton>();
}

void CoinsButton::OnCreate() {
  object().Add<Button>(ButtonDef{[this] { Click(); }});
  Kit::AddPicture(object(), "UI/Coin", Place::At(Anchor::kLeft, Vec2(kCoinSize), {12.0f, 0.0f}));
  label_ = Kit::AddLabel(object(), "", Place::Fill({.left = 34.0f, .right = 10.0f}),
                         TextStyles::kButton.WithSize(17.0f).WithWrap(false));
}

void CoinsButton::OnEnable() {
  PlayerData& player = *Game().playerData;
  changes_ = player.ChangeCoins.Subscribe([this] { StartRoutine("Count_CR", Count_CR()); });
  // Set without counting, because changes made while this was disabled were not heard.
  ShowCoins(player.coins());
}

void CoinsButton::Click() {
  if (GameGlobals::developmentBuild && engine().input().IsHeld(Key::LeftAlt)) {
    Game().playerData->SetCoins(Game().playerData->coins() + kDevelopersCoins);
  }
}

void CoinsButton::ShowCoins(int coins) {
  coins_ = coins;
  label_->SetText(std::to_string(coins));
}

Routine CoinsButton::Count_CR() {
  // Starts from the number shown, so a count that begins when 110 is on screen goes on from 110.
  const int start = coins_;
  const int end = Game().playerData->coins();
  co_await Over(kCountTime, [=, this](float t) {
    const double share = TQLerp::EaseOutCubic(0.0f, 1.0f, t, kCountTime);
    ShowCoins(static_cast<int>(std::lround(std::lerp(start, end, share))));
  });
  // Ends on the exact amount, whatever the last step showed.
  ShowCoins(end);
}
