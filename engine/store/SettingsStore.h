#pragma once
// A persistent store of integer settings by key. An absent key reads 0.
//
// MemorySettingsStore keeps values for one run (tests, headless runs without
// --settings). FileSettingsStore keeps them in a TOML file and writes it
// atomically on every change (temp file in the same folder, fsync, rename,
// fsync the folder), so a crash never leaves half a file behind.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  int getInt(std::string_view key, int fallback = 0) const;
  void setInt(std::string_view key, int value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();
  const std::map<std::string, int, std::less<>>& values() const { return values_; }

 protected:
  /// Called after every change.
  virtual void persist() {}
  std::map<std::string, int, std::less<>> values_;
};

class MemorySettingsStore : public SettingsStore {};

class FileSettingsStore : public SettingsStore {
 public:
  /// Loads `path` if it exists. A corrupt or unreadable file is moved aside as
  /// "<name>.corrupt" with a warning and the store starts empty; values that are not
  /// 32-bit integers are skipped with a warning.
  explicit FileSettingsStore(std::filesystem::path path);
  const std::filesystem::path& path() const { return path_; }
  /// $XDG_CONFIG_HOME/torva/settings.toml, or ~/.config/torva/settings.toml.
  static std::filesystem::path defaultPath();
  /// False once a write failed (values are then kept in memory only).
  bool writable() const { return writable_; }

 protected:
  void persist() override;

 private:
  void load();
  std::filesystem::path path_;
  bool writable_ = true;
  bool warnedUnwritable_ = false;
};

}  // namespace engine
