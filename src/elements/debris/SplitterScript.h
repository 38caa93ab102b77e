#pragma once

#include "engine/scene/Component.h"

// A burst of crumbs.
class SplitterScript : public Component {
 public:
  void Init(int amount, float radius);
};
