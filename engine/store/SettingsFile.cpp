/*
 * Converts between a settings map and its TOML text. Reading goes through toml++, which yields a
 * table whose top-level integers are range-checked and copied into the map. Writing is done by
 * hand: each key passes the UTF-8 check, then goes out bare or as an escaped quoted string.
 */
#include "engine/store/SettingsFile.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <sstream>
#include <toml++/toml.h>

namespace engine {
namespace {

// An empty key is not bare: TOML accepts it only in quotes. A key such as a.b must be quoted too,
// since unquoted it would parse as a table a holding b.
bool isBareKey(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

// A TOML basic string: quotes, backslashes and every control character escaped.
std::string quotedKey(std::string_view key) {
  std::string out = "\"";
  for (const char ch : key) {
    // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and fall into the
    // control-character branch.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

}  // namespace

bool isWritableSettingsKey(std::string_view key) {
  size_t i = 0;
  while (i < key.size()) {
    const auto c = static_cast<unsigned char>(key[i]);
    int extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07u;
    } else {
      return false;
    }
    // A three-byte lead at index 0 of a two-byte key gives 0 + 2 >= 2, so the loop below never
    // reads past the end.
    if (i + static_cast<size_t>(extra) >= key.size()) return false;  // cut short
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(key[i + static_cast<size_t>(k)]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    // Smallest code point for each count of extra bytes, which rejects overlong forms: C0 80
    // decodes to 0, below 0x80. Surrogates are refused as well: ED A0 80 decodes to 0xD800.
    static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

// `out` is emptied even when parsing fails, while `warnings` is only appended to.
bool parseSettings(std::string_view text, SettingsValues& out, std::vector<std::string>& warnings, std::string& error) {
  out.clear();
  toml::table table;
  try {
    table = toml::parse(text);
  } catch (const toml::parse_error& e) {
    std::ostringstream msg;
    msg << "line " << e.source().begin.line << ": " << e.description();
    error = msg.str();
    return false;
  }
  for (auto&& [key, node] : table) {
    const std::string k(key.str());
    const auto* v = node.as_integer();
    if (!v) {
      warnings.push_back("\"" + k + "\" is not an integer; ignored");
      continue;
    }
    const std::int64_t x = v->get();
    // Checked in 64 bits before the cast: 2147483648 is skipped with a warning instead of
    // wrapping.
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) {
      warnings.push_back("\"" + k + "\" = " + std::to_string(x) + " is outside the 32-bit range; ignored");
      continue;
    }
    out[k] = static_cast<int>(x);
  }
  return true;
}

std::string formatSettings(const SettingsValues& values, std::vector<std::string>* skipped) {
  std::string out = "# TORVA Party settings (written by the game)\n";
  for (const auto& [k, v] : values) {
    if (!isWritableSettingsKey(k)) {
      if (skipped) skipped->push_back(k);
      continue;
    }
    out += isBareKey(k) ? k : quotedKey(k);
    out += " = " + std::to_string(v) + "\n";
  }
  return out;
}

}  // namespace engine
