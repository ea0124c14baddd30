#include "app/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace app {

void UseBinaryStandardOutput() noexcept {
#ifdef _WIN32
  // In text mode the C runtime turns every "\n" into "\r\n".
  static_cast<void>(_setmode(_fileno(stdout), _O_BINARY));
#endif
}

int WriteStandardOutput(std::string_view text) noexcept {
  errno = 0;
  // A short count is only an error when no progress is made at all.
  while (!text.empty()) {
    const std::size_t written =
        std::fwrite(text.data(), 1, text.size(), stdout);
    if (written == 0) {
      return errno != 0 ? errno : EIO;
    }
    text.remove_prefix(written);
  }
  if (std::fflush(stdout) != 0) {
    return errno != 0 ? errno : EIO;
  }
  return 0;
}

void ReportWriteError(std::string_view program, int error) noexcept {
  std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n",
               static_cast<int>(program.size()), program.data(),
               std::strerror(error));
}

}  // namespace app
