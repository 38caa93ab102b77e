#include "elements/Catalogue.h"

void RegisterElements(Templates& templates) {
  RegisterBalloons(templates);
  RegisterBalls(templates);
  RegisterBasket(templates);
  RegisterBombs(templates);
  RegisterDebris(templates);
  RegisterFire(templates);
  RegisterIce(templates);
  RegisterPickups(templates);
  RegisterPowers(templates);
  RegisterPivots(templates);
  RegisterHeavyButton(templates);
  RegisterLogos(templates);
  RegisterSolids(templates);
}
