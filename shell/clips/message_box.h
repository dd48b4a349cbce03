#pragma once
// The two message boxes of the game screens. Both hide themselves on look 1, show on look 2 and
// play on until they come back to look 1, so a notice goes by itself after the box's run.
// The box with content looks carries a child `contents` whose looks are chosen by label:
// "dynamic" (text `txt_msg`), "bet_accepted" (text `txt_id`) and the fixed notices
// "place_chip", "top_up", "last_chance", "no_more". The one-text box carries the text `msg`.
#include "art/panel.h"
#include "platform/display/control.h"
#include "platform/display/node.h"

namespace shell::clips {

// 75 looks at 30 frames per second: a notice stays about two and a half seconds.
inline constexpr int kMessageBoxLooks = 75;

// `frame` is the box's panel; a screen whose box sits over its art gives a lighter one.
platform::Node* addContentsMessageBox(platform::Node& parent, const QString& name, const QRectF& box,
                                      const art::PanelStyle& frame = art::PanelStyle{.glowing = true});
platform::Node* addTextMessageBox(platform::Node& parent, const QString& name, const QRectF& box);

// Chooses the content look by label, writes `text` into its text (when it has one) and plays
// the box from look 2. A second notice while one shows starts the box's run again.
void showMessage(const platform::Control& box, const QString& look, const QString& text = {});
// The one-text box: writes `msg` and plays from look 2.
void showTextMessage(const platform::Control& box, const QString& text);
// Hides the box at once; its run may go on unseen until look 1 stops it.
void hideMessage(const platform::Control& box);

}  // namespace shell::clips
