#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

// Something in the scene that a Handle can point to. Once destroyed it is gone for handles, but
// its memory stays until the end of the frame, so code that is running on it can finish.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  bool destroyed() const { return !life_; }

  // Expires with this: a guard for callbacks that may come too late.
  std::weak_ptr<const void> lifetime() const { return life_; }

 protected:
  Tracked() = default;
  ~Tracked() = default;

  void Expire() { life_.reset(); }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

// A weak reference to an object or a component; null once its target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : target_(&target), life_(target.lifetime()) {}
  Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}

  T* get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }

  T& operator*() const {
    assert(get());
    return *target_;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};
