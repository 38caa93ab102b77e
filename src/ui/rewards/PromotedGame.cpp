/*
 * Draws the poster of the promoted game and opens its store page.
 */
#include "ui/rewards/PromotedGame.h"

#include "core/GameManager.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "ui/kit/Kit.h"

namespace PromotedGame {

SceneObject& AddPoster(SceneObject& parent, const Place& place) {
  // The object is returned so that a caller can add to it, as the house ad does with a button.
  SceneObject& poster =
      AddWidget<Image>(parent, "Poster", place,
                       {.picture = "Promo/Velmora", .fit = ImageFit::Cover, .radius = 20.0f})
          .object();
  Kit::AddTitle(poster, "Velmora", Place::BottomBar(50.0f, Insets::All(10.0f)));
  return poster;
}

// The link in the app configuration comes first, with the built-in one as its default.
void OpenStorePage() {
  Game().platform().device.OpenUrl(
      Game().localDB->GetAppConfigString("cross_promo_android", GameGlobals::offlineAdLink));
}

}  // namespace PromotedGame
