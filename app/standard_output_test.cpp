// WriteAndFlush against streams that fail as real ones do: at once or after
// taking part of the text, with errno set or left at 0 (the C standard does
// not require a failed write to set it). The streams are glibc's
// fopencookie streams, whose writes this test decides.

#include "app/standard_output.h"

#include <gtest/gtest.h>

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

namespace {

// Where a cookie stream's writes go: the first `capacity` bytes arrive, then
// every write fails, setting errno to `error` (0: leaving it as it is).
struct Sink {
  std::size_t capacity;
  int error;
  std::string arrived;
};

ssize_t WriteToSink(void* cookie, const char* data, std::size_t size) {
  Sink& sink = *static_cast<Sink*>(cookie);
  const std::size_t room = sink.capacity - sink.arrived.size();
  if (room == 0) {
    if (sink.error != 0) {
      errno = sink.error;
    }
    return 0;  // fopencookie: 0 is a failed write
  }
  const std::size_t taken = size < room ? size : room;
  sink.arrived.append(data, taken);
  return static_cast<ssize_t>(taken);
}

// Closes the stream when the test is done with it. The unique_ptr below is
// the stream's owner, which the check cannot see through.
struct CloseFile {
  void operator()(std::FILE* stream) const {
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory)
    static_cast<void>(std::fclose(stream));
  }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();
// Shorter than a stream's buffer, so it leaves at the flush; and longer, so
// it leaves from inside the write loop.
const std::string kShort(99, 's');
const std::string kLong(std::size_t{1} << 17U, 'l');

struct WriteCase {
  const char* name;  // the case's name in the test list
  const std::string* text;
  std::size_t capacity;
  int errorSet;
  int result;
  std::size_t bytesArrived;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteAndFlushTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteAndFlushTest, ReturnsTheFailureAndLetsOnlyTheTextOut) {
  const WriteCase& c = GetParam();
  Sink sink{c.capacity, c.errorSet, {}};
  const File stream(
      fopencookie(&sink, "w", {nullptr, WriteToSink, nullptr, nullptr}));
  ASSERT_NE(stream, nullptr);

  EXPECT_EQ(app::WriteAndFlush(stream.get(), *c.text), c.result);
  EXPECT_EQ(sink.arrived, c.text->substr(0, c.bytesArrived));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, WriteAndFlushTest, testing::Values(
    WriteCase{"short_text_written", &kShort, kUnlimited, 0, 0, kShort.size()},
    WriteCase{"long_text_written", &kLong, kUnlimited, 0, 0, kLong.size()},
    WriteCase{"short_text_fails_at_the_flush", &kShort, 0, ENOSPC, ENOSPC, 0},
    WriteCase{"short_text_fails_no_errno", &kShort, 0, 0, EIO, 0},
    WriteCase{"long_text_fails_in_the_loop", &kLong, 0, EFBIG, EFBIG, 0},
    WriteCase{"long_text_fails_in_the_loop_no_errno", &kLong, 0, 0, EIO, 0},
    WriteCase{"long_text_fails_after_part_of_it", &kLong, 5000, 0, EIO, 5000}),
    [](const testing::TestParamInfo<WriteCase>& tested) {
      return std::string(tested.param.name);
    });
// clang-format on

}  // namespace
