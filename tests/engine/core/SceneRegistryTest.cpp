// The scene list: build indices, placeholders and their replacement, and the quit request.

#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "tests/testkit/TestRuntime.h"

namespace {

// Checks how the scene list hands out indices and tells built scenes from placeholders, then how a
// quit request stops the running loop. The registry tests use bare registries with empty scene
// builders, while the quit test needs the full runtime and a component that asks to quit in its
// first frame.
TEST(SceneRegistryTest, PlaceholderKeepsItsIndexUntilTheRealSceneReplacesIt) {
  engine::SceneRegistry r;
  r.add("A", [](engine::Runtime&) {});
  EXPECT_EQ(r.addPlaceholder("B", [](engine::Runtime&) {}), 1);
  r.add("C", [](engine::Runtime&) {});
  EXPECT_TRUE(r.isBuilt("A"));
  EXPECT_FALSE(r.isBuilt("B")) << "a placeholder is known but not built";
  EXPECT_FALSE(r.isBuilt("Nowhere"));
  EXPECT_NE(r.find("B"), nullptr);

  EXPECT_EQ(r.add("B", [](engine::Runtime&) {}), 1) << "the real scene takes the placeholder's index";
  EXPECT_TRUE(r.isBuilt("B"));
  EXPECT_EQ(r.indexOf("C"), 2);

  engine::SceneRegistry copy;
  copy.add("C", [](engine::Runtime&) {});
  r.addPlaceholder("D", [](engine::Runtime&) {});
  // The copy already has "C" at 0, so "A", the first name new to it, gets 1.
  copy.addAll(r);
  EXPECT_EQ(copy.indexOf("C"), 0) << "known names keep their index";
  EXPECT_EQ(copy.indexOf("A"), 1);
  EXPECT_TRUE(copy.isBuilt("B"));
  EXPECT_FALSE(copy.isBuilt("D")) << "placeholders stay placeholders";
}

class QuitTest : public testkit::RuntimeTest {};

class Quitter : public engine::Component {
 public:
  void onFrame() override {
    ++frames;
    quitProgram();
  }
  int frames = 0;
};

TEST_F(QuitTest, AComponentEndsTheRunAfterItsFrame) {
  loadScene("s", [](engine::Runtime& rt) { rt.createObject("Q").add<Quitter>(); });
  // A full second would be about 60 frames, so a count of 1 shows that the request cut the run
  // short.
  advance(1.0);
  EXPECT_TRUE(rt().quitRequested());
  EXPECT_EQ(rt().find("Q")->get<Quitter>()->frames, 1) << "the loop stops after the frame that asked";
}

}  // namespace
