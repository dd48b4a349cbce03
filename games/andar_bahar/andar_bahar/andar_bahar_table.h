#pragma once
// The Andar Bahar board: 24 positions in ticket order, each with its control, its printed name,
// its stake limit and its payout multiplier, and what a house card pays across the 22 positions
// it decides alone.
#include <QList>
#include <QString>

namespace games {

struct AbPositionRow {
  QString control;
  QString ticketName;
  double limit;
  double multiplier;
};

inline constexpr int kAbPositions = 24;
inline constexpr int kAbHousePositions = 22;  // decided by the house card; Andar and Bahar follow
inline constexpr int kAbAndar = 22;
inline constexpr int kAbBahar = 23;

const QList<AbPositionRow>& ab_positions();
// The board's potential win for house card n (1 to 52): suit, colour, rank, then small,
// perfect or big.
double ab_winCheck_fn(const QList<double>& stakes, int card);

}  // namespace games
