#include "shell/login/login_screen_design.h"

#include "art/art.h"
#include "platform/display/widget_node.h"
#include "shell/clips/registration_window.h"

namespace shell {

namespace {

using platform::Node;

const QRectF kScreen(0, 0, 1366, 768);
const QRectF kPanel(423, 150, 520, 540);
constexpr double kFieldX = 473, kFieldW = 420;

Node* addButton(Node& root, const QString& name, const QRectF& box, const QString& label, const QColor& colour,
                qreal radius = -1) {
  auto* b = root.add(name);
  b->setPos(box.topLeft());
  const QRectF local(QPointF(0, 0), box.size());
  b->addLook({{}, local, [=](QPainter& p) {
                art::drawButton(p, local, art::ButtonStyle{.label = label, .colour = colour, .radius = radius});
              }});
  return b;
}

void addCaption(Node& root, const QString& name, const QRectF& box, const QString& text) {
  auto* c = root.add(name);
  c->setMouseEnabled(false);
  c->setTextStyle({box, art::font(art::FontRole::Body, 19), art::colour::goldLight, Qt::AlignLeft | Qt::AlignVCenter,
                   false, art::colour::textOutline});
  c->setText(text);
}

platform::TextInputStyle fieldStyle() {
  platform::TextInputStyle s;
  s.font = art::font(art::FontRole::Body, 26);
  s.color = art::colour::ink;
  s.background = art::colour::cream;
  s.border = art::colour::gold;
  s.radius = 10;
  return s;
}

void paintCheck(QPainter& p, const QRectF& box, bool on) {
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
    backdrop->addLook({{}, kScreen, paintBackdrop});

    addCaption(root, QStringLiteral("username_label"), QRectF(kFieldX, 218, kFieldW, 30), QStringLiteral("USER NAME"));
    auto* user = root.add<platform::TextInput>(QStringLiteral("username_txt"), QSizeF(kFieldW, 58), fieldStyle());
    user->setPos(kFieldX, 248);
    addCaption(root, QStringLiteral("password_label"), QRectF(kFieldX, 316, kFieldW, 30), QStringLiteral("PASSWORD"));
    auto* pass = root.add<platform::TextInput>(QStringLiteral("password_txt"), QSizeF(kFieldW, 58), fieldStyle(), true);
    pass->setPos(kFieldX, 346);

    auto* remember = root.add(QStringLiteral("remember_btn"));
    remember->setPos(kFieldX, 418);
    const QRectF checkBox(0, 0, 260, 48);
    remember->addLook({QStringLiteral("off"), checkBox, [checkBox](QPainter& p) { paintCheck(p, checkBox, false); }});
    remember->addLook({QStringLiteral("on"), checkBox, [checkBox](QPainter& p) { paintCheck(p, checkBox, true); }});

    addButton(root, QStringLiteral("submit_btn"), QRectF(kFieldX, 476, kFieldW, 66), QStringLiteral("LOGIN"),
              art::colour::green);

    auto* status = root.add(QStringLiteral("error_txt"));
    status->setMouseEnabled(false);
    status->setTextStyle({QRectF(kPanel.left() + 20, 552, kPanel.width() - 40, 40), art::font(art::FontRole::Body, 22),
                          art::colour::white, Qt::AlignCenter, false, art::colour::textOutline});

    addButton(root, QStringLiteral("createAccount"), QRectF(kFieldX, 610, 200, 54), QStringLiteral("NEW ACCOUNT"),
              art::colour::royal);
    addButton(root, QStringLiteral("closeLogin"), QRectF(kFieldX + kFieldW - 200, 610, 200, 54), QStringLiteral("EXIT"),
              art::colour::red);

    auto* download = addButton(root, QStringLiteral("version_available"), QRectF(433, 704, 500, 56),
                               QStringLiteral("DOWNLOAD NEW VERSION"), art::colour::orange);
    download->setVisible(false);

    auto* hindi = root.add(QStringLiteral("hindi"));
    hindi->setTextStyle({QRectF(0, 0, 10, 10), art::font(art::FontRole::Small), art::colour::white});
    hindi->setVisible(false);

    clips::addRegistrationWindow(root);
  };
}

}  // namespace shell
