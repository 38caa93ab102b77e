#include "elements/Catalogue.h"

void RegisterElements(Templates& templates) {
  RegisterBalls(templates);
  RegisterBasket(templates);
  RegisterDebris(templates);
  RegisterPickups(templates);
  RegisterPowers(templates);
  RegisterPivots(templates);
  RegisterSolids(templates);
}
