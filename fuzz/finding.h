// What the fuzz targets share: how a finding is reported.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "tokens/str.h"

namespace fuzz {

// A finding: the message, then an abort the fuzzer records as a crash.
[[noreturn]] inline void finding(const char* what, tok::Str detail = {}) {
  std::fprintf(stderr, "finding: %s%s%.*s\n", what, detail.empty() ? "" : ": ", static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

}  // namespace fuzz
