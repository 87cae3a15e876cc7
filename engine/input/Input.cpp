/*
 * Turns names such as "P3_Button0" into a slot and a control, and answers axis, button and edge
 * queries from per-frame snapshots of device slots and command slots. Input::sample() drives the
 * cycle: it saves the current states as the previous ones, has the backend poll fresh device
 * states, then publishes the pending commands. Queries by name go through bind() and then the same
 * code as prebound queries, so both give the same answer. ScriptedInput is a backend whose slots
 * persist between polls and are changed by direct calls; it also stands in when no backend is
 * given.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Slots are a single digit, so the control name starts at index 3. "P3_Button0" gives slot 3 and
// the seven characters "Button0", whose last one picks the button. `out.slot` is written before
// the control is checked, so `out` is meaningful only when this returns true.
bool parseNamed(std::string_view name, char prefix, char lastSlot, InputName& out) {
  if (name.size() < 4 || name[0] != prefix || name[1] < '1' || name[1] > lastSlot || name[2] != '_') return false;
  const std::string_view what = name.substr(3);
  out.slot = name[1] - '0';
  // Paddles read their sticks every physics step: tell the controls apart by length first.
  switch (what.size()) {
    case 10:
      if (what != "Horizontal") return false;
      out.control = InputControl::Horizontal;
      return true;
    case 8:
      if (what != "Vertical") return false;
      out.control = InputControl::Vertical;
      return true;
    case 7:
      if (what.substr(0, 6) != "Button" || (what[6] != '0' && what[6] != '1')) return false;
      out.control = what[6] == '0' ? InputControl::Button0 : InputControl::Button1;
      return true;
    default:
      return false;
  }
}
/// A command slot's name ("C…"); anything else is read as a device name.
bool namesCommand(std::string_view name) { return !name.empty() && name[0] == 'C'; }
}  // namespace

bool parseInputName(std::string_view name, InputName& out) { return parseNamed(name, 'P', '9', out); }

// The last accepted digit follows from kCommandSlots: '0' + 8 is '8', so "C9_Button0" fails while
// "P9_Button0" parses as a device name.
bool parseCommandName(std::string_view name, InputName& out) {
  return parseNamed(name, 'C', static_cast<char>('0' + kCommandSlots), out);
}

std::string commandName(int slot, InputControl control) {
  // Indexed by the enum's value, so the order here must match InputControl.
  static constexpr const char* kWhat[] = {"Horizontal", "Vertical", "Button0", "Button1"};
  return "C" + std::to_string(slot) + "_" + kWhat[static_cast<int>(control)];
}

// --- scripted backend ---

void ScriptedInput::poll(InputFrame& frame) {
  // Copied before the taps are released below: this frame still sees a tapped button down, and the
  // next poll reports it up.
  frame.slots = slots_;
  frame.clicks = std::move(clicks_);
  // A moved-from vector has unspecified contents, so it is cleared explicitly to keep a click from
  // being reported twice.
  clicks_.clear();
  frame.windowSize = windowSize_;
  frame.otherPress = std::exchange(otherPress_, false);
  frame.otherActivity = false;
  for (int s = 0; s < kControllerSlots; ++s)
    for (int b = 0; b < 2; ++b)
      if (tapped_[s][b]) {
        tapped_[s][b] = false;
        (b == 0 ? slots_[s].button0 : slots_[s].button1) = false;
      }
}

// Slots outside 1 … 8 are clamped, not rejected: 0 writes to slot 1 and 12 to slot 8. Any control
// other than Button0 selects button1.
bool& ScriptedInput::buttonRef(int slot, InputControl button) {
  auto& s = slots_[static_cast<size_t>(std::clamp(slot, 1, kControllerSlots) - 1)];
  return button == InputControl::Button0 ? s.button0 : s.button1;
}

void ScriptedInput::press(int slot, InputControl button) { buttonRef(slot, button) = true; }
void ScriptedInput::release(int slot, InputControl button) { buttonRef(slot, button) = false; }
// The flag makes poll() release the button after reporting it once. This also ends a hold begun
// earlier with press().
void ScriptedInput::tap(int slot, InputControl button) {
  buttonRef(slot, button) = true;
  tapped_[static_cast<size_t>(std::clamp(slot, 1, kControllerSlots) - 1)][button == InputControl::Button0 ? 0 : 1] = true;
}
void ScriptedInput::setAxis(int slot, InputControl axis, float value) {
  auto& s = slots_[static_cast<size_t>(std::clamp(slot, 1, kControllerSlots) - 1)];
  (axis == InputControl::Horizontal ? s.horizontal : s.vertical) = std::clamp(value, -1.0f, 1.0f);
}
void ScriptedInput::connect(int slot, std::string name) {
  auto& s = slots_[static_cast<size_t>(std::clamp(slot, 1, kControllerSlots) - 1)];
  s.connected = true;
  s.name = std::move(name);
}
void ScriptedInput::disconnect(int slot) {
  auto& s = slots_[static_cast<size_t>(std::clamp(slot, 1, kControllerSlots) - 1)];
  // Resets the whole slot, so held buttons and a deflected stick return to neutral along with the
  // connection.
  s = ControllerState{};
}

namespace {
template <class F>
bool byName(std::string_view name, bool wantAxis, F&& f) {
  InputName n;
  if (!parseInputName(name, n) || n.isAxis() != wantAxis) return false;
  // P9 counts as a valid name but must not reach the slot setters, which would clamp it to slot 8.
  if (n.slot <= kControllerSlots) f(n);
  return true;
}
}  // namespace

bool ScriptedInput::press(std::string_view name) {
  return byName(name, false, [&](const InputName& n) { press(n.slot, n.control); });
}
bool ScriptedInput::release(std::string_view name) {
  return byName(name, false, [&](const InputName& n) { release(n.slot, n.control); });
}
bool ScriptedInput::tap(std::string_view name) {
  return byName(name, false, [&](const InputName& n) { tap(n.slot, n.control); });
}
bool ScriptedInput::setAxis(std::string_view name, float value) {
  return byName(name, true, [&](const InputName& n) { setAxis(n.slot, n.control, value); });
}

// --- named inputs ---

Input::Input(std::unique_ptr<InputBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<ScriptedInput>()) {}
Input::~Input() = default;

// A null backend installs a fresh ScriptedInput, so backend_ is never left empty. The sampled
// states stay as they are until the next sample().
void Input::setBackend(std::unique_ptr<InputBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<ScriptedInput>();
}

ScriptedInput* Input::scripted() const { return dynamic_cast<ScriptedInput*>(backend_.get()); }

void Input::sample() {
  // Last frame's states, for the presses and releases; edges need no device names.
  auto keep = [](ControllerState& to, const ControllerState& from) {
    to.connected = from.connected;
    to.horizontal = from.horizontal;
    to.vertical = from.vertical;
    to.button0 = from.button0;
    to.button1 = from.button1;
  };
  // Must run before poll() overwrites current_, or no edge could be seen.
  for (size_t i = 0; i < current_.slots.size(); ++i) keep(previous_.slots[i], current_.slots[i]);
  for (size_t i = 0; i < currentCommands_.size(); ++i) keep(previousCommands_[i], currentCommands_[i]);
  current_.clicks.clear();
  backend_->poll(current_);
  // Copied, not moved: pending commands persist. A button set during frame 5 reads as down from
  // frame 6, but buttonDown() is true in frame 6 only.
  currentCommands_ = pendingCommands_;
}

bool Input::anyPress() const {
  if (current_.otherPress || !current_.clicks.empty()) return true;
  for (size_t i = 0; i < current_.slots.size(); ++i) {
    const ControllerState& now = current_.slots[i];
    const ControllerState& before = previous_.slots[i];
    // Only the change from up to down counts, so a button held since the last frame is no press.
    if ((now.button0 && !before.button0) || (now.button1 && !before.button1)) return true;
  }
  return false;
}

bool Input::controllersChanged() const {
  for (size_t i = 0; i < current_.slots.size(); ++i)
    if (current_.slots[i].connected != previous_.slots[i].connected) return true;
  return false;
}

bool Input::anyActivity() const {
  if (anyPress() || current_.otherActivity || controllersChanged()) return true;
  for (const ControllerState& now : current_.slots) {
    if (now.button0 || now.button1 || now.horizontal != 0.0f || now.vertical != 0.0f) return true;
  }
  return false;
}

ControllerState& Input::commands(int slot) {
  // The scratch state is reset on each such call, so earlier writes to it never show up again.
  if (slot < 1 || slot > kCommandSlots) return scratch_ = ControllerState{};
  return pendingCommands_[static_cast<size_t>(slot - 1)];
}

InputBinding Input::bind(std::string_view name, bool axis) const {
  InputBinding b;
  b.command = namesCommand(name);
  if (!(b.command ? parseCommandName(name, b.name) : parseInputName(name, b.name))) {
    // The key contains the name, so each bad name is reported once. The returned binding stays
    // invalid and reads as neutral.
    log::warnOnce(std::string("input:") + std::string(name),
                  "unknown input name \"" + std::string(name) + "\" (expected P1_Horizontal … P9_Button0 or C1_Horizontal … C8_Button0)");
    return b;
  }
  // The name is well formed but of the other kind. `name` stays filled in while `valid` stays
  // false, so readers must check `valid`.
  if (b.name.isAxis() != axis) {
    log::warnOnce(std::string("input-kind:") + std::string(name),
                  "input \"" + std::string(name) + "\" is " + (axis ? "a button, read as an axis" : "an axis, read as a button"));
    return b;
  }
  b.valid = true;
  return b;
}

const ControllerState* Input::stateOf(const InputBinding& b) const {
  // Has to come first: a default binding has slot 0, and slot - 1 would index far outside the
  // array.
  if (!b.valid) return nullptr;
  if (b.command) return &currentCommands_[static_cast<size_t>(b.name.slot - 1)];
  if (b.name.slot > kControllerSlots) return nullptr;  // P9: bound to nothing
  return &current_.slots[static_cast<size_t>(b.name.slot - 1)];
}

// Does no checks of its own. Call it only after stateOf() returned a state for the same binding,
// as buttonDown() and buttonUp() do through their && chains.
const ControllerState& Input::previousOf(const InputBinding& b) const {
  if (b.command) return previousCommands_[static_cast<size_t>(b.name.slot - 1)];
  return previous_.slots[static_cast<size_t>(b.name.slot - 1)];
}

float Input::axis(std::string_view name) const { return axis(bind(name, true)); }

float Input::axis(const InputBinding& binding) const {
  const ControllerState* s = binding.name.isAxis() ? stateOf(binding) : nullptr;
  if (!s) return 0.0f;
  // Commands are stored unclamped, so the range is enforced on reading: a written 2.5 reads as 1.
  return std::clamp(binding.name.control == InputControl::Horizontal ? s->horizontal : s->vertical, -1.0f, 1.0f);
}

namespace {
bool buttonOf(const ControllerState& s, InputControl c) { return c == InputControl::Button0 ? s.button0 : s.button1; }
}  // namespace

bool Input::button(std::string_view name) const { return button(bind(name, false)); }
bool Input::buttonDown(std::string_view name) const { return buttonDown(bind(name, false)); }
bool Input::buttonUp(std::string_view name) const { return buttonUp(bind(name, false)); }

// Filters out axis names, which buttonOf() would otherwise read as button1.
const ControllerState* Input::buttonStateOf(const InputBinding& b) const { return b.name.isAxis() ? nullptr : stateOf(b); }

bool Input::button(const InputBinding& b) const {
  const ControllerState* s = buttonStateOf(b);
  return s && buttonOf(*s, b.name.control);
}

bool Input::buttonDown(const InputBinding& b) const {
  const ControllerState* s = buttonStateOf(b);
  // With the button up last frame and down in this one the result is true; a frame later both are
  // down and it is false.
  return s && buttonOf(*s, b.name.control) && !buttonOf(previousOf(b), b.name.control);
}

bool Input::buttonUp(const InputBinding& b) const {
  const ControllerState* s = buttonStateOf(b);
  return s && !buttonOf(*s, b.name.control) && buttonOf(previousOf(b), b.name.control);
}

std::vector<std::string> Input::controllerNames() const {
  std::vector<std::string> names;
  for (int i = 0; i < kControllerSlots; ++i) {
    const auto& s = current_.slots[static_cast<size_t>(i)];
    // The number is the slot, not the position in the list: with slots 1 and 3 connected, the
    // second entry starts with "Joystick 3". A device without a name is listed as "Controller".
    if (s.connected) names.push_back("Joystick " + std::to_string(i + 1) + ": " + (s.name.empty() ? "Controller" : s.name));
  }
  return names;
}

bool Input::isConnected(int slot) const { return slot >= 1 && slot <= kControllerSlots && current_.slots[static_cast<size_t>(slot - 1)].connected; }

const ControllerState& Input::slot(int slot) const {
  // Shared neutral state for out-of-range slots, static so that the returned reference stays
  // valid.
  static const ControllerState none;
  if (slot < 1 || slot > kControllerSlots) return none;
  return current_.slots[static_cast<size_t>(slot - 1)];
}

}  // namespace engine
