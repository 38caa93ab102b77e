#pragma once

#include <string>
#include <vector>

#include "util/Math.h"

class Resources;

// The look of a stage and its levels.
struct Theme {
  std::string ToString() const;

  std::string title;
  int index = 0;
  Color sandColor = kWhite;
  Color backgroundColor1 = Rgb(0xb1ddfe);  // the top of the sky
  Color backgroundColor2 = Rgb(0xb1ddfe);
  Color lightColor = Rgb(0xfefbe2);
  Color frameColor = Rgb(0x745231);
  std::string path;     // of the texture, below "Sand/"
  std::string illPath;  // of the stage's picture, below "Stage/"
};

struct ThemePack {
  // Never empty: one plain theme stands in for a pack that cannot be read.
  static ThemePack Load(const Resources& resources);

  // The first theme for an index that has none.
  const Theme& At(int index) const;

  std::string title;
  std::vector<Theme> themeList{Theme{}};
};
