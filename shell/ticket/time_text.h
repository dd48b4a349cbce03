#pragma once
// Server times in the forms the game screens show.
#include <QString>

namespace shell {

// "13:07" or "13:07:30" -> "01:07 PM"; hours 00 to 11 keep their digits and get " AM".
QString am_pm_fun(const QString& next_draw_time);
// "13:07" -> "01.07", "00:05" -> "12.05"; anything but hours and minutes gives an empty text.
QString convertToAMPM(const QString& time24);

}  // namespace shell
