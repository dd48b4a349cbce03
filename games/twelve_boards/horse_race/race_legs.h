#pragma once
// The race as the server sends it: for each of the twelve horses the x it reaches at the end of
// each of its five legs, and the legs' lengths in time; the running order on the track.
#include <array>

namespace shell {
class ServerReply;
}

namespace games {

inline constexpr int kHorses = 12;
inline constexpr int kLegs = 5;
inline constexpr double kStartX = 100;   // every horse at the gate
inline constexpr double kFinishX = 675;  // where the winner ends
inline constexpr double kOffX = 2000;    // the run-off, out of view
// Every race's legs last the same, whatever the reply holds: 19 seconds to the finish.
inline constexpr std::array<double, kLegs> kLegSeconds{4, 4, 4, 4, 3};

struct RaceLegs {
  std::array<std::array<double, kLegs>, kHorses> x{};
  std::array<std::array<double, kLegs>, kHorses> seconds{};
  int winner = -1;
};

// Reads `pos` (twelve lists of five targets) and `times` (twelve lists, their durations
// replaced by the fixed legs); the winner's last target becomes the finish. Throws
// shell::ReplyError when a list is missing, short or not numbers.
RaceLegs readRaceLegs(const shell::ServerReply& reply, int winner);

using Places = std::array<int, kHorses>;  // horse indices, the last horse first, the leader last

// The running order of horses at `x`, by pairwise exchange: slots i < j change places when the
// horse in i stands further along; equal x never change places directly.
Places runningOrder(const std::array<double, kHorses>& x);

}  // namespace games
