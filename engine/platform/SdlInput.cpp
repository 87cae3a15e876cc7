/*
 * Turns SDL's event queue into one InputFrame per poll. poll() resets the frame and the tap sets,
 * drains the queue through handle(), reconciles the pads with syncDevices() when a plug event was
 * seen, and only then fills the slots through readPad() or readKeys(). Pads and keyboard seats
 * compete for the same slots_ through freeSlot(), and waiting_ holds opened pads that found no
 * room. Held keys persist in keys_ between polls, whereas pad axes and buttons are read live from
 * SDL.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Sdl.h"

namespace engine {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
}

// Rows follow KeyLayout's field order: left, right, up, down, button0, button1. A row's index is
// what Slot::keyboard holds and what keyboardSeated_ is indexed by. No scancode appears in two
// rows, so one key press can seat only one layout.
const std::array<SdlInput::KeyLayout, 4>& SdlInput::keyboardLayouts() {
  static const std::array<KeyLayout, 4> layouts{{
      {"WASD", SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_SPACE, SDL_SCANCODE_E},
      {"Arrows", SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_RCTRL,
       SDL_SCANCODE_RSHIFT},
      {"IJKL", SDL_SCANCODE_J, SDL_SCANCODE_L, SDL_SCANCODE_I, SDL_SCANCODE_K, SDL_SCANCODE_U, SDL_SCANCODE_O},
      {"Numpad", SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_0,
       SDL_SCANCODE_KP_ENTER},
  }};
  return layouts;
}

std::unique_ptr<SdlInput> SdlInput::open(const Options& options, std::string& error) {
  // Button A is the south button by position on every pad, whatever its label says.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // A failed acquire leaves nothing to release; after a successful one the destructor of the
  // object built next gives the subsystems back.
  if (!sdl::acquire(kSubsystems, error)) return nullptr;
  std::unique_ptr<SdlInput> in(new SdlInput());
  in->options_ = options;
  std::error_code ec;
  // With the error_code overload a failed lookup counts as a missing file instead of throwing. A
  // file that does not load is only logged, and input starts without it.
  if (!options.mappingsFile.empty() && std::filesystem::exists(options.mappingsFile, ec)) {
    const int n = SDL_GameControllerAddMappingsFromFile(options.mappingsFile.string().c_str());
    if (n < 0)
      log::warn(options.mappingsFile.string() + ": controller mappings not loaded: " + SDL_GetError());
    else
      log::info(options.mappingsFile.string() + ": " + std::to_string(n) + " controller mappings");
  }
  return in;
}

// Pads are closed before release(), because the last release shuts SDL down altogether. Keyboard
// seats have a null pad and are skipped.
SdlInput::~SdlInput() {
  for (Slot& s : slots_)
    if (s.pad) SDL_GameControllerClose(s.pad);
  for (Waiting& w : waiting_) SDL_GameControllerClose(w.pad);
  sdl::release(kSubsystems);
}

// Slots are numbered from 1 here but from 0 in slots_, freeSlot() and seat(): slot 1 reads
// slots_[0], and 0 gives -1.
int SdlInput::instanceInSlot(int slot) const {
  if (slot < 1 || slot > kControllerSlots) return -1;
  const Slot& s = slots_[static_cast<size_t>(slot - 1)];
  return s.kind == Slot::Kind::Pad ? s.instance : -1;
}

int SdlInput::freeSlot() const {
  for (int i = 0; i < kControllerSlots; ++i)
    if (slots_[static_cast<size_t>(i)].kind == Slot::Kind::Empty) return i;
  return -1;
}

// Expects an empty slot and takes over the open pad, which padRemoved() or the destructor closes
// later.
void SdlInput::seat(int slot, SDL_GameController* pad, int instance) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  s.kind = Slot::Kind::Pad;
  s.pad = pad;
  s.instance = instance;
  const char* name = SDL_GameControllerName(pad);
  s.name = name && *name ? name : "Controller";
}

void SdlInput::padAdded(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) {
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    // syncDevices() offers each listed device again on every sync, so a plain warning would repeat
    // for the same joystick.
    log::warnOnce(std::string("sdl-unmapped:") + (name ? name : "?"),
                  std::string("joystick \"") + (name ? name : "?") +
                      "\" has no controller mapping; add one to gamecontrollerdb.txt in the config folder");
    return;
  }
  // The instance id is compared before opening, since syncDevices() also passes in pads that are
  // already known; without the check such a pad would take a second slot.
  const int instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (const Slot& s : slots_)
    if (s.kind == Slot::Kind::Pad && s.instance == instance) return;  // already seated
  for (const Waiting& w : waiting_)
    if (w.instance == instance) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    log::warn(std::string("cannot open controller: ") + SDL_GetError());
    return;
  }
  if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != instance) {  // the list changed meanwhile
    SDL_GameControllerClose(pad);
    // syncDevices() clears this flag before it calls here, so setting it again makes the next
    // poll() retry.
    devicesChanged_ = true;
    return;
  }
  const int slot = freeSlot();
  if (slot < 0) waiting_.push_back({pad, instance});
  else seat(slot, pad, instance);
}

// Reached from both the removal event and syncDevices(), so an instance that is no longer known
// must simply fall through.
void SdlInput::padRemoved(int instance) {
  for (auto it = waiting_.begin(); it != waiting_.end(); ++it)
    if (it->instance == instance) {
      SDL_GameControllerClose(it->pad);
      waiting_.erase(it);
      return;
    }
  for (int i = 0; i < kControllerSlots; ++i) {
    Slot& s = slots_[static_cast<size_t>(i)];
    if (s.kind != Slot::Kind::Pad || s.instance != instance) continue;
    SDL_GameControllerClose(s.pad);
    // The slot has to become empty before freeSlot() runs below. Pads wait only while every slot
    // is taken, so the one just freed is the one found: if slot 3 is unplugged with two pads
    // waiting, the first takes slot 3 and the second waits on.
    s = Slot{};
    if (!waiting_.empty()) {
      const Waiting w = waiting_.front();
      waiting_.erase(waiting_.begin());
      seat(freeSlot(), w.pad, w.instance);
    }
    return;
  }
}

void SdlInput::syncDevices() {
  devicesChanged_ = false;
  std::set<int> listed;
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) listed.insert(SDL_JoystickGetDeviceInstanceID(i));
  // Pads whose removal is still queued (or was never reported) go first, freeing their slots.
  std::vector<int> gone;
  // Waiting pads are collected before seated ones, because padRemoved() hands a freed slot to the
  // front of waiting_ and must not find a vanished pad there. The ids are gathered first since
  // padRemoved() alters both containers.
  for (const Waiting& w : waiting_)
    if (!listed.count(w.instance) || !SDL_GameControllerGetAttached(w.pad)) gone.push_back(w.instance);
  for (const Slot& s : slots_)
    if (s.kind == Slot::Kind::Pad && (!listed.count(s.instance) || !SDL_GameControllerGetAttached(s.pad)))
      gone.push_back(s.instance);
  for (int instance : gone) padRemoved(instance);
  for (int i = 0; i < count; ++i) padAdded(i);
}

void SdlInput::handle(const SDL_Event& e, InputFrame& frame) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
      // The event's device index may be stale: the devices are read from the list after the queue.
      devicesChanged_ = true;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      padRemoved(e.cdevice.which);  // instance ids never go stale
      devicesChanged_ = true;
      break;
    case SDL_KEYDOWN: {
      // Auto-repeat is dropped, or holding F11 would keep requesting the toggle and a held key
      // would count as new presses.
      if (e.key.repeat) break;
      frame.otherPress = true;
      const int sc = e.key.keysym.scancode;
      if (sc == SDL_SCANCODE_F11) toggleFullscreen_ = true;
      if (sc == SDL_SCANCODE_F3) toggleStats_ = true;
      keys_.insert(sc);
      // If Space goes down and up within one drain, keys_ loses it again but this set keeps it, so
      // readKeys() still reports button0 for this poll.
      tappedKeys_.insert(sc);
      if (!options_.keyboardSeats) break;
      for (size_t k = 0; k < keyboardLayouts().size(); ++k) {
        const KeyLayout& l = keyboardLayouts()[k];
        const bool mine = sc == l.left || sc == l.right || sc == l.up || sc == l.down || sc == l.button0 || sc == l.button1;
        // Pressing D first seats row 0 as "Keyboard 1 (WASD)", and the same press already moves
        // it, as slots are read after the queue. With no free slot the row stays unmarked, so a
        // later press tries again.
        if (!mine || keyboardSeated_[k]) continue;
        const int slot = freeSlot();
        if (slot < 0) break;
        Slot& s = slots_[static_cast<size_t>(slot)];
        s.kind = Slot::Kind::Keys;
        s.keyboard = static_cast<int>(k);
        s.name = "Keyboard " + std::to_string(k + 1) + " (" + l.label + ")";
        keyboardSeated_[k] = true;
      }
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
      tappedButtons_.insert({e.cbutton.which, e.cbutton.button});
      frame.otherPress = true;
      break;
    // With a dead zone of 0.15, an axis value of 4915 is still rest and 4916 counts as activity.
    case SDL_CONTROLLERAXISMOTION:
      // Any stick or trigger, also those no slot reads; a resting stick's noise stays inside the dead zone.
      if (std::abs(static_cast<float>(e.caxis.value) / 32767.0f) > options_.deadZone) frame.otherActivity = true;
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERMOTION:
      frame.otherActivity = true;
      break;
    case SDL_KEYUP:
      keys_.erase(e.key.keysym.scancode);
      break;
    case SDL_WINDOWEVENT:
      // Keys released while another window had the focus never report their release.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keys_.clear();
      break;
    case SDL_MOUSEBUTTONDOWN:
      frame.otherPress = true;
      // A click that SDL derives from a touch is left out, as the finger event adds its own.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        frame.clicks.push_back({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_FINGERDOWN:
      frame.otherPress = true;
      // Finger positions run from 0 to 1 across the window: (0.5, 0.25) at 1920 × 1080 becomes
      // (960, 270). This relies on poll() setting windowSize before it drains the queue.
      frame.clicks.push_back({e.tfinger.x * frame.windowSize.x, e.tfinger.y * frame.windowSize.y});
      break;
    default:
      break;
  }
}

void SdlInput::poll(InputFrame& frame) {
  frame.clicks.clear();
  frame.otherPress = false;
  frame.otherActivity = false;
  frame.windowSize = {1920.0f, 1080.0f};
  if (window_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w > 0 && h > 0) frame.windowSize = {static_cast<float>(w), static_cast<float>(h)};
  }
  tappedKeys_.clear();
  tappedButtons_.clear();
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, frame);
  // Runs after the whole queue and before the slots are read, so a pad plugged in during this poll
  // is reported at once.
  if (devicesChanged_) syncDevices();
  if (!keys_.empty()) frame.otherActivity = true;  // a key held down
  for (int i = 0; i < kControllerSlots; ++i) {
    const Slot& s = slots_[static_cast<size_t>(i)];
    ControllerState& out = frame.slots[static_cast<size_t>(i)];
    // Starting from a blank state makes a slot that lost its pad report as disconnected.
    out = ControllerState{};
    if (s.kind == Slot::Kind::Empty) continue;
    out.connected = true;
    out.name = s.name;
    if (s.kind == Slot::Kind::Pad) readPad(s, out);
    else readKeys(s, out);
  }
}

void SdlInput::readPad(const Slot& s, ControllerState& out) const {
  auto stick = [&](SDL_GameControllerAxis a) {
    // SDL's axis range reaches -32768, which divides to just below -1, hence the clamp.
    const float v = std::clamp(static_cast<float>(SDL_GameControllerGetAxis(s.pad, a)) / 32767.0f, -1.0f, 1.0f);
    // The cap at 0.95 keeps the divisor below from reaching zero.
    const float dz = std::clamp(options_.deadZone, 0.0f, 0.95f);
    const float m = std::abs(v);
    // With a dead zone of 0.15, -0.575 gives (0.575 - 0.15) / 0.85 = 0.5, returned as -0.5; full
    // deflection still gives 1.
    return m <= dz ? 0.0f : std::copysign((m - dz) / (1.0f - dz), v);
  };
  auto button = [&](SDL_GameControllerButton b) {
    return SDL_GameControllerGetButton(s.pad, b) != 0 || tappedButtons_.count({s.instance, b}) != 0;
  };
  // Opposite directions cancel to 0, which hands that axis back to the stick.
  const float padX = (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ? 1.0f : 0.0f) - (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ? 1.0f : 0.0f);
  const float padY = (button(SDL_CONTROLLER_BUTTON_DPAD_UP) ? 1.0f : 0.0f) - (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) ? 1.0f : 0.0f);
  out.horizontal = padX != 0.0f ? padX : stick(SDL_CONTROLLER_AXIS_LEFTX);
  out.vertical = padY != 0.0f ? padY : -stick(SDL_CONTROLLER_AXIS_LEFTY);  // SDL's y grows downwards
  out.button0 = button(SDL_CONTROLLER_BUTTON_A);
  out.button1 = button(SDL_CONTROLLER_BUTTON_B);
}

// Needs a slot of kind Keys, whose keyboard index is valid; an empty slot holds -1. Opposite keys
// cancel to 0.
void SdlInput::readKeys(const Slot& s, ControllerState& out) const {
  const KeyLayout& l = keyboardLayouts()[static_cast<size_t>(s.keyboard)];
  out.horizontal = (keyDown(l.right) ? 1.0f : 0.0f) - (keyDown(l.left) ? 1.0f : 0.0f);
  out.vertical = (keyDown(l.up) ? 1.0f : 0.0f) - (keyDown(l.down) ? 1.0f : 0.0f);
  out.button0 = keyDown(l.button0);
  out.button1 = keyDown(l.button1);
}

}  // namespace engine
