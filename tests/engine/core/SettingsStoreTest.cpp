// The settings file: round trip, damage, odd values and keys, links, files and folders we
// may not read or write, and two processes writing one file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

// Exercises the settings store on real files in a folder made fresh for each test. Many tests
// change values through one store and open another on the same path, since only a new load proves
// what reached the disk. Log captures are opened before the store under test, because loading can
// already warn. Checks that depend on permissions, concurrent writers or killed writers fork child
// processes; these share no memory with the test and report through a pipe or through the file
// itself.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests running in parallel out of each other's folders.
    dir = fs::temp_directory_path() / ("torva-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "settings.toml";
  }
  void TearDown() override {
    // Some tests take away the folder's write permission, without which an ordinary user could not
    // delete its contents.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  // The temporary stream is destroyed at the end of the statement, so the text is flushed and the
  // file closed before a store opens it.
  void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  std::string read(const fs::path& p) const {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir, file;
};

// Permission bits do not stop root: checks about them run in a child process as "nobody"
// then. `check` returns what went wrong, empty when all is well.
std::string asUnprivilegedUser(const std::function<std::string()>& check) {
  if (::geteuid() != 0) return check();
  // Output still buffered here would be copied into the child by the fork and could be printed
  // twice.
  std::fflush(nullptr);
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::string problem;
    // The group has to change first: once the user id is no longer root, setgid would be refused.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) problem = "cannot become nobody";
    else problem = check();
    // An empty result writes no bytes, so the parent sees just the end of the stream and returns
    // an empty string.
    if (::write(pipeFds[1], problem.data(), problem.size()) < 0) _exit(2);
    // Leaves without running exit handlers or the destructors of the test run copied from the
    // parent.
    _exit(0);
  }
  ::close(pipeFds[1]);
  std::string problem;
  char buf[512];
  // Ends when every write end is closed, which is why the parent closes its own copy first.
  // Reading before waitpid also matters: a child blocked on a full pipe would never exit.
  for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) problem.append(buf, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child that crashed before writing would otherwise look like a pass, since its message is
  // empty.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) problem += " (child failed)";
  return problem;
}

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

// A demo of the game holds the store: it may set, delete and clear keys, and none of it
// reaches the file or outlives the hold.
TEST_F(SettingsStoreTest, HeldChangesNeverReachTheFileAndAreDroppedWithTheHold) {
  // One key to overwrite and one to delete, so both kinds of held change have a stored value to
  // return to.
  write("GermanLanguage = 1\nPlayerPosition1 = 3\n");
  const std::string before = read(file);
  engine::FileSettingsStore s(file);
  s.holdChanges();
  s.holdChanges();  // a second hold keeps the first moment
  s.setInt("FlyerBestScore", 42);
  s.setInt("GermanLanguage", 0);
  s.deleteKey("PlayerPosition1");
  EXPECT_EQ(s.getInt("FlyerBestScore"), 42) << "held values read back during the hold";
  EXPECT_EQ(read(file), before) << "nothing is written while held";
  s.deleteAll();
  EXPECT_EQ(read(file), before);
  s.dropHeldChanges();
  EXPECT_FALSE(s.holdingChanges());
  EXPECT_EQ(s.getInt("GermanLanguage"), 1);
  EXPECT_EQ(s.getInt("PlayerPosition1"), 3);
  EXPECT_FALSE(s.hasKey("FlyerBestScore"));
  EXPECT_EQ(read(file), before) << "dropping writes nothing either";
  s.setInt("MusicDeactive", 1);  // after the hold, changes are written again
  engine::FileSettingsStore again(file);
  EXPECT_EQ(again.getInt("MusicDeactive"), 1);
  // The first write after the hold must carry the restored values; a held 0 left in memory would
  // reach the file here.
  EXPECT_EQ(again.getInt("GermanLanguage"), 1);
  EXPECT_FALSE(again.hasKey("FlyerBestScore"));
}

TEST_F(SettingsStoreTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  write("GermanLanguage = = 1\n[[[");
  engine::log::Capture logs;
  engine::FileSettingsStore s(file);
  EXPECT_TRUE(s.values().empty());
  EXPECT_TRUE(fs::exists(dir / "settings.toml.corrupt"));
  EXPECT_EQ(logs.count(engine::log::Level::Warning), 1);
  EXPECT_TRUE(logs.contains("settings.toml"));
  EXPECT_TRUE(logs.contains("moved aside as settings.toml.corrupt")) << logs.text();
  s.setInt("MusicDeactive", 1);
  // The damaged file has left this path, so the change must have created a new, loadable one in
  // its place.
  EXPECT_EQ(engine::FileSettingsStore(file).getInt("MusicDeactive"), 1);
}

TEST_F(SettingsStoreTest, ValuesThatAreNotThirtyTwoBitIntegersAreSkipped) {
  // 4294967296 is 2^32, which would become 0 if it were cut to 32 bits unchecked. Each of the
  // three unusable entries gets its own warning, and "Good" still loads.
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
    // Without write permission no file can be created in the folder; read and execute keep it
    // listable and reachable.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  }
  engine::log::Capture logs;
  engine::FileSettingsStore s(file);
  s.setInt("A", 1);
  s.setInt("B", 2);
  EXPECT_EQ(s.getInt("A"), 1);
  EXPECT_EQ(s.getInt("B"), 2);
  EXPECT_FALSE(s.writable());
  // Two changes fail to reach the disk, but the second must not warn again.
  EXPECT_EQ(logs.count(engine::log::Level::Warning), 1);
}

TEST_F(SettingsStoreTest, KeysThatNeedQuotingAreWrittenSoThatTheyLoadAgain) {
  // Hand-edited keys (TOML escapes in the file) and keys set by the program.
  write("\"quot'ey\" = 5\n\"tab\\tkey\" = 6\n\"new\\nline\" = 7\n\"ctl\\u0001\" = 8\n\"\" = 9\n"
        "'lit\"eral' = 10\n\"del\\u007F\" = 11\n\"nul\\u0000x\" = 12\nbare-Key_1 = 13\n");
  const engine::SettingsValues handEdited = {
      {"quot'ey", 5},  {"tab\tkey", 6}, {"new\nline", 7},  {"ctl\x01", 8},
      {"", 9},         {"lit\"eral", 10}, {"del\x7f", 11}, {std::string("nul\0x", 5), 12}, {"bare-Key_1", 13}};
  // Written bare, these would break or change meaning: a.b would be key b inside a table a, and #
  // would start a comment.
  const engine::SettingsValues byProgram = {
      {"a.b", 1}, {"[x]", 2}, {" space ", 3}, {"#hash", 4}, {"=", 5}, {"back\\slash", 6}, {"Ümlaut ß", 7}, {"\r\f\b", 8}};
  engine::log::Capture logs;
  {
    engine::FileSettingsStore s(file);
    EXPECT_EQ(s.values(), handEdited);
    for (const auto& [k, v] : byProgram) s.setInt(k, v);
  }
  engine::SettingsValues all = handEdited;
  // insert keeps existing entries, but the two sets share no key, so all of both are expected.
  all.insert(byProgram.begin(), byProgram.end());
  EXPECT_EQ(engine::FileSettingsStore(file).values(), all) << read(file);
  EXPECT_EQ(logs.count(engine::log::Level::Warning), 0) << logs.text();
  EXPECT_FALSE(fs::exists(dir / "settings.toml.corrupt"));
}

TEST_F(SettingsStoreTest, AKeyThatIsNotUtf8IsKeptForTheRunAndTheOthersAreWritten) {
  engine::log::Capture logs;
  {
    engine::FileSettingsStore s(file);
    s.setInt("Good", 1);
    // The byte 0xFF never occurs in UTF-8, and TOML files must be UTF-8, so this key cannot be
    // stored in one.
    s.setInt("bad\xff", 2);
    // Changing "Good" from 1 to 3 after the bad key shows that the bad key does not block later
    // writes.
    s.setInt("Good", 3);
    EXPECT_EQ(s.getInt("bad\xff"), 2);
  }
  const engine::SettingsValues expected = {{"Good", 3}};
  EXPECT_EQ(engine::FileSettingsStore(file).values(), expected);
  EXPECT_EQ(logs.count(engine::log::Level::Warning), 1) << logs.text();
}

TEST_F(SettingsStoreTest, ALinkedSettingsFileIsWrittenThroughToItsTarget) {
  fs::create_directories(dir / "real");
  const fs::path target = dir / "real" / "mine.toml";
  {
    engine::FileSettingsStore t(target);
    t.setInt("Old", 1);
  }
  fs::create_symlink("real/mine.toml", file);  // relative, as users make them
  {
    engine::FileSettingsStore s(file);
    EXPECT_EQ(s.getInt("Old"), 1);
    s.setInt("New", 2);
  }
  // Renaming a temp file onto the link's own path would have replaced the link with a regular
  // file.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file))) << "the link stays a link";
  const engine::SettingsValues expected = {{"New", 2}, {"Old", 1}};
  EXPECT_EQ(engine::FileSettingsStore(target).values(), expected);
  std::vector<std::string> strays;
  for (const auto& e : fs::directory_iterator(dir)) strays.push_back(e.path().filename().string());
  EXPECT_EQ(strays.size(), 2u) << "only the link and the folder; no temp file beside the link";
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsLeftAloneAndTheRunUsesDefaults) {
  write("GermanLanguage = 1\n");
  fs::permissions(file, fs::perms::none);
  // In a forked child the store and log capture exist only there, so the returned text is all that
  // comes back.
  const std::string problem = asUnprivilegedUser([&]() -> std::string {
    engine::log::Capture logs;
    engine::FileSettingsStore s(file);
    s.setInt("MusicDeactive", 1);
    // A size of 1 shows that GermanLanguage was not loaded and only the new value is present.
    if (!s.values().count("MusicDeactive") || s.values().size() != 1) return "values: expected defaults plus the change";
    if (s.writable()) return "writable() should be false";
    if (logs.count(engine::log::Level::Warning) != 1 || !logs.contains("cannot be read"))
      return "expected one warning 'cannot be read': " + logs.text();
    return "";
  });
  EXPECT_EQ(problem, "");
  // Gives read permission back, without which an ordinary user's read below would yield an empty
  // string.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(read(file), "GermanLanguage = 1\n") << "the file is kept as it was";
  EXPECT_FALSE(fs::exists(dir / "settings.toml.corrupt"));
}

TEST_F(SettingsStoreTest, ADamagedFileInAReadOnlyFolderIsReportedAsNotMovedAside) {
  write("GermanLanguage = = 1\n");
  // Anyone may read and write the file itself, so its damage is noticed; the move fails only
  // because renaming needs write permission on the folder.
  fs::permissions(file, fs::perms::all);
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  const std::string problem = asUnprivilegedUser([&]() -> std::string {
    engine::log::Capture logs;
    engine::FileSettingsStore s(file);
    s.setInt("MusicDeactive", 1);
    // The leading "; " matters: the failure message also contains "moved aside" and would match a
    // shorter search.
    if (logs.contains("; moved aside as")) return "claims the file was moved aside: " + logs.text();
    if (!logs.contains("could not be moved aside")) return "does not say the move failed: " + logs.text();
    // The change made after loading cannot be saved either, yet must not add a second warning.
    if (logs.count(engine::log::Level::Warning) != 1) return "expected one warning: " + logs.text();
    return "";
  });
  EXPECT_EQ(problem, "");
  EXPECT_EQ(read(file), "GermanLanguage = = 1\n");
}

TEST_F(SettingsStoreTest, AFolderOrADeviceIsNoSettingsFile) {
  fs::create_directories(dir / "folder");
  struct Case {
    fs::path path;
    const char* error;
  } cases[] = {{dir / "folder", "is a folder"}, {"/dev/null", "is not a regular file"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    std::string error;
    EXPECT_FALSE(engine::FileSettingsStore::checkPath(c.path, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    engine::log::Capture logs;
    // The store accepts a path that checkPath rejects, and then keeps its values in memory only.
    engine::FileSettingsStore s(c.path);
    s.setInt("A", 1);
    EXPECT_FALSE(s.writable());
    EXPECT_EQ(logs.count(engine::log::Level::Warning), 1) << logs.text();
  }
  // Neither may have been replaced by a settings file, which root would have the permission to do.
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  std::string error;
  EXPECT_TRUE(engine::FileSettingsStore::checkPath(file, error)) << "an absent file is fine";
}

TEST_F(SettingsStoreTest, TempFilesOfKilledWritersGoOnceTheyAreOld) {
  // The first two differ only in the random part of the name and in age; the third is old but
  // belongs to another settings file.
  const fs::path old = dir / "settings.toml.a1B2c3.tmp", fresh = dir / "settings.toml.d4E5f6.tmp",
                 other = dir / "notes.toml.a1B2c3.tmp";
  for (const fs::path& p : {old, fresh, other}) std::ofstream(p) << "Half = ";
  // Age is set through the modification time, so the test need not wait.
  fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(2));
  fs::last_write_time(other, fs::file_time_type::clock::now() - std::chrono::hours(2));
  // Opening the store is enough to trigger the clean-up; nothing is set.
  engine::FileSettingsStore s(file);
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(fs::exists(fresh)) << "may be another process's write in progress";
  EXPECT_TRUE(fs::exists(other)) << "not ours";
}

// Runs `body` in a child process; returns its pid.
pid_t spawn(const std::function<void()>& body) {
  // As above, keeps buffered output from being printed by both processes.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Works on a copy of the parent's memory, so only its effects on files are visible to the
    // test.
    body();
    _exit(0);
  }
  return pid;
}

TEST_F(SettingsStoreTest, TwoProcessesWritingOneFileNeverLeaveItEmptyOrHalfWritten) {
  { engine::FileSettingsStore(file).setInt("Shared", 0); }
  std::vector<pid_t> writers;
  for (int w = 0; w < 2; ++w)
    writers.push_back(spawn([&, w] {
      engine::FileSettingsStore s(file);
      for (int i = 1; i <= 300; ++i) s.setInt("Writer" + std::to_string(w), i);
    }));
  int reads = 0, bad = 0;
  std::string example;
  // waitpid with WNOHANG gives 0 while a child runs, its pid once when it has ended, and -1 after
  // that. The loop stops when neither child gives 0, and the file is read at least once even if
  // both finish at once.
  for (bool running = true; running;) {
    running = false;
    for (pid_t p : writers)
      if (::waitpid(p, nullptr, WNOHANG) == 0) running = true;
    engine::SettingsValues v;
    std::vector<std::string> warnings;
    std::string error;
    const std::string text = read(file);
    ++reads;
    // "Shared" is set before the fork and not changed again, so every complete file has it. An
    // empty file is valid TOML and would parse, which is why the key is checked as well.
    if (!engine::parseSettings(text, v, warnings, error) || !v.count("Shared")) {
      ++bad;
      example = text;
    }
  }
  EXPECT_EQ(bad, 0) << "of " << reads << " reads, e.g. \"" << example << "\"";
  const engine::SettingsValues last = engine::FileSettingsStore(file).values();
  // One writer's key is enough: the test does not demand that the changes of both processes be
  // merged.
  EXPECT_TRUE(last.count("Writer0") || last.count("Writer1"));
  EXPECT_EQ(last.at("Shared"), 0);
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "settings.toml") << "no temp file left";
}

TEST_F(SettingsStoreTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewValues) {
  // Each round a child sets every key from round - 1 to round, one write per key; it is
  // killed at a random moment. The file must then hold every key, each at the old or the
  // new value, and the new ones a prefix of the keys in write order.
  constexpr int kKeys = 12, kRounds = 200;
  // Pads to Key00 up to Key11, so alphabetical order matches write order.
  auto key = [](int k) { return "Key" + std::string(k < 10 ? "0" : "") + std::to_string(k); };
  {
    engine::FileSettingsStore s(file);
    // Round 1 accepts 0 or 1, so every key has to start at 0.
    for (int k = 0; k < kKeys; ++k) s.setInt(key(k), 0);
  }
  // A fixed seed gives the same delays in each run; where in the child's work they fall still
  // depends on the machine.
  unsigned seed = 12345;
  int killedMidway = 0;
  for (int round = 1; round <= kRounds; ++round) {
    const pid_t child = spawn([&] {
      engine::FileSettingsStore s(file);
      for (int k = 0; k < kKeys; ++k) s.setInt(key(k), round);
    });
    // Unsigned arithmetic wraps around by definition. The lowest 8 bits are dropped because they
    // repeat quickly in this kind of generator; what remains gives 0 to 3999 microseconds, 438 in
    // round 1.
    seed = seed * 1103515245u + 12345u;
    ::usleep((seed >> 8) % 4000);  // across the child's life
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    engine::log::Capture logs;
    // Loaded only after waitpid has confirmed the child's death, so nothing can still be changing
    // the file.
    const engine::SettingsValues v = engine::FileSettingsStore(file).values();
    ASSERT_EQ(logs.count(engine::log::Level::Warning), 0) << "round " << round << ": " << logs.text();
    ASSERT_EQ(v.size(), static_cast<size_t>(kKeys)) << "round " << round;
    int newOnes = 0;
    for (int k = 0; k < kKeys; ++k) {
      const int x = v.at(key(k));
      ASSERT_TRUE(x == round || x == round - 1) << "round " << round << " " << key(k) << " = " << x;
      if (x == round) {
        // newOnes equals k only if every earlier key was new too. With new, old, new the third key
        // has k = 2 but newOnes = 1, and the check fails.
        ASSERT_EQ(newOnes, k) << "round " << round << ": written out of order";
        ++newOnes;
      }
    }
    // 0 means killed before the first write took effect and 12 means all writes were done; only
    // rounds in between interrupted the sequence.
    if (newOnes > 0 && newOnes < kKeys) ++killedMidway;
    engine::SettingsValues complete;  // the next round starts from `round` everywhere
    for (int k = 0; k < kKeys; ++k) complete[key(k)] = round;
    // A plain truncating write will do here because no child is running that could see it half
    // done.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << engine::formatSettings(complete);
  }
  // Recorded and not asserted, since how many kills land midway depends on timing.
  RecordProperty("killedMidway", killedMidway);
}

}  // namespace
