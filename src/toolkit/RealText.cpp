#include "toolkit/RealText.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace toolkit {

int RealText(double value, char* out) {
  // Plain notation only: SQLite turns to an exponent from 1e15 and below 1e-4.
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 1e-4 && magnitude < 1e15)) return -1;

  // Sixteen digits show whether the fifteenth is rounded next to a tie
  // (a sixteenth digit of 5): there SQLite rounds by its own arithmetic,
  // which can go either way, so it is left to SQLite.
  char wide[kRealTextRoom + 8];
  const auto widened = std::to_chars(wide, wide + sizeof wide, value, std::chars_format::general, 16);
  if (widened.ec != std::errc()) return -1;
  int digits = 0;
  char last = 0;
  for (const char* p = wide; p < widened.ptr; ++p) {
    if (*p < '0' || *p > '9' || (digits == 0 && *p == '0')) continue;
    ++digits;
    last = *p;
  }
  if (digits == 16 && last == '5') return -1;

  const auto written = std::to_chars(out, out + kRealTextRoom - 2, value, std::chars_format::general, 15);
  if (written.ec != std::errc()) return -1;
  int length = int(written.ptr - out);
  if (std::memchr(out, 'e', size_t(length))) return -1;  // rounded up to 1e15
  if (!std::memchr(out, '.', size_t(length))) {
    out[length++] = '.';
    out[length++] = '0';
  }
  return length;
}

} // namespace toolkit
