#pragma once
// A persistent store of integer settings by key. An absent key reads 0.
//
// MemorySettingsStore keeps values for one run (tests, headless runs without
// --settings). FileSettingsStore keeps them in a TOML file and writes it
// atomically on every change (a temp file of its own in the same folder, fsync,
// rename, fsync the folder), so neither a crash nor a second process writing the
// same file ever leaves half a file behind; the last complete write wins.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/SettingsFile.h"

namespace engine {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  int getInt(std::string_view key, int fallback = 0) const;
  void setInt(std::string_view key, int value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();
  const SettingsValues& values() const { return values_; }

  /// A trial run (a demo the players did not start): from now on changes are kept in
  /// memory only, never persisted, until dropHeldChanges() puts back the values of the
  /// moment holding began. Holding again while held keeps that first moment.
  void holdChanges();
  /// Ends holding: the values are those of the moment it began again; nothing is written.
  void dropHeldChanges();
  bool holdingChanges() const { return holding_; }

 protected:
  /// Called after every change (not while changes are held).
  virtual void persist() {}
  SettingsValues values_;

 private:
  void changed() {
    if (!holding_) persist();
  }
  bool holding_ = false;
  SettingsValues beforeHolding_;
};

class MemorySettingsStore : public SettingsStore {};

class FileSettingsStore : public SettingsStore {
 public:
  /// Loads `path` if it exists (a symbolic link is followed, and written through).
  /// - damaged text: the file is moved aside as "<name>.corrupt" with a warning and the
  ///   store starts empty; if it cannot be moved, the warning says so and the file is left
  ///   alone (values are then kept in memory only);
  /// - a file that cannot be read, a folder or anything but a regular file: a warning,
  ///   the file is left alone, values are kept in memory only;
  /// - keys whose values are not 32-bit integers are skipped with a warning.
  explicit FileSettingsStore(std::filesystem::path path);
  const std::filesystem::path& path() const { return path_; }
  /// $XDG_CONFIG_HOME/torva/settings.toml, or ~/.config/torva/settings.toml.
  static std::filesystem::path defaultPath();
  /// False with a message when `path` can never be a settings file (a folder, a device).
  static bool checkPath(const std::filesystem::path& path, std::string& error);
  /// False once a write failed or the file on disk is kept untouched (values are then kept
  /// in memory only).
  bool writable() const { return writable_; }

 protected:
  void persist() override;

 private:
  void load();
  /// Keeps values in memory only for this run, with one warning.
  void keepInMemory(const std::string& why);
  std::filesystem::path path_;
  bool writable_ = true;
  bool warnedUnwritable_ = false;
  bool warnedKeys_ = false;
  bool keepFile_ = false;  ///< the file is left as it was found for this run
};

}  // namespace engine
