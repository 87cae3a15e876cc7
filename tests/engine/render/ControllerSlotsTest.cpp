// Controller slots of the SDL backend, with SDL's virtual joysticks under the dummy
// video driver: no hardware and no display needed.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/platform/SdlInput.h"

namespace {

// Every test opens its own input and drives it through virtual pads or events pushed into SDL's
// queue. Nothing is seen until the next poll, so tests act first, then poll, then compare.
class ControllerSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("SDL_VIDEODRIVER")) savedDriver_ = v;
    // The driver choices must be in place before open() starts SDL, because SDL reads them as its
    // subsystems come up. The old video driver is kept so that TearDown can put it back for
    // whatever runs later in the process.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 1);
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    open(true);
  }
  void TearDown() override {
    input.reset();  // the last SDL user: SDL quits, and the virtual joysticks go with it
    SDL_Quit();
    if (savedDriver_.empty()) unsetenv("SDL_VIDEODRIVER");
    else setenv("SDL_VIDEODRIVER", savedDriver_.c_str(), 1);
  }
  // Also called in mid-test to change the options. The old input is released before the new one
  // opens, so two never exist together. Each call adds a reference to the video subsystem;
  // SDL_Quit in TearDown ends it whatever the count.
  void open(bool keyboard) {
    input.reset();
    engine::SdlInput::Options o;
    o.keyboardSeats = keyboard;
    std::string error;
    input = engine::SdlInput::open(o, error);
    ASSERT_TRUE(input) << error;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();  // keyboard events need it
  }
  // SDL's device index is a position in the current list and shifts when a pad leaves, while the
  // instance id stays with the pad. Detaching needs the index, so it is looked up afresh each
  // time; -1 means the pad is not in the list.
  static int deviceIndexOf(int instance) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == instance) return i;
    return -1;
  }
  /// Plugs in a virtual game controller; returns its instance id.
  int plug() {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Giving the pad SDL's full controller layout lets the tests use the SDL_CONTROLLER_ constants
    // directly as axis and button numbers.
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "Virtual Pad";
    const int index = SDL_JoystickAttachVirtualEx(&d);
    EXPECT_GE(index, 0) << SDL_GetError();
    // The index is turned into an instance id at once, before another plug or unplug can shift it.
    const int id = SDL_JoystickGetDeviceInstanceID(index);
    attached.push_back(id);
    return id;
  }
  void unplug(int instance) {
    ASSERT_EQ(SDL_JoystickDetachVirtual(deviceIndexOf(instance)), 0) << SDL_GetError();
    for (int& id : attached)
      if (id == instance) id = -1;
  }
  engine::InputFrame poll() {
    engine::InputFrame f;
    input->poll(f);
    return f;
  }
  // Polls first so that queued hot-plug events are handled before the slots are read. Slot numbers
  // start at 1 here, while the frame's slots array starts at 0: slot 1 is element 0. An empty slot
  // reads as -1.
  std::vector<int> slots() {
    poll();
    std::vector<int> out;
    for (int s = 1; s <= engine::kControllerSlots; ++s) out.push_back(input->instanceInSlot(s));
    return out;
  }
  // Queues an event without touching SDL's own keyboard state, so the input learns of the key from
  // the event itself.
  void key(SDL_Scancode sc, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = sc;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<engine::SdlInput> input;
  std::vector<int> attached;
  std::string savedDriver_;
};

TEST_F(ControllerSlots, SlotsFollowInstanceIdsThroughHotPlugs) {
  std::vector<int> ids;
  for (int i = 0; i < 8; ++i) ids.push_back(plug());
  EXPECT_EQ(slots(), ids);
  const engine::InputFrame f = poll();
  for (const auto& s : f.slots) {
    EXPECT_TRUE(s.connected);
    EXPECT_EQ(s.name, "Virtual Pad");
  }

  unplug(ids[0]);  // device indices of the others shift; their slots must not
  std::vector<int> expected = ids;
  expected[0] = -1;
  EXPECT_EQ(slots(), expected);

  const int back = plug();  // comes back as a new instance into the lowest free slot
  expected[0] = back;
  EXPECT_EQ(slots(), expected);

  unplug(ids[4]);
  expected[4] = -1;
  EXPECT_EQ(slots(), expected);
  EXPECT_FALSE(poll().slots[4].connected);

  const int ninth = plug();
  expected[4] = ninth;
  EXPECT_EQ(slots(), expected);

  const int tenth = plug();  // every slot taken: it waits
  EXPECT_EQ(slots(), expected);
  EXPECT_EQ(input->waitingCount(), 1);
  // A single poll both frees the slot and seats the waiting pad in it.
  unplug(ids[2]);
  expected[2] = tenth;
  EXPECT_EQ(slots(), expected);
  EXPECT_EQ(input->waitingCount(), 0);
}

TEST_F(ControllerSlots, BurstsOfPlugsAndUnplugsBetweenTwoPollsLoseNoController) {
  // Several hot-plug events queue between two polls: device indices in the queued events
  // no longer match the device list. After each poll every attached controller is seated
  // (or waits when all eight slots are taken), and a seated one keeps its slot.
  for (unsigned seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    unsigned r = seed;
    // A small generator with a fixed start, so a failing seed replays the same plugs and unplugs.
    // Unsigned overflow wraps by definition, and the upper bits are used because the low ones
    // repeat after short periods.
    auto next = [&r](unsigned n) {
      r = r * 1103515245u + 12345u;
      return (r >> 16) % n;
    };
    std::vector<int> live;
    std::map<int, int> slotOf;  // instance -> slot seen at the last poll
    for (int burst = 0; burst < 30; ++burst) {
      for (unsigned op = 0, ops = 2 + next(5); op < ops; ++op) {
        // Plugs in about two times out of three, up to ten pads, which is two more than the slots
        // and so exercises waiting. With none attached it has to plug.
        if (live.size() < 10 && (live.empty() || next(3) != 0)) {
          live.push_back(plug());
        } else {
          const size_t i = next(static_cast<unsigned>(live.size()));
          unplug(live[i]);
          live.erase(live.begin() + static_cast<long>(i));
        }
      }
      const std::vector<int> seated = slots();
      std::set<int> seatedIds;
      for (int s = 0; s < engine::kControllerSlots; ++s) {
        const int id = seated[static_cast<size_t>(s)];
        if (id < 0) continue;
        seatedIds.insert(id);
        EXPECT_NE(std::find(live.begin(), live.end(), id), live.end()) << "a gone controller still seated";
        // Entries of pads that have gone can stay in the map, because SDL gives a replugged pad a
        // new instance id.
        if (auto it = slotOf.find(id); it != slotOf.end()) {
          EXPECT_EQ(it->second, s) << "moved to another slot";
        }
        slotOf[id] = s;
      }
      // With ten pads attached, eight must be seated and two waiting; with six, all are seated and
      // none waits.
      const size_t expectSeated = std::min<size_t>(live.size(), engine::kControllerSlots);
      ASSERT_EQ(seatedIds.size(), expectSeated) << "burst " << burst;
      EXPECT_EQ(static_cast<size_t>(input->waitingCount()), live.size() - expectSeated) << "burst " << burst;
    }
    // Leaves no pad behind, so the next seed starts with empty slots and its own empty
    // bookkeeping.
    for (int id : live) unplug(id);
    poll();
  }
}

TEST_F(ControllerSlots, StickDpadAndFaceButtons) {
  const int id = plug();
  poll();
  SDL_Joystick* j = SDL_JoystickFromInstanceID(id);
  ASSERT_NE(j, nullptr);
  struct Case {
    const char* what;
    int axisX, axisY;           // raw SDL stick values
    int button;                 // SDL_GameControllerButton held, or -1
    float horizontal, vertical;
    bool b0, b1;
  };
  // SDL's stick y grows downwards, so a raw -32767 must come out as +1. The wobble of 3000 is
  // about 9 percent of full travel and has to read as exactly centred.
  const Case cases[] = {
      {"rest", 0, 0, -1, 0, 0, false, false},
      {"small wobble is dead", 3000, -3000, -1, 0, 0, false, false},
      {"stick up is positive", 0, -32767, -1, 0, 1, false, false},
      {"stick right", 32767, 0, -1, 1, 0, false, false},
      {"dpad left wins over the stick", 32767, 0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, 0, false, false},
      {"dpad down", 0, 0, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, -1, false, false},
      {"south is Button0", 0, 0, SDL_CONTROLLER_BUTTON_A, 0, 0, true, false},
      {"east is Button1", 0, 0, SDL_CONTROLLER_BUTTON_B, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(c.axisX));
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(c.axisY));
    // Every button is written in each case, since the virtual pad keeps its state and a button
    // from the case before would otherwise still be held.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) SDL_JoystickSetVirtualButton(j, b, b == c.button);
    // Values set on a virtual joystick take effect at SDL's next joystick update.
    SDL_JoystickUpdate();
    const engine::ControllerState s = poll().slots[0];
    EXPECT_NEAR(s.horizontal, c.horizontal, 1e-3f);
    EXPECT_NEAR(s.vertical, c.vertical, 1e-3f);
    EXPECT_EQ(s.button0, c.b0);
    EXPECT_EQ(s.button1, c.b1);
  }
}

TEST_F(ControllerSlots, ATapShorterThanAFrameCountsForOneFrame) {
  key(SDL_SCANCODE_SPACE, true);  // down and up between two polls, as a quick tap can be
  key(SDL_SCANCODE_SPACE, false);
  // The key is already up again when this poll runs, so looking at the final state alone would
  // miss the tap.
  engine::InputFrame f = poll();
  ASSERT_TRUE(f.slots[0].connected) << "the tap also seats the keyboard";
  EXPECT_TRUE(f.slots[0].button0);
  EXPECT_FALSE(poll().slots[0].button0) << "released in the next frame";

  const int id = plug();
  poll();
  SDL_Event e{};
  // A press with no matching release, and the virtual pad itself is never pressed. The button must
  // show for one frame and then fall back. The keyboard already holds the first slot, so this pad
  // is at index 1.
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.which = id;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  e.cbutton.state = SDL_PRESSED;
  SDL_PushEvent(&e);
  f = poll();
  EXPECT_TRUE(f.slots[1].button0) << "a pad button tapped between polls";
  EXPECT_FALSE(poll().slots[1].button0);
}

TEST_F(ControllerSlots, KeyboardSeatsTakeSlotsOnFirstPress) {
  const int pad = plug();
  poll();
  key(SDL_SCANCODE_UP, true);  // seat 2's layout first: it takes the next free slot
  engine::InputFrame f = poll();
  EXPECT_EQ(input->instanceInSlot(1), pad);
  ASSERT_TRUE(f.slots[1].connected);
  EXPECT_EQ(f.slots[1].name, "Keyboard 2 (Arrows)");
  EXPECT_EQ(f.slots[1].vertical, 1.0f);
  key(SDL_SCANCODE_UP, false);
  // Seats are filled in order of first press, not by seat number: the arrows came first and hold
  // index 1, so the WASD seat gets index 2.
  key(SDL_SCANCODE_SPACE, true);
  key(SDL_SCANCODE_ESCAPE, true);  // a key like others: no quit
  f = poll();
  EXPECT_EQ(f.slots[1].vertical, 0.0f);
  EXPECT_EQ(f.slots[2].name, "Keyboard 1 (WASD)");
  EXPECT_TRUE(f.slots[2].button0);
  EXPECT_FALSE(input->quitRequested());

  open(false);  // --no-keyboard
  key(SDL_SCANCODE_W, true);
  f = poll();
  // A pad may still be seated after reopening, so connected slots are allowed as long as none
  // carries a keyboard name.
  for (const auto& s : f.slots) EXPECT_TRUE(!s.connected || s.name.find("Keyboard") == std::string::npos);
}

TEST_F(ControllerSlots, ClicksAndCloseButton) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 50;
  SDL_PushEvent(&e);
  SDL_Event t{};
  t.type = SDL_FINGERDOWN;
  // Finger positions are fractions of the window, unlike the mouse's pixels: 0.5 × 1920 = 960 and
  // 0.25 × 1080 = 270. Both kinds end up in one click list, in the order they arrived.
  t.tfinger.x = 0.5f;
  t.tfinger.y = 0.25f;
  SDL_PushEvent(&t);
  const engine::InputFrame f = poll();
  ASSERT_EQ(f.clicks.size(), 2u);
  EXPECT_EQ(f.clicks[0], engine::Vec2(100, 50));
  EXPECT_EQ(f.clicks[1], engine::Vec2(960, 270));  // no window: the 1920 × 1080 reference
  // Clicks belong to the frame that collected them and must not be reported twice.
  EXPECT_TRUE(poll().clicks.empty());
  SDL_Event q{};
  q.type = SDL_QUIT;
  SDL_PushEvent(&q);
  // The close request is read from the input object rather than the frame, but it still takes a
  // poll to pick the event up.
  poll();
  EXPECT_TRUE(input->quitRequested());
}

}  // namespace
