// Double Chance's busiest phase: the win after both wheels land, with the coin shower.
#include "bench/support/phase_bench.h"
#include "tests/support/fixtures/double_chance_fixture.h"

namespace {

bool win(testsupport::TestTerminal& t) {
  using namespace testsupport::dc;
  return enter(t, {174}) &&
         benchsupport::runUntil(t, resultReply(47, 100, 1100), [&t] { return t.find(QStringLiteral("winCoins")).visible(); });
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::runPhaseBench(argc, argv, {win, 90}); }
