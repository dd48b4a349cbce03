// A card wheel's busiest phase: the win after the wheel lands, with its pop-up and the coin
// shower. Built once per game, the game's table chosen by CARD_WHEEL_TABLE.
#include "bench/support/phase_bench.h"
#include "games/card_wheels/fifty_two_card/fifty_two_card.h"
#include "games/card_wheels/jeeto_joker/jeeto_joker.h"
#include "games/card_wheels/sixteen_card/sixteen_card.h"
#include "tests/support/fixtures/card_wheel_fixture.h"

namespace {

bool win(testsupport::TestTerminal& t) {
  const games::CardWheelTable& table = games::CARD_WHEEL_TABLE();
  return cardtest::enter(t, table, cardtest::periodOf(table) - 6) &&
         benchsupport::runUntil(t, cardtest::resultReply(table, 3, 100, 1100, 2),
                                [&t] { return t.find(QStringLiteral("winCoins")).visible(); });
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::runPhaseBench(argc, argv, {win, 90}); }
