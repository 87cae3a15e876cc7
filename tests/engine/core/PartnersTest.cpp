// Finding a component's partners: what is there is returned, what is missing is one
// set-up warning per asking object, component and partner, naming them.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Partners.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::log::Level;

// Runs the partner lookups against one small scene and checks both the pointers they return and
// the warnings they leave in the log. The fixture's constructor builds the scene before each test,
// and its accessors fetch the objects by name on every call. Seeker and Other do the asking and
// Wanted is what is looked for; all three are empty because only their types matter. Each test
// opens its log capture before the first lookup, so the counts cover every lookup it makes.
struct Seeker : engine::Component {};
struct Other : engine::Component {};
struct Wanted : engine::Component {};

class PartnersTest : public testkit::RuntimeTest {
 protected:
  PartnersTest() {
    loadScene("s", [](engine::Runtime& rt) {
      rt.createObject("Asker").add<Seeker>();
      rt.createObject("Asker2").add<Other>();
      auto& holder = rt.createObject("Holder");
      holder.add<Wanted>();
      auto& child = rt.createObject("Part");
      child.transform().setParent(&holder.transform());
      child.add<Wanted>();
      child.setActive(false);
    });
  }
  // Dereferences both lookups unchecked, so it holds only while the scene has an "Asker" carrying
  // a Seeker.
  Seeker& seeker() { return *rt().find("Asker")->get<Seeker>(); }
  Other& other() { return *rt().find("Asker2")->get<Other>(); }
  engine::SceneObject& holder() { return *rt().find("Holder"); }
};

TEST_F(PartnersTest, PresentPartnersAreFoundWithoutAWord) {
  engine::log::Capture log;
  EXPECT_EQ(engine::partnerObject(seeker(), "Holder"), &holder());
  EXPECT_EQ(engine::partner<Wanted>(seeker(), "Holder"), holder().get<Wanted>());
  EXPECT_NE(engine::partnerIn<Wanted>(seeker(), holder(), "Part"), nullptr) << "inactive children count";
  // The holder itself is part of the search: its own Wanted must come back, not the one on its
  // child "Part".
  EXPECT_EQ(engine::partnerBelow<Wanted>(seeker(), holder()), holder().get<Wanted>());
  const std::vector<engine::Ref<engine::SceneObject>> placements{engine::Ref<engine::SceneObject>(&holder())};
  EXPECT_EQ(engine::partnerAt(seeker(), placements, 0, "placements").get(), &holder());
  EXPECT_EQ(log.count(Level::Warning), 0) << log.text();
}

TEST_F(PartnersTest, AMissingPartnerIsReportedOncePerAskerAndPartner) {
  engine::log::Capture log;
  const std::vector<engine::Ref<engine::SceneObject>> none;
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(engine::partnerObject(seeker(), "Nowhere"), nullptr);
    // "Holder" exists but has no Seeker, so this fails on the component and not on the object,
    // which gives a different message.
    EXPECT_EQ(engine::partner<Seeker>(seeker(), "Holder"), nullptr);
    EXPECT_EQ(engine::partnerChild(seeker(), holder(), "Missing"), nullptr);
    // Index 2 lies past the end of an empty list and must give an empty reference; the label
    // passed last appears in the warning.
    EXPECT_EQ(engine::partnerAt(seeker(), none, 2, "oPlayerArray").get(), nullptr);
    EXPECT_EQ(engine::partnerObject(other(), "Nowhere"), nullptr);  // another asker
  }
  // Three rounds of five failing lookups make 15 failures, of which only the first round's five
  // may warn.
  EXPECT_EQ(log.count(Level::Warning), 5) << log.text();
  for (const char* line : {"'Asker' (Seeker): no object \"Nowhere\"", "'Asker' (Seeker): no Seeker on \"Holder\"",
                           "'Asker' (Seeker): no child \"Missing\" below \"Holder\"",
                           "'Asker' (Seeker): no entry 2 in oPlayerArray", "'Asker2' (Other): no object \"Nowhere\""})
    EXPECT_TRUE(log.contains(line)) << line << "\n" << log.text();
}

TEST_F(PartnersTest, RulesOutsideAComponentReportOncePerValue) {
  engine::log::Capture log;
  // Four calls with one source name but two texts: two warnings show that the text counts too.
  for (int round = 0; round < 2; ++round) {
    engine::setupError("CommonValues", "no seat 9");
    engine::setupError("CommonValues", "no seat 0");
  }
  EXPECT_EQ(log.count(Level::Warning), 2) << log.text();
  EXPECT_TRUE(log.contains("CommonValues: no seat 9"));
}

}  // namespace
