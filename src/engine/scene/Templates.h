#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

class SceneObject;

// A recipe for an object: `build` is handed an empty one and gives it its parts.
struct Template {
  std::string objectName;
  std::function<void(SceneObject&)> build;
};

// The templates by resource name, such as "Obstacles/Bomb".
class Templates {
 public:
  // Copies are named after the last piece of the name.
  void Register(const std::string& name, std::function<void(SceneObject&)> build) {
    byName_[name] = {name.substr(name.rfind('/') + 1), std::move(build)};
  }

  const Template* Find(std::string_view name) const {
    const auto entry = byName_.find(name);
    return entry == byName_.end() ? nullptr : &entry->second;
  }

 private:
  std::map<std::string, Template, std::less<>> byName_;
};
