#pragma once

class Templates;

// Registers the template of everything that a level can hold.
void RegisterElements(Templates& templates);

// Each is defined beside the elements that it registers.
void RegisterBalls(Templates& templates);
void RegisterBasket(Templates& templates);
void RegisterDebris(Templates& templates);
void RegisterPickups(Templates& templates);
void RegisterPowers(Templates& templates);
void RegisterPivots(Templates& templates);
void RegisterSolids(Templates& templates);
