#pragma once

#include "elements/Element.h"

class MeshRenderer;

class CoinScript : public Element {
 public:
  void ShowWorth(int value);

  // Does nothing the second time, nor while a hint plays.
  void Pickup();

 private:
  void OnCreate() override;
  void OnFrame() override;

  Handle<MeshRenderer> coin_;
};

void BuildCoin(SceneObject& coin);
