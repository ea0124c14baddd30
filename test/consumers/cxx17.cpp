// Built into a C++17 program of an outside project beside its own source
// (caller.cmake): the library's header, included first and alone, must
// stand on its own there, and the library must not raise the program to
// C++20, where this would prove nothing about C++17 callers (MSVC reports
// 199711L here unless told otherwise, which passes too).
#include "league/league.h"

static_assert(__cplusplus < 202002L,
              "the library raised this C++17 program to C++20");
