// Linked into every program of a fuzzing build, whose code is compiled to call this at each of
// its branches. The fuzzer keeps the inputs that take a new pair of branches in a row.

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kEdges = 1 << 16;  // the fuzzer's map has as many

std::uint8_t counts[kEdges];
std::uintptr_t previous = 0;  // shared by the threads, which only blurs the map a little

}  // namespace

extern "C" {

void __sanitizer_cov_trace_pc() {
  const auto here = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  std::uint8_t& count = counts[(here ^ previous) % kEdges];
  if (count != UINT8_MAX) ++count;
  previous = here >> 1;
}

std::uint8_t* pobrix_coverage_map() { return counts; }

}  // extern "C"
