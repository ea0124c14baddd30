/*
 * Holds the text form to exact strings, from single integers and lists up to a league with both of
 * its tables, with the empty value of each compound kind among the cases. The last test shares one
 * const league between threads and compares what each of them reads with texts made before any
 * thread started.
 */
#include "app/text_form.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "league/league.h"

namespace {

using app::ToText;
using league::League;
using league::Team;
using league::TeamRegister;
using league::WinTally;
using Names = std::vector<std::string>;

TEST(TextForm, IntegersAreBareDecimal) {
  struct IntegerCase {
    std::int64_t number;
    const char* text;
  };
  // The two extremes try the conversion at its longest: the minimum takes 20 characters, sign
  // included.
  const auto cases = std::to_array<IntegerCase>({
      {0, "0"},
      {7, "7"},
      {-7, "-7"},
      {1000000, "1000000"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  });
  for (const auto& c : cases) {
    EXPECT_EQ(ToText(c.number), c.text) << c.text;
  }
}

TEST(TextForm, TextsAndListsAreWrittenAsTheyAre) {
  EXPECT_EQ(ToText(std::string_view("a \"b\"\\\n")), "a \"b\"\\\n");
  EXPECT_EQ(ToText(Names{}), "[]");
  EXPECT_EQ(ToText(Names{"one"}), "[one]");
  // An empty element still gets its separators, hence the two spaces in a row. The form cannot be
  // read back: the four names "a", "", "b" and "c" would give the same text.
  EXPECT_EQ(ToText(Names{"a", "", "b c"}), "[a  b c]");
}

TEST(TextForm, TeamIsNameAndPlayersInBraces) {
  EXPECT_EQ(ToText(Team{}), "{ []}");
  EXPECT_EQ(ToText(Team{"Lions", {"Ann", "Bo"}}), "{Lions [Ann Bo]}");
}

TEST(TextForm, TablesListEntriesInByteOrderOfTheirKeys) {
  EXPECT_EQ(ToText(WinTally{}), "map[]");
  EXPECT_EQ(ToText(TeamRegister{}), "map[]");
  // A key that is a prefix of another comes first; upper case before lower;
  // bytes above 0x7F compare as unsigned, so they come after ASCII.
  EXPECT_EQ(ToText(WinTally{{"abc", 3},
                            {"\xC3\xA9t\xC3\xA9", 5},
                            {"ab", 2},
                            {"a", 1},
                            {"B", -4},
                            {"", 0}}),
            "map[:0 B:-4 a:1 ab:2 abc:3 \xC3\xA9t\xC3\xA9:5]");
  EXPECT_EQ(ToText(TeamRegister{{"Tigers", Team{"Tigers", {}}},
                                {"Lions", Team{"Lions", {"Ann"}}}}),
            "map[Lions:{Lions [Ann]} Tigers:{Tigers []}]");
}

TEST(TextForm, LeagueIsNameRegisterAndTallyInBraces) {
  EXPECT_EQ(ToText(League("", {}, {})), "{ map[] map[]}");
  EXPECT_EQ(ToText(League("cup", {{"Lions", Team{"Lions", {"Ann"}}}},
                          {{"Lions", 2}, {"Bears", 1}})),
            "{cup map[Lions:{Lions [Ann]}] map[Bears:1 Lions:2]}");
}

// The const members of one League may be called from several threads at
// once; run under ThreadSanitizer, this test catches a const member that
// changes anything it shares.
TEST(TextForm, OneConstLeagueServesSeveralThreadsAtOnce) {
  WinTally wins;
  // 200 names share the counts 0 to 6, so the ranking has many ties to settle, and has to settle
  // them alike in each round.
  for (std::int64_t i = 0; i < 200; ++i) {
    wins.emplace("team" + std::to_string(i), i % 7);
  }
  const League league("cup", {{"Lions", Team{"Lions", {"Ann"}}}}, wins);
  const std::string text = ToText(league);
  const std::string rankingText = ToText(league.Ranking());

  // What each thread saw: the first answer that differs, else the last.
  struct Seen {
    std::string text;
    std::string rankingText;
  };
  constexpr std::size_t kThreads = 4;
  std::array<Seen, kThreads> seen{};
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (std::size_t t = 0; t < kThreads; ++t) {
    // `t` is captured by value because the loop goes on changing it while threads start; what is
    // captured by reference outlives the threads, which are joined below.
    threads.emplace_back([&league, &seen, &text, &rankingText, t] {
      // Each thread writes only its own element, so the test adds no data race to those it looks
      // for.
      Seen& mine = seen.at(t);
      for (int round = 0; round < 50; ++round) {
        mine = {ToText(league), ToText(league.Ranking())};
        if (mine.text != text || mine.rankingText != rankingText) {
          // Leaving here keeps the differing answer from being overwritten by a later round that
          // happens to match.
          break;
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    // Joining comes before `seen` is read: it ends the writes and makes them visible to this
    // thread.
    thread.join();
  }
  for (std::size_t t = 0; t < kThreads; ++t) {
    EXPECT_EQ(seen.at(t).text, text)
        << "the league's text form in thread " << t;
    EXPECT_EQ(seen.at(t).rankingText, rankingText)
        << "the ranking's text form in thread " << t;
  }
}

}  // namespace
