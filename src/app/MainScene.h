#pragma once

class Engine;
class LocalDBListener;

// Fills an empty scene with everything that lives as long as the app.
void BuildMainScene(Engine& engine, LocalDBListener& dataListener);
