/*
 * Draws texts and numbers from one seeded generator, so the same seed and the same order of calls
 * repeat the same sequence, over alphabets such as those built below.
 */
#pragma once
// Seeded random texts over an alphabet, for the checks against independent encoders and decoders.
#include <QRandomGenerator>
#include <QString>

class RandomTexts {
 public:
  explicit RandomTexts(quint32 seed) : rng(seed) {}
  QString text(const QString& alphabet, int minLength, int maxLength) {
    // Both ends count: lengths 3 to 5 give bounded(3), which adds 0, 1 or 2 to 3.
    const int n = minLength + static_cast<int>(rng.bounded(maxLength - minLength + 1));
    QString out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) out += alphabet[static_cast<int>(rng.bounded(alphabet.size()))];
    return out;
  }
  int bounded(int n) { return static_cast<int>(rng.bounded(n)); }

 private:
  QRandomGenerator rng;
};

inline const QString kDigits = QStringLiteral("0123456789");
inline const QString kCode39Chars = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
inline QString printableAscii() {
  QString s;
  for (char c = 32; c <= 126; ++c) s += QChar(c);
  return s;
}
inline QString printableAsciiWithoutDigits() {
  QString s;
  for (char c = 32; c <= 126; ++c)
    if (c < '0' || c > '9') s += QChar(c);
  return s;
}
