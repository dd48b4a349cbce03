/*
 * Places the login form on a 1366 by 768 stage: the painted backdrop, the fields, the remember
 * box, the buttons, the status line and the registration window. The backdrop's painter draws the
 * brand, the game icons and the panel in one look, while everything that changes or takes input is
 * a node of its own. The node names and the order of the remember box's looks are what LoginScreen
 * works with, so they must change together with it.
 */
#include "shell/login/login_screen_design.h"

#include "art/art.h"
#include "platform/display/widget_node.h"
#include "shell/clips/registration_window.h"
#include "shell/design/controls.h"
#include "shell/host/screens.h"

namespace shell {

namespace {

using platform::Node;
using ui::addButton;

void addCaption(Node& root, const QString& name, const QRectF& box, const QString& text) {
  // Needs the ui:: prefix, because the plain name would find this function instead of the one with
  // size and colour.
  ui::addCaption(root, name, box, text, 19, art::colour::goldLight);
}

const QRectF kScreen(0, 0, 1366, 768);
// Centred across the stage: (1366 - 520) / 2 = 423. The fields start 50 inside it and are 420
// wide, which leaves 50 on the right as well. The panel is painted into the backdrop, so moving it
// does not move the controls.
const QRectF kPanel(423, 150, 520, 540);
constexpr double kFieldX = 473, kFieldW = 420;

void paintCheck(QPainter& p, const QRectF& box, bool on) {
  // The 36 square is centred on the box's height: in a box 48 high it starts at 6. The label
  // begins 14 to its right, at 50, which is why the label's width is the box's less 50.
  const QRectF square(box.left(), box.center().y() - 18, 36, 36);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(art::colour::gold, 3));
  p.setBrush(on ? art::colour::green : art::colour::cream);
  p.drawRoundedRect(square, 7, 7);
  if (on) {
    QPainterPath tick;
    tick.moveTo(square.left() + 8, square.center().y() + 1);
    tick.lineTo(square.left() + 15, square.bottom() - 9);
    tick.lineTo(square.right() - 7, square.top() + 9);
    p.setPen(QPen(art::colour::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
  }
  art::drawOutlinedText(p, QRectF(square.right() + 14, box.top(), box.width() - 50, box.height()),
                        QStringLiteral("Remember me"), art::font(art::FontRole::Body, 22), art::colour::white,
                        art::colour::textOutline, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

void paintBackdrop(QPainter& p) {
  art::drawBackground(p, kScreen, art::BackgroundStyle{.centre = art::colour::royal, .edge = art::colour::ink});
  // Brand across the top.
  art::drawOutlinedText(p, QRectF(0, 28, 1366, 90), QStringLiteral("ZENTAVO"), art::font(art::FontRole::Display, 78),
                        art::colour::gold, art::colour::textOutline, 6);
  art::drawOutlinedText(p, QRectF(0, 110, 1366, 30), QStringLiteral("FOR AMUSEMENT ONLY"),
                        art::font(art::FontRole::Small, 17), art::colour::silver, art::colour::textOutline, 0);
  // The games the terminal offers, on both sides of the form.
  const art::GameIcon left[] = {art::GameIcon::FunTarget, art::GameIcon::JeetoJoker, art::GameIcon::HorseRace};
  const art::GameIcon right[] = {art::GameIcon::DoubleChance, art::GameIcon::TitliSorat, art::GameIcon::AndarBahar};
  for (int i = 0; i < 3; ++i) {
    const double y = 168 + i * 180;
    // The middle icon on each side moves 40 towards the form. The sides mirror each other: the
    // left column starts at 120 and the right one ends at 1246, which is 1366 - 120. Even shifted,
    // the icons end at 330 and start at 1036, clear of the panel between 423 and 943.
    const double shift = i == 1 ? 40 : 0;
    art::drawGameIcon(p, QRectF(120 + shift, y, 170, 165), art::GameIconStyle{.game = left[i]});
    art::drawGameIcon(p, QRectF(1076 - shift, y, 170, 165), art::GameIconStyle{.game = right[i]});
  }
  art::drawPanel(p, kPanel, art::PanelStyle{.glowing = true, .title = QStringLiteral("PLAYER LOGIN")});
}

}  // namespace

platform::Design loginScreenDesign() {
  return [](Node& root) {
    auto* backdrop = root.add(QStringLiteral("background"));
    backdrop->setOpaque(true);
    backdrop->addLook({{}, kScreen, paintBackdrop, false, QStringLiteral("login/background")});

    addCaption(root, QStringLiteral("username_label"), QRectF(kFieldX, 218, kFieldW, 30), QStringLiteral("USER NAME"));
    ui::addInput(root, QStringLiteral("username_txt"), QRectF(kFieldX, 248, kFieldW, 58), false, 26);
    addCaption(root, QStringLiteral("password_label"), QRectF(kFieldX, 316, kFieldW, 30), QStringLiteral("PASSWORD"));
    ui::addInput(root, QStringLiteral("password_txt"), QRectF(kFieldX, 346, kFieldW, 58), true, 26);

    auto* remember = root.add(QStringLiteral("remember_btn"));
    remember->setPos(kFieldX, 418);
    const QRectF checkBox(0, 0, 260, 48);
    // Looks are numbered from 1 in the order they are added, so off must come before on:
    // LoginScreen tests for look 2 to see whether the box is ticked.
    remember->addLook({QStringLiteral("off"), checkBox, [checkBox](QPainter& p) { paintCheck(p, checkBox, false); }});
    remember->addLook({QStringLiteral("on"), checkBox, [checkBox](QPainter& p) { paintCheck(p, checkBox, true); }});

    auto* submit = addButton(root, QStringLiteral("submit_btn"), QRectF(kFieldX, 476, kFieldW, 66),
                             QStringLiteral("LOGIN"), art::colour::green);

    auto* status = root.add(QStringLiteral("error_txt"));
    status->setMouseEnabled(false);
    // Covers 552 to 592, between the submit button, which ends at 542, and the lower buttons at
    // 610.
    status->setTextStyle({QRectF(kPanel.left() + 20, 552, kPanel.width() - 40, 40), art::font(art::FontRole::Body, 22),
                          art::colour::white, Qt::AlignCenter, false, art::colour::textOutline});

    auto* create = addButton(root, QStringLiteral("createAccount"), QRectF(kFieldX, 610, 200, 54),
                             QStringLiteral("NEW ACCOUNT"), art::colour::royal);
    auto* exit = addButton(root, QStringLiteral("closeLogin"), QRectF(kFieldX + kFieldW - 200, 610, 200, 54),
                           QStringLiteral("EXIT"), art::colour::red);

    // Lies below the panel, which ends at 690. It stays hidden until completed_login_fn meets a
    // reply for another version.
    auto* download = addButton(root, QStringLiteral("version_available"), QRectF(433, 704, 500, 56),
                               QStringLiteral("DOWNLOAD NEW VERSION"), art::colour::orange);
    download->setVisible(false);
    // The form's art is the same at every start: kept with the backdrop, so a start shows it
    // without drawing it.
    for (Node* art : {remember, submit, create, exit, download}) art->shareLooks(shell::screens::login + QLatin1Char('/') + art->name());

    auto* hindi = root.add(QStringLiteral("hindi"));
    hindi->setTextStyle({QRectF(0, 0, 10, 10), art::font(art::FontRole::Small), art::colour::white});
    hindi->setVisible(false);

    // Added after the form, so that the window lies over it when shown.
    clips::addRegistrationWindow(root);
  };
}

}  // namespace shell
