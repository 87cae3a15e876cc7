// Signs of a person at the input (what the idle main menu waits for): every kind of input
// a player can give counts, a computer player's commands and a quiet frame do not; a
// press is only what goes down this frame, activity also what is held.

#include <gtest/gtest.h>

#include <functional>
#include <string>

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

}  // namespace
