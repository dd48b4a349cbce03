/*
 * Turns the server's JSON text into checked InitReply and ServerMessage values. The two read
 * functions parse the text, then small readers (card, cards, history, stake) pull out fields and
 * throw ReplyError on what the table could not play. phase and deal assemble those fields into the
 * message bodies. A socket message with an unknown name comes back as Ignored instead of an error,
 * and no state is kept between calls.
 */
#include "games/andar_bahar/andar_bahar_classic/classic_messages.h"

#include "games/andar_bahar/cards.h"
#include "shell/server/reply_status.h"
#include "shell/server/server_reply.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace games::classic {

namespace {

using shell::ReplyError;
using shell::ServerReply;

constexpr int kLongestPhase = 3600;

// The range test comes before the cast, so a fraction, an infinity or 53 throws instead of being
// cut down to a whole number.
int card(const QJsonValue& v, const QString& what) {
  const double n = ServerReply::number(v, what);
  if (!isCard(n)) throw ReplyError(what + QStringLiteral(" is not a card"));
  return static_cast<int>(n);
}

QList<int> cards(const ServerReply& r, const QString& key) {
  QList<int> out;
  for (const QJsonValue& v : r.list(key)) {
    // Surplus entries are dropped unread, so a bad value after the 52nd does not throw.
    if (out.size() == kDeckSize) break;  // no deal goes past a deck
    out << card(v, key);
  }
  return out;
}

// Past results: a card, or a number beyond the deck (shown as such); side codes any whole number.
QList<int> history(const ServerReply& r, const QString& key, bool sides) {
  QList<int> out;
  for (const QJsonValue& v : r.list(key)) {
    if (sides) {
      out << ServerReply::whole(v, key, -1000, 1000);
      continue;
    }
    const double n = ServerReply::number(v, key);
    if (!std::isfinite(n) || n < 1) throw ReplyError(key + QStringLiteral(" holds no card"));
    // Anything above 52, even 52.5, becomes look 53; from 1 to 52 card() still demands a whole
    // number, so 7.5 throws.
    out << (n > kDeckSize ? kBeyondDeckLook : card(v, key));
  }
  return out;
}

double stake(const QJsonValue& v, const QString& what) {
  const double n = ServerReply::number(v, what);
  if (!std::isfinite(n) || n < 0) throw ReplyError(what + QStringLiteral(" is not a stake"));
  return n;
}

PhaseState phase(const ServerReply& r) {
  PhaseState p;
  p.roundTime = r.whole(QStringLiteral("Round_Time"), 0, kLongestPhase);
  // Only 1 counts as the first round; 0, 3 or -4 all become 2.
  p.gameRound = r.whole(QStringLiteral("game_Round"), -1000, 1000) == 1 ? 1 : 2;
  p.winRound = r.whole(QStringLiteral("win_Round"), -1000, 1000) == 1 ? 1 : 2;
  p.homeCard = card(r.value(QStringLiteral("home_card")), QStringLiteral("home_card"));
  for (const QJsonValue& v : r.list(QStringLiteral("DistributedCards"))) {
    const double n = ServerReply::number(v, QStringLiteral("DistributedCards"));
    // Zero or less keeps its place in the list as 0, so later cards do not shift to another
    // position.
    p.dealt << (std::isfinite(n) && n > 0 ? card(v, QStringLiteral("DistributedCards")) : 0);
  }
  // round1 has no initialiser in the struct, so this gives it a value when round 1 is running and
  // no stakes came.
  p.round1 = {0, 0};
  // Round 1's stakes matter only once round 1 is over.
  if (p.gameRound == 2 || r.has(QStringLiteral("round1_bet_values"))) {
    const QJsonArray bets = r.list(QStringLiteral("round1_bet_values"));
    if (bets.size() < 2) throw ReplyError(QStringLiteral("round1_bet_values holds fewer than two stakes"));
    p.round1 = {stake(bets.at(0), QStringLiteral("round1_bet_values")),
                stake(bets.at(1), QStringLiteral("round1_bet_values"))};
  }
  p.history = history(r, QStringLiteral("history"), false);
  p.sides = history(r, QStringLiteral("abhistory"), true);
  return p;
}

DealMessage deal(const ServerReply& r, bool winning) {
  DealMessage d;
  d.winning = winning;
  d.win = r.number(QStringLiteral("win_amount"));
  if (!std::isfinite(d.win)) throw ReplyError(QStringLiteral("win_amount is not a number"));
  d.cards = cards(r, QStringLiteral("distributing_cards"));
  d.homeCard = card(r.value(QStringLiteral("home_card")), QStringLiteral("home_card"));
  // A First_Round_distribute message is accepted without these fields, which then stay empty.
  if (winning) {
    d.winningSide = r.text(QStringLiteral("winning_side"));
    d.history = history(r, QStringLiteral("history"), false);
    d.sides = history(r, QStringLiteral("abhistory"), true);
  }
  return d;
}

}  // namespace

InitReply readInitReply(const QString& text) {
  const ServerReply r = ServerReply::parse(text);
  InitReply out;
  out.accepted = shell::statusIsTrue(r.status());
  // A refused reply returns before the numbers are read, so it need not carry them.
  if (!out.accepted) return out;
  out.credit = r.number(QStringLiteral("credit"));
  out.playId = r.number(QStringLiteral("play_id"));
  out.userId = r.number(QStringLiteral("user_id"));
  if (!std::isfinite(out.credit) || !std::isfinite(out.playId) || !std::isfinite(out.userId))
    throw ReplyError(QStringLiteral("init reply out of range"));
  return out;
}

ServerMessage readServerMessage(const QString& text) {
  const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
  ServerMessage m;
  if (!doc.isObject()) return m;
  const ServerReply r(doc.object());
  const QJsonValue name = r.json().value(QStringLiteral("message"));
  if (name == QLatin1String("Initial_start")) {
    m.kind = MessageKind::InitialStart;
    const QJsonValue time = r.json().value(QStringLiteral("time"));
    // A missing or null time is not an error: phase.time stays empty and nothing else is read.
    if (time.isUndefined() || time.isNull()) return m;
    const int left = r.whole(QStringLiteral("time"), -1, kLongestPhase);
    m.phase.time = left;
    // With 5 or less the other fields are left unread, so their absence does not throw.
    if (left > 5) {
      m.phase = phase(r);
      // phase() returned a fresh PhaseState with no time, so it is set again here.
      m.phase.time = left;
    }
  } else if (name == QLatin1String("Start_game")) {
    m.kind = MessageKind::StartGame;
    m.phase = phase(r);
  } else if (name == QLatin1String("First_Round_distribute") || name == QLatin1String("win_values")) {
    m.kind = MessageKind::Deal;
    m.deal = deal(r, name == QLatin1String("win_values"));
  } else if (name == QLatin1String("bet_failed")) {
    m.kind = MessageKind::BetFailed;
  }
  return m;
}

std::optional<Side> sideNamed(const QString& name) {
  if (name == QLatin1String("Andar")) return Andar;
  if (name == QLatin1String("Bahar")) return Bahar;
  return std::nullopt;
}

bool winChecksOut(const QString& winningSide, const std::array<double, 2>& mainStakes, double win) {
  const auto side = sideNamed(winningSide);
  if (!side) return false;
  // A stake of 50 on the named side passes with a win of 100; the tolerance absorbs floating-point
  // rounding.
  return std::abs(mainStakes[*side] * 2 - win) < 1e-6;
}

}  // namespace games::classic
