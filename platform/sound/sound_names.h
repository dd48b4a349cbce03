#pragma once
// The library sounds by name, and the effect file that plays each. Several names share a file.
#include <QString>
#include <QStringList>

namespace platform {

// Every library sound name, in a fixed order.
QStringList soundNames();
// The resource path of the named sound's file; empty for a name the library does not hold.
QString soundFile(const QString& name);

}  // namespace platform
