#pragma once

#include <memory>

#include "data/LocalDBListener.h"

// Passes what the data layer has to say on to the screens, the editor and the publisher.
std::unique_ptr<LocalDBListener> MakeDataBridge();
