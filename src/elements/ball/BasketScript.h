#pragma once

#include <memory>
#include <optional>

#include "elements/Element.h"

class AudioSource;
class BallScript;
class MeshRenderer;
struct BallItem;

// The cup that waits for a ball. Whether it is full is kept in its record.
class BasketScript : public Element {
 public:
  void Setup(const BallScript& ball, int index);

  const std::shared_ptr<BallItem>& ballItem() const { return ballItem_; }
  int index() const { return index_; }

  // A flash and a chime: a ball of its colour has struck it.
  void HiliteBasket();

  void EditModeBegan() override;
  void EditModeEnded() override;

 private:
  void OnCreate() override;
  Routine HiliteBasketCR();

  std::shared_ptr<BallItem> ballItem_;
  int index_ = 0;
  Handle<MeshRenderer> renderer_;
  Handle<AudioSource> chime_;
  Color srcColor_;  // its glow at rest
  std::optional<double> lastHit_;
};
