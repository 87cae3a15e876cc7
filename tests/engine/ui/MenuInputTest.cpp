// Named inputs as menus read them, and the menu input module: focus navigation with
// repeat, stick rounding, submit and cancel.

#include <gtest/gtest.h>

#include "engine/ui/MenuInput.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::InputControl;
using namespace engine::ui;

class InputNamesTest : public testkit::RuntimeTest {};

TEST_F(InputNamesTest, EdgesHoldForOneFrameAndP9NeverReports) {
  pads().connect(2);
  // The five frames run through idle, press, hold, release and idle. "Down" is true only in the
  // first held frame and "up" only in the first frame after it.
  struct Frame {
    bool press;  // P2_Button1 held during this frame
    bool held, down, up;
  } frames_[] = {{false, false, false, false}, {true, true, true, false}, {true, true, false, false},
                 {false, false, false, true}, {false, false, false, false}};
  for (size_t i = 0; i < std::size(frames_); ++i) {
    SCOPED_TRACE(i);
    (frames_[i].press ? pads().press(2, InputControl::Button1) : pads().release(2, InputControl::Button1));
    // With Button0 held on every real slot, a P9 name that fell through to any of them would read
    // as pressed.
    for (int s = 1; s <= engine::kControllerSlots; ++s) pads().press(s, InputControl::Button0);  // every real slot's button held
    frames(1);
    auto& in = rt().input();
    EXPECT_EQ(in.button("P2_Button1"), frames_[i].held);
    EXPECT_EQ(in.buttonDown("P2_Button1"), frames_[i].down);
    EXPECT_EQ(in.buttonUp("P2_Button1"), frames_[i].up);
    EXPECT_FALSE(in.button("P9_Button0") || in.buttonDown("P9_Button0") || in.buttonUp("P9_Button0"));
    EXPECT_EQ(in.axis("P9_Horizontal"), 0.0f);
  }
  EXPECT_FALSE(pads().press("P9_Button1") && rt().input().button("P9_Button1")) << "scripts may press P9; it still reads nothing";
}

TEST_F(InputNamesTest, UnknownNamesReadNeutralAndWarnOncePerName) {
  engine::log::Capture log;
  for (int i = 0; i < 3; ++i) {
    frames(1);
    EXPECT_EQ(rt().input().axis("Horizontal"), 0.0f);
    EXPECT_FALSE(rt().input().buttonDown("Fire1"));
    EXPECT_FALSE(rt().input().button("P0_Button0"));
  }
  // Nine reads of three unknown names give three warnings, so a name polled every frame does not
  // flood the log. P0 is among them because slots count from 1.
  EXPECT_EQ(log.count(engine::log::Level::Warning), 3) << log.text();
  EXPECT_TRUE(log.contains("Fire1"));
}

TEST(RoundStickTest, OneDecimalHalvesToEven) {
  // Counted in tenths, 0.25 is 2.5 and goes to the even 2, while 0.15 is 1.5 and also goes to 2.
  // Negative values mirror this: -3.5 becomes -4.
  struct Case {
    float in, out;
  } cases[] = {{0.04f, 0.0f}, {0.05f, 0.0f}, {0.15f, 0.2f}, {0.25f, 0.2f}, {-0.35f, -0.4f}, {0.96f, 1.0f}, {-1.0f, -1.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(roundStick(c.in), c.out) << c.in;
}

// A 3 × 3 grid of buttons "B<row><col>", row 0 at the top, 200 units apart, with the
// centre one not interactable, and the menu input on "EventSystem" reading controller 1.
class MenuInputTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    buildUi([](engine::Runtime& rt, engine::SceneObject& canvas) {
      // Columns stand at x = 760, 960 and 1160 and rows at y = 740, 540 and 340. Canvas y grows
      // upward, so a higher row number lies lower on the screen.
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
          button(rt, canvas, "B" + std::to_string(r) + std::to_string(c), {760.0f + 200 * c, 740.0f - 200 * r});
      rt.createObject("EventSystem").add<MenuInput>();
    });
    buttonOf("B11").interactable = false;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        // The name is captured by value, because the handler runs long after this loop variable is
        // gone.
        const std::string n = "B" + std::to_string(r) + std::to_string(c);
        buttonOf(n).addOnClick([this, n] { clicked.push_back(n); });
      }
    // Has to follow buildUi, which creates the component; the scene owns it and the fixture only
    // borrows the pointer.
    menu = MenuInput::find(rt());
    pads().connect(1);
  }
  std::string focus() const { return menu->selected() ? menu->selected()->object().name() : "none"; }
  /// Holds the stick at (h, v) for one frame.
  std::string step(float h, float v) {
    // Axis values stay set until changed, so both are written on every step; otherwise the last
    // step's other axis would still be pushed.
    pads().setAxis(1, InputControl::Horizontal, h);
    pads().setAxis(1, InputControl::Vertical, v);
    frames(1);
    return focus();
  }
  MenuInput* menu = nullptr;
  std::vector<std::string> clicked;
};

TEST_F(MenuInputTest, AxesMoveToTheNearestInteractableButtonSkippingOthers) {
  ASSERT_NE(menu, nullptr);
  // This also leaves the stick held to the right, which is why the table below starts by releasing
  // it.
  EXPECT_EQ(step(1, 0), "none") << "no focus: the axes do nothing";
  menu->setSelected(&buttonOf("B10"));
  EXPECT_TRUE(buttonOf("B10").isHighlighted());
  // The rows are one continuous sequence: each starts from the focus the previous one left, so
  // they cannot be reordered. The (0, 0) rows release the stick, making the next push a new one
  // that moves at once instead of waiting for the repeat delay.
  struct Case {
    float h, v;
    const char* focus;
    const char* why;
  } cases[] = {
      {0, 0, "B10", "a direction held from before waits for its repeat; released"},
      {1, 0, "B12", "right over the non-interactable centre"},
      {0, 0, "B12", "released"},
      {0, 1, "B02", "up"},
      {0, 0, "B02", ""},
      {-1, 0, "B01", "left: the nearest"},
      {0, 0, "B01", ""},
      {0, -1, "B21", "down over the centre"},
      {0, 0, "B21", ""},
      {0, -1, "B21", "nothing further down"},
      {0, 0, "B21", ""},
      {0.04f, 0.0f, "B21", "a stick that rounds to zero"},
      {0.6f, -0.3f, "B22", "the larger axis wins"},
      {0, 0, "B22", ""},
      {-0.5f, 0.5f, "B21", "a tie goes horizontal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(step(c.h, c.v), c.focus);
  }
  EXPECT_TRUE(buttonOf("B21").isHighlighted());
  // The highlight travels with the focus, so the button it started on must have lost it.
  EXPECT_FALSE(buttonOf("B10").isHighlighted());
}

TEST_F(MenuInputTest, AHeldDirectionRepeatsAfterTheFirstDelay) {
  // Two more rows below the grid, so that the first column is five buttons long.
  for (int r = 3; r < 5; ++r) button(rt(), *rt().find("Canvas"), "B" + std::to_string(r) + "0", {760.0f, 740.0f - 200 * r});
  menu->firstRepeatDelay = 0.5;
  menu->repeatDelay = 0.25;
  menu->setSelected(&buttonOf("B00"));
  // Set once and never released, so every move after the first comes from the repeat timer.
  pads().setAxis(1, InputControl::Vertical, -1);
  std::vector<int> moveFrames;
  std::string last = focus();
  // Runs past the fourth move on purpose. Repeats would fall due at frames 75 and 90 as well, but
  // no button is left below B40, so they must not show up as moves.
  for (int f = 0; f <= 90; ++f) {
    frames(1);
    if (focus() != last) moveFrames.push_back(f), last = focus();
  }
  // At 60 frames per second, 0.5 s is 30 frames and 0.25 s is 15, giving 0, 30, 45 and 60.
  EXPECT_EQ(moveFrames, (std::vector<int>{0, 30, 45, 60})) << "at once, after 0.5 s, then every 0.25 s";
  EXPECT_EQ(last, "B40");
}

// Names changed while the menu runs take effect on the next frame.
TEST_F(MenuInputTest, RenamedInputsDriveTheMenuFromTheNextFrame) {
  pads().connect(2);
  menu->setSelected(&buttonOf("B00"));
  pads().tap(1, InputControl::Button1);
  frames(2);
  ASSERT_EQ(clicked, (std::vector<std::string>{"B00"}));
  // Only the submit name changes, by plain assignment to the field; the menu has to look its names
  // up anew each frame for this to work.
  menu->submitButton = "P2_Button1";
  pads().tap(1, InputControl::Button1);
  frames(2);
  EXPECT_EQ(clicked.size(), 1u) << "controller 1 no longer submits";
  pads().tap(2, InputControl::Button1);
  frames(1);
  EXPECT_EQ(clicked.size(), 2u);
  // The order is horizontal, vertical, submit, cancel.
  menu->setInputNames("P2_Horizontal", "P2_Vertical", "P2_Button1", "P2_Button0");
  pads().setAxis(2, InputControl::Vertical, -1);
  frames(1);
  EXPECT_EQ(focus(), "B10") << "controller 2's stick moves the focus";
}

TEST_F(MenuInputTest, SubmitClicksTheFocusedButtonOnlyWhenClickable) {
  menu->setInputNames("P3_Horizontal", "P3_Vertical", "P3_Button1", "P3_Button0");
  pads().connect(3);
  menu->setSelected(&buttonOf("B00"));
  pads().tap(1, InputControl::Button1);
  // Checks that nothing was clicked run two frames, so that a click arriving one frame late would
  // be caught as well.
  frames(2);
  EXPECT_TRUE(clicked.empty()) << "controller 1 no longer drives the menu";
  pads().tap(3, InputControl::Button1);
  frames(1);
  EXPECT_EQ(clicked, (std::vector<std::string>{"B00"}));
  pads().press(3, InputControl::Button1);
  // Submit reacts to the press, not to the button being down, so ten held frames add no further
  // clicks.
  frames(10);
  EXPECT_EQ(clicked.size(), 1u) << "held: one click per press";
  pads().release(3, InputControl::Button1);
  menu->setSelected(&buttonOf("B11"));  // focus on a non-interactable button is allowed
  pads().tap(3, InputControl::Button1);
  frames(2);
  EXPECT_EQ(clicked.size(), 1u);
  // Whether a button can be clicked is decided at submit time. The focus never left B11, and the
  // next tap works without selecting it again.
  buttonOf("B11").interactable = true;
  pads().tap(3, InputControl::Button1);
  frames(1);
  EXPECT_EQ(clicked.back(), "B11");
  pads().tap(3, InputControl::Button0);
  frames(1);
  EXPECT_TRUE(menu->cancelPressed());
  // The cancel state lasts for a single frame, so code that wants it has to ask in every frame.
  frames(1);
  EXPECT_FALSE(menu->cancelPressed());
}

}  // namespace
