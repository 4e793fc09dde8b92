/*
 * Fuzz-target helpers that write to stderr. REQUIRE prints the failed condition's source text,
 * then a printf-style message built from its remaining arguments. PrintQuoted shows a text with
 * each quote, backslash and byte outside printable ASCII as a \xNN escape.
 */
#pragma once
// A failed property aborts with a message, so libFuzzer reports it and keeps the input.

#include <cstdio>
#include <cstdlib>
#include <string_view>

inline void PrintQuoted(std::string_view label, std::string_view text) {
  std::fprintf(stderr, "%.*s \"", static_cast<int>(label.size()), label.data());
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\')
      std::fputc(c, stderr);
    else
      std::fprintf(stderr, "\\x%02X", c);
  }
  std::fprintf(stderr, "\"\n");
}

// The do/while(false) wrapper makes the macro a single statement, so it nests correctly under an
// unbraced if.
#define REQUIRE(condition, ...)                                      \
  do {                                                               \
    if (!(condition)) {                                              \
      std::fprintf(stderr, "\nProperty failed: %s\n  ", #condition); \
      std::fprintf(stderr, __VA_ARGS__);                             \
      std::fputc('\n', stderr);                                      \
      std::abort();                                                  \
    }                                                                \
  } while (false)
