#pragma once
// A new draw period asked of the server through /api/start, as the launcher asks it: a started
// reply is taken through the launcher's key map (balance, group, countdown replaced). The reply
// belongs to the draw it was asked in.
#include "games/kernel/board.h"
#include "games/kernel/ticket_flight.h"
#include "games/kernel/visit.h"
#include "shell/host/host.h"
#include "shell/launchers/launch_table.h"

#include <functional>
#include <optional>

namespace games {

struct RestartActions {
  std::function<void()> taken;                      // the group is filled, the countdown replaced
  std::function<void(const QString& msg)> refused;  // status false, with the server's message
  std::function<void()> leave;                      // unreadable reply or transport error
  std::function<void()> unreadable;                 // set: an unreadable reply goes here instead
  // Any status but true and false ("wait", a number, none); unset: as `leave`. Whatever it
  // does, the screen must not be left without a countdown or a request under way.
  std::function<void()> other;
};

// `keys` empty: the row's own key map. The start reply's credit replaces the balance less the
// stakes on `board` that the server did not know of when the restart went out (`flight`: the
// game's ticket under way). `withPrinter` unset: as the launcher asks (the row's printer field);
// a game whose restart adds `printer` 2 where its launcher does not sets it.
void sendRestart(shell::Host& host, const Visit& visit, const shell::LaunchRow& row, const Board& board,
                 const TicketFlight& flight, RestartActions actions, const shell::KeyMap& keys = {},
                 std::optional<bool> withPrinter = {});

}  // namespace games
