#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace standin {

struct Draw {
  qint64 period = 0;
  int result = 0;
  int multiplier = 1;
  qint64 at = 0;  // epoch seconds of the period's end
};

// Every game's draws: each period's result follows from the seed, the game id and the period,
// so two runs with the same seed draw alike; a forced result replaces one period's draw.
class DrawBook {
 public:
  using ResultOf = std::function<int(quint64 random)>;

  explicit DrawBook(quint64 seed) : seed_(seed) {}

  Draw draw(const QString& gameId, qint64 period, int cycle, const ResultOf& resultOf);
  void force(const QString& gameId, qint64 period, int result, int multiplier);
  void reset() { forced_.clear(); }

 private:
  quint64 seed_;
  QHash<QString, Draw> forced_;  // key: game id and period
};

}  // namespace standin
