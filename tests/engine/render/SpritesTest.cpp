// The sprite registry: sprites made in code on first lookup, once.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Sprites.h"

namespace {

namespace sprites = engine::sprites;

TEST(Sprites, DeferredSpriteIsMadeOnFirstLookupAndOnlyOnce) {
  int made = 0;
  sprites::add("TestDeferred", [&made]() {
    ++made;
    return std::make_shared<engine::Texture>(4, 2, engine::Vec4(1));
  });
  EXPECT_TRUE(sprites::has("TestDeferred"));
  EXPECT_FALSE(sprites::has("TestOther"));
  EXPECT_EQ(made, 0) << "registering or asking whether it exists made the pixels";
  const engine::TexturePtr first = sprites::find("TestDeferred");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width(), 4);
  EXPECT_EQ(sprites::find("TestDeferred"), first);
  EXPECT_EQ(made, 1);

  // A maker that fails leaves no sprite, as a missing one would.
  sprites::add("TestBroken", []() { return engine::TexturePtr(); });
  EXPECT_FALSE(sprites::find("TestBroken"));
  EXPECT_FALSE(sprites::find("TestMissing"));

  // Adding again under a name replaces the sprite.
  auto plain = std::make_shared<engine::Texture>(1, 1, engine::Vec4(0));
  sprites::add("TestDeferred", plain);
  EXPECT_EQ(sprites::find("TestDeferred"), plain);
}

}  // namespace
