/*
 * Builds the lobby's node tree on a 1366 by 768 stage and tells which game icons belong to which
 * row. The name lists and the placed tiles come from the same filtered and sorted pass over the
 * host's game definitions, so they agree in names and order. A design copies its tiles when it is
 * made, so placing them later needs no host. Nodes are added from back to front, the backdrop
 * first and the windows last, so the order of the calls matters.
 */
#include "shell/lobby/lobby_design.h"

#include "art/art.h"
#include "art/game_icon.h"
#include "shell/account/account_designs.h"
#include "shell/design/controls.h"
#include "shell/launchers/game_definition.h"

#include <QPainterPath>

#include <algorithm>

namespace shell {

using platform::Look;
using platform::Node;

namespace {

// A tile and its gap take 192 across. The height also sets where row two and the lost-reply line
// start, so changing it moves both.
constexpr double kIconW = 178;
constexpr double kIconH = 262;
constexpr double kGap = 14;

// Serves as the node's name and as the last entry of fixedIcons, so the two cannot drift apart. A
// defined game must not use it as its icon name, or both tiles would carry the same node name and
// shared look name.
const QString kCardRoulette = QStringLiteral("cardRoulette");

// Copies the tiles of one row: those with a switchedBy when `switched` is true, those without it
// when false. A definition with an empty icon name gets no tile in either row.
std::vector<LobbyTile> tiles(Host& host, bool switched) {
  std::vector<LobbyTile> out;
  for (const GameDefinition& g : gameDefinitions(host))
    if (!g.tile.icon.isEmpty() && (g.tile.switchedBy != nullptr) == switched) out.push_back(g.tile);
  // Stable, so tiles with equal places keep the order of their definitions: games A, B, C with
  // places 2, 1, 2 come out as B, A, C on each call.
  std::stable_sort(out.begin(), out.end(), [](const LobbyTile& a, const LobbyTile& b) { return a.place < b.place; });
  return out;
}

void addGameIcon(Node& root, const LobbyTile& tile, QPointF at) {
  auto* icon = root.add(tile.icon);
  icon->setPos(at);
  const QRectF r(0, 0, kIconW, kIconH);
  // The painter owns copies of the rectangle and the draw function, because it can run after this
  // function has returned. A tile without a draw function still gets its node and look, with
  // nothing painted.
  Look look{{}, r, [r, draw = tile.draw](QPainter& p) {
              if (draw) draw(p, r);
            }};
  look.shared = QStringLiteral("lobby/") + tile.icon;
  icon->addLook(std::move(look));
  icon->gotoLook(1);
}

// The card roulette tile: a wheel of card suits. It starts nothing, so it reads as unavailable:
// grey, flat (no shadow under it) and locked, beside tiles in full colour.
void addCardRoulette(Node& root, QPointF at) {
  auto* icon = root.add(kCardRoulette);
  icon->setPos(at);
  const QRectF r(0, 0, kIconW, kIconH);
  Look tile{{}, r, [r](QPainter& p) {
              using namespace art;
              p.save();
              p.setRenderHint(QPainter::Antialiasing);
              const QRectF face = r.adjusted(4, 4, -4, -4);
              const qreal radius = std::min(face.width(), face.height()) * 0.1;
              const QPainterPath shape = roundedRect(face, radius);
              // Cuts the drawing to the rounded face, so that the square-cornered fills for the
              // dimming and the title band do not show outside the corners.
              p.setClipPath(shape);
              drawBackground(
                  p, face,
                  {shade(colour::steel, -0.2), colour::ink, BackgroundPattern::Rays, colour::silver, 0.05, true});
              const double titleH = face.height() * 0.2;
              // The smaller of 82 percent of the face width and the height left above the title
              // band. The face is 170 by 254, so this is min(139.4, 179.2) = 139.4, and the wheel
              // ends at 157.4, clear of the band at 207.2.
              const double d = std::min(face.width() * 0.82, face.height() - titleH - 24);
              const QRectF wheel(face.center().x() - d / 2, face.top() + 14, d, d);
              WheelStyle ws;
              ws.labels = {QStringLiteral("♥"), QStringLiteral("♠"), QStringLiteral("♦"), QStringLiteral("♣"),
                           QStringLiteral("♥"), QStringLiteral("♠"), QStringLiteral("♦"), QStringLiteral("♣")};
              // Two colours serve eight labels: the red suits hold the first, third, fifth and
              // seventh places and the black suits the others. Reordering the labels would break
              // that pairing.
              ws.colours = {greyed(colour::red), greyed(colour::black)};
              ws.orientation = LabelOrientation::Upright;
              ws.rotation = 22.5;
              drawWheel(p, wheel, ws);
              p.fillRect(face, withAlpha(colour::ink, 0.45));
              // A padlock over the wheel.
              const QPointF c = wheel.center();
              const QRectF body(c.x() - 24, c.y() - 6, 48, 38);
              p.setBrush(Qt::NoBrush);
              p.setPen(QPen(colour::silver, 7, Qt::SolidLine, Qt::RoundCap));
              // Qt counts arc angles in sixteenths of a degree, so this is the upper half of the
              // rectangle's ellipse, ending at c.y - 8. The two short lines carry the shackle on
              // to c.y - 4, and the body, which starts at c.y - 6 and is painted later, covers
              // their ends.
              p.drawArc(QRectF(c.x() - 15, c.y() - 30, 30, 44), 0, 180 * 16);
              p.drawLine(QPointF(c.x() - 15, c.y() - 8), QPointF(c.x() - 15, c.y() - 4));
              p.drawLine(QPointF(c.x() + 15, c.y() - 8), QPointF(c.x() + 15, c.y() - 4));
              p.setPen(QPen(colour::ink, 2));
              p.setBrush(colour::silver);
              p.drawRoundedRect(body, 6, 6);
              p.setBrush(colour::ink);
              p.drawEllipse(QRectF(c.x() - 5, c.y() + 4, 10, 10));
              const QRectF band(face.left(), face.bottom() - titleH, face.width(), titleH);
              p.fillRect(band, QColor(0, 0, 0, 190));
              p.setPen(QPen(colour::steel, 2));
              p.drawLine(band.topLeft(), band.topRight());
              drawTileTitle(p, band, QStringLiteral("CARD ROULETTE"), colour::silver);
              // The clip must be off before the outline: the 3 wide pen is centred on the path,
              // and the clip would cut away its outer half.
              p.setClipping(false);
              p.setBrush(Qt::NoBrush);
              p.setPen(QPen(colour::steel, 3));
              p.drawPath(shape);
              p.restore();
            }};
  tile.shared = QStringLiteral("lobby/cardRoulette");
  icon->addLook(std::move(tile));
  icon->gotoLook(1);
}

// The captions and texts are children of the root, not of the plates, so their boxes are in stage
// coordinates. Moving a plate means moving its caption and text too.
void addTopBar(Node& root) {
  using namespace art;
  auto* bar = root.add(QStringLiteral("top_bar"));
  const QRectF r(0, 0, 1366, 92);
  bar->addLook({{}, r, [r](QPainter& p) {
                  QLinearGradient g(r.topLeft(), r.bottomLeft());
                  g.setColorAt(0, shade(colour::night, 0.15));
                  g.setColorAt(1, colour::ink);
                  p.fillRect(r, g);
                  p.setPen(QPen(colour::gold, 3));
                  p.drawLine(r.bottomLeft(), r.bottomRight());
                }});
  bar->gotoLook(1);
  bar->setMouseEnabled(false);

  // Player plate.
  auto* plate = root.add(QStringLiteral("user_plate"));
  plate->setPos(18, 12);
  const QRectF pr(0, 0, 330, 68);
  plate->addLook({{}, pr, [pr](QPainter& p) {
                    p.setRenderHint(QPainter::Antialiasing);
                    PanelStyle st;
                    st.radius = 14;
                    st.borderWidth = 3;
                    drawPanel(p, pr, st);
                    const QRectF av(10, 9, 50, 50);
                    QRadialGradient g(av.center(), 25);
                    g.setColorAt(0, colour::goldLight);
                    g.setColorAt(1, colour::goldDark);
                    p.setPen(Qt::NoPen);
                    p.setBrush(g);
                    p.drawEllipse(av);
                    p.setBrush(colour::ink);
                    p.drawEllipse(QRectF(av.center().x() - 9, av.top() + 9, 18, 18));
                    p.drawChord(QRectF(av.left() + 9, av.top() + 29, 32, 32), 0, 180 * 16);
                  }});
  plate->gotoLook(1);
  plate->setMouseEnabled(false);
  ui::addCaption(root, QStringLiteral("user_caption"), QRectF(90, 18, 240, 20), QStringLiteral("PLAYER"), size::small,
                 colour::silver);
  ui::addText(root, QStringLiteral("user_name_txt"), QRectF(90, 38, 250, 34), size::heading, colour::white,
              Qt::AlignLeft | Qt::AlignVCenter);

  // Balance plate.
  auto* bal = root.add(QStringLiteral("balance_plate"));
  bal->setPos(368, 12);
  const QRectF br(0, 0, 300, 68);
  bal->addLook({{}, br, [br](QPainter& p) {
                  p.setRenderHint(QPainter::Antialiasing);
                  PanelStyle st;
                  st.radius = 14;
                  st.borderWidth = 3;
                  drawPanel(p, br, st);
                  drawCoin(p, QRectF(10, 10, 48, 48), {});
                }});
  bal->gotoLook(1);
  bal->setMouseEnabled(false);
  ui::addCaption(root, QStringLiteral("balance_caption"), QRectF(440, 18, 220, 20), QStringLiteral("BALANCE"),
                 size::small, colour::silver);
  ui::addText(root, QStringLiteral("balance_txt"), QRectF(440, 38, 220, 34), size::heading, colour::gold,
              Qt::AlignLeft | Qt::AlignVCenter);

  ui::addButton(root, QStringLiteral("changePwd"), QRectF(840, 18, 210, 56), QStringLiteral("PASSWORD"), colour::sky);
  ui::addButton(root, QStringLiteral("transferBtn"), QRectF(1064, 18, 210, 56), QStringLiteral("TRANSFER"),
                colour::orange);
  ui::addCloseButton(root, QStringLiteral("closeLobby"), QPointF(1296, 18), 56);
}

void addBanner(Node& root) {
  using namespace art;
  auto* main = root.add(QStringLiteral("mainmarkup"));
  main->setPos(0, 100);
  const QRectF r(0, 0, 1366, 46);
  main->addLook({{}, r, [r](QPainter& p) {
                   QLinearGradient g(r.topLeft(), r.topRight());
                   g.setColorAt(0, withAlpha(colour::goldDark, 0.0));
                   g.setColorAt(0.15, withAlpha(colour::goldDark, 0.85));
                   g.setColorAt(0.85, withAlpha(colour::goldDark, 0.85));
                   g.setColorAt(1, withAlpha(colour::goldDark, 0.0));
                   p.fillRect(r, g);
                   p.setPen(QPen(colour::goldLight, 1.5));
                   p.drawLine(QPointF(140, 1), QPointF(1226, 1));
                   p.drawLine(QPointF(140, 45), QPointF(1226, 45));
                 }});
  main->gotoLook(1);
  main->setMouseEnabled(false);
  // The text sits two nodes deep, so its box counts from the banner's corner: y 0 here is y 100 on
  // the stage.
  auto* markup = main->add(QStringLiteral("markup"));
  markup->setMouseEnabled(false);
  ui::addText(*markup, QStringLiteral("admin_message_txt"), QRectF(160, 0, 1046, 46), size::body, colour::white);
}

void addNetworkErrorPopup(Node& root) {
  // No shade under it: the pop-up leaves the rest of the lobby working.
  auto* pop = root.add(QStringLiteral("errorPopup"));
  auto* panel = pop->add(QStringLiteral("error_panel"));
  // Centred on the stage: (1366 - 600) / 2 = 383 and (768 - 380) / 2 = 194.
  panel->setPos(383, 194);
  const QRectF r(0, 0, 600, 380);
  panel->addLook({{}, r, [r](QPainter& p) {
                    art::drawMessagePanel(
                        p, r,
                        {QStringLiteral("NETWORK ERROR"),
                         QStringLiteral("The game server cannot be reached.\nPlease call the attendant.\n "),
                         art::MessageKind::Warning});
                  }});
  panel->gotoLook(1);
  ui::addButton(*panel, QStringLiteral("okBtn"), QRectF(200, 280, 200, 62), QStringLiteral("OK"), art::colour::green);
  // Hiding the outer node hides the panel and its button as well, so making errorPopup visible is
  // enough to bring back all of it.
  pop->setVisible(false);
}

}  // namespace

QStringList switchableIcons(Host& host) {
  QStringList out;
  for (const LobbyTile& t : tiles(host, true)) out << t.icon;
  return out;
}

QStringList fixedIcons(Host& host) {
  QStringList out;
  for (const LobbyTile& t : tiles(host, false)) out << t.icon;
  // Last because placeLobby puts the roulette after the final fixed tile. It is added even when no
  // game is fixed, so this list is never empty.
  return out << kCardRoulette;
}

void placeLobby(Node& root, const std::vector<LobbyTile>& switched, const std::vector<LobbyTile>& fixed);

platform::Design lobbyDesign(Host& host) {
  // Both rows are read here, not when the design runs, so a game defined after this call needs a
  // new design to appear.
  return [switched = tiles(host, true), fixed = tiles(host, false)](Node& root) { placeLobby(root, switched, fixed); };
}

void placeLobby(Node& root, const std::vector<LobbyTile>& switched, const std::vector<LobbyTile>& fixed) {
  auto* bg = root.add(QStringLiteral("background"));
  bg->setOpaque(true);
  Look backdrop{{}, QRectF(0, 0, 1366, 768), [](QPainter& p) {
                  art::drawBackground(p, QRectF(0, 0, 1366, 768),
                                      {art::colour::royal, art::colour::ink, art::BackgroundPattern::Rays,
                                       art::colour::gold, 0.07, true});
                }};
  backdrop.shared = QStringLiteral("lobby/background");
  bg->addLook(std::move(backdrop));
  bg->gotoLook(1);
  bg->setMouseEnabled(false);
  addTopBar(root);
  addBanner(root);

  // Row one: the switched games' slots, centred; row two: the games always offered and the card
  // roulette. The rows fill the stage down to the line that says a ticket's reply was lost.
  const double row1 = 158, row2 = row1 + kIconH + kGap;
  // Centres n tiles: six take 6 * 178 + 5 * 14 = 1138, so the row starts at 114. Seven still fit,
  // from 18, but eight would start at -78, off the stage. The count is signed, so an empty row
  // does not wrap round at n - 1.
  const auto rowStart = [](qsizetype n) { return (1366 - (n * kIconW + (n - 1) * kGap)) / 2; };
  const double x1 = rowStart(switched.size());
  for (size_t i = 0; i < switched.size(); ++i) addGameIcon(root, switched[i], QPointF(x1 + i * (kIconW + kGap), row1));
  // The extra one is the roulette's slot. Three fixed games make a row of four from 306, and the
  // roulette lands at 306 + 3 * 192 = 882.
  const double x2 = rowStart(fixed.size() + 1);
  for (size_t i = 0; i < fixed.size(); ++i) addGameIcon(root, fixed[i], QPointF(x2 + i * (kIconW + kGap), row2));
  addCardRoulette(root, QPointF(x2 + fixed.size() * (kIconW + kGap), row2));

  // Row two ends at 434 + 262 = 696, so this line covers 698 to 732, just above the footer at 734.
  ui::addText(root, QStringLiteral("error_txt"), QRectF(183, row2 + kIconH + 2, 1000, 34), art::size::heading,
              art::colour::urgent);
  ui::addCaption(root, QStringLiteral("footer"), QRectF(0, 734, 1366, 30), QStringLiteral("For Amusement Only"),
                 art::size::small, art::colour::silver, Qt::AlignCenter);

  // The pop-up blocks nothing, so the windows it leaves usable open over it.
  addNetworkErrorPopup(root);
  placePasswordWindow(root);
  placeTransferWindow(root);
}

}  // namespace shell
