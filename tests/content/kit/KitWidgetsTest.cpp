// The kit's widgets do what scene data relies on: a button's clicks reach the bound
// operation, a slider's fill follows its value, a colour sample carries what the player
// managers read, and the top-down mapping puts a canvas point over its world point.

#include <gtest/gtest.h>

#include "content/kit/Button.h"
#include "content/kit/Camera.h"
#include "content/kit/Canvas.h"
#include "content/kit/ColourSample.h"
#include "content/kit/Menu.h"
#include "content/kit/Slider.h"
#include "content/look/Palette.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/Text.h"
#include "game/state/CommonValues.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
namespace kit = content::kit;

// A click target for the button tests. It has to be a component because handleClicks returns a
// reference to one that sits on the button's own object, where get<Counter>() finds it again.
class Counter : public engine::Component {
 public:
  void ClickButton() { ++clicks; }
  int clicks = 0;
};

class KitWidgetsTest : public uitest::UiTest {
 protected:
  // The shared values are static and outlive the runtime, so a language, game mode or seat set by
  // one test would otherwise carry over into the next one in the same process.
  ~KitWidgetsTest() override { game::state::CommonValues::resetToDefaults(); }
};

TEST_F(KitWidgetsTest, ButtonClicksRunTheBoundOperationOnlyWhileInteractable) {
  Counter* counter = nullptr;
  buildUi([&](engine::Runtime& r, engine::SceneObject& canvas) {
    kit::ButtonStyle style;
    style.label = {.size = 46};
    auto& b = kit::button(r, canvas, "Go", kit::centred({0, 0}, {440, 96}), "GO", style);
    counter = &kit::handleClicks<Counter>(b, &Counter::ClickButton);
    // The style object is used again, so the second button differs from the first only in its
    // name, place, label and this flag.
    style.interactable = false;
    kit::handleClicks<Counter>(kit::button(r, canvas, "Locked", kit::centred({0, -200}, {440, 96}), "NO", style),
                               &Counter::ClickButton);
  });
  EXPECT_EQ(rt().find("Go")->findChild("Text")->get<engine::ui::Text>()->text, "GO");
  // click() reports whether the click was taken, so both the return value and the count are
  // checked: two clicks on the open button give 2, and one on the locked button gives false and
  // leaves 0.
  EXPECT_TRUE(buttonOf("Go").click());
  EXPECT_TRUE(buttonOf("Go").click());
  EXPECT_EQ(counter->clicks, 2);
  EXPECT_FALSE(buttonOf("Locked").click());
  EXPECT_EQ(rt().find("Locked")->get<Counter>()->clicks, 0);
}

TEST_F(KitWidgetsTest, EventSystemReadsTheMenuControllersSeat) {
  // Set before the event system is built, since the axis and button names expected below carry
  // this seat's number: seat 3 gives the prefix P3_.
  game::state::CommonValues::iEventSystemPlayer = 3;
  buildUi([](engine::Runtime& r, engine::SceneObject&) { kit::eventSystem(r); });
  auto* input = engine::ui::MenuInput::find(rt());
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->horizontalAxis, "P3_Horizontal");
  EXPECT_EQ(input->submitButton, "P3_Button1");
  EXPECT_EQ(input->cancelButton, "P3_Button0");
}

TEST_F(KitWidgetsTest, SliderFillFollowsTheValue) {
  engine::ui::Slider* slider = nullptr;
  buildUi([&](engine::Runtime& r, engine::SceneObject& canvas) {
    slider = &kit::slider(r, canvas, "Volume", kit::centred({0, 0}, {600, 40}), {0, 10}, {.wholeNumbers = true});
  });
  // With whole numbers on and a range of 0 to 10, 7.4 is rounded to 7, and the fill must show the
  // rounded value rather than the one passed in.
  slider->setValue(7.4f);
  EXPECT_FLOAT_EQ(slider->value(), 7.0f);
  auto* fill = rt().find("Volume")->findChild("Fill")->get<engine::ui::RectTransform>();
  // The fill's left edge, its centre less half its width, must lie on the slider's left edge.
  // Checking the width alone would let a fill pass that grows from the middle.
  EXPECT_NEAR(fill->canvasCenter().x - fill->rect().size().x / 2.0f,
              rt().find("Volume")->get<engine::ui::RectTransform>()->corners()[0].x, 0.01f);
  // 7 of 10 on a slider 600 wide makes 420 units.
  EXPECT_NEAR(fill->rect().size().x, 0.7f * 600.0f, 0.01f);
}

TEST_F(KitWidgetsTest, ColourSampleCarriesTheSeatColourAndItsName) {
  // Must agree with the true passed to seatColourName below, which picks the German name.
  game::state::CommonValues::bGermanLanguage = true;
  buildUi([](engine::Runtime& r, engine::SceneObject& canvas) {
    kit::colourSample(r, canvas, 3, kit::centred({0, 0}, {250, 46}));
  });
  auto* chip = rt().find("PlayerColor3");
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ(chip->get<engine::ui::Image>()->color, content::look::seatColour(3));
  EXPECT_EQ(chip->findChild("ColorText3")->get<engine::ui::Text>()->text, content::look::seatColourName(3, true));
}

TEST_F(KitWidgetsTest, ArenaSeatLabelsHideSeatsSittingOutAndShowTeamsInTeamMode) {
  using game::state::CommonValues;
  // Mode 2 is the team mode, in which a label gets a cover. Mode, seats and teams are all set
  // before the labels are built from them.
  CommonValues::setGameMode(2);
  CommonValues::player(2)->mode = 1;
  CommonValues::player(2)->team = 4;
  CommonValues::player(5)->mode = 0;  // not in the party
  buildUi([](engine::Runtime& r, engine::SceneObject& canvas) {
    for (int s : {2, 5}) kit::seatLabel(r, canvas, s, kit::centred({0, 0}, {250, 46}));
  });
  auto* seat2 = rt().find("PlayerColor2");
  ASSERT_NE(seat2, nullptr);
  // What the player manager reads stays the seat's own colour and name (first Image and
  // Text on or below the sample); the cover over it shows the team.
  EXPECT_EQ(seat2->getInChildren<engine::ui::Image>()->color, content::look::seatColour(2));
  // This test sets no language, so it expects the names for false and relies on the default that
  // the fixture's destructor restores after the German test.
  EXPECT_EQ(seat2->getInChildren<engine::ui::Text>()->text, content::look::seatColourName(2, false));
  auto* cover = seat2->findChild("TeamCover2");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->get<engine::ui::Image>()->color, content::look::seatColour(4));
  EXPECT_EQ(cover->findChild("TeamText2")->get<engine::ui::Text>()->text, "Team " + content::look::seatColourName(4, false));
  // Seat 5 sits out: its sample is there for the player manager but not shown.
  EXPECT_EQ(rt().find("PlayerColor5"), nullptr);
}

TEST_F(KitWidgetsTest, ButtonForEveryoneLabelsBothHalvesAndTheFarLabelFollows) {
  engine::ui::Button* b = nullptr;
  buildUi([&](engine::Runtime& r, engine::SceneObject& canvas) {
    b = &kit::button(r, canvas, "Go", kit::centred({0, 0}, {400, 120}), "GO", {.forEveryone = true});
  });
  auto& near = *b->object().findChild("Text")->get<engine::ui::RectTransform>();
  auto& far = *b->object().findChild("Text2")->get<engine::ui::RectTransform>();
  // Canvas y grows upwards, so the smaller y is the lower half.
  EXPECT_LT(near.canvasCenter().y, far.canvasCenter().y);  // the near label in the lower half
  EXPECT_NEAR(far.rotation() - near.rotation(), 180.0f, 0.01f);
  b->object().findChild("Text")->get<engine::ui::Text>()->text = "WEITER";
  // Only the near label is written. The far one takes the text over while a frame runs, so
  // comparing without this frame would still find the old text.
  frames(1);
  EXPECT_EQ(b->object().findChild("Text2")->get<engine::ui::Text>()->text, "WEITER");
}

TEST_F(KitWidgetsTest, TopDownCanvasPointLiesOverItsWorldPointAtEveryShape) {
  // The camera and the canvas mapping must be given the same half height. With different values
  // the two would scale the world differently, and points would drift apart the further they lie
  // from the centre.
  constexpr float kHalfHeight = 15.5f;
  buildUi([](engine::Runtime& r, engine::SceneObject&) { kit::topDownCamera(r, 40.0f, kHalfHeight); });
  const auto& camera = *engine::Camera::active(rt());
  const auto& canvas = *rt().find("Canvas")->get<engine::ui::Canvas>();
  for (Vec2 window : {Vec2(1280, 720), Vec2(1280, 800), Vec2(1024, 768)}) {
    useWindow(window);
    // Besides the centre, the points lie off it to either side in x and z, with unequal amounts in
    // one of them, so a swapped or mirrored axis cannot pass unnoticed.
    for (Vec3 world : {Vec3(0, 0, 0), Vec3(-14.5f, 0, 0), Vec3(5.6f, 0, -14.5f), Vec3(10.25f, 0, 10.25f)}) {
      const Vec3 screen = camera.worldToScreenPoint(world, window);
      // topDownCanvasPoint gives an offset from the canvas centre, so the centre is added before
      // the conversion to window pixels, the unit worldToScreenPoint answers in.
      const Vec2 fromCanvas = canvas.canvasToWindow(canvas.rect().center() + kit::topDownCanvasPoint(world, kHalfHeight));
      EXPECT_NEAR(fromCanvas.x, screen.x, 0.05f) << window.x << "x" << window.y;
      EXPECT_NEAR(fromCanvas.y, screen.y, 0.05f) << window.x << "x" << window.y;
    }
  }
}

TEST_F(KitWidgetsTest, WorldCanvasIsItsSizeInCanvasUnitsScaledIntoTheWorld) {
  buildUi([](engine::Runtime& r, engine::SceneObject&) {
    auto& sign = r.createObject("Sign");
    sign.transform().setPosition({3, 1, 0});
    // 400 by 200 canvas units at 0.01 make a board of 4 by 2 world units, centred on the sign at
    // (3, 1, 0).
    kit::worldCanvas(r, &sign, "Board", {400, 200}, 0.01f);
  });
  const auto& board = *rt().find("Board")->get<engine::ui::Canvas>();
  EXPECT_EQ(board.renderMode, engine::ui::RenderMode::WorldSpace);
  EXPECT_EQ(board.rect().size(), Vec2(400, 200));
  const Vec3 corner = board.canvasToWorld(board.rect().max);
  EXPECT_NEAR(corner.x, 3.0f + 2.0f, 1e-4f);  // 200 canvas units right of the centre, 0.01 units each
  // 100 canvas units above the centre make 1 world unit, so the upper right corner lies at (5, 2).
  EXPECT_NEAR(corner.y, 1.0f + 1.0f, 1e-4f);
}

}  // namespace
