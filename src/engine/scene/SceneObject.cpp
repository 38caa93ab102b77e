/*
 * Keeps the tree of objects, in which each object owns its children and components, and carries
 * changes of activity and transform down through it. Destruction goes in a fixed order: switch
 * off, finish the components, expire the handles, then pass the memory to the scene's dead list.
 * Hooks may alter the tree while it is being walked, so ForEachComponent checks its place after
 * each call and ChildHandles provides a snapshot.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Scene.h"

namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
  // `owned` must be in the list, as the result of the search is used unchecked. The others keep
  // their order.
  const auto place = std::ranges::find(owners, &owned, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

}  // namespace

SceneObject::SceneObject(Key, Scene& scene, SceneObject* parent, std::string_view name)
    : scene_(scene), parent_(parent), name_(name) {
  // Only the scene's root has no parent. Other objects take over layer and activity silently,
  // having no components to tell yet.
  if (!parent) return;
  layer_ = parent->layer_;
  activeInScene_ = parent->activeInScene_;
}

SceneObject::~SceneObject() = default;

// A hook may add or remove components, its own included.
template <class Call>
void SceneObject::ForEachComponent(Call call) {
  for (std::size_t i = 0; i < components_.size();) {
    Component* component = components_[i].get();
    call(*component);
    // Moves on only if the slot still holds the same component. When the second of three removes
    // itself, the third slides into its slot and is called next instead of being skipped.
    if (i < components_.size() && components_[i].get() == component) ++i;
  }
}

SceneObject& SceneObject::SetName(std::string_view name) {
  name_ = name;
  return *this;
}

SceneObject& SceneObject::SetTag(Tag tag) {
  tag_ = tag;
  return *this;
}

SceneObject& SceneObject::SetLayer(int layer) {
  if (std::exchange(layer_, layer) != layer) Announce(ObjectChange::Layer);
  return *this;
}

SceneObject& SceneObject::SetLayerWithChildren(int layer) {
  for (const auto& child : children_) child->SetLayerWithChildren(layer);
  return SetLayer(layer);
}

SceneObject& SceneObject::SetActive(bool active) {
  // Under an inactive parent this is only remembered, and takes effect once the parent becomes
  // active.
  active_ = active;
  RefreshActive();
  return *this;
}

void SceneObject::Destroy(double delay) {
  // EndFrame destroys it once game time reaches this mark. The queue holds a handle, so an object
  // destroyed earlier is simply skipped.
  scene_.doomed_.push_back({this, scene_.time().now + delay});
}

void SceneObject::DestroyNow() {
  // The hooks below run before destroyed() turns true, so dying_ is what stops a nested call.
  if (destroyed() || std::exchange(dying_, true)) return;
  // With dying_ set this deactivates the whole subtree, so every OnDisable in it comes before the
  // first OnDestroy.
  RefreshActive();
  FinishComponents();
  // Handles into the subtree work until here, so the OnDestroy hooks can still use them.
  ExpireAll();
  scene_.deadObjects_.push_back(DetachFromParent());
  parent_ = scene_.root_.get();  // the real parent's memory may go first
}

SceneObject& SceneObject::AddChild(std::string_view name) {
  return *children_.emplace_back(std::make_unique<SceneObject>(Key{}, scene_, this, name));
}

// Hides the scene's root: an object at the top reports no parent.
SceneObject* SceneObject::parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (!parent) parent = scene_.root_.get();
  if (parent == parent_ || destroyed() || parent->destroyed()) return;
  // Refuses a parent that is this object or lies below it, which would make the object own itself,
  // cut off from the root.
  for (const SceneObject* above = parent; above; above = above->parent_) {
    if (above == this) return;
  }
  // Read before the move, while the old parent still applies.
  const Vec3 oldPosition = position();
  const glm::quat oldRotation = rotation();
  const Vec3 oldScale = scale();
  parent->children_.push_back(DetachFromParent());
  parent_ = parent;
  if (keep == Keep::World) {
    const Vec3 parentScale = parent->scale();
    localPosition_ = parent->ToLocal(oldPosition);
    // The conjugate undoes the parent's unit rotation. Scale is divided out: 6 in the world under
    // a parent of 2 becomes 3. If the parent is flat on some axis, the local scale stays as it
    // was.
    localRotation_ = glm::conjugate(parent->rotation()) * oldRotation;
    if (parentScale.x * parentScale.y * parentScale.z != 0.0f) localScale_ = oldScale / parentScale;
  }
  TransformChanged();
  Announce(ObjectChange::Parent);
  // The new parent may differ in activity, so a move can switch the whole subtree on or off.
  RefreshActive();
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  if (destroyed()) return;
  // Taken out first, so the index counts only the other siblings: among four children, 3 or more
  // means last.
  std::unique_ptr<SceneObject> self = DetachFromParent();
  auto& siblings = parent_->children_;
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

// A snapshot to walk while hooks run: a child destroyed meanwhile reads as null, and one added
// meanwhile is not visited.
std::vector<Handle<SceneObject>> SceneObject::ChildHandles() const {
  std::vector<Handle<SceneObject>> handles;
  handles.reserve(children_.size());
  for (const auto& child : children_) handles.emplace_back(*child);
  return handles;
}

void SceneObject::DestroyChildrenNow() {
  for (const Handle<SceneObject>& child : ChildHandles()) {
    if (child) child->DestroyNow();
  }
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // For "GameLevel/Soil" this looks for GameLevel here and leaves Soil to that child. Only the
  // first child of a name is searched, even if a later namesake has the rest of the path.
  const auto match = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name_);
  if (match == children_.end()) return nullptr;
  return slash == std::string_view::npos ? match->get() : (*match)->Find(path.substr(slash + 1));
}

bool SceneObject::Hears(Hook hook) const {
  return std::ranges::any_of(components_, [=](const auto& each) { return each->Hears(hook); });
}

void SceneObject::Report(Hook hook, const Collision& collision) {
  ForEachComponent([&](Component& component) {
    // Asked just before each call, since the hook of an earlier component may have disabled this
    // one.
    if (!component.Hears(hook)) return;
    if (hook == Hook::CollisionEnter) component.OnCollisionEnter(collision);
    if (hook == Hook::CollisionStay) component.OnCollisionStay(collision);
    if (hook == Hook::CollisionExit) component.OnCollisionExit(collision);
  });
}

void SceneObject::Report(Hook hook, Collider& other) {
  ForEachComponent([&](Component& component) {
    if (!component.Hears(hook)) return;
    if (hook == Hook::TriggerEnter) component.OnTriggerEnter(other);
    if (hook == Hook::TriggerStay) component.OnTriggerStay(other);
    if (hook == Hook::TriggerExit) component.OnTriggerExit(other);
  });
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.object_ = this;
  // A destroyed object still takes a component, so the caller gets a usable reference, but it
  // stays out of the scene's lists and is removed again below.
  if (!destroyed()) scene_.Enlist(component);
  component.OnCreate();
  component.RefreshRunning();
  if (destroyed()) component.Remove();
  return component;
}

void SceneObject::Release(Component& component) {
  scene_.deadComponents_.push_back(TakeOut(components_, component));
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
  return TakeOut(parent_->children_, *this);
}

void SceneObject::RefreshActive() {
  const bool active = active_ && !dying_ && (!parent_ || parent_->activeInScene_);
  // The walk ends where nothing changes: a child that was switched off itself stays off when its
  // parent comes on.
  if (std::exchange(activeInScene_, active) == active) return;
  ForEachComponent([this](Component& component) {
    // Routines end with the object's activity, not with SetEnabled(false), so they are stopped
    // here and not in RefreshRunning.
    if (!activeInScene_) component.StopAllRoutines();
    component.RefreshRunning();
  });
  for (const Handle<SceneObject>& child : ChildHandles()) {
    if (child) child->RefreshActive();
  }
}

// Parents first, so that an OnDestroy still finds the parts below it.
void SceneObject::FinishComponents() {
  ForEachComponent([](Component& component) { component.Finish(); });
  for (const Handle<SceneObject>& child : ChildHandles()) {
    if (child) child->FinishComponents();
  }
}

// Calls no hooks, so the lists cannot change under these loops.
void SceneObject::ExpireAll() {
  Expire();
  for (const auto& component : components_) component->Expire();
  for (const auto& child : children_) child->ExpireAll();
}

void SceneObject::Announce(ObjectChange change) {
  ForEachComponent([=](Component& component) {
    if (component.Hears(Hook::Changed)) component.OnObjectChanged(change);
  });
  // A layer is each object's own, while a new transform or parent also concerns everything below.
  if (change == ObjectChange::Layer) return;
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Announce(change);
}
