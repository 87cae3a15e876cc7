#pragma once
// A layout that follows the window's shape: `apply` is called with the root canvas's
// size (canvas units: 1080 high, as wide as the window's shape makes it) on the first
// frame and again whenever that size changes (a resized window, full screen). Scene
// builders use it for what anchors alone cannot do: placements chosen from the shape,
// and world objects kept where the canvas shows them.

#include <functional>

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasLayout : public Component {
 public:
  std::function<void(Vec2 canvasSize)> apply;

  void onFirstFrame() override { relayout(); }
  void onFrame() override;
  /// Applies the layout for the current size now.
  void relayout();

 private:
  Vec2 appliedFor_{0.0f};
};

}  // namespace engine::ui
