#pragma once
// The scenes of the program in build-index order, each a name and a builder.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

class SceneRegistry {
 public:
  using Builder = std::function<void(Runtime&)>;
  struct Entry {
    std::string name;
    Builder build;
    /// A stand-in that keeps the scene's build index until the real scene is written;
    /// loading it works, but the game should not lead players into it.
    bool placeholder = false;
  };

  /// Adds a scene at the next build index (or replaces the builder of a known name, which
  /// is then no placeholder any more).
  int add(std::string name, Builder build);
  /// Adds (or turns a known name into) a placeholder scene built by `build`.
  int addPlaceholder(std::string name, Builder build);
  /// Adds (or replaces) every scene of `other` in its order, placeholders as placeholders.
  void addAll(const SceneRegistry& other);
  /// Known and not a placeholder.
  bool isBuilt(std::string_view name) const;
  /// Build index of `name`, or -1.
  int indexOf(std::string_view name) const;
  const Entry* find(std::string_view name) const;
  const Entry* at(int index) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
