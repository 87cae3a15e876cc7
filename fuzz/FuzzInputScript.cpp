// Input scripts: any text is parsed or refused with "FILE:LINE: reason" naming a line of
// the text; a parsed script has its events sorted by time (then by line), each with a
// value a player could give.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/headless/InputScript.h"
#include "engine/input/Input.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The count is newlines plus one, so "a\nb" has 2 lines and empty text has 1. Text ending in a
  // newline gets one more, an empty last line, which a reported line number may also name.
  const long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
  engine::InputScript script;
  std::string error;
  if (!engine::parseInputScript(text, "fuzz.txt", script, error)) {
    FUZZ_CHECK(error.rfind("fuzz.txt:", 0) == 0, error);
    // 9 is the length of "fuzz.txt:", where the digits must begin. For "fuzz.txt:12: bad" the loop
    // reads 12 and leaves end at 11, on the second colon.
    size_t end = 9;
    long line = 0;
    while (end < error.size() && error[end] >= '0' && error[end] <= '9') line = line * 10 + (error[end++] - '0');
    // An end still at 9 means there was no digit at all. The size test makes sure both characters
    // of ": " lie inside the message.
    FUZZ_CHECK(end > 9 && end + 1 < error.size() && error.compare(end, 2, ": ") == 0, error);
    FUZZ_CHECK(line >= 1 && line <= lines, error);
    return 0;
  }
  for (size_t i = 0; i < script.events.size(); ++i) {
    const engine::ScriptEvent& ev = script.events[i];
    const std::string where = "event " + std::to_string(i) + " line " + std::to_string(ev.line);
    // A NaN or infinite time is refused here, before the order check below relies on comparing
    // times.
    FUZZ_CHECK(std::isfinite(ev.time) && ev.time >= 0, where);
    FUZZ_CHECK(ev.line >= 1 && ev.line <= lines, where);
    if (i > 0) {
      const engine::ScriptEvent& prev = script.events[i - 1];
      // The order is strict: events at equal times need rising line numbers, so two events can't
      // share both time and line.
      FUZZ_CHECK(prev.time < ev.time || (prev.time == ev.time && prev.line < ev.line), where + ": not sorted");
    }
    using K = engine::ScriptEvent::Kind;
    engine::InputName name;
    switch (ev.kind) {
      case K::Press:
      case K::Release:
      case K::Tap:
        // The stored name must parse again. parseInputName runs first because isAxis reads the
        // name it fills in.
        FUZZ_CHECK(engine::parseInputName(ev.name, name) && !name.isAxis(), where);
        break;
      case K::Axis:
        FUZZ_CHECK(engine::parseInputName(ev.name, name) && name.isAxis(), where);
        // A NaN value fails both comparisons, so it is caught without a separate test.
        FUZZ_CHECK(ev.value >= -1.0f && ev.value <= 1.0f, where);
        break;
      case K::Connect:
      case K::Disconnect:
        FUZZ_CHECK(ev.slot >= 1 && ev.slot <= engine::kControllerSlots, where);
        // Only Connect must carry a name; Disconnect may leave it empty.
        FUZZ_CHECK(ev.kind == K::Disconnect || !ev.name.empty(), where);
        break;
      case K::Click:
      case K::Dump:
        FUZZ_CHECK(!ev.name.empty() && ev.name.find('\n') == std::string::npos, where);
        break;
      case K::Quit:
        break;
    }
  }
  return 0;
}
