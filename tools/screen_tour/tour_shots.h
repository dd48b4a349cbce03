#pragma once
// The tour's pictures: `<game>-NN-<step>.png` in the tour's folder, numbered per game in the
// order taken, and at each one the check of the texts the screen shows.
#include "platform/display/stage.h"
#include "tools/screen_tour/checks/text_check.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

class TourShots {
 public:
  TourShots(platform::Stage& stage, QString out, std::vector<tourcheck::TextException> exceptions = {})
      : stage_(stage), out_(std::move(out)), exceptions_(std::move(exceptions)) {}

  const QString& out() const { return out_; }
  // Writes the stage as the game's next picture; false (saying so) when `stepOk` is false or the
  // picture cannot be written.
  bool take(const QString& game, const QString& step, bool stepOk = true);
  // The texts found wrong so far, one line each ("picture: fault name ...").
  const QStringList& textFaults() const { return faults_; }

 private:
  platform::Stage& stage_;
  QString out_;
  std::vector<tourcheck::TextException> exceptions_;
  QMap<QString, int> taken_;
  QStringList faults_;
};
