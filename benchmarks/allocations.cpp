/*
 * Replaces the global `new` and `delete` to count the calls, and reports the growth of that count
 * over a benchmark's loop as an average per iteration.
 */
#include "allocations.h"

#include <cstdlib>

namespace {

// Each thread has its own count, so what `step` allocates on other threads is not reported.
thread_local std::size_t allocations = 0;

}  // namespace

// The sanitizer has an allocator of its own, which checks that `new` and `delete` match.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

void RunCountingAllocations(benchmark::State& state, const std::function<void()>& step) {
    // Read after the caller's set-up, whose allocations therefore do not count.
    const std::size_t before = allocations;
    for (auto _ : state) step();
    const double count = double(allocations - before);
    state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}
