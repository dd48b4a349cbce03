#pragma once
// What a player reads on the stage, checked: every text shown is at least `minPixels` tall on the
// 1366 x 768 stage, fits its box and the stage, and covers no other text. Texts beneath a panel the
// design marks as covering (a wash over the whole stage, a notice, a pop-up) are not read.
#include "platform/display/stage.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace tourcheck {

enum class TextFault { Small, Clipped, Overlap };

struct TextFinding {
  TextFault fault;
  QString name;   // the text's control
  QString other;  // the text it overlaps (Overlap only)
  QString detail;
};

QString faultName(TextFault fault);

std::vector<TextFinding> checkTexts(const platform::Stage& stage, double minPixels = 16);

// A deliberate exception: a picture name pattern (wildcards), a fault and the control names it
// covers (`other` empty: any). Read from lines "picture fault name [other]  # reason"; a line
// without its reason is refused, so every exception says why it is one.
struct TextException {
  QString picture;
  TextFault fault;
  QString name;
  QString other;
};

// False (with `error`) on a line that cannot be read.
bool readExceptions(const QString& path, std::vector<TextException>* out, QString* error);
bool excepted(const std::vector<TextException>& list, const QString& picture, const TextFinding& f);

}  // namespace tourcheck
