// Runs the fuzzer's entry point (league_fuzz.cpp) once on each file named on
// the command line, in order, as libFuzzer does with files it is given: the
// seed corpus replayed as an ordinary test, by any compiler and without
// libFuzzer. Each file is named before it runs, so that when one breaks a
// rule, the entry point's message and abort follow its name.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ios>
#include <iterator>
#include <span>
#include <string>
#include <vector>

// libFuzzer's entry point, which league_fuzz.cpp defines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

namespace {

// Prints `text` and a line feed to standard error.
void Say(const std::string& text) {
  const std::string line = text + "\n";
  static_cast<void>(std::fwrite(line.data(), 1, line.size(), stderr));
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char*> paths =
      std::span(argv, static_cast<std::size_t>(argc)).subspan(1);
  if (paths.empty()) {
    Say("usage: league_fuzz_replay FILE...");
    return EXIT_FAILURE;
  }
  for (const char* path : paths) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      Say(std::string("cannot open ") + path);
      return EXIT_FAILURE;
    }
    const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file),
                                          {});
    Say(std::string("Running: ") + path);
    static_cast<void>(LLVMFuzzerTestOneInput(input.data(), input.size()));
  }
  Say("every rule held on " + std::to_string(paths.size()) + " inputs");
  return EXIT_SUCCESS;
}
