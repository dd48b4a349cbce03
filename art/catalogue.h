#pragma once
// Every primitive with example settings, in one list: the contact sheet draws it and the tests
// paint each entry, so a new primitive added here is both shown and checked.

#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;
class QRectF;

namespace art {

struct ArtSample {
  QString group;  // contact sheet section
  QString name;
  QSizeF size;  // design size of the example
  std::function<void(QPainter&, const QRectF&)> paint;
};

QList<ArtSample> artSamples();

}  // namespace art
