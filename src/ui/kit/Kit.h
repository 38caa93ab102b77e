#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/LayoutGroup.h"
#include "ui/kit/Gauges.h"
#include "ui/kit/PushButton.h"

// The pieces that every screen is built from. Each adds a last child to `parent`. Inside a row, a
// column or a dialog only the size of a place counts: use Sized.
namespace Kit {

using Action = std::function<void()>;

// Makes `root` a canvas, and dresses the editor's windows to match.
Canvas& AddCanvas(SceneObject& root);

inline Place Sized(Vec2 size) { return Place::Centered(size); }

// Backgrounds ------------------------------------------------------------------------------------

// Darkens all behind it, and keeps the pointer from it.
RoundedRect& AddDimmer(SceneObject& parent, float alpha = 0.7f);
Slab& AddPanel(SceneObject& parent, std::string_view name, const Place& place,
               Color color = Palette::kCream);
// A sunken area on a panel.
RoundedRect& AddWell(SceneObject& parent, std::string_view name, const Place& place);
// A dark, see-through pill for white text over the level. The pointer passes through it.
RoundedRect& AddPlate(SceneObject& parent, std::string_view name, const Place& place);

struct DialogDef {
  std::string title;
  Color color = Palette::kOrange;  // of the title's banner
  float width = 310.0f;
  Action onClose;  // adds a button named "Close" to the corner
};

struct Dialog {
  SceneObject& panel;  // a column: what is added to it is stacked, and the panel grows to fit
  Text& title;
  float innerWidth;
};

// A panel in the middle of `parent`, under a banner.
Dialog AddDialog(SceneObject& parent, const DialogDef& def);

// Both are as large as their children, and grow away from the place's pivot.
SceneObject& AddRow(SceneObject& parent, const Place& place = {}, float gap = Metrics::kGap);
SceneObject& AddColumn(SceneObject& parent, const Place& place = {}, float gap = Metrics::kGap);

// Words and pictures -----------------------------------------------------------------------------

// Shrinks to fit its place.
Text& AddLabel(SceneObject& parent, std::string_view text, const Place& place,
               const TextStyle& style = TextStyles::kBody);
Text& AddTitle(SceneObject& parent, std::string_view text, const Place& place);
// As high as its lines.
Text& AddParagraph(SceneObject& parent, std::string_view text, float width,
                   const TextStyle& style = TextStyles::kBody);
Image& AddPicture(SceneObject& parent, std::string_view picture, const Place& place,
                  Color tint = kWhite);

struct Badge {
  RoundedRect& disc;
  Text& label;
};

// A count or a mark on the top right corner of `parent`, usually a button's face().
Badge AddBadge(SceneObject& parent, std::string_view text, Color color = Palette::kRed);

ProgressBar& AddProgressBar(SceneObject& parent, const Place& place,
                            const ProgressBarDef& def = {});

// Controls ---------------------------------------------------------------------------------------

// Green, the way on, unless `def` has another colour.
PushButton& AddButton(SceneObject& parent, std::string_view name, const Place& place,
                      const PushButtonDef& def);
PushButton& AddSecondaryButton(SceneObject& parent, std::string_view name, const Place& place,
                               PushButtonDef def);
// For what the player gets by watching a video.
PushButton& AddVideoButton(SceneObject& parent, std::string_view name, const Place& place,
                           PushButtonDef def);
// Metrics::kRoundButton is the usual size.
PushButton& AddIconButton(SceneObject& parent, std::string_view name, const Place& place,
                          std::string_view icon, Action onClick, Color color = Palette::kCream);

Toggle& AddSwitch(SceneObject& parent, std::string_view name, const Place& place,
                  const ToggleDef& def);

struct SwitchRow {
  Toggle& toggle;
  Image& icon;
  Text& label;
};

// A line of a settings list: an icon, a label and a switch. All of it takes the tap.
SwitchRow AddSwitchRow(const Dialog& dialog, std::string_view name, std::string_view icon,
                       std::string_view label, const ToggleDef& def);

InputField& AddField(SceneObject& parent, std::string_view name, const Place& place,
                     InputFieldDef def);

}  // namespace Kit
