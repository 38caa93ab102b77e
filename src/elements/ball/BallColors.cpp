/*
 * Chooses the colour of a ball or a cup and writes it, with a glow at a quarter of its strength,
 * into the renderer's two materials. Contrast mode goes before both the admin's override and the
 * usual palette.
 */
#include "elements/ball/BallColors.h"

#include <array>

#include "editor/AdminSettingsView.h"
#include "elements/Feedback.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr std::array kBallColors{Rgb(0x2eb23c), Rgb(0xf2bb12), Rgb(0x2374e8)};

// Dark against light and blue against orange: told apart with any kind of colour vision.
constexpr std::array kContrastColors{Rgb(0x14297a), Rgb(0xf08a12)};

constexpr float kEmission = 0.25f;

void Paint(Material& material, Color color) {
  material.color = color;
  material.emissionColor = color * kEmission;
}

}  // namespace

Color ColorOf(BallColor color) {
  const AdminSettingsView& admin = *AdminSettingsView::instance;
  // The enum's value is the index, so the palette has to keep the enum's order.
  return admin.overrideOn ? admin.ballColor : kBallColors.at(static_cast<std::size_t>(color));
}

void PaintInBallColor(MeshRenderer& renderer, BallColor color, bool keepAccent) {
  const bool contrast = Feedback::ContrastOn();
  const Color main =
      contrast ? kContrastColors[color == BallColor::Yellow ? 1 : 0] : ColorOf(color);
  Paint(renderer.material(0), main);
  // In contrast mode green and blue share the dark colour, so the orange second material is what
  // tells blue apart, whatever keepAccent says.
  if (contrast && color == BallColor::Blue) {
    Paint(renderer.material(1), kContrastColors[1]);
  } else if (!keepAccent) {
    Paint(renderer.material(1), main);
  }
}
