#pragma once
// A tiny engine log: warnings and errors go to stderr; set-up warnings can be
// limited to one line per key so that a broken scene does not flood the console.

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void info(std::string_view message);
void warn(std::string_view message);
void error(std::string_view message);
/// Logs `message` as a warning the first time `key` is seen in this run.
void warnOnce(std::string_view key, std::string_view message);
/// Forgets the keys seen by warnOnce (a new run, or a test).
void resetOnce();

using Sink = std::function<void(Level, std::string_view)>;
/// Replaces the output (stderr by default); an empty sink restores stderr.
void setSink(Sink sink);

/// Collects every line logged while it lives (tests).
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::string& text() const { return text_; }
  int count(Level level) const;
  bool contains(std::string_view part) const { return text_.find(part) != std::string::npos; }

 private:
  std::string text_;
  int counts_[3] = {0, 0, 0};
};

}  // namespace engine::log
