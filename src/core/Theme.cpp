/*
 * Reads the themes from a JSON resource and finds them by position. Load turns each entry of the
 * list into a Theme and falls back to a default pack when there are none, so that At has a first
 * theme to give for an index out of range.
 */
#include "core/Theme.h"

#include <charconv>

#include "platform/Resources.h"
#include "records/JsonNode.h"
#include "util/Log.h"

namespace {

constexpr std::string_view kResource = "ThemePack.json";

// From "#rrggbb"; anything else leaves the colour as it is.
void ReadColor(const JsonNode& node, Color& color) {
  const std::string text = node.AsText();
  std::uint32_t hex = 0;
  // Index 7 is the end of the string, which std::string lets one address, so the parser is offered
  // six characters.
  if (text.size() == 7 && std::from_chars(&text[1], &text[7], hex, 16).ec == std::errc()) {
    color = Rgb(hex);
  }
}

Theme ReadTheme(const JsonNode& node) {
  Theme theme{.title = node["title"].AsText(),
              .index = node["index"].AsInt(),
              .path = node["path"].AsText(),
              .illPath = node["illPath"].AsText()};
  // Colours are read after the theme is built, so one that is missing keeps the default from
  // Theme.
  ReadColor(node["sandColor"], theme.sandColor);
  ReadColor(node["backgroundColor1"], theme.backgroundColor1);
  ReadColor(node["backgroundColor2"], theme.backgroundColor2);
  ReadColor(node["lightColor"], theme.lightColor);
  ReadColor(node["frameColor"], theme.frameColor);
  return theme;
}

}  // namespace

std::string Theme::ToString() const {
  return fmt::format("[theme: index={}, illPath={}, title={}]", index, illPath, title);
}

ThemePack ThemePack::Load(const Resources& resources) {
  const JsonNode json =
      JsonNode::Parse(resources.Read(kResource).value_or("")).value_or(JsonNode());
  // The explicit empty list replaces the member's default of one plain theme, which would
  // otherwise hide a failed load from the test below.
  ThemePack pack{.title = json["title"].AsText(), .themeList = {}};
  for (const JsonNode& node : json["themeList"].items()) pack.themeList.push_back(ReadTheme(node));
  if (!pack.themeList.empty()) return pack;

  Log::Error("could not load from resources: ThemePack");
  Log::Error("could not load:{}", kResource);
  return {};
}

const Theme& ThemePack::At(int index) const {
  // Goes by place in the list, not by Theme::index: with three themes, 2 gives the third, while 3
  // and -1 give the first.
  return themeList[index >= 0 && index < std::ssize(themeList) ? index : 0];
}
