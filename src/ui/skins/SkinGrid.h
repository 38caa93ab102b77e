/*
 * Declares the button of a skin and the page that holds nine of them. A box reports taps through
 * its callback and keeps no record of what the player owns; its state comes from outside through
 * Init.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/Widget.h"

class Image;
class PushButton;
class StarParty;

// The button of one skin: its picture, or a mystery while it is locked.
class SkinBox : public Widget {
 public:
  SkinBox(int id, std::function<void(SkinBox&)> onClick) : id_(id), onClick_(std::move(onClick)) {}

  int id() const { return id_; }
  bool locked() const { return locked_; }

  void Init(bool selected, bool locked);
  void Bounce();
  void Unlock();

 private:
  void OnCreate() override;
  void OnDisable() override;

  int id_;
  std::function<void(SkinBox&)> onClick_;
  // A box counts as locked until the first Init, so LockedBoxes returns the whole page before
  // then.
  bool locked_ = true;

  Handle<PushButton> button_;
  Handle<Image> skinImage_;
  Handle<SceneObject> lockedImage_;
  Handle<SceneObject> selectedImage_;
  Handle<StarParty> party_;
};

// A page of skins.
class SkinGrid : public Widget {
 public:
  // This is also the divisor from a skin's id to its page, so changing it moves skins to other
  // pages.
  static constexpr int kSkins = 9;
  static constexpr Vec2 kSize{292.0f, 316.0f};

  SkinGrid(int index, std::function<void(SkinBox&)> onClick)
      : index_(index), onClick_(std::move(onClick)) {}

  const std::vector<SkinBox*>& boxes() const { return boxes_; }
  std::vector<SkinBox*> LockedBoxes() const;

 private:
  void OnCreate() override;

  int index_;
  std::function<void(SkinBox&)> onClick_;
  std::vector<SkinBox*> boxes_;
};
