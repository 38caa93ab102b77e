#pragma once

#include <vector>

class Simulation;

// Keeps one component's counterpart in Box2D up to date. Changes only queue it, so an object can
// be placed, sized and weighed in any order and is realised once, when it is next needed.
class Link {
 public:
  class Queue {
   public:
    bool empty() const { return links_.empty(); }
    void RefreshAll() {
      for (Link* link : links_) {
        link->queued_ = false;
        link->Refresh();
      }
      links_.clear();
    }

   private:
    friend class Link;

    std::vector<Link*> links_;
  };

  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  Simulation& simulation() const { return simulation_; }

  void Enqueue() {
    if (!queued_) queue_.links_.push_back(this);
    queued_ = true;
  }

 protected:
  Link(Simulation& simulation, Queue& queue) : simulation_(simulation), queue_(queue) {}
  virtual ~Link() {
    if (queued_) std::erase(queue_.links_, this);
  }

 private:
  // May enqueue only links of other kinds.
  virtual void Refresh() = 0;

  Simulation& simulation_;
  Queue& queue_;
  bool queued_ = false;
};
