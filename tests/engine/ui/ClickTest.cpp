// Pointer clicks (topmost clickable button, rotated rects, window scaling) and the
// input script's "click OBJECT".

#include <gtest/gtest.h>

#include "engine/headless/InputScript.h"
#include "engine/ui/UiService.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vec2;
using namespace engine::ui;

class ClickTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    buildUi([](engine::Runtime& rt, engine::SceneObject& canvas) {
      // A long thin bar turned 45 degrees about its centre (960, 540).
      button(rt, canvas, "Bar", {960, 540}, {400, 40}).object().get<RectTransform>()->setRotation(45);
      // Two overlapping buttons; "Top" comes later in the hierarchy and is drawn on top.
      button(rt, canvas, "Bottom", {300, 300}, {200, 200});
      button(rt, canvas, "Top", {350, 300}, {200, 200});
      button(rt, canvas, "Off", {1600, 300});
      button(rt, canvas, "Locked", {1600, 700}).interactable = false;
    });
    for (const char* n : {"Bar", "Bottom", "Top", "Locked", "Off"}) buttonOf(n).addOnClick([this, n] { clicked.push_back(n); });
    rt().find("Off")->setActive(false);
  }
  /// Clicks a window point (window pixels, origin top left) in the next frame.
  std::vector<std::string> clickAt(Vec2 windowPoint) {
    clicked.clear();
    rt().input().scripted()->click(windowPoint);
    frames(1);
    return clicked;
  }
  std::vector<std::string> clicked;
};

TEST_F(ClickTest, TheTopmostClickableButtonUnderThePointTakesTheClick) {
  using V = std::vector<std::string>;
  struct Case {
    Vec2 canvasPoint;
    V expected;
    const char* why;
  } cases[] = {
      {{960 + 120, 540 + 120}, {"Bar"}, "on the turned bar, far outside its unturned rect vertically"},
      {{960 + 180, 540}, {}, "inside the unturned rect, off the turned bar"},
      {{960 - 141, 540 - 141}, {"Bar"}, "near its lower left end"},
      {{330, 300}, {"Top"}, "where both overlap, the later one"},
      {{220, 300}, {"Bottom"}, "only the lower one"},
      {{1600, 300}, {}, "an inactive button takes no click"},
      {{1600, 700}, {}, "a non-interactable button takes no click"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // At 1920 × 1080 window pixels are canvas units, y flipped.
    EXPECT_EQ(clickAt({c.canvasPoint.x, 1080 - c.canvasPoint.y}), c.expected);
  }
  // Two clicks in one frame click twice; a 1280 × 720 window maps its pixels through the scale.
  useWindow({1280, 720});
  rt().input().scripted()->click({330 * 2 / 3.0f, (1080 - 300) * 2 / 3.0f});
  EXPECT_EQ(clickAt({220 * 2 / 3.0f, (1080 - 300) * 2 / 3.0f}), (V{"Top", "Bottom"}));
}

TEST_F(ClickTest, ScriptClicksNameTheReasonWhenIgnored) {
  installScriptClicks();
  struct Case {
    const char* object;
    bool clicks;
    const char* log;
  } cases[] = {
      {"Top", true, ""},
      {"Locked", false, "click Locked ignored: button \"Locked\" is not interactable"},
      {"Off", false, "click Off ignored: button \"Off\" is inactive"},
      {"Canvas", false, "click Canvas ignored: \"Canvas\" has no button"},
      {"Nowhere", false, "click Nowhere ignored: no object named \"Nowhere\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(engine::parseInputScript(std::string("at 0 click ") + c.object, "s.txt", script, error)) << error;
    engine::ScriptPlayer player(std::move(script));
    engine::log::Capture log;
    clicked.clear();
    player.beforeFrame(rt(), 1.0 / 60.0);
    EXPECT_EQ(!clicked.empty(), c.clicks);
    EXPECT_EQ(log.count(engine::log::Level::Warning), c.clicks ? 0 : 1);
    EXPECT_TRUE(log.contains(c.log)) << log.text();
  }
  engine::setScriptClickHandler(nullptr);
}

TEST_F(ClickTest, HandlersRunInOrderAndAThrowingOneIsContained) {
  Button& b = buttonOf("Bottom");
  b.clearOnClick();
  std::vector<int> order;
  b.addOnClick([&] { order.push_back(1); });
  b.addOnClick([] { throw std::runtime_error("boom"); });
  b.addOnClick([&] {
    order.push_back(3);
    b.clearOnClick();  // a handler may change the list while it runs
  });
  engine::log::Capture log;
  EXPECT_TRUE(b.click());
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  EXPECT_TRUE(log.contains("boom"));
  EXPECT_TRUE(b.click());
  EXPECT_EQ(order.size(), 2u);
  EXPECT_EQ(b.clickCount(), 2);
}

}  // namespace
