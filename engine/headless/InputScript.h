#pragma once
// Input scripts for headless runs: one timed event per line, '#' starts a comment.
//
//   at T press NAME          at T release NAME        at T tap NAME
//   at T axis NAME VALUE     at T connect SLOT [NAME] at T disconnect SLOT
//   at T click OBJECT        at T dump FILE           at T quit
//
// T is game seconds since start; an event applies in the first frame whose game
// time is >= T (dump and quit after that frame has run). NAME is an input name
// such as P3_Button0.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

struct ScriptEvent {
  enum class Kind { Press, Release, Tap, Axis, Connect, Disconnect, Click, Dump, Quit };
  double time = 0.0;
  Kind kind = Kind::Quit;
  std::string name;  ///< input name, controller name, object name or file
  float value = 0.0f;
  int slot = 0;
  int line = 0;
};

struct InputScript {
  std::string file;
  std::vector<ScriptEvent> events;  ///< sorted by time, then by line
};

/// Parses a script; on a bad line returns false with "FILE:LINE: what is wrong".
bool parseInputScript(std::string_view text, const std::string& fileName, InputScript& out, std::string& error);
bool loadInputScript(const std::filesystem::path& file, InputScript& out, std::string& error);

/// Clicks the on-screen button on the named object. Returns false with a reason
/// when nothing was clicked. The user interface installs it.
using ScriptClickHandler = std::function<bool(Runtime&, const std::string& objectName, std::string& why)>;
void setScriptClickHandler(ScriptClickHandler handler);

/// Feeds a script into a runtime frame by frame.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(InputScript script) : script_(std::move(script)) {}
  /// Applies the input events due in the frame that is about to run (its time is now + dt).
  void beforeFrame(Runtime& rt, double dt);
  /// Runs the dumps due in the frame that just ran; returns false if a dump failed.
  bool afterFrame(Runtime& rt, std::string& error);
  /// A quit event was reached.
  bool quitReached() const { return quit_; }
  bool finished() const { return next_ >= script_.events.size() && pendingAfter_.empty(); }

 private:
  InputScript script_;
  size_t next_ = 0;
  std::vector<ScriptEvent> pendingAfter_;
  bool quit_ = false;
};

}  // namespace engine
