// Canvas scaling, rect layout through anchors, pivots, rotation and scale, draw lists.

#include <gtest/gtest.h>

#include "engine/ui/CanvasLayout.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCopy.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vec2;
using namespace engine::ui;

// Takes a label because a failure is reported at these lines, not at the caller's.
void expectNear(Vec2 a, Vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// The blend is done on logarithms, so a ratio of 2 and one of 1/2 cancel out at the midpoint. A
// match of 0 follows the width and 1 the height: 2560 × 1080 gives 2560 / 1920 = 4/3 or 1080 /
// 1080 = 1. An empty window has no usable ratio and must give 1, not 0.
TEST(CanvasTest, ScaleFactorBlendsWidthAndHeightRatios) {
  struct Case {
    Vec2 window;
    float match;
    float scale;
  } cases[] = {
      {{1920, 1080}, 1.0f, 1.0f},
      {{1280, 720}, 1.0f, 2.0f / 3.0f},
      {{1280, 720}, 0.0f, 2.0f / 3.0f},
      {{2560, 1080}, 1.0f, 1.0f},        // by height: a wider canvas
      {{2560, 1080}, 0.0f, 4.0f / 3.0f},  // by width
      {{3840, 1080}, 0.5f, std::sqrt(2.0f)},  // halfway in log space: sqrt(2 × 1)
      {{0, 0}, 1.0f, 1.0f},              // no window yet
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y << " match " << c.match);
    EXPECT_NEAR(Canvas::scaleFactorFor(c.window, kReferenceResolution, c.match), c.scale, 1e-5f);
  }
}

class LayoutTest : public uitest::UiTest {};

TEST_F(LayoutTest, AnchorsPivotRotationAndScaleGiveTheCorners) {
  buildUi([](engine::Runtime& rt, engine::SceneObject& canvas) {
    // A panel stretched over the right half of the canvas, less 20 units each side.
    auto& panel = rt.createObject("Panel", &canvas);
    auto& p = panel.add<RectTransform>();
    p.anchorMin = {0.5f, 0.0f};
    p.anchorMax = {1.0f, 1.0f};
    // With stretched anchors this is added to the anchored area instead of being the size: 960 ×
    // 1080 becomes 920 × 1040, 20 units in on each side.
    p.sizeDelta = {-40, -40};
    // Pinned to the panel's top left, pivot at its own top left.
    auto& label = rt.createObject("Label", &panel);
    auto& l = label.add<RectTransform>();
    l.setPointAnchor({0, 1}, {200, 100});
    l.pivot = {0, 1};
    // Measured from the anchor, with y up: the panel's top left (980, 1060) plus (10, -10) puts
    // the label's pivot at (990, 1050).
    l.anchoredPosition = {10, -10};
    // Centred in the panel, turned 90 degrees and doubled.
    auto& badge = rt.createObject("Badge", &panel);
    auto& b = badge.add<RectTransform>();
    b.setPointAnchor({0.5f, 0.5f}, {100, 50});
    b.setRotation(90);
    b.setScale({2, 2});
  });
  auto* panel = rt().find("Panel")->get<RectTransform>();
  // Corners run clockwise from the bottom left: bottom left, top left, top right, bottom right.
  // They keep these names in the element's own frame, so a turned element has its "bottom left"
  // elsewhere.
  auto c = panel->corners();
  expectNear(c[0], {980, 20}, "panel bottom left");
  expectNear(c[2], {1900, 1060}, "panel top right");
  c = rt().find("Label")->get<RectTransform>()->corners();
  expectNear(c[1], {990, 1050}, "label top left");
  expectNear(c[3], {1190, 950}, "label bottom right");
  auto* badge = rt().find("Badge")->get<RectTransform>();
  expectNear(badge->canvasCenter(), {1440, 540}, "badge centre");
  c = badge->corners();
  // 200 × 100 after scaling, turned a quarter counter-clockwise: 100 wide, 200 high.
  expectNear(c[0], {1490, 440}, "badge bottom left corner, now at the lower right");
  // From the centre (1440, 540), the corner offset (100, 50) turns to (-50, 100). Scaling has to
  // come before the turn and both work about the pivot, here the centre.
  expectNear(c[2], {1390, 640}, "badge top right corner, now at the upper left");

  // A 1280 × 720 window shows the same layout; a wider one widens the canvas.
  auto* canvas = rt().find("Canvas")->get<Canvas>();
  useWindow({1280, 720});
  expectNear(canvas->rect().max, {1920, 1080}, "canvas size at 1280 × 720");
  // Window y runs down and canvas y up, so the window's origin is the canvas's top left.
  expectNear(canvas->windowToCanvas({0, 0}), {0, 1080}, "window top left");
  // The scale is 720 / 1080 = 2/3, so 960 becomes 640 and 540 becomes 360.
  expectNear(canvas->canvasToWindow({960, 540}), {640, 360}, "canvas centre in the window");
  expectNear(panel->corners()[2], {1900, 1060}, "layout unchanged");
  useWindow({2560, 1080});
  expectNear(canvas->rect().max, {2560, 1080}, "wider canvas");
  // Half of 2560 is 1280, plus the inset of 20.
  expectNear(panel->corners()[0], {1300, 20}, "the panel follows the right half");
}

TEST_F(LayoutTest, DrawListFollowsHierarchyAndTintsButtons) {
  buildUi([](engine::Runtime& rt, engine::SceneObject& canvas) {
    element(rt, canvas, "Back", {960, 540}, {1920, 1080}).add<Image>().color = {0, 0, 0, 0.5f};
    auto& b = button(rt, canvas, "Ok", {960, 300});
    b.interactable = false;
    auto& label = element(rt, b.object(), "OkLabel", {50, 25});
    label.add<Text>().text = "OK";
    element(rt, canvas, "Hidden", {0, 0}).add<Image>();
    rt.find("Hidden")->setActive(false);
    // A second canvas drawn below the first one.
    auto& under = rt.createObject("Under");
    // Created last but sorted first: the sort order outranks the order of creation.
    under.add<Canvas>().sortOrder = -1;
    element(rt, under, "UnderImage", {0, 0}).add<Image>();
  });
  const auto canvases = canvasesInDrawOrder(rt(), RenderMode::ScreenSpace);
  // Must hold before the list is indexed below, hence ASSERT and not EXPECT.
  ASSERT_EQ(canvases.size(), 2u);
  EXPECT_EQ(canvases[0]->object().name(), "Under");
  const auto items = drawList(*canvases[1]);
  // Parents come before their children and siblings in creation order: Back, Ok, then Ok's label.
  // The inactive image is left out.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].graphic->object().name(), "Back");
  EXPECT_EQ(items[1].graphic->object().name(), "Ok");
  ASSERT_NE(items[2].text, nullptr);
  EXPECT_EQ(items[2].text->text, "OK");
  const Button& ok = buttonOf("Ok");
  EXPECT_EQ(items[1].color, ok.disabledColor) << "a non-interactable button draws disabled";
  EXPECT_EQ(items[2].color, engine::Vec4(1.0f)) << "only the target graphic is tinted";
  expectNear(items[2].corners[0], {910, 275}, "label laid out from the button's bottom left");
}

TEST_F(LayoutTest, SliderClampsAndStretchesItsFill) {
  buildUi([](engine::Runtime& rt, engine::SceneObject& canvas) {
    auto& s = element(rt, canvas, "Slider", {960, 540}, {400, 20});
    auto& fill = element(rt, s, "Fill", {0, 0});
    auto& slider = s.add<Slider>();
    slider.fillRect = fill.get<RectTransform>();
    slider.setRange(10, 0);  // backwards: swapped
  });
  auto& slider = *rt().find("Slider")->get<Slider>();
  std::vector<float> seen;
  // Added after the range is set, so it records only the calls made below.
  slider.addOnValueChanged([&](float v) { seen.push_back(v); });
  struct Case {
    float set;
    float value;
  } cases[] = {{2.5f, 2.5f}, {-3, 0}, {42, 10}, {std::nanf(""), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    // NaN fails every comparison, so an ordinary clamp would let it through and spoil the fill's
    // anchor. It must land on the minimum, 0.
    slider.setValue(c.set);
    EXPECT_EQ(slider.value(), c.value);
    // The fill is stretched by moving its right anchor to the value's share of the range: 2.5 of
    // 10 gives 0.25.
    EXPECT_FLOAT_EQ(rt().find("Fill")->get<RectTransform>()->anchorMax.x, c.value / 10.0f);
  }
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 0, 10, 0})) << "handlers run on changes only";
  slider.wholeNumbers = true;
  // Rounds to the nearest whole number, not down.
  slider.setValue(6.6f);
  EXPECT_EQ(slider.value(), 7.0f);
}

}  // namespace

namespace {

TEST_F(LayoutTest, TextCopyShowsWhatItsSourceShowsAfterAnimationsAndInTheDrawList) {
  Text* source = nullptr;
  Text* copy = nullptr;
  buildUi([&](engine::Runtime& rt, engine::SceneObject& canvas) {
    auto& a = element(rt, canvas, "Source", {500, 200}, {400, 100});
    source = &a.add<Text>();
    source->text = "OK";
    source->fontSize = 200;
    auto& b = element(rt, canvas, "Copy", {500, 800}, {400, 100});
    // Set on the copy alone, to show later that copying leaves its own rotation untouched.
    b.get<RectTransform>()->setRotation(180.0f);
    copy = &b.add<Text>();
    b.add<TextCopy>().source = engine::Ref<Text>(*source);
  });
  // The text is copied while a frame runs, so the copy has nothing to show before this.
  frames(1);
  EXPECT_EQ(copy->text, "OK");
  EXPECT_EQ(copy->fontSize, 200);
  // Written during the frame, faded and grown: the copy follows, keeping its own place.
  source->text = "LET'S";
  source->color = {1, 0.8f, 0.2f, 0.4f};
  source->object().get<RectTransform>()->setScale({1.6f, 1.6f});
  frames(1);
  EXPECT_EQ(copy->text, "LET'S");
  EXPECT_EQ(copy->color, source->color);
  // Scale is carried over along with text and colour, but rotation is not.
  EXPECT_EQ(copy->object().get<RectTransform>()->scale(), Vec2(1.6f));
  EXPECT_FLOAT_EQ(copy->object().get<RectTransform>()->rotation(), 180.0f);
  // Between frames, what is drawn is still the source's latest.
  source->text = "TORVA!";
  // Called for its effect, not its result: asking for the canvases to draw also refreshes the
  // copies, so a change made after the last frame still shows without running another.
  canvasesInDrawOrder(rt(), RenderMode::ScreenSpace);
  EXPECT_EQ(copy->text, "TORVA!");
}

TEST_F(LayoutTest, CanvasLayoutRunsOnTheFirstFrameAndWhenTheShapeChanges) {
  std::vector<Vec2> applied;
  buildUi([&](engine::Runtime&, engine::SceneObject& canvas) {
    canvas.add<CanvasLayout>().apply = [&](Vec2 size) { applied.push_back(size); };
  });
  useWindow({1280, 720});
  frames(2);
  useWindow({1024, 768});
  frames(2);
  // Guards front() and back(), which are undefined on an empty list.
  ASSERT_GE(applied.size(), 2u);
  EXPECT_EQ(applied.front(), Vec2(1920, 1080));
  // The scale follows the height: 768 / 1080 = 0.711, and 1024 / 0.711 = 1440. Sizes reach the
  // callback in canvas units, not window pixels.
  EXPECT_NEAR(applied.back().x, 1440.0f, 0.01f);
  EXPECT_NEAR(applied.back().y, 1080.0f, 0.01f);
  // Same shape, no new layout: 1920 × 1080 and 1280 × 720 are one shape.
  EXPECT_EQ(applied.size(), 2u);
}

}  // namespace
