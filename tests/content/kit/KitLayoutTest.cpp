// The kit's placements at the three window shapes players use: everything placed at a
// seat stays on screen and faces that seat, the two copies of a text for everyone mirror
// each other, and the information panels fit.

#include <gtest/gtest.h>

#include <cmath>

#include "content/kit/BothSides.h"
#include "content/kit/InfoPanel.h"
#include "content/kit/Place.h"
#include "content/kit/SeatRing.h"
#include "content/kit/Seats.h"
#include "content/scenes/ScoreLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/CommonValues.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vec2;
namespace kit = content::kit;

struct Shape {
  const char* name;
  Vec2 window;  // pixels
};
const Shape kShapes[] = {{"16:9", {1280, 720}}, {"16:10", {1280, 800}}, {"4:3", {1024, 768}}};

class KitLayoutTest : public uitest::UiTest {
 protected:
  engine::ui::RectTransform& rectOf(const std::string& name) {
    return *rt().find(name)->get<engine::ui::RectTransform>();
  }
  engine::ui::Canvas& canvas() { return *rt().find("Canvas")->get<engine::ui::Canvas>(); }
  // True if every corner of `name` lies inside the canvas.
  bool onScreen(const std::string& name) {
    const engine::ui::Rect c = canvas().rect();
    for (Vec2 p : rectOf(name).corners())
      if (p.x < c.min.x - 0.01f || p.y < c.min.y - 0.01f || p.x > c.max.x + 0.01f || p.y > c.max.y + 0.01f) return false;
    return true;
  }
  Vec2 fromCentre(const std::string& name) { return rectOf(name).canvasCenter() - canvas().rect().center(); }
};

TEST_F(KitLayoutTest, SeatPlacementsStayOnScreenFacingTheirSeatAtEveryShape) {
  buildUi([](engine::Runtime& r, engine::SceneObject& canvas) {
    for (int s = 1; s <= kit::kSeats; ++s)
      kit::element(r, canvas, "Seat" + std::to_string(s), kit::atSeat(s, content::build::layout::kEntryInset, {380, 136}));
  });
  for (const Shape& shape : kShapes) {
    useWindow(shape.window);
    const Vec2 half = canvas().rect().size() / 2.0f;
    for (int s = 1; s <= kit::kSeats; ++s) {
      SCOPED_TRACE(std::string(shape.name) + " seat " + std::to_string(s));
      const std::string name = "Seat" + std::to_string(s);
      EXPECT_TRUE(onScreen(name));
      // Readable for the seat: turned by minus its viewing angle (read back in 0 … 360).
      const float turn = std::fmod(rectOf(name).rotation() + game::state::CommonValues::fPlayerViewpointArray[s - 1], 360.0f);
      EXPECT_NEAR(std::min(turn, 360.0f - turn), 0.0f, 0.01f);
      // On the seat's side, on the ellipse through the canvas less the inset.
      const Vec2 d = kit::seatDirection(s);
      const Vec2 expected = d * (half - content::build::layout::kEntryInset);
      EXPECT_NEAR(fromCentre(name).x, expected.x, 0.01f);
      EXPECT_NEAR(fromCentre(name).y, expected.y, 0.01f);
    }
  }
}

TEST_F(KitLayoutTest, SeatOneSitsAtTheBottomSeatTwoAtTheTopSeatThreeAtTheLeft) {
  const struct {
    int seat;
    Vec2 direction;
  } cases[] = {{1, {0, -1}}, {2, {0, 1}}, {3, {-1, 0}}, {4, {1, 0}}, {5, {-0.7071f, -0.7071f}}, {8, {0.7071f, -0.7071f}}};
  for (const auto& c : cases) {
    EXPECT_NEAR(kit::seatDirection(c.seat).x, c.direction.x, 1e-4f) << c.seat;
    EXPECT_NEAR(kit::seatDirection(c.seat).y, c.direction.y, 1e-4f) << c.seat;
    // A world point towards the seat lies on the same side seen from above (+z up the screen).
    const engine::Vec3 p = kit::seatPoint(c.seat, 10.0f);
    EXPECT_NEAR(p.x, 10.0f * c.direction.x, 1e-3f) << c.seat;
    EXPECT_NEAR(p.z, 10.0f * c.direction.y, 1e-3f) << c.seat;
  }
}

TEST_F(KitLayoutTest, TextForEveryoneMirrorsThroughTheCentreAtEveryShape) {
  buildUi([](engine::Runtime& r, engine::SceneObject& canvas) {
    auto texts = kit::textForEveryone(r, canvas, {"Near", "Far"}, "200", {.size = 90},
                                      kit::at({0.5f, 0.0f}, {40, 60}, {300, 110}));
    EXPECT_EQ(texts.far.text, "200");
  });
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    useWindow(shape.window);
    EXPECT_TRUE(onScreen("Near"));
    EXPECT_TRUE(onScreen("Far"));
    EXPECT_NEAR(fromCentre("Near").x, -fromCentre("Far").x, 0.01f);
    EXPECT_NEAR(fromCentre("Near").y, -fromCentre("Far").y, 0.01f);
    EXPECT_NEAR(fromCentre("Near").y, 60.0f - canvas().rect().size().y / 2.0f, 0.01f);  // 60 up from the bottom edge
    EXPECT_NEAR(rectOf("Far").rotation() - rectOf("Near").rotation(), 180.0f, 0.01f);
  }
}

TEST_F(KitLayoutTest, SeatRingKeepsEveryElementOnScreenApartAndClearOfTheMiddle) {
  const kit::SeatRingStyle style{.size = {300, 96}, .gap = 24, .keepFree = {480, 560}, .room = 1.15f};
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const Vec2 canvas(1080.0f * shape.window.x / shape.window.y, 1080.0f);
    const kit::SeatRing ring = kit::seatRing(canvas, style);
    EXPECT_GT(ring.scale, 0.9f);  // readable, not squeezed to the minimum
    const std::array<Vec2, 4> middle{canvas / 2.0f + Vec2(-240, -280), canvas / 2.0f + Vec2(-240, 280),
                                     canvas / 2.0f + Vec2(240, 280), canvas / 2.0f + Vec2(240, -280)};
    for (int s = 1; s <= kit::kSeats; ++s) {
      SCOPED_TRACE(s);
      const kit::Place& p = ring.places[static_cast<size_t>(s - 1)];
      EXPECT_NEAR(p.rotation, kit::seatTurn(s), 0.01f);
      const auto q = kit::quadOf(p, canvas, ring.scale * style.room);
      for (Vec2 c : q) {
        EXPECT_GE(c.x, style.margin - 0.01f);
        EXPECT_GE(c.y, style.margin - 0.01f);
        EXPECT_LE(c.x, canvas.x - style.margin + 0.01f);
        EXPECT_LE(c.y, canvas.y - style.margin + 0.01f);
      }
      EXPECT_FALSE(kit::quadsCloserThan(q, middle, style.gap));
      for (int t = s + 1; t <= kit::kSeats; ++t)
        EXPECT_FALSE(kit::quadsCloserThan(q, kit::quadOf(ring.places[static_cast<size_t>(t - 1)], canvas, ring.scale * style.room),
                                          style.gap))
            << t;
    }
  }
  // Where nothing fits the elements shrink, never below the least scale.
  EXPECT_EQ(kit::seatRing({400, 300}, style).scale, style.minScale);
}

TEST_F(KitLayoutTest, InfoPanelsHoldBothLanguagesInactiveAndFitEveryShape) {
  const kit::PanelTexts texts{{"TANKS", {"Drive.", "Shoot."}}, {"PANZER", {"Fahren.", "Schießen."}}};
  std::vector<engine::Ref<engine::SceneObject>> panels;
  buildUi([&](engine::Runtime& r, engine::SceneObject& canvas) { panels = kit::infoPanels(r, canvas, texts, kit::kPressToStart); });
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_EQ(panels[0]->name(), "InfoPanelEnglish");
  EXPECT_EQ(panels[1]->name(), "InfoPanelGerman");
  auto textOf = [&](int item, const char* child) { return panels[item]->findChild(child)->get<engine::ui::Text>()->text; };
  EXPECT_EQ(textOf(0, "Title"), "TANKS");
  EXPECT_EQ(textOf(1, "Line2"), "Schießen.");
  EXPECT_EQ(textOf(1, "PressHint"), kit::kPressToStart[1]);
  EXPECT_EQ(panels[0]->findChild("Line3"), nullptr);
  // The upper half repeats every text for the top long side, turned half a turn.
  EXPECT_EQ(textOf(1, "TitleFar"), "PANZER");
  EXPECT_EQ(textOf(0, "Line2Far"), "Shoot.");
  EXPECT_EQ(textOf(1, "PressHintFar"), kit::kPressToStart[1]);
  const auto& nearTitle = *panels[0]->findChild("Title")->get<engine::ui::RectTransform>();
  const auto& farTitle = *panels[0]->findChild("TitleFar")->get<engine::ui::RectTransform>();
  EXPECT_NEAR(farTitle.rotation() - nearTitle.rotation(), 180.0f, 0.01f);
  EXPECT_NEAR(farTitle.anchoredPosition.y, -nearTitle.anchoredPosition.y, 0.01f);
  // Opaque: nothing drawn before it shows through.
  EXPECT_EQ(panels[0]->get<engine::ui::Image>()->color.a, 1.0f);
  for (auto& p : panels) EXPECT_FALSE(p->activeSelf());
  panels[1]->setActive(true);
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    useWindow(shape.window);
    EXPECT_TRUE(onScreen("InfoPanelGerman"));
  }
}

}  // namespace
