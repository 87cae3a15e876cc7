// The settings file: whatever text loads, written back, loads again to the same values
// with no warning; a key of any bytes the game sets is written so that it loads again,
// unless it is not UTF-8 (then it is left out, and said so).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SettingsFile.h"
#include "fuzz/FuzzCheck.h"

namespace {

void roundTrip(const engine::SettingsValues& values, const std::string& context) {
  std::vector<std::string> skipped;
  const std::string text = engine::formatSettings(values, &skipped);
  engine::SettingsValues again;
  std::vector<std::string> warnings;
  std::string error;
  FUZZ_CHECK(engine::parseSettings(text, again, warnings, error), context + ": written text does not load: " + error);
  FUZZ_CHECK(warnings.empty(), context + ": " + warnings.front());
  engine::SettingsValues kept = values;
  for (const std::string& k : skipped) {
    FUZZ_CHECK(!engine::isWritableSettingsKey(k), context + ": a writable key was skipped");
    kept.erase(k);
  }
  FUZZ_CHECK(again == kept, context + ": values changed on the way through the file:\n" + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::SettingsValues loaded;
  std::vector<std::string> warnings;
  std::string error;
  if (engine::parseSettings(text, loaded, warnings, error)) {
    roundTrip(loaded, "loaded file");
  } else {
    FUZZ_CHECK(error.rfind("line ", 0) == 0, error);
    FUZZ_CHECK(loaded.empty(), "a damaged file gave values");
  }
  // The same bytes as a key the game sets.
  roundTrip({{std::string(text), -1}, {"Plain", 2147483647}}, "key of the input's bytes");
  return 0;
}
