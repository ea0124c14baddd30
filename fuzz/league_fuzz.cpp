// The libFuzzer entry point: each input is a program for the model check
// (model_check.h). A broken rule aborts the run, so that libFuzzer keeps the
// input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "fuzz/model_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string broken = fuzz::CheckProgram(std::span(data, size));
  if (!broken.empty()) {
    const std::string message = broken + "\n";
    static_cast<void>(std::fwrite(message.data(), 1, message.size(), stderr));
    std::abort();
  }
  return 0;
}
