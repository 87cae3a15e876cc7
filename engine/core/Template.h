#pragma once
// A template: a name and a builder that fills a fresh object tree. Spawning one
// builds a copy named name + "(Clone)"; since a template is code, references
// made inside a spawned tree always point into that tree.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class SceneObject;

struct Template {
  std::string name;
  /// Fills `root` (already named and placed): components, children, their values.
  std::function<void(SceneObject& root)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef makeTemplate(std::string name, std::function<void(SceneObject&)> build) {
  return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace engine
