#pragma once

#include <functional>

#include "engine/render/DrawList.h"

class Engine;

class UiSystem {
 public:
  explicit UiSystem(Engine& /*engine*/) {}

  void HandleInput() {}
  void RunGui(const std::function<void()>& windows) { windows(); }
  const DrawList& Paint() { return drawList_; }

 private:
  DrawList drawList_;
};
