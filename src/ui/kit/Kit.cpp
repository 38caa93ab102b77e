/*
 * Builds the common pieces of the screens by adding widgets with preset colours, sizes and text
 * styles. The larger pieces are put together from the smaller ones: a dialog is a panel with a
 * layout, a banner and perhaps a close button, and a switch row is a well with a toggle, its look,
 * a picture and a label. The functions keep no state between calls, and hand back references to
 * what they added, for the caller to fill or change.
 */
#include "ui/kit/Kit.h"

#include "engine/widgets/Gui.h"

namespace Kit {
namespace {

// The banner reaches 28 units down into the panel, so a top padding of 46 leaves 18 clear between
// it and the first item.
constexpr Insets kDialogPadding{.left = 20.0f, .right = 20.0f, .top = 46.0f, .bottom = 28.0f};
constexpr float kBannerHeight = 56.0f;
constexpr float kBannerMargin = 42.0f;  // from the dialog's sides
constexpr float kBannerTextSize = 24.0f;
constexpr Vec2 kCloseSize{40.0f, 44.0f};
constexpr Vec2 kCloseOffset{-12.0f, -10.0f};
constexpr float kBadgeSize = 24.0f;
constexpr float kSwitchRowHeight = 50.0f;
constexpr float kSwitchRowIcon = 26.0f;

constexpr RoundedRectDef kWell{.color = Palette::kBiscuit, .radius = 16.0f};

constexpr Gui::Theme kEditorTheme{.window = WithAlpha(Palette::kCream, 0.97f),
                                  .text = Palette::kInk,
                                  .field = Palette::kBiscuit,
                                  .button = Rgb(0xffcf70),
                                  .accent = Palette::kOrange};

SceneObject& AddStack(SceneObject& parent, const Place& place, Flow flow, float gap) {
  // Fitted both ways, so the size in the place gives way to that of the children.
  const LayoutDef def{.flow = flow, .spacing = Vec2(gap), .fitWidth = true, .fitHeight = true};
  return AddWidget<LayoutGroup>(parent, flow == Flow::Row ? "Row" : "Column", place, def).object();
}

Text& AddBanner(SceneObject& panel, const DialogDef& def) {
  // Negative at the top, so that half of the banner stands above the panel's edge. It ignores the
  // layout, which would otherwise stack it with the dialog's contents.
  const Place place =
      Place::TopBar(kBannerHeight, {kBannerMargin, kBannerMargin, -kBannerHeight / 2});
  Slab& banner =
      AddWidget<Slab>(panel, "Banner", place.IgnoringLayout(),
                      {.color = def.color, .radius = 18.0f, .lip = 5.0f, .glossy = true});
  TextStyle style = TextStyles::kButton.WithSize(kBannerTextSize);
  style.shadow = {Palette::Darker(def.color), {0.0f, -2.0f}};
  return AddLabel(banner.object(), def.title, Place::Fill({14.0f, 14.0f, 5.0f, 10.0f}), style);
}

}  // namespace

Canvas& AddCanvas(SceneObject& root) {
  Canvas& canvas = root.Add<Canvas>();
  Gui::SetTheme(canvas, kEditorTheme);
  return canvas;
}

RoundedRect& AddDimmer(SceneObject& parent, float alpha) {
  return AddWidget<RoundedRect>(parent, "Dimmer", Place::Fill(),
                                {.color = WithAlpha(Palette::kNight, alpha)});
}

Slab& AddPanel(SceneObject& parent, std::string_view name, const Place& place, Color color) {
  return AddWidget<Slab>(parent, name, place, {.color = color});
}

RoundedRect& AddWell(SceneObject& parent, std::string_view name, const Place& place) {
  return AddWidget<RoundedRect>(parent, name, place, kWell);
}

RoundedRect& AddPlate(SceneObject& parent, std::string_view name, const Place& place) {
  return AddWidget<RoundedRect>(
      parent, name, place,
      {.color = WithAlpha(Palette::kNight, 0.55f), .radius = kPill, .blocksPointer = false});
}

Dialog AddDialog(SceneObject& parent, const DialogDef& def) {
  // The height of 0 is only a start: fitHeight sets it from the contents.
  SceneObject& panel = AddPanel(parent, "Dialog", Sized({def.width, 0.0f})).object();
  panel.Add<LayoutGroup>(
      LayoutDef{.spacing = Vec2(Metrics::kGap), .padding = kDialogPadding, .fitHeight = true});
  Text& title = AddBanner(panel, def);
  if (def.onClose) {
    const Place corner = Place::At(Anchor::kTopRight, kCloseSize, kCloseOffset);
    AddIconButton(panel, "Close", corner.IgnoringLayout(), "Icons/Close", def.onClose,
                  Palette::kRed);
  }
  // At the default width of 310 this is 270, the width that AddSwitchRow gives its rows.
  return {panel, title, def.width - kDialogPadding.total().x};
}

SceneObject& AddRow(SceneObject& parent, const Place& place, float gap) {
  return AddStack(parent, place, Flow::Row, gap);
}

SceneObject& AddColumn(SceneObject& parent, const Place& place, float gap) {
  return AddStack(parent, place, Flow::Column, gap);
}

Text& AddLabel(SceneObject& parent, std::string_view text, const Place& place,
               const TextStyle& style) {
  // Copied, so the caller's text need not outlive the call.
  return AddWidget<Text>(parent, "Label", place, {std::string(text), style});
}

Text& AddTitle(SceneObject& parent, std::string_view text, const Place& place) {
  return AddWidget<Text>(parent, "Title", place, {std::string(text), TextStyles::kTitle});
}

Text& AddParagraph(SceneObject& parent, std::string_view text, float width,
                   const TextStyle& style) {
  // The width is fixed for the lines to wrap at, and the height follows from them.
  return AddWidget<Text>(parent, "Paragraph", Sized({width, 0.0f}),
                         {.text = std::string(text), .style = style, .fitHeight = true});
}

Image& AddPicture(SceneObject& parent, std::string_view picture, const Place& place, Color tint) {
  return AddWidget<Image>(parent, "Picture", place, {std::string(picture), tint});
}

Badge AddBadge(SceneObject& parent, std::string_view text, Color color) {
  // A quarter of the badge's size, 6 units, in from the corner each way.
  const Place corner = Place::At(Anchor::kTopRight, Vec2(kBadgeSize), Vec2(-kBadgeSize / 4.0f));
  auto& disc = AddWidget<RoundedRect>(parent, "Badge", corner,
                                      {.color = color,
                                       .radius = kPill,
                                       .border = {2.0f, kWhite},
                                       .shadow = {Palette::kShadow, {0.0f, -1.5f}, 4.0f}});
  // Without wrapping, a longer count is made smaller and not broken over two lines in the 16 units
  // that the insets leave.
  const TextStyle style = TextStyles::kButton.WithSize(kBadgeSize / 2.0f).WithWrap(false);
  return {disc, AddLabel(disc.object(), text, Place::Fill(Insets::All(4.0f)), style)};
}

ProgressBar& AddProgressBar(SceneObject& parent, const Place& place, const ProgressBarDef& def) {
  return AddWidget<ProgressBar>(parent, "Progress", place, def);
}

PushButton& AddButton(SceneObject& parent, std::string_view name, const Place& place,
                      const PushButtonDef& def) {
  return AddWidget<PushButton>(parent, name, place, def);
}

PushButton& AddSecondaryButton(SceneObject& parent, std::string_view name, const Place& place,
                               PushButtonDef def) {
  // Set on the function's own copy of def, and over any colour that the caller chose.
  def.color = Palette::kBlue;
  return AddButton(parent, name, place, def);
}

PushButton& AddVideoButton(SceneObject& parent, std::string_view name, const Place& place,
                           PushButtonDef def) {
  // Both the colour and the icon of def are replaced, so that the video buttons made here look
  // alike.
  def.color = Palette::kPurple;
  def.icon = "Icons/Video";
  return AddButton(parent, name, place, def);
}

PushButton& AddIconButton(SceneObject& parent, std::string_view name, const Place& place,
                          std::string_view icon, Action onClick, Color color) {
  return AddButton(parent, name, place,
                   {.icon = std::string(icon), .color = color, .onClick = std::move(onClick)});
}

Toggle& AddSwitch(SceneObject& parent, std::string_view name, const Place& place,
                  const ToggleDef& def) {
  Toggle& toggle = AddWidget<Toggle>(parent, name, place, def);
  // The look keeps a reference to the toggle, so it must not outlive it; here both sit on one
  // object.
  toggle.object().Add<SwitchLook>(toggle);
  return toggle;
}

SwitchRow AddSwitchRow(const Dialog& dialog, std::string_view name, std::string_view icon,
                       std::string_view label, const ToggleDef& def) {
  using Metrics::kGap;
  using Metrics::kSwitch;
  SceneObject& row =
      AddWell(dialog.panel, name, Sized({dialog.innerWidth, kSwitchRowHeight})).object();
  // On the row itself, so that a tap anywhere on it counts; the look goes on a child and only
  // draws the state.
  Toggle& toggle = row.Add<Toggle>(def);
  AddRect(row, "Switch", Place::Inside(Anchor::kRight, kSwitch, {kGap, 0.0f}))
      .object()
      .Add<SwitchLook>(toggle);
  // Icon or switch, plus a gap on either side: 50 at the left and 82 at the right, which leaves
  // the label 138 of a 270 wide row.
  const Insets beside{kSwitchRowIcon + 2.0f * kGap, kSwitch.x + 2.0f * kGap, 4.0f, 4.0f};
  return {toggle,
          AddPicture(row, icon, Place::Inside(Anchor::kLeft, Vec2(kSwitchRowIcon), {kGap, 0.0f}),
                     Palette::kSoftInk),
          AddLabel(row, label, Place::Fill(beside), TextStyles::kBody.WithAlign(Anchor::kLeft))};
}

InputField& AddField(SceneObject& parent, std::string_view name, const Place& place,
                     InputFieldDef def) {
  // Replaces any style in def, so that text looks the same in the fields made here.
  def.style = TextStyles::kBody;
  return AddWell(parent, name, place).object().Add<InputField>(def);
}

}  // namespace Kit
