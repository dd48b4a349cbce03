// Zero-ended input arriving in 4 KiB reads: the cost per byte stays flat as the unended message
// grows (a scan of the whole buffer per read made it grow with the square of the input).
#include <benchmark/benchmark.h>

#include "platform/net/zero_framing.h"

namespace {

constexpr qsizetype kRead = 4096;

// `total` bytes without a zero, the bound set above them so nothing is dropped.
void unendedMessage(benchmark::State& state) {
  const qsizetype total = state.range(0);
  const QByteArray piece(kRead, 'x');
  for (auto _ : state) {
    platform::ZeroFraming framing(total + 1);
    for (qsizetype fed = 0; fed < total; fed += kRead) benchmark::DoNotOptimize(framing.feed(piece));
    benchmark::DoNotOptimize(framing.pending());
  }
  state.SetBytesProcessed(state.iterations() * total);
}
BENCHMARK(unendedMessage)->RangeMultiplier(4)->Range(512 << 10, 32 << 20)->Unit(benchmark::kMillisecond);

// Short messages, many to a read, as the scanner agent and the Classic table send them.
void shortMessages(benchmark::State& state) {
  QByteArray piece;
  while (piece.size() + 64 <= kRead) piece += QByteArray(63, 'm') + '\0';
  platform::ZeroFraming framing;
  for (auto _ : state) benchmark::DoNotOptimize(framing.feed(piece));
  state.SetBytesProcessed(state.iterations() * piece.size());
}
BENCHMARK(shortMessages);

// The bound reached: the rest of the input costs nothing.
void pastTheBound(benchmark::State& state) {
  const QByteArray piece(kRead, 'x');
  for (auto _ : state) {
    platform::ZeroFraming framing;
    for (qsizetype fed = 0; fed < (32 << 20); fed += kRead) benchmark::DoNotOptimize(framing.feed(piece));
    if (!framing.overflowed()) state.SkipWithError("the bound was not reached");
  }
}
BENCHMARK(pastTheBound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
