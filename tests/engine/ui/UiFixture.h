#pragma once
// A screen canvas with helpers to put elements on it.

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/testkit/TestRuntime.h"

namespace uitest {

/// Scripted input in a window of a chosen size.
class WindowedScript : public engine::ScriptedInput {
 public:
  explicit WindowedScript(engine::Vec2 window) : window_(window) {}
  void poll(engine::InputFrame& frame) override {
    ScriptedInput::poll(frame);
    frame.windowSize = window_;
  }

 private:
  engine::Vec2 window_;
};

class UiTest : public testkit::RuntimeTest {
 protected:
  /// Builds scene "UI" with a root canvas "Canvas" and runs `build` inside it.
  void buildUi(const std::function<void(engine::Runtime&, engine::SceneObject& canvas)>& build) {
    loadScene("UI", [build](engine::Runtime& rt) {
      auto& canvas = rt.createObject("Canvas");
      canvas.add<engine::ui::Canvas>();
      build(rt, canvas);
    });
  }
  /// An element centred at `centre` (canvas units, from the canvas's bottom left).
  static engine::SceneObject& element(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                                      engine::Vec2 centre, engine::Vec2 size = {100, 50}) {
    auto& o = rt.createObject(name, &parent);
    auto& r = o.add<engine::ui::RectTransform>();
    r.setPointAnchor({0, 0}, size);
    r.anchoredPosition = centre;
    return o;
  }
  static engine::ui::Button& button(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                                    engine::Vec2 centre, engine::Vec2 size = {100, 50}) {
    auto& o = element(rt, parent, name, centre, size);
    o.add<engine::ui::Image>();
    return o.add<engine::ui::Button>();
  }
  /// Scripted input from now on reports a window of `size` pixels (sampled by the next frame).
  void useWindow(engine::Vec2 size) {
    rt().input().setBackend(std::make_unique<WindowedScript>(size));
    frames(1);
  }
  engine::ui::Button& buttonOf(const std::string& name) { return *rt().find(name)->get<engine::ui::Button>(); }
};

}  // namespace uitest
