#pragma once

class Templates;

// Registers the template of everything that a level can hold.
void RegisterElements(Templates& templates);

// Each is defined beside the elements that it registers.
void RegisterAccelerator(Templates& templates);
void RegisterBalloons(Templates& templates);
void RegisterBalls(Templates& templates);
void RegisterBasket(Templates& templates);
void RegisterBelt(Templates& templates);
void RegisterBombs(Templates& templates);
void RegisterBumper(Templates& templates);
void RegisterDebris(Templates& templates);
void RegisterFasteners(Templates& templates);
void RegisterFire(Templates& templates);
void RegisterHeavyButton(Templates& templates);
void RegisterIce(Templates& templates);
void RegisterLogos(Templates& templates);
void RegisterPickups(Templates& templates);
void RegisterPivots(Templates& templates);
void RegisterPowers(Templates& templates);
void RegisterSolids(Templates& templates);
void RegisterTurbine(Templates& templates);
void RegisterWater(Templates& templates);
