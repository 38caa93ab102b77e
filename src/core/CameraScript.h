#pragma once

#include "engine/scene/SceneObject.h"
#include "util/Singleton.h"

class Camera;

// Fits the field to the screen and, on a tall level, follows the lowest ball down.
class CameraScript : public Component, public Singleton<CameraScript> {
 public:
  Camera& camera() const { return *camera_; }
  Vec3 startPos() const { return startPos_; }  // where it rests
  float targetY() const { return targetY_; }
  bool scrolls() const { return scrollOn_; }  // on a tall level

  // In Edit mode, where the designer moves the camera, only a new window shape does anything.
  void UpdateCameraAspect(bool force);

  void SetupScroll(bool scrollOn, float y);
  void SetTargetY(float y);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnStep() override;

  void Fit(bool forEditor);
  Vec3 ScrolledPos() const;

  Handle<Camera> camera_;
  float aspect_ = 0.0f;  // that it was last fitted for
  Vec3 startPos_;
  float targetY_ = 0.0f;
  bool scrollOn_ = false;
};
