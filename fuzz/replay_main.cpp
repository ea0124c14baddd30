// Runs the model check on each file named on the command line, once, in
// order: the fuzzer's seed corpus replayed as an ordinary test, by any
// compiler and without libFuzzer. Each input that breaks a rule is named
// with the rule; the run then fails, having replayed every file.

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

#include "fuzz/model_check.h"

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
  int failures = 0;
  for (const char* path : paths) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      Say(std::string("cannot open ") + path);
      return EXIT_FAILURE;
    }
    const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file),
                                          {});
    const std::string broken = fuzz::CheckProgram(input);
    if (!broken.empty()) {
      Say(std::string(path) + ": " + broken);
      ++failures;
    }
  }
  Say(std::to_string(paths.size() - static_cast<std::size_t>(failures)) +
      " of " + std::to_string(paths.size()) + " inputs hold every rule");
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
