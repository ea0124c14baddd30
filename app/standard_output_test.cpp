// WriteAndFlush against streams that fail as real ones do: at once or after
// taking part of the text, with errno set or left as it was (the C standard
// does not require a failed write to set it), even when it holds an earlier
// failure. The streams are glibc's
// fopencookie streams, whose writes this test decides.

#include "app/standard_output.h"

#include <gtest/gtest.h>

// glibc declares fopencookie and ssize_t here; <cstdio> promises neither.
#include <stdio.h>  // NOLINT(modernize-deprecated-headers)

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>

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
// it leaves from inside fwrite.
const std::string kShort(99, 's');
const std::string kLong(std::size_t{1} << 17U, 'l');

// An errno value as a person reads it: "5 (Input/output error)".
std::string ErrorText(int error) {
  return std::to_string(error) + " (" + std::generic_category().message(error) +
         ")";
}

struct WriteCase {
  const char* name;  // the case's name in the test list
  const std::string* text;
  std::size_t capacity;
  int errnoBefore;  // what errno holds when WriteAndFlush is called
  int errorSet;
  int result;
  std::size_t bytesArrived;

  // GoogleTest prints a case by its name. Only GoogleTest's templates call
  // this, which an editor that skips their bodies never sees.
  [[maybe_unused]] friend void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
  }
};

class WriteAndFlush : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteAndFlush, ErrorAndTextOut) {
  const WriteCase& c = GetParam();
  Sink sink{c.capacity, c.errorSet, {}};
  const File stream(
      fopencookie(&sink, "w", {nullptr, WriteToSink, nullptr, nullptr}));
  ASSERT_NE(stream, nullptr);

  errno = c.errnoBefore;
  EXPECT_EQ(ErrorText(app::WriteAndFlush(stream.get(), *c.text)),
            ErrorText(c.result));
  EXPECT_EQ(sink.arrived, c.text->substr(0, c.bytesArrived));
}

// Each case is named by its text, short (kShort) or long (kLong), and what
// becomes of it. The prefix is empty, which keeps the names short:
// WriteAndFlush.ErrorAndTextOut/<case>.
// clang-format off
INSTANTIATE_TEST_SUITE_P(, WriteAndFlush, testing::Values(
    WriteCase{"short_written", &kShort, kUnlimited, 0, 0, 0, kShort.size()},
    WriteCase{"long_written", &kLong, kUnlimited, 0, 0, 0, kLong.size()},
    WriteCase{"written_after_stale_errno", &kShort, kUnlimited, EBADF, 0, 0, kShort.size()},
    WriteCase{"short_fails_at_flush", &kShort, 0, 0, ENOSPC, ENOSPC, 0},
    WriteCase{"short_fails_no_errno", &kShort, 0, 0, 0, EIO, 0},
    WriteCase{"short_fails_stale_errno", &kShort, 0, EBADF, 0, EIO, 0},
    WriteCase{"long_fails_in_fwrite", &kLong, 0, 0, EFBIG, EFBIG, 0},
    WriteCase{"long_fails_no_errno", &kLong, 0, 0, 0, EIO, 0},
    WriteCase{"long_fails_stale_errno", &kLong, 0, EBADF, 0, EIO, 0},
    WriteCase{"long_fails_after_a_part", &kLong, 5000, 0, 0, EIO, 5000}),
    [](const testing::TestParamInfo<WriteCase>& tested) {
      return std::string(tested.param.name);
    });
// clang-format on

}  // namespace
