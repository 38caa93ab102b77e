#pragma once

// Gives a class a static `instance`: the first object made, for as long as it lives.
template <class T>
class Singleton {
 public:
  static inline T* instance = nullptr;

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  // The cast is only arithmetic, but the sanitizer would ask an unfinished object for its type.
  __attribute__((no_sanitize("vptr"))) Singleton() {
    if (!instance) instance = static_cast<T*>(this);
  }
  ~Singleton() {
    if (instance == this) instance = nullptr;
  }
};
