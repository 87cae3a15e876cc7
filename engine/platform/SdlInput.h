#pragma once
// Input from SDL2: game controllers, keyboard seats, mouse clicks and touches, and the
// window events the loop needs (close button, F11 full screen, F3 frame statistics).
//
// Controllers (SDL GameController API) take the lowest free of the eight slots when they
// are plugged in and keep it, keyed by SDL instance id, until they are unplugged. Device
// indices change on every unplug, so the index a queued plug-in event carries may name
// another device by the time it is handled: after any plug event the backend seats
// controllers from the current device list instead. A controller that comes
// back is a new instance and takes the lowest free slot again. When all slots are taken,
// further controllers wait and take slots as they free up, in plug order.
// Left stick and D-pad drive Horizontal / Vertical (up positive; the D-pad wins when
// pressed); the south face button is Button0, the east face button Button1.
//
// Keyboard seats (on unless turned off): four "controllers" on one keyboard, by physical
// key position (scancodes, so the layout is the same on QWERTZ and AZERTY keyboards):
//
//   seat  move                  Button0        Button1
//   1     W A S D               Space          E
//   2     arrow keys            Right Ctrl     Right Shift
//   3     I J K L               U              O
//   4     numpad 8 4 5 6        numpad 0       numpad Enter
//
// A keyboard seat takes a slot (the lowest free one) the first time one of its keys is
// pressed, so controllers plugged in before keep theirs, and keeps it for the run. It is
// listed like a controller ("Joystick <slot>: Keyboard 1 (WASD)"). Esc is bound to nothing;
// only the window's close button quits.
//
// Mappings: a file in the SDL GameControllerDB format named gamecontrollerdb.txt in the
// config folder (next to settings.toml) is loaded at start; SDL itself reads the
// SDL_GAMECONTROLLERCONFIG environment variable.

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "engine/input/Input.h"

struct SDL_Window;
union SDL_Event;
struct _SDL_GameController;

namespace engine {

class SdlInput : public InputBackend {
 public:
  struct Options {
    bool keyboardSeats = true;
    /// GameControllerDB file; loaded when it exists.
    std::filesystem::path mappingsFile;
    /// Stick values below this (0 … 1) read 0; the rest is rescaled to start at 0.
    float deadZone = 0.15f;
  };
  /// Starts SDL's controller and event subsystems; null with `error` set on failure.
  static std::unique_ptr<SdlInput> open(const Options& options, std::string& error);
  ~SdlInput() override;

  /// Handles every pending SDL event, then reports slots, clicks and the window size.
  void poll(InputFrame& frame) override;
  /// The window whose size maps clicks (null: 1920 × 1080 is reported).
  void setWindow(SDL_Window* window) { window_ = window; }

  bool quitRequested() const { return quit_; }
  /// True once after each F11 / F3 press.
  bool takeFullscreenToggle() { return std::exchange(toggleFullscreen_, false); }
  bool takeStatsToggle() { return std::exchange(toggleStats_, false); }

  /// SDL instance id of the controller in `slot` (1 … 8), or -1 (keyboard seats and empty slots).
  int instanceInSlot(int slot) const;
  /// Controllers plugged in while every slot was taken.
  int waitingCount() const { return static_cast<int>(waiting_.size()); }

  struct KeyLayout {
    const char* label;
    int left, right, up, down, button0, button1;  ///< SDL scancodes
  };
  static const std::array<KeyLayout, 4>& keyboardLayouts();

 private:
  struct Slot {
    enum class Kind { Empty, Pad, Keys } kind = Kind::Empty;
    _SDL_GameController* pad = nullptr;
    int instance = -1;
    int keyboard = -1;  ///< keyboard seat 0 … 3
    std::string name;
  };
  struct Waiting {
    _SDL_GameController* pad;
    int instance;
  };
  SdlInput() = default;
  void handle(const SDL_Event& e, InputFrame& frame);
  /// Opens and seats (or queues) the device at `deviceIndex` of the current list, unless known.
  void padAdded(int deviceIndex);
  void padRemoved(int instance);
  /// Drops pads that are gone and takes in every listed device not seated or waiting, in list order.
  void syncDevices();
  int freeSlot() const;
  void seat(int slot, _SDL_GameController* pad, int instance);
  void readPad(const Slot& s, ControllerState& out) const;
  void readKeys(const Slot& s, ControllerState& out) const;
  /// Held now, or pressed since the last poll (a tap shorter than a frame still counts once).
  bool keyDown(int scancode) const { return keys_.count(scancode) != 0 || tappedKeys_.count(scancode) != 0; }

  Options options_;
  std::array<Slot, kControllerSlots> slots_;
  std::vector<Waiting> waiting_;
  std::array<bool, 4> keyboardSeated_{};
  std::set<int> keys_;
  std::set<int> tappedKeys_;  ///< pressed during the current poll
  std::set<std::pair<int, int>> tappedButtons_;  ///< (instance id, button) pressed during the current poll
  SDL_Window* window_ = nullptr;
  bool quit_ = false;
  bool toggleFullscreen_ = false;
  bool toggleStats_ = false;
  bool devicesChanged_ = true;  ///< a plug event since the last sync (and the first poll)
};

}  // namespace engine
