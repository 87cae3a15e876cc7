// The settings file: round trip, damage, odd values, and a folder we may not write.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("torva-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "settings.toml";
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  void write(const std::string& text) { std::ofstream(file) << text; }
  fs::path dir, file;
};

TEST_F(SettingsStoreTest, ValuesSurviveAReload) {
  {
    engine::FileSettingsStore s(file);
    EXPECT_EQ(s.getInt("GermanLanguage"), 0) << "an absent key reads 0";
    EXPECT_FALSE(s.hasKey("GermanLanguage"));
    s.setInt("GermanLanguage", 1);
    s.setInt("PlayerPosition3", -7);
    s.setInt("Big", 2147483647);
  }
  engine::FileSettingsStore again(file);
  EXPECT_TRUE(again.hasKey("GermanLanguage"));
  EXPECT_EQ(again.getInt("GermanLanguage"), 1);
  EXPECT_EQ(again.getInt("PlayerPosition3"), -7);
  EXPECT_EQ(again.getInt("Big"), 2147483647);
  EXPECT_FALSE(fs::exists(dir / "settings.toml.tmp")) << "no temp file left behind";
}

TEST_F(SettingsStoreTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  write("GermanLanguage = = 1\n[[[");
  engine::log::Capture logs;
  engine::FileSettingsStore s(file);
  EXPECT_TRUE(s.values().empty());
  EXPECT_TRUE(fs::exists(dir / "settings.toml.corrupt"));
  EXPECT_EQ(logs.count(engine::log::Level::Warning), 1);
  EXPECT_TRUE(logs.contains("settings.toml"));
  s.setInt("MusicDeactive", 1);
  EXPECT_EQ(engine::FileSettingsStore(file).getInt("MusicDeactive"), 1);
}

TEST_F(SettingsStoreTest, ValuesThatAreNotThirtyTwoBitIntegersAreSkipped) {
  write("Good = 5\nHuge = 4294967296\nText = \"yes\"\nReal = 1.5\n");
  engine::log::Capture logs;
  engine::FileSettingsStore s(file);
  EXPECT_EQ(s.getInt("Good"), 5);
  EXPECT_FALSE(s.hasKey("Huge"));
  EXPECT_FALSE(s.hasKey("Text"));
  EXPECT_FALSE(s.hasKey("Real"));
  EXPECT_EQ(logs.count(engine::log::Level::Warning), 3);
}

TEST_F(SettingsStoreTest, UnwritableFolderKeepsValuesInMemoryAndWarnsOnce) {
  if (::geteuid() == 0) {
    // Root writes through permission bits; a path below a regular file can never be a folder.
    file = dir / "blocker" / "settings.toml";
    std::ofstream(dir / "blocker") << "x";
  } else {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  }
  engine::log::Capture logs;
  engine::FileSettingsStore s(file);
  s.setInt("A", 1);
  s.setInt("B", 2);
  EXPECT_EQ(s.getInt("A"), 1);
  EXPECT_EQ(s.getInt("B"), 2);
  EXPECT_FALSE(s.writable());
  EXPECT_EQ(logs.count(engine::log::Level::Warning), 1);
}

}  // namespace
