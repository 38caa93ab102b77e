#pragma once

#include "ui/ViewScript.h"

// What lies over a level that is open in the editor.
class EditorViewScript : public ViewScript, public Singleton<EditorViewScript> {};
