/*
 * Lights join the end of the renderer's list for their kind when enabled and leave it when
 * disabled.
 */
#include "engine/render/Lights.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

void DirectionalLight::OnEnable() { engine().renderer().lights_.push_back(this); }

void DirectionalLight::OnDisable() { std::erase(engine().renderer().lights_, this); }

void SpotLight::OnEnable() { engine().renderer().spotLights_.push_back(this); }

void SpotLight::OnDisable() { std::erase(engine().renderer().spotLights_, this); }
