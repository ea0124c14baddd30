#include "app/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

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

int WriteAndFlush(std::FILE* stream, std::string_view text) noexcept {
  // errno may hold an earlier failure that has nothing to do with this one.
  errno = 0;
  // fwrite returns a short count only on a write error.
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() ||
      std::fflush(stream) != 0) {
    // The C standard does not require a failed write to set errno.
    return errno != 0 ? errno : EIO;
  }
  return 0;
}

void ReportWriteError(std::string_view program, int error) {
  // Formed in full, so the line leaves in one write. The generic category
  // gives the C library's words for an errno value, as strerror does, but
  // thread-safely.
  std::string line(program);
  line += ": cannot write to standard output: ";
  line += std::generic_category().message(error);
  line += '\n';
  static_cast<void>(std::fwrite(line.data(), 1, line.size(), stderr));
}

}  // namespace app
