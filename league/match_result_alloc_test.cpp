// MatchResult on a name already in the tally must not touch the heap. This
// program replaces the global allocation functions to count their calls.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "league/league.h"

// The replacements below are what this program is for: a count that every
// allocation must reach, and malloc and free beneath, as operator new and
// delete have by default.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables,cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
namespace {
std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables,cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)

namespace {

// Heap allocations made while `action` runs.
template <class Action>
std::size_t AllocationsDuring(Action action) {
  const std::size_t before = allocations;
  action();
  return allocations - before;
}

// Long enough that a std::string holding it lives on the heap.
constexpr const char* kLongName =
    "a team with a name too long for any small-string buffer";

TEST(MatchResultAllocation, NoneForANameAlreadyInTheTally) {
  league::League league("league", {{"registered", league::Team{}}},
                        {{kLongName, 1}, {"second", 2}});
  EXPECT_EQ(AllocationsDuring([&] {
              league.MatchResult(kLongName, 2, "second",
                                 1);  // an existing entry raised
              league.MatchResult("second", 1, "second", 1);      // a draw
              league.MatchResult("registered", 2, "second", 1);  // registered
            }),
            0U);
  EXPECT_EQ(league.Wins.at(kLongName), 2);
}

TEST(MatchResultAllocation, CountedWhenANewEntryIsMade) {
  league::League league("league", {}, {});
  EXPECT_GE(
      AllocationsDuring([&] { league.MatchResult(kLongName, 2, "second", 1); }),
      1U);
}

}  // namespace
