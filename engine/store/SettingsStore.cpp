/*
 * Keeps integer settings in a map and, for the file store, mirrors them to disk. Each setter
 * returns early when nothing would change; otherwise it edits values_ and calls changed(), which
 * reaches persist() unless changes are held. The file store loads once in its constructor, and
 * from then on persist() rewrites the whole file from values_. If loading finds something it must
 * not replace, keepFile_ turns persist() into a no-op for the life of the store.
 */
#include "engine/store/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

int SettingsStore::getInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

// Setting the value a key already has costs no file write. An absent key is stored even when the
// value is 0, so hasKey() then turns true.
void SettingsStore::setInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_[std::string(key)] = value;
  changed();
}

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  changed();
}

void SettingsStore::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  changed();
}

// Copies the whole map, so keys deleted or added while holding are undone as well.
void SettingsStore::holdChanges() {
  if (holding_) return;
  holding_ = true;
  beforeHolding_ = values_;
}

// Puts the saved map back without going through changed(), so persist() is not called.
void SettingsStore::dropHeldChanges() {
  if (!holding_) return;
  holding_ = false;
  values_ = std::move(beforeHolding_);
  beforeHolding_.clear();
}

// --- file backend ---

std::filesystem::path FileSettingsStore::defaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  // A variable that is set but empty counts as unset; without HOME too, the path is relative to
  // the working directory.
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home && *home ? home : ".") / ".config";
  }
  return base / "torva" / "settings.toml";
}

namespace {

namespace fs = std::filesystem;

// `path` with every symbolic link along the final name followed (a dangling link gives
// the file it would create), so writes replace the link's target, not the link.
fs::path followLinks(fs::path path) {
  // The hop limit ends a loop of links, which would otherwise never resolve.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path to = fs::read_symlink(path, ec);
    if (ec) return path;
    // A relative link target counts from the link's own folder: /a/s.toml pointing to ../b/s.toml
    // becomes /a/../b/s.toml.
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return path;
}

// write() may take fewer bytes than asked or be interrupted by a signal, so it repeats from `done`
// until all is written. On false, errno tells why.
bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Reads the whole file; false with errno set.
bool readAll(const fs::path& file, std::string& out) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // close() may overwrite errno, which load() puts into its warning.
      const int e = errno;
      ::close(fd);
      errno = e;
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

// Temp files of writers killed between creating and renaming them: "<name>.XXXXXX.tmp".
// Only old ones go, so a writer in another process keeps its own.
void removeStaleTempFiles(const fs::path& target) {
  std::error_code ec;
  // A bare file name has an empty parent path, which could not be opened as a folder.
  const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const std::string prefix = target.filename().string() + ".";
  const auto cutoff = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The 10 is six random characters plus ".tmp": for settings.toml the prefix has 14 characters,
    // so only names of 24 can match.
    if (name.size() != prefix.size() + 10 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
      continue;
    std::error_code ec2;
    if (fs::is_regular_file(it->symlink_status(ec2)) && fs::last_write_time(it->path(), ec2) < cutoff)
      fs::remove(it->path(), ec2);
  }
}

}  // namespace

// A path that does not exist passes, since the file can still be created there.
bool FileSettingsStore::checkPath(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (fs::is_directory(st)) {
    error = "settings file " + path.string() + " is a folder";
    return false;
  }
  if (fs::exists(st) && !fs::is_regular_file(st)) {
    error = "settings file " + path.string() + " is not a regular file";
    return false;
  }
  return true;
}

FileSettingsStore::FileSettingsStore(std::filesystem::path path) : path_(std::move(path)) { load(); }

void FileSettingsStore::keepInMemory(const std::string& why) {
  writable_ = false;
  keepFile_ = true;
  log::warn("settings file " + path_.string() + " " + why + "; it is left as it is and settings are kept for this run only");
}

void FileSettingsStore::load() {
  const fs::path target = followLinks(path_);
  // Done before the existence check, so leftovers go even when the settings file itself was never
  // created.
  removeStaleTempFiles(target);
  std::error_code ec;
  const fs::file_status st = fs::status(target, ec);
  // A missing file is the normal first run: the store starts empty and the first change creates
  // the file.
  if (st.type() == fs::file_type::not_found) return;
  if (std::string why; !checkPath(target, why)) {
    keepInMemory(fs::is_directory(st) ? "is a folder" : "is not a regular file");
    return;
  }
  std::string text;
  if (!readAll(target, text)) {
    keepInMemory(std::string("cannot be read (") + std::strerror(errno) + ")");
    return;
  }
  std::vector<std::string> warnings;
  std::string problem;
  if (!parseSettings(text, values_, warnings, problem)) {
    values_.clear();
    fs::path aside = target;
    aside += ".corrupt";
    // The rename replaces an earlier .corrupt file. Once it succeeds keepFile_ stays false, so the
    // next change writes a fresh file under the original name.
    if (::rename(target.c_str(), aside.c_str()) != 0) {
      keepInMemory("is damaged (" + problem + ") and could not be moved aside as " + aside.filename().string() + " (" +
                   std::strerror(errno) + "); starting with default settings");
      return;
    }
    log::warn("settings file " + path_.string() + " is damaged (" + problem + "); moved aside as " +
              aside.filename().string() + ", starting with default settings");
    return;
  }
  for (const std::string& w : warnings) log::warn("settings file " + path_.string() + ": " + w);
}

void FileSettingsStore::persist() {
  if (keepFile_) return;  // the file on disk could not be read: never written over
  std::vector<std::string> skipped;
  const std::string text = formatSettings(values_, &skipped);
  // Every change formats the whole map again, so the flag keeps the same keys from being reported
  // each time.
  if (!skipped.empty() && !warnedKeys_) {
    warnedKeys_ = true;
    log::warn("settings file " + path_.string() + ": " + std::to_string(skipped.size()) +
              " key(s) that are not UTF-8 text are kept for this run only");
  }

  const fs::path target = followLinks(path_);
  const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  // The error is not looked at here: if the folder is missing, creating the temp file below fails
  // and supplies the reason.
  std::error_code ec;
  fs::create_directories(dir, ec);
  // A temp file of this write's own: two processes writing at once never share one.
  std::string tmp = (dir / (target.filename().string() + ".XXXXXX.tmp")).string();
  bool ok = false;
  int err = 0;
  // The 4 is the length of the ".tmp" suffix after the X's, which are replaced in `tmp` itself.
  // Sharing the target's folder keeps both on one file system, as rename() needs.
  const int fd = ::mkostemps(tmp.data(), 4, O_CLOEXEC);
  if (fd < 0) {
    err = errno;
  } else {
    // mkostemps() creates the file for its owner only, so the permission bits of the file being
    // replaced are copied, or 0644 set for a new one.
    struct stat old {};
    ::fchmod(fd, ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    // The data must be on disk before the rename; otherwise a crash could leave the final name on
    // an incomplete file.
    ok = writeAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) err = errno;
    // close() can still report a write error; an earlier error is kept as the cause.
    if (::close(fd) != 0 && ok) {
      ok = false;
      err = errno;
    }
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
      ok = false;
      err = errno;
    }
    if (!ok) ::unlink(tmp.c_str());
  }
  if (ok) {
    // Syncing the folder makes the rename itself last through a crash. A failure here does not
    // count as a failed write.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
    // A later success makes the store writable again after a failed write.
    writable_ = true;
    return;
  }
  writable_ = false;
  // Later changes try to write again, but only the first failure is logged.
  if (!warnedUnwritable_) {
    warnedUnwritable_ = true;
    log::warn("cannot write settings file " + path_.string() + " (" + std::strerror(err) +
              "); settings are kept for this run only");
  }
}

}  // namespace engine
