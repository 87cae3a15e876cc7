#pragma once
// Numbers in outside text (command line, input scripts): the whole text, decimal only
// (no leading '+', no hex, no "inf" or "nan"), independent of the locale.

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

/// A whole number that fits T; false for anything else.
template <class T>
bool parseWhole(std::string_view text, T& out) {
  static_assert(std::is_integral_v<T>);
  if (text.empty()) return false;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

/// A finite decimal number. One too small for a double (1e-400) reads as 0 or the nearest
/// subnormal; one too large is refused.
inline bool parseDecimal(std::string_view text, double& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, out, std::chars_format::general);
  if (r.ptr != end) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars says "out of range" for both ends; strtod tells underflow (a tiny result).
    const std::string copy(text);
    const double v = std::strtod(copy.c_str(), nullptr);
    if (!(std::abs(v) < 1.0)) return false;
    out = v;
    return true;
  }
  return r.ec == std::errc() && std::isfinite(out);
}

}  // namespace engine
