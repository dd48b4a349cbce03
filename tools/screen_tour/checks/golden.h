#pragma once
// The tour's pictures against kept references: each picture is brought down to the reference's
// size (a quarter of the stage each way, which also softens anti-aliasing and sub-pixel text) and
// the share of its pixels that differ clearly from the reference is its difference.
#include <QImage>
#include <QString>
#include <QStringList>

namespace tourcheck {

inline constexpr int kGoldenScale = 4;
// A pixel differs when one of its channels is off by more than this (of 255).
inline constexpr int kPixelTolerance = 24;

// The reference a picture is kept as.
QImage goldenOf(const QImage& picture);

// The share (0..1) of the reference's pixels the picture changes; 1 when the sizes differ.
// `mask`, when given, receives the reference with the changed pixels in red.
double difference(const QImage& reference, const QImage& picture, QImage* mask = nullptr);

struct GoldenReport {
  QStringList failures;  // one line per picture beyond the tolerance, missing or unknown
  QStringList compared;
};

// Compares every `*.png` in `pictures` with its namesake in `references`; a reference without
// its picture and a picture without its reference fail too. Masks of the failures go to `masks`.
GoldenReport compareAll(const QString& references, const QString& pictures, double tolerance, const QString& masks);

// Writes the references of every picture, and removes references whose picture is gone.
bool acceptAll(const QString& references, const QString& pictures, QString* error);

}  // namespace tourcheck
