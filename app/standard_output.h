#ifndef APP_STANDARD_OUTPUT_H
#define APP_STANDARD_OUTPUT_H

#include <cstdio>
#include <string_view>

namespace app {

// Makes "\n" reach standard output as the single byte 0x0A: on Windows it
// switches standard output to binary mode, elsewhere it does nothing.
void UseBinaryStandardOutput() noexcept;

// Writes all of `text` to `stream` and flushes it. Returns 0 once all of it
// is written and flushed, else the errno value of the failure, or EIO for a
// failure that sets no errno; by then part of the text may have been
// written. Writes nothing else.
[[nodiscard]] int WriteAndFlush(std::FILE* stream,
                                std::string_view text) noexcept;

// Writes one line to standard error naming the program and the write error;
// nothing else is written or changed.
void ReportWriteError(std::string_view program, int error);

}  // namespace app

#endif  // APP_STANDARD_OUTPUT_H
