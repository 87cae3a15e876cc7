#include "engine/store/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <toml++/toml.h>

#include "engine/core/Log.h"

namespace engine {

int SettingsStore::getInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void SettingsStore::setInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_[std::string(key)] = value;
  persist();
}

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  persist();
}

void SettingsStore::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  persist();
}

// --- file backend ---

std::filesystem::path FileSettingsStore::defaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home && *home ? home : ".") / ".config";
  }
  return base / "torva" / "settings.toml";
}

FileSettingsStore::FileSettingsStore(std::filesystem::path path) : path_(std::move(path)) { load(); }

void FileSettingsStore::load() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  std::string problem;
  toml::table table;
  if (!in) {
    problem = "cannot be read";
  } else {
    try {
      table = toml::parse(text.str(), path_.string());
    } catch (const toml::parse_error& e) {
      std::ostringstream msg;
      msg << "line " << e.source().begin.line << ": " << e.description();
      problem = msg.str();
    }
  }
  if (!problem.empty()) {
    std::filesystem::path aside = path_;
    aside += ".corrupt";
    std::filesystem::rename(path_, aside, ec);
    log::warn("settings file " + path_.string() + " " + problem + "; moved aside as " + aside.filename().string() +
              ", starting with default settings");
    return;
  }
  for (auto&& [key, node] : table) {
    const std::string k(key.str());
    const auto* v = node.as_integer();
    if (!v) {
      log::warn("settings file " + path_.string() + ": \"" + k + "\" is not an integer; ignored");
      continue;
    }
    const std::int64_t x = v->get();
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) {
      log::warn("settings file " + path_.string() + ": \"" + k + "\" = " + std::to_string(x) +
                " is outside the 32-bit range; ignored");
      continue;
    }
    values_[k] = static_cast<int>(x);
  }
}

namespace {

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

}  // namespace

void FileSettingsStore::persist() {
  toml::table table;
  for (const auto& [k, v] : values_) table.insert_or_assign(k, static_cast<std::int64_t>(v));
  std::ostringstream out;
  out << "# TORVA Party settings (written by the game)\n" << table << "\n";

  std::error_code ec;
  const std::filesystem::path dir = path_.parent_path().empty() ? std::filesystem::path(".") : path_.parent_path();
  std::filesystem::create_directories(dir, ec);
  std::filesystem::path tmp = path_;
  tmp += ".tmp";
  bool ok = false;
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ok = writeAll(fd, out.str()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), path_.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
  }
  if (ok) {
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
    writable_ = true;
    return;
  }
  writable_ = false;
  if (!warnedUnwritable_) {
    warnedUnwritable_ = true;
    log::warn("cannot write settings file " + path_.string() + " (" + std::strerror(errno) +
              "); settings are kept for this run only");
  }
}

}  // namespace engine
