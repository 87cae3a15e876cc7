// Signs of a person at the input (what the idle main menu waits for): every kind of input
// a player can give counts, a computer player's commands and a quiet frame do not; a
// press is only what goes down this frame, activity also what is held.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::InputControl;
using engine::ScriptedInput;

TEST(InputActivityTest, EachKindOfInputCountsForOneFrameOrWhileHeld) {
  struct Case {
    const char* what;
    std::function<void(ScriptedInput&, Input&)> give;
    bool press;        ///< anyPress in the frame it arrives
    bool activity;     ///< anyActivity in that frame
    bool stillActive;  ///< anyActivity in the frame after (nothing new given)
  };
  const Case cases[] = {
      {"nothing", [](ScriptedInput&, Input&) {}, false, false, false},
      {"a seat's button tapped", [](ScriptedInput& p, Input&) { p.tap(2, InputControl::Button0); }, true, true, false},
      {"an action button held", [](ScriptedInput& p, Input&) { p.press(5, InputControl::Button1); }, true, true, true},
      {"a stick tilted", [](ScriptedInput& p, Input&) { p.setAxis(1, InputControl::Horizontal, 0.4f); }, false, true, true},
      {"a click", [](ScriptedInput& p, Input&) { p.click({100, 100}); }, true, true, false},
      {"a key of no seat", [](ScriptedInput& p, Input&) { p.pressOther(); }, true, true, false},
      {"a controller plugged in", [](ScriptedInput& p, Input&) { p.connect(7); }, false, true, false},
      {"a controller unplugged", [](ScriptedInput& p, Input&) { p.disconnect(1); }, false, true, false},
      {"a computer's commands", [](ScriptedInput&, Input& in) {
         in.commands(3).button0 = true;
         in.commands(3).horizontal = 1.0f;
       }, false, false, false},
  };
  for (const Case& c : cases) {
    Input in;
    ScriptedInput& pads = *in.scripted();
    pads.connect(1);
    in.sample();
    in.sample();  // the plug-in of controller 1 is past
    ASSERT_FALSE(in.anyActivity()) << c.what;
    c.give(pads, in);
    in.sample();
    EXPECT_EQ(in.anyPress(), c.press) << c.what;
    EXPECT_EQ(in.anyActivity(), c.activity) << c.what;
    EXPECT_EQ(in.controllersChanged(), std::string(c.what).find("plugged") != std::string::npos) << c.what;
    in.sample();
    EXPECT_FALSE(in.anyPress()) << c.what << ": a press lasts one frame";
    EXPECT_EQ(in.anyActivity(), c.stillActive) << c.what;
  }
}

// Input names: every control of every slot reads, near misses are rejected (a wrong
// control of the right length, a longer or shorter word, a slot out of range).
TEST(InputActivityTest, InputNamesParseExactly) {
  struct Case {
    const char* name;
    bool command;  ///< parsed as a command name, else as a device name
    bool ok;
    int slot;
    InputControl control;
  };
  const Case cases[] = {
      {"P1_Horizontal", false, true, 1, InputControl::Horizontal},
      {"P8_Vertical", false, true, 8, InputControl::Vertical},
      {"P9_Button0", false, true, 9, InputControl::Button0},
      {"P3_Button1", false, true, 3, InputControl::Button1},
      {"C8_Button1", true, true, 8, InputControl::Button1},
      {"C1_Vertical", true, true, 1, InputControl::Vertical},
      {"P1_Button2", false, false, 0, {}},
      {"P1_Buttons", false, false, 0, {}},
      {"P1_Horizontax", false, false, 0, {}},
      {"P1_Horizontal2", false, false, 0, {}},
      {"P1_Verticals", false, false, 0, {}},
      {"P1_", false, false, 0, {}},
      {"P0_Vertical", false, false, 0, {}},
      {"C9_Vertical", true, false, 0, {}},
      {"P1_Vertical", true, false, 0, {}},
      {"C1_Vertical", false, false, 0, {}},
  };
  for (const Case& c : cases) {
    engine::InputName parsed;
    const bool ok = c.command ? engine::parseCommandName(c.name, parsed) : engine::parseInputName(c.name, parsed);
    EXPECT_EQ(ok, c.ok) << c.name;
    if (!ok || !c.ok) continue;
    EXPECT_EQ(parsed.slot, c.slot) << c.name;
    EXPECT_EQ(parsed.control, c.control) << c.name;
  }
}

// A name bound once reads what the name itself reads, frame after frame: device and
// command slots, the unbound P9, and nothing for a wrong or button name.
TEST(InputActivityTest, BoundNamesReadAsTheirNames) {
  Input in;
  ScriptedInput& pads = *in.scripted();
  pads.connect(2);
  const char* names[] = {"P2_Horizontal", "P2_Vertical", "C4_Horizontal", "P9_Vertical", "P2_Button0", "Q2_Horizontal", ""};
  std::vector<engine::InputBinding> bound;
  for (const char* n : names) bound.push_back(in.bind(n, true));
  EXPECT_TRUE(bound[0].valid && bound[2].valid && bound[3].valid);
  EXPECT_FALSE(bound[4].valid || bound[5].valid || bound[6].valid);
  for (float x : {0.6f, -1.5f, 0.0f}) {
    pads.setAxis(2, InputControl::Horizontal, x);
    pads.setAxis(2, InputControl::Vertical, -x);
    in.commands(4).horizontal = x * 0.5f;
    in.sample();
    for (size_t i = 0; i < bound.size(); ++i) EXPECT_EQ(in.axis(bound[i]), in.axis(names[i])) << names[i] << " at " << x;
    EXPECT_EQ(in.axis(bound[0]), std::clamp(x, -1.0f, 1.0f));
  }
}

// Buttons bound once read as their names too, presses and releases included, on device
// and command slots; an axis name or P9 bound as a button reads nothing.
TEST(InputActivityTest, BoundButtonsReadAsTheirNames) {
  Input in;
  ScriptedInput& pads = *in.scripted();
  pads.connect(3);
  const char* names[] = {"P3_Button0", "P3_Button1", "C5_Button1", "P9_Button0", "P3_Horizontal"};
  std::vector<engine::InputBinding> bound;
  for (const char* n : names) bound.push_back(in.bind(n, false));
  EXPECT_FALSE(bound[4].valid);
  // Frame by frame: P3's button 0, P3's button 1, C5's button 1.
  const bool held[][3] = {{true, false, true}, {true, true, true}, {false, true, false}, {false, false, false}};
  int downs = 0, ups = 0;
  for (const auto& h : held) {
    (h[0] ? pads.press(3, InputControl::Button0) : pads.release(3, InputControl::Button0));
    (h[1] ? pads.press(3, InputControl::Button1) : pads.release(3, InputControl::Button1));
    in.commands(5).button1 = h[2];
    in.sample();
    for (size_t i = 0; i < bound.size(); ++i) {
      EXPECT_EQ(in.button(bound[i]), in.button(names[i])) << names[i];
      EXPECT_EQ(in.buttonDown(bound[i]), in.buttonDown(names[i])) << names[i];
      EXPECT_EQ(in.buttonUp(bound[i]), in.buttonUp(names[i])) << names[i];
      downs += in.buttonDown(bound[i]);
      ups += in.buttonUp(bound[i]);
    }
  }
  EXPECT_EQ(downs, 3);
  EXPECT_EQ(ups, 3);
}

}  // namespace
