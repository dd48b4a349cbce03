/*
 * Collects references to the state groups of all the games, so a test can reach any of them
 * through one object. The groups belong to the host, and GameGroups is itself kept there through
 * the same instance call, so repeated calls to gameGroups for one host share one set. Tests
 * therefore look at the very state the games use, not at copies.
 */
#pragma once
// Every game's state group and screen id in one place, for the tables that run over every game.
#include "games/andar_bahar/andar_bahar/andar_bahar_definition.h"
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic_definition.h"
#include "games/card_wheels/fifty_two_card/fifty_two_card_definition.h"
#include "games/card_wheels/jeeto_joker/jeeto_joker_definition.h"
#include "games/sign_wheels/khelo_rashi/khelo_rashi_definition.h"
#include "games/card_wheels/sixteen_card/sixteen_card_definition.h"
#include "games/number_wheels/double_chance/double_chance_definition.h"
#include "games/number_wheels/fun_target/fun_target_definition.h"
#include "games/twelve_boards/horse_race/horse_race_definition.h"
#include "games/twelve_boards/ping_pong/ping_pong_definition.h"
#include "games/twelve_boards/titli_sorat/titli_sorat_definition.h"
#include "shell/host/host.h"

namespace testsupport {

// Owns nothing: the references are good only as long as the host that holds the groups.
struct GameGroups {
  explicit GameGroups(shell::Host& host)
      : fortune(host.instance<games::FortuneGroup>()),
        doubles(host.instance<games::DoubleGroup>()),
        joker(host.instance<games::JokerGroup>()),
        ace(host.instance<games::AceGroup>()),
        card52(host.instance<games::Card52Group>()),
        kr(host.instance<games::KrGroup>()),
        lj(host.instance<games::LjGroup>()),
        hrs(host.instance<games::HrsGroup>()),
        pingpong(host.instance<games::PingpongGroup>()),
        ab(host.instance<games::AbGroup>()),
        abc(host.instance<games::AbcGroup>()) {}
  // References are bound in the order declared here, whatever order the constructor lists them in,
  // so keep the two lists alike. A new game needs a member here, its initialiser above and its
  // definition header.
  games::FortuneGroup& fortune;
  games::DoubleGroup& doubles;
  games::JokerGroup& joker;
  games::AceGroup& ace;
  games::Card52Group& card52;
  games::KrGroup& kr;
  games::LjGroup& lj;
  games::HrsGroup& hrs;
  games::PingpongGroup& pingpong;
  games::AbGroup& ab;
  games::AbcGroup& abc;
};

// The groups of `host`, each made on first use and kept with the host.
inline GameGroups& gameGroups(shell::Host& host) { return host.instance<GameGroups>(host); }

}  // namespace testsupport
