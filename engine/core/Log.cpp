/*
 * Routes every message through one emit function, which hands it to the installed sink or, with
 * none set, prints it to stderr. The sink and the set of once-only keys are created on first use,
 * so logging works even during static initialisation. A Capture installs itself as the sink, and
 * its end restores stderr, not a sink that was set before it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>

namespace engine::log {
namespace {

Sink& sink() {
  static Sink s;
  return s;
}

std::set<std::string, std::less<>>& seenKeys() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}

void emit(Level level, std::string_view message) {
  if (sink()) {
    sink()(level, message);
    return;
  }
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  // A string_view need not end in a null byte, so its length is passed along.
  std::fprintf(stderr, "torva: %s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

}  // namespace

void info(std::string_view message) { emit(Level::Info, message); }
void warn(std::string_view message) { emit(Level::Warning, message); }
void error(std::string_view message) { emit(Level::Error, message); }

void warnOnce(std::string_view key, std::string_view message) {
  if (seenKeys().insert(std::string(key)).second) warn(message);
}

void resetOnce() { seenKeys().clear(); }

void setSink(Sink s) { sink() = std::move(s); }

Capture::Capture() {
  setSink([this](Level level, std::string_view message) {
    text_.append(message);
    text_.push_back('\n');
    ++counts_[static_cast<int>(level)];
  });
}

Capture::~Capture() { setSink({}); }

int Capture::count(Level level) const { return counts_[static_cast<int>(level)]; }

}  // namespace engine::log
