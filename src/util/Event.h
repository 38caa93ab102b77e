#pragma once

#include <functional>
#include <memory>
#include <vector>

// Keeps a listener subscribed to an Event until it is reset or destroyed.
using Subscription = std::shared_ptr<const void>;

// A notification with any number of listeners. Either side may go away first.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    auto owner = std::make_shared<const Listener>(std::move(listener));
    listeners_.push_back(owner);
    return owner;
  }

  void Raise(Args... args) const {
    const auto listeners = listeners_;  // a listener may subscribe another
    for (const auto& entry : listeners) {
      if (const auto listener = entry.lock()) (*listener)(args...);
    }
  }

 private:
  std::vector<std::weak_ptr<const Listener>> listeners_;
};
