#pragma once
// Named inputs over eight controller slots.
//
// Names are "P<slot>_<what>" with slot 1 … 8 and what one of Horizontal, Vertical
// (axes in [-1, 1], up positive), Button0, Button1. "P9_…" is bound to nothing and
// never reports input. "C<slot>_<what>" with slot 1 … 8 are the command slots: no device
// reports them; a computer player playing seat <slot> writes them (see commands()). Any
// other name is a set-up error: the neutral value and one warning per name.
//
// A backend fills the slots once per frame (frame step 1): the scripted backend for
// tests and headless runs, the SDL backend (controllers and keyboard seats) in a window.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

inline constexpr int kControllerSlots = 8;
/// Command slots "C1_…" … "C8_…", one per seat a computer may play.
inline constexpr int kCommandSlots = 8;

struct ControllerState {
  bool connected = false;
  std::string name;  ///< device name without the slot prefix
  float horizontal = 0.0f;
  float vertical = 0.0f;
  bool button0 = false;
  bool button1 = false;
};

/// What a backend reports for one frame.
struct InputFrame {
  std::array<ControllerState, kControllerSlots> slots;
  /// Points clicked or touched this frame, in window pixels (origin top left).
  std::vector<Vec2> clicks;
  /// Window size in pixels (the UI maps clicks through it).
  Vec2 windowSize{1920.0f, 1080.0f};
  /// A key, pad button, mouse button or touch went down this frame, also one that no
  /// slot reports (a key of no keyboard seat, a pad's other buttons, the right mouse button).
  bool otherPress = false;
  /// Input this frame that no slot reports: the pointer moved, a key is held, a stick or
  /// trigger is out of its dead zone.
  bool otherActivity = false;
};

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  /// Fills `frame` with the current state; called once at the start of every frame.
  virtual void poll(InputFrame& frame) = 0;
};

enum class InputControl { Horizontal, Vertical, Button0, Button1 };

/// A parsed input name: slot 1 … 9 (9 = unbound) and the control.
struct InputName {
  int slot = 0;
  InputControl control = InputControl::Horizontal;
  bool isAxis() const { return control == InputControl::Horizontal || control == InputControl::Vertical; }
};

/// An input name resolved once (Input::bind), for readers that ask every step: it reads
/// what the name reads. Invalid for a name that reads nothing (warned about once).
struct InputBinding {
  InputName name;
  bool command = false;  ///< a command slot "C<slot>_…", else a device slot
  bool valid = false;
};

/// Parses "P3_Button0" and the like; false for anything else (including an empty name
/// and the command names).
bool parseInputName(std::string_view name, InputName& out);
/// Parses a command name "C3_Button0" (slot 1 … 8); false for anything else.
bool parseCommandName(std::string_view name, InputName& out);
/// "C<slot>_Horizontal" … "C<slot>_Button0" for slot 1 … 8.
std::string commandName(int slot, InputControl control);

/// Scripted input: tests and input scripts set the slots directly.
class ScriptedInput : public InputBackend {
 public:
  void poll(InputFrame& frame) override;

  void press(int slot, InputControl button);
  void release(int slot, InputControl button);
  /// Pressed in the next sampled frame, released in the one after.
  void tap(int slot, InputControl button);
  void setAxis(int slot, InputControl axis, float value);
  void connect(int slot, std::string name = "Scripted Pad");
  void disconnect(int slot);
  void click(Vec2 windowPoint) { clicks_.push_back(windowPoint); }
  /// The next frame reports a press that no slot shows (InputFrame::otherPress): a key of
  /// no keyboard seat, say.
  void pressOther() { otherPress_ = true; }
  /// The window size reported with every frame (pixels; the UI lays out and maps clicks
  /// through it). 1920 × 1080 unless a windowed run drives the script.
  void setWindowSize(Vec2 size) { windowSize_ = size; }

  /// By input name (P9 is accepted and ignored); false for an unknown name or wrong kind.
  bool press(std::string_view name);
  bool release(std::string_view name);
  bool tap(std::string_view name);
  bool setAxis(std::string_view name, float value);

 private:
  bool& buttonRef(int slot, InputControl button);
  std::array<ControllerState, kControllerSlots> slots_;
  std::array<std::array<bool, 2>, kControllerSlots> tapped_{};
  std::vector<Vec2> clicks_;
  Vec2 windowSize_{1920.0f, 1080.0f};
  bool otherPress_ = false;
};

class Input {
 public:
  explicit Input(std::unique_ptr<InputBackend> backend = nullptr);
  ~Input();

  float axis(std::string_view name) const;
  /// `name` resolved once, as an axis (`axis` true) or a button; see InputBinding.
  InputBinding bind(std::string_view name, bool axis) const;
  float axis(const InputBinding& binding) const;
  bool button(std::string_view name) const;
  bool buttonDown(std::string_view name) const;
  bool buttonUp(std::string_view name) const;
  /// The same for a name bound once as a button.
  bool button(const InputBinding& binding) const;
  bool buttonDown(const InputBinding& binding) const;
  bool buttonUp(const InputBinding& binding) const;

  /// Connected controllers, each "Joystick <slot>: <device name>", in slot order.
  std::vector<std::string> controllerNames() const;
  bool isConnected(int slot) const;
  const ControllerState& slot(int slot) const;
  const InputFrame& current() const { return current_; }

  /// Somebody pressed something this frame: a slot's button went down, a click or touch,
  /// or a press no slot reports (any key, any pad button).
  bool anyPress() const;
  /// Any sign of a person this frame: a press, a held button, a stick out of its dead
  /// zone (the backend's: a stick at rest reads 0), a controller plugged in or out, the
  /// pointer moving. The command slots (computer players) do not count.
  bool anyActivity() const;
  /// A controller was plugged in or out since the last frame.
  bool controllersChanged() const;

  /// Frame step 1: edges are computed against the previous frame. The commands written
  /// since the last sample are published here, so every reader of a frame sees the same
  /// commands whatever the order of the components, as with a device.
  void sample();

  /// The commands of slot 1 … 8 that the next sample() publishes under the "C<slot>_"
  /// names (`connected` and `name` are ignored). They hold until written again.
  /// Out-of-range slots give a scratch state that nothing reads.
  ControllerState& commands(int slot);

  InputBackend& backend() { return *backend_; }
  void setBackend(std::unique_ptr<InputBackend> backend);
  /// The scripted backend, or null when another backend drives input.
  ScriptedInput* scripted() const;

 private:
  /// The state a valid binding reads this frame; null for none (P9, or invalid).
  const ControllerState* stateOf(const InputBinding& b) const;
  /// The same for a binding read as a button; null for an axis name too.
  const ControllerState* buttonStateOf(const InputBinding& b) const;
  /// Last frame's state of the slot a binding with a state reads (device or command slot).
  const ControllerState& previousOf(const InputBinding& b) const;
  std::unique_ptr<InputBackend> backend_;
  InputFrame current_;
  InputFrame previous_;  // last frame's slots, without device names (sample() keeps only what edges read)
  std::array<ControllerState, kCommandSlots> pendingCommands_{};
  std::array<ControllerState, kCommandSlots> currentCommands_{};
  std::array<ControllerState, kCommandSlots> previousCommands_{};
  ControllerState scratch_;
};

}  // namespace engine
