#include "toolkit/RealText.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace toolkit {

namespace {

// The significant digits of a number written without an exponent.
int SignificantDigits(const char* text, const char* end, char* last) {
  int digits = 0;
  for (const char* p = text; p < end; ++p) {
    if (*p < '0' || *p > '9' || (digits == 0 && *p == '0')) continue;
    ++digits;
    *last = *p;
  }
  return digits;
}

// At least one digit after the point, as SQLite writes a whole number.
int WithPoint(char* out, int length) {
  if (!std::memchr(out, '.', size_t(length))) {
    out[length++] = '.';
    out[length++] = '0';
  }
  return length;
}

} // namespace

int RealText(double value, char* out) {
  // Plain notation only: SQLite turns to an exponent from 1e15 and below 1e-4.
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 1e-4 && magnitude < 1e15)) return -1;
  char last = 0;

  // The shortest text that reads back as the value. With fifteen digits or
  // fewer it is the value rounded to fifteen digits too (the value lies
  // within half a unit of its last place of it, far less than half a unit
  // of the fifteenth digit), which is what SQLite writes: prices all go here.
  const auto shortest = std::to_chars(out, out + kRealTextRoom - 2, value, std::chars_format::fixed);
  if (shortest.ec == std::errc() && SignificantDigits(out, shortest.ptr, &last) <= 15)
    return WithPoint(out, int(shortest.ptr - out));

  // Sixteen digits show whether the fifteenth is rounded next to a tie
  // (a sixteenth digit of 5): there SQLite rounds by its own arithmetic,
  // which can go either way, so it is left to SQLite.
  char wide[kRealTextRoom + 8];
  const auto widened = std::to_chars(wide, wide + sizeof wide, value, std::chars_format::general, 16);
  if (widened.ec != std::errc()) return -1;
  if (SignificantDigits(wide, widened.ptr, &last) == 16 && last == '5') return -1;

  const auto written = std::to_chars(out, out + kRealTextRoom - 2, value, std::chars_format::general, 15);
  if (written.ec != std::errc()) return -1;
  const int length = int(written.ptr - out);
  if (std::memchr(out, 'e', size_t(length))) return -1;  // rounded up to 1e15
  return WithPoint(out, length);
}

} // namespace toolkit
