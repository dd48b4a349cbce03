#pragma once
// Runs one protected-store call to its answer for the keychain tests.
#include <QtTest>

#include <optional>

#include "platform/storage/protected_store.h"

template <typename Call>
std::optional<platform::ProtectedResult> answerOf(Call call, int timeoutMs = 15000) {
  std::optional<platform::ProtectedResult> result;
  int answers = 0;
  call([&](const platform::ProtectedResult& r) {
    result = r;
    ++answers;
  });
  if (!QTest::qWaitFor([&] { return answers > 0; }, timeoutMs)) return std::nullopt;
  QTest::qWait(50);  // a second answer would show up here
  if (answers > 1) return std::nullopt;
  return result;
}

// True when some file below `root` holds `needle` in clear.
inline bool anyFileHolds(const QString& root, const QByteArray& needle) {
  QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle)) return true;
  }
  return false;
}
