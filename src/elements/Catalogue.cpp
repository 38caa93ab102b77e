/*
 * Fills one Templates object by passing it to the register function of each group in turn. A new
 * group needs its call here as well as its declaration in the header.
 */
#include "elements/Catalogue.h"

void RegisterElements(Templates& templates) {
  RegisterAccelerator(templates);
  RegisterBalloons(templates);
  RegisterBalls(templates);
  RegisterBasket(templates);
  RegisterBelt(templates);
  RegisterBombs(templates);
  RegisterBumper(templates);
  RegisterDebris(templates);
  RegisterFasteners(templates);
  RegisterFire(templates);
  RegisterHeavyButton(templates);
  RegisterIce(templates);
  RegisterLogos(templates);
  RegisterPickups(templates);
  RegisterPivots(templates);
  RegisterPowers(templates);
  RegisterSolids(templates);
  RegisterTurbine(templates);
  RegisterWater(templates);
}
