/*
 * Enabling gives a drawable a fresh serial, the key under which the renderer lists it if there is
 * a window.
 */
#include "engine/render/Drawable.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

void Drawable::OnEnable() {
  Renderer& renderer = engine().renderer();
  serial_ = ++renderer.lastSerial_;
  if (engine().hasWindow()) renderer.drawables_.emplace(serial_, this);
}

void Drawable::OnDisable() { engine().renderer().drawables_.erase(serial_); }
