/*
 * Late in each frame OnLateFrame drops places that are too old and notes a new one once the object
 * has moved far enough. Submit then draws a band from the oldest place through to the object
 * itself.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/Engine.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/SceneObject.h"

void TrailRenderer::SetColors(Color color, Color endColor) {
  def_.color = color;
  def_.endColor = endColor;
}

void TrailRenderer::Submit(DrawQueue& queue) const {
  if (places_.empty()) return;
  const Vec3 head = object().DrawMatrix()[3];

  // Shaped by distance rather than by age, so that a trail that is kept does not fade.
  float length = glm::distance(places_.back().position, head);
  for (std::size_t i = 1; i < places_.size(); ++i) {
    length += glm::distance(places_[i - 1].position, places_[i].position);
  }
  // An object that has not moved would otherwise make the shares below divide by zero.
  if (length <= 0.0f) return;

  queue.BeginShape(def_.material, head.z);
  Vec3 previous = places_.front().position;
  float share = 0.0f;
  const auto add = [&](Vec3 position) {
    // The first place adds no distance, so it gets share 0 and the tail's look. Places at 0 and 1
    // with the head at 4 get 0, 0.25 and 1.
    share += glm::distance(std::exchange(previous, position), position) / length;
    queue.AddBandPoint({position, glm::mix(def_.endWidth, def_.width, share),
                        glm::mix(def_.endColor, def_.color, share)});
  };
  for (const Place& place : places_) add(place.position);
  add(head);
  queue.EndBand(DrawQueue::BandEnds::Round);
}

void TrailRenderer::OnDisable() {
  Drawable::OnDisable();
  // Otherwise the band would stretch from here to wherever the object is enabled again.
  Clear();
}

void TrailRenderer::OnLateFrame() {
  if (!engine().hasWindow()) return;
  const double now = time().now;
  // With an infinite duration this is never true, so the places stay.
  std::erase_if(places_, [&](const Place& place) { return now - place.time > def_.time; });
  const Vec3 here = object().DrawMatrix()[3];
  if (places_.empty() || glm::distance(places_.back().position, here) >= def_.spacing) {
    places_.push_back({here, now});
  }
}
