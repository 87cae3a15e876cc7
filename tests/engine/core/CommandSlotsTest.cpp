// The command slots "C1_…" … "C8_…": written by a computer player, published by the next
// input sample (so every reader of a frame sees the same value whatever the order), held
// until written again, with their own edges, and never reported by a device or a script.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::InputControl;

TEST(CommandSlotsTest, WritesArePublishedByTheNextSampleAndHeld) {
  Input in;
  in.sample();
  in.commands(3).horizontal = -0.5f;
  in.commands(3).button0 = true;
  EXPECT_EQ(in.axis("C3_Horizontal"), 0.0f) << "not before the next sample";
  EXPECT_FALSE(in.button("C3_Button0"));

  in.sample();
  EXPECT_EQ(in.axis("C3_Horizontal"), -0.5f);
  EXPECT_TRUE(in.button("C3_Button0"));
  EXPECT_TRUE(in.buttonDown("C3_Button0"));
  EXPECT_FALSE(in.buttonUp("C3_Button0"));

  in.sample();  // nothing written: held, the edge gone
  EXPECT_EQ(in.axis("C3_Horizontal"), -0.5f);
  EXPECT_TRUE(in.button("C3_Button0"));
  EXPECT_FALSE(in.buttonDown("C3_Button0"));

  in.commands(3).button0 = false;
  in.sample();
  EXPECT_TRUE(in.buttonUp("C3_Button0"));
  EXPECT_EQ(in.axis("C4_Horizontal"), 0.0f) << "slots are apart";
}

TEST(CommandSlotsTest, DevicesAndScriptsNeverReachThem) {
  Input in;
  auto* pads = in.scripted();
  ASSERT_NE(pads, nullptr);
  pads->connect(2);
  pads->press(2, InputControl::Button0);
  pads->setAxis(2, InputControl::Vertical, 1.0f);
  EXPECT_FALSE(pads->press("C2_Button1")) << "a script cannot press a command";
  EXPECT_FALSE(pads->setAxis("C2_Horizontal", 1.0f));
  in.commands(2).vertical = -1.0f;
  in.sample();
  EXPECT_TRUE(in.button("P2_Button0"));
  EXPECT_FALSE(in.button("C2_Button0"));
  EXPECT_EQ(in.axis("C2_Vertical"), -1.0f);
  EXPECT_EQ(in.axis("P2_Vertical"), 1.0f);
  EXPECT_EQ(in.controllerNames().size(), 1u) << "commands are no controller";
}

TEST(CommandSlotsTest, NamesOutsideTheSlotsAreUnknown) {
  struct Case {
    const char* name;
    bool command;
  };
  const Case cases[] = {{"C1_Horizontal", true}, {"C8_Button0", true}, {"C9_Button0", false},
                        {"C0_Vertical", false},  {"C3_Trigger", false}, {"P3_Button0", false}};
  for (const auto& c : cases) {
    engine::InputName n;
    EXPECT_EQ(engine::parseCommandName(c.name, n), c.command) << c.name;
  }
  EXPECT_EQ(engine::commandName(5, InputControl::Button1), "C5_Button1");
  Input in;
  in.commands(9).horizontal = 1.0f;  // out of range: a scratch state
  in.sample();
  EXPECT_EQ(in.axis("C9_Horizontal"), 0.0f);
}

}  // namespace
