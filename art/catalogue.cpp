/*
 * Builds a list of example drawings: each entry pairs a group, a name and a design size with a
 * closure that paints one primitive into the rectangle it is given. Nothing is painted while the
 * list is built. A caller runs the closures later with its own painter, so whatever they need is
 * captured by value or set up inside them. Entries are appended through one small helper, section
 * by section, and the list keeps that order.
 */
#include "art/catalogue.h"

#include <QPainter>

#include "art/art.h"

namespace art {

namespace {

// Counts up from zero, so numbers(10) gives "0" to "9". Zero or a negative n gives an empty list.
QStringList numbers(int n) {
  QStringList l;
  for (int i = 0; i < n; ++i) l << QString::number(i);
  return l;
}

// Takes the closure by value and moves it into the entry, so a lambda passed as a temporary is not
// copied again on its way into the list.
void add(QList<ArtSample>& out, const QString& group, const QString& name, QSizeF size,
         std::function<void(QPainter&, const QRectF&)> paint) {
  out.append(ArtSample{group, name, size, std::move(paint)});
}

}  // namespace

// Each call builds a fresh list that the caller owns. The tables below are locals and are gone
// once it returns, so no closure may capture a reference to them or to a loop variable.
QList<ArtSample> artSamples() {
  QList<ArtSample> s;

  // Backgrounds.
  const struct {
    const char* name;
    BackgroundStyle style;
  } backgrounds[] = {
      {"rays", {colour::royal, colour::ink, BackgroundPattern::Rays, colour::gold, 0.08, true}},
      {"dots", {colour::purple, colour::ink, BackgroundPattern::Dots, colour::white, 0.07, true}},
      {"diamonds", {colour::greenDark, colour::ink, BackgroundPattern::Diamonds, colour::gold, 0.1, true}},
      {"waves", {colour::redDark, colour::ink, BackgroundPattern::Waves, colour::goldLight, 0.08, true}},
  };
  for (const auto& b : backgrounds) {
    // A copy for the lambda to capture: b refers to an element of the local table, which no longer
    // exists when the closure runs.
    const BackgroundStyle st = b.style;
    add(s, "Backgrounds", QString::fromLatin1(b.name), {341, 192},
        [st](QPainter& p, const QRectF& r) { drawBackground(p, r, st); });
  }

  // Panels and pop-ups.
  add(s, "Panels", "panel", {260, 150}, [](QPainter& p, const QRectF& r) { drawPanel(p, r, {}); });
  add(s, "Panels", "panel glowing titled", {260, 150}, [](QPainter& p, const QRectF& r) {
    PanelStyle st;
    st.glowing = true;
    st.title = QStringLiteral("HISTORY");
    drawPanel(p, r, st);
  });
  const struct {
    MessageKind kind;
    const char* title;
    const char* text;
  } messages[] = {
      {MessageKind::Info, "", "Place your bets."},
      {MessageKind::Success, "TICKET", "BET ACCEPTED WITH ID:\n118000123456"},
      {MessageKind::Warning, "", "No More Bets."},
      {MessageKind::Win, "YOU WIN", "1,250.00"},
  };
  for (const auto& m : messages) {
    // The strings become QStrings here, once, and the closure carries the finished style. An empty
    // title in the table stays an empty QString.
    const MessagePanelStyle st{QString::fromLatin1(m.title), QString::fromLatin1(m.text), m.kind};
    // The name ends in the numeric value of the message kind, so reordering that enum renames
    // these entries.
    add(s, "Panels", "message " + QString::number(int(m.kind)), {340, 150},
        [st](QPainter& p, const QRectF& r) { drawMessagePanel(p, r, st); });
  }

  // Buttons and toggles.
  const struct {
    const char* label;
    QColor colour;
  } buttons[] = {{"DOUBLE", colour::royal}, {"CLEAR", colour::red}, {"REPEAT", colour::orange}, {"BUY", colour::green}};
  for (const auto& b : buttons) {
    // Four buttons in three states give twelve entries, named by label and numeric state, such as
    // "DOUBLE" followed by the number of ButtonState::Normal.
    for (ButtonState state : {ButtonState::Normal, ButtonState::Pressed, ButtonState::Disabled}) {
      const ButtonStyle st{QString::fromLatin1(b.label), state, b.colour, -1};
      add(s, "Buttons", QString::fromLatin1(b.label) + " " + QString::number(int(state)), {170, 64},
          [st](QPainter& p, const QRectF& r) { drawButton(p, r, st); });
    }
  }
  add(s, "Buttons", "close", {56, 56}, [](QPainter& p, const QRectF& r) { drawCloseButton(p, r); });
  add(s, "Buttons", "close pressed", {56, 56},
      [](QPainter& p, const QRectF& r) { drawCloseButton(p, r, ButtonState::Pressed); });
  for (bool on : {false, true}) {
    add(s, "Buttons", on ? "print on" : "print off", {220, 48}, [on](QPainter& p, const QRectF& r) {
      drawToggle(p, r, {QStringLiteral("PRINT"), on});
    });
    add(s, "Buttons", on ? "auto claim on" : "auto claim off", {260, 48}, [on](QPainter& p, const QRectF& r) {
      drawToggle(p, r, {QStringLiteral("AUTO CLAIM"), on});
    });
  }

  // Chips and coins.
  for (int v : {1, 2, 5, 10, 20, 50, 100, 500, 1000, 5000}) {
    add(s, "Chips", "chip " + QString::number(v), {96, 96}, [v](QPainter& p, const QRectF& r) {
      drawChip(p, r, {v, false});
    });
  }
  add(s, "Chips", "chip 10 selected", {96, 96}, [](QPainter& p, const QRectF& r) { drawChip(p, r, {10, true}); });
  // Turns chosen by their cosine: 0 shows the full face, 0.12 about 73% of the width, 0.2 about
  // 31%, which still has its star, and 0.35 gives a negative cosine, so the back is seen.
  for (qreal t : {0.0, 0.12, 0.2, 0.35}) {
    add(s, "Chips", "coin " + QString::number(t), {64, 64}, [t](QPainter& p, const QRectF& r) { drawCoin(p, r, {t}); });
  }

  // Wheels.
  add(s, "Wheels", "ten numbers", {380, 380}, [](QPainter& p, const QRectF& r) {
    WheelStyle st;
    st.labels = numbers(10);
    st.colours = {colour::red, colour::royal, colour::green, colour::orange, colour::purple};
    st.hubText = QStringLiteral("1X");
    drawWheel(p, r, st);
  });
  add(s, "Wheels", "digits radial lit", {300, 300}, [](QPainter& p, const QRectF& r) {
    WheelStyle st;
    st.labels = numbers(10);
    st.colours = {colour::red, colour::black};
    st.orientation = LabelOrientation::Radial;
    st.highlight = 3;
    drawWheel(p, r, st);
  });
  add(s, "Wheels", "twelve cards", {300, 300}, [](QPainter& p, const QRectF& r) {
    WheelStyle st;
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
    // Rank is the outer loop, so the labels run J in four suits, then Q, then K. A label and its
    // colour are appended together, which keeps both lists at twelve entries with matching
    // indexes.
    for (const char* rank : {"J", "Q", "K"})
      for (Suit su : suits) {
        st.labels << QString::fromLatin1(rank) + suitGlyph(su);
        st.labelColours << (su == Suit::Hearts || su == Suit::Diamonds ? colour::goldLight : colour::white);
      }
    st.colours = {colour::redDark, colour::night};
    st.orientation = LabelOrientation::Radial;
    st.labelRadius = 0.68;
    drawWheel(p, r, st);
  });
  add(s, "Wheels", "zodiac upright", {300, 300}, [](QPainter& p, const QRectF& r) {
    WheelStyle st;
    for (int i = 0; i < 12; ++i) st.labels << zodiacGlyph(i);
    st.colours = {colour::purple, colour::teal, colour::orange};
    st.orientation = LabelOrientation::Upright;
    drawWheel(p, r, st);
  });
  add(s, "Wheels", "pointer down", {60, 90}, [](QPainter& p, const QRectF& r) { drawPointer(p, r, {}); });
  // Width and height are swapped against the downward pointer, since this one lies on its side.
  add(s, "Wheels", "pointer left", {90, 60}, [](QPainter& p, const QRectF& r) {
    drawPointer(p, r, {PointerDirection::Left, colour::silver, colour::sky});
  });
  add(s, "Wheels", "multiplier ring", {300, 300}, [](QPainter& p, const QRectF& r) {
    MultiplierRingStyle st;
    st.lit = 4;
    st.centreText = QStringLiteral("5X");
    drawMultiplierRing(p, r, st);
  });

  // Cards.
  const struct {
    const char* rank;
    Suit suit;
  } cards[] = {{"A", Suit::Spades}, {"7", Suit::Hearts}, {"10", Suit::Diamonds}, {"3", Suit::Clubs},
               {"J", Suit::Clubs},  {"Q", Suit::Hearts}, {"K", Suit::Spades},    {"K", Suit::Diamonds}};
  for (const auto& c : cards) {
    CardStyle st;
    st.rank = QString::fromLatin1(c.rank);
    st.suit = c.suit;
    // The name joins rank and suit glyph, for example "10♦". The closure copies the whole style,
    // so the next round of the loop can't change it.
    add(s, "Cards", st.rank + suitGlyph(c.suit), {120, 168},
        [st](QPainter& p, const QRectF& r) { drawCard(p, r, st); });
  }
  add(s, "Cards", "highlighted", {120, 168}, [](QPainter& p, const QRectF& r) {
    CardStyle st;
    st.rank = QStringLiteral("Q");
    st.suit = Suit::Spades;
    st.highlighted = true;
    drawCard(p, r, st);
  });
  // Both entries are named "back" and differ only in colour, so group and name together are not a
  // unique key for an entry.
  for (QColor back : {colour::red, colour::royal}) {
    add(s, "Cards", "back", {120, 168}, [back](QPainter& p, const QRectF& r) {
      CardStyle st;
      st.faceUp = false;
      st.backColour = back;
      drawCard(p, r, st);
    });
  }

  // Board tiles.
  for (TileLook look : {TileLook::Empty, TileLook::Staked, TileLook::Lit}) {
    // The stake text "150" is passed for all three looks, the empty one included; only the look
    // changes between these entries.
    add(s, "Tiles", "number " + QString::number(int(look)), {110, 110}, [look](QPainter& p, const QRectF& r) {
      drawNumberTile(p, r, {QStringLiteral("7"), look, QStringLiteral("150"), colour::royal});
    });
  }
  for (int sign = 0; sign < 12; ++sign) {
    // Sign 4 is lit, sign 9 is staked and the other ten are empty, so one pass over the twelve
    // signs shows the three looks as well.
    const TileLook look = sign == 4 ? TileLook::Lit : sign == 9 ? TileLook::Staked : TileLook::Empty;
    add(s, "Zodiac", zodiacName(sign), {110, 130}, [sign, look](QPainter& p, const QRectF& r) {
      drawZodiacTile(p, r, {sign, look, zodiacName(sign)});
    });
  }
  for (int i = 0; i < kBoardSymbolCount; ++i) {
    // The cast needs the BoardSymbol values to run from 0 to kBoardSymbolCount - 1 without gaps. A
    // new symbol then appears here by itself once the count is raised.
    const auto sym = BoardSymbol(i);
    add(s, "Symbols", boardSymbolName(sym), {110, 110},
        [sym](QPainter& p, const QRectF& r) { drawSymbolIcon(p, r, {sym}); });
  }

  // Countdown.
  add(s, "Countdown", "countdown", {150, 150}, [](QPainter& p, const QRectF& r) {
    // 128 of 180 seconds fills about 71% of the ring, and 128 is not below the limit of 11, so the
    // normal colours show.
    drawCountdown(p, r, {128, 180, 11, QStringLiteral("TIME")});
  });
  add(s, "Countdown", "countdown urgent", {150, 150}, [](QPainter& p, const QRectF& r) {
    // 7 is below the limit of 11, so the urgent colours show, with the digits padded to "07". The
    // empty caption also exercises the layout without small text.
    drawCountdown(p, r, {7, 180, 11, {}});
  });

  // Race and table tennis.
  const QColor coats[] = {QColor(0x8a, 0x4a, 0x1e), QColor(0x3a, 0x2a, 0x22), QColor(0xc8, 0xa0, 0x70),
                          QColor(0x5a, 0x5a, 0x64)};
  const QColor silks[] = {colour::red, colour::royal, colour::green, colour::gold};
  for (int f = 0; f < kHorseFrames; ++f) {
    // The horse's number is the frame plus one, so frame 0 wears number 1.
    const HorseStyle st{f, coats[f], silks[f], f + 1};
    add(s, "Race", "horse frame " + QString::number(f), {200, 140},
        [st](QPainter& p, const QRectF& r) { drawHorse(p, r, st); });
  }
  add(s, "Race", "paddle", {120, 120}, [](QPainter& p, const QRectF& r) { drawPaddle(p, r, {}); });
  add(s, "Race", "paddle black", {120, 120}, [](QPainter& p, const QRectF& r) {
    drawPaddle(p, r, {colour::black, 30});
  });
  add(s, "Race", "ball", {60, 60}, [](QPainter& p, const QRectF& r) { drawBall(p, r, {}); });
  add(s, "Race", "ball orange", {60, 60}, [](QPainter& p, const QRectF& r) {
    drawBall(p, r, {colour::orange, false});
  });

  // Lobby.
  for (int g = 0; g < kGameIconCount; ++g) {
    // Like the symbols, this relies on GameIcon values running from 0 without gaps up to
    // kGameIconCount - 1.
    const auto game = GameIcon(g);
    add(s, "Lobby", gameTitle(game), {240, 200}, [game](QPainter& p, const QRectF& r) {
      drawGameIcon(p, r, {game, false, true});
    });
  }
  add(s, "Lobby", "pressed", {240, 200}, [](QPainter& p, const QRectF& r) {
    drawGameIcon(p, r, {GameIcon::HorseRace, true, true});
  });

  return s;
}

}  // namespace art
