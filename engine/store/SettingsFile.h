#pragma once
// The text of a settings file: TOML, one integer per key, every key at the top level.
//
//   # TORVA Party settings (written by the game)
//   GermanLanguage = 1
//   "quot'ey" = 5
//
// Whatever parseSettings() accepts, formatSettings() writes back so that it parses again
// to the same values: keys that are not bare TOML keys are quoted with escapes (tabs,
// newlines, control characters and quotes included).

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using SettingsValues = std::map<std::string, int, std::less<>>;

/// Parses a settings file. False with "line N: what is wrong" when the text is not TOML
/// (the file as a whole is damaged). Otherwise true; keys whose value is not a 32-bit
/// integer are skipped, each with a warning naming the key.
bool parseSettings(std::string_view text, SettingsValues& out, std::vector<std::string>& warnings, std::string& error);

/// The file text for `values`. Keys that are not valid UTF-8 cannot be written (TOML text is
/// UTF-8); they are left out and listed in `skipped`.
std::string formatSettings(const SettingsValues& values, std::vector<std::string>* skipped = nullptr);

/// True when `key` is valid UTF-8 (so formatSettings can write it).
bool isWritableSettingsKey(std::string_view key);

}  // namespace engine
