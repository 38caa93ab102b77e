#pragma once

#include <cstdint>
#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "util/Math.h"

// What an object is made of, as far as things that touch it care. The game names the values.
enum class Tag : std::uint8_t;

// A turn by these angles about z, then x, then y.
glm::quat Euler(Vec3 degrees);

// A node of the scene: a place in space, with children and components.
class SceneObject : public Tracked {
 public:
  ~SceneObject();

  Scene& scene() const { return scene_; }

  const std::string& name() const { return name_; }
  SceneObject& SetName(std::string_view name);

  Tag tag() const { return tag_; }
  SceneObject& SetTag(Tag tag);

  // The layer, 0..31, decides what the object's own shapes meet and whether it is drawn.
  int layer() const { return layer_; }
  SceneObject& SetLayer(int layer);
  SceneObject& SetLayerWithChildren(int layer);

  bool active() const { return active_; }
  bool activeInScene() const { return activeInScene_; }  // and so is everything above it
  SceneObject& SetActive(bool active);

  // Both take the children along. Destroy waits for the end of the frame, `delay` seconds from now.
  void Destroy(double delay = 0.0);
  void DestroyNow();

  // Hierarchy ------------------------------------------------------------------------------------

  // A last child at this object's place, on its layer, without a tag.
  SceneObject& AddChild(std::string_view name);

  SceneObject* parent() const;  // null at the top of the scene
  enum class Keep { World, Local };
  void SetParent(SceneObject* parent, Keep keep = Keep::World);
  void SetSiblingIndex(std::size_t index);

  // Changes while children come and go: walk ChildHandles() to destroy or move them.
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  std::vector<Handle<SceneObject>> ChildHandles() const;
  SceneObject& child(std::size_t index) const { return *children_.at(index); }
  void DestroyChildrenNow();

  // By a path of names below this object, "Door/Hub", active or not.
  SceneObject* Find(std::string_view path) const;

  // Components -----------------------------------------------------------------------------------

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // On this object or the nearest one above it.
  template <class T>
  T* GetInParents() const {
    for (const SceneObject* object = this; object; object = object->parent_) {
      if (T* match = object->Get<T>()) return match;
    }
    return nullptr;
  }

  // On this object and all below it, active or not, parents first.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> matches;
    Collect(matches, false);
    return matches;
  }

  // Calls `message` on every T of the active objects from this one down.
  template <class T, class... Params, class... Args>
  void Broadcast(void (T::*message)(Params...), Args&&... args) const {
    std::vector<T*> receivers;
    Collect(receivers, true);
    for (T* receiver : receivers) {
      if (!receiver->destroyed()) (receiver->*message)(args...);
    }
  }

  // For the physics: whether a contact hook has a taker here, and its delivery.
  bool Hears(Hook hook) const;
  void Report(Hook hook, const Collision& collision);
  void Report(Hook hook, Collider& other);

  // Transform ------------------------------------------------------------------------------------

  Vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  SceneObject& SetLocalPosition(Vec3 position);
  SceneObject& SetLocalRotation(glm::quat rotation);
  SceneObject& SetLocalAngle(float degrees);
  SceneObject& SetLocalScale(Vec3 scale);
  SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  Vec3 position() const { return matrix()[3]; }
  Vec2 xy() const { return matrix()[3]; }
  glm::quat rotation() const;
  float angle() const;  // about z, in 0..360
  Vec2 right() const;
  Vec2 up() const;
  Vec3 scale() const;  // the local scales multiplied: exact unless a turn lies between them
  SceneObject& SetPosition(Vec3 position);
  SceneObject& SetXY(Vec2 position);  // keeps the depth
  SceneObject& SetRotation(glm::quat rotation);
  SceneObject& SetAngle(float degrees);
  SceneObject& SetPose(Vec2 position, float degrees);

  const glm::mat4& matrix() const;  // from this object's space to the world
  Vec3 ToWorld(Vec3 local) const { return matrix() * Vec4(local, 1.0f); }
  Vec3 ToLocal(Vec3 world) const;

  // There are more frames than physics steps. An object that moves in steps asks to be drawn, with
  // all below it, on its way between the last two. Only the picture lags; the game never does.
  void SetInterpolated(bool interpolated);
  glm::mat4 DrawMatrix() const;

 private:
  friend class Component;
  friend class Scene;

  struct Pose {
    bool operator==(const Pose&) const = default;

    Vec2 position;
    float angle = 0.0f;
  };
  struct Stride {
    Pose from;
    Pose to;
  };
  struct Key {};

 public:
  SceneObject(Key, Scene& scene, SceneObject* parent, std::string_view name);

 private:
  template <class T>
  void Collect(std::vector<T*>& matches, bool activeOnly) const {
    if (activeOnly && !activeInScene_) return;
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    for (const auto& child : children_) child->Collect(matches, activeOnly);
  }

  template <class Call>
  void ForEachComponent(Call call);

  Component& Attach(std::unique_ptr<Component> component);
  void Release(Component& component);
  std::unique_ptr<SceneObject> DetachFromParent();
  void RefreshActive();
  void FinishComponents();
  void ExpireAll();
  void Announce(ObjectChange change);
  void InvalidateMatrix();
  SceneObject& TransformChanged();
  Pose pose() const { return {xy(), angle()}; }

  Scene& scene_;
  SceneObject* parent_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  Tag tag_{};
  int layer_ = 0;
  bool active_ = true;
  bool activeInScene_ = true;
  bool dying_ = false;

  Vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  mutable glm::mat4 matrix_{1.0f};
  mutable bool matrixIsStale_ = true;
  std::unique_ptr<Stride> stride_;  // the last physics step's move, while interpolated
};
