#pragma once
// The main menu's idle clock: after fAttractSeconds without any sign of a person (a key,
// a button, a stick out of its dead zone, a click, the pointer moving, a controller
// plugged in or out; engine::Input::anyActivity) it calls onIdle once and starts
// counting again, so the scene data can start a demo of the game.
//
// The clock counts game time of frames (real time in a window, the fixed step of a
// headless run) and holds at 0 while a pop-up is open (the introduction pages or the
// controller assignment wait for a person, and a demo would lose their progress) and in
// unattended runs, whose computer drives the menus itself.

#include <functional>

#include "engine/core/Component.h"

namespace game::menus {

class AttractTimer : public engine::Component {
 public:
  /// seconds without input before onIdle
  float fAttractSeconds = 60.0f;
  /// seconds without input so far
  float fIdleSeconds = 0.0f;
  /// What the idle menu starts (scene data); it may load another scene.
  std::function<void(engine::Runtime&)> onIdle;

  void onFrame() override;
};

}  // namespace game::menus
