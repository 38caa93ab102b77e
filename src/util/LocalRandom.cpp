/*
 * Reads TQRandom's current state without advancing it and mixes in the place.
 */
#include "util/LocalRandom.h"

#include <functional>

#include "util/TQRandom.h"

LocalRandom LocalRandom::At(Vec2 place) {
  return LocalRandom(TQRandom::GetSeed() ^ std::hash<float>()(place.x + 64.0f * place.y));
}
