// The Classic server protocol: the init request over HTTP, the text socket of the visit with its
// zero-ended JSON messages, the handshake of the init reply and the first phase state in either
// order, the stakes sent at five seconds left, and every failure to its pop-up.
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic.h"

#include "games/andar_bahar/andar_bahar_classic/classic_address.h"
#include "platform/trace/trace.h"
#include "shell/server/game_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace games {

using classic::Andar;
using classic::Bahar;

namespace {

// Compact output puts the object on one line without indentation, as UTF-8 text ready for the
// socket.
QString compact(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

// Callers pass Andar first and Bahar second, and that order is what the two-element arrays in the
// stake message mean.
QJsonArray pair(double a, double b) { return QJsonArray{a, b}; }

}  // namespace

// Runs again after every finished round, from roundDealt and gameEnd, to fetch the settled
// balance. A missing service or a failed request ends in the network pop-up; a refused or
// unreadable reply ends in the unavailable one.
void AndarBaharClassic::abc_accessServer_fn() {
  shell::GameServer* server = host_.services().server;
  if (!server) {
    shutWith(Popup::NetworkError);
    return;
  }
  const auto address = classic::classicAddress(host_.state().server_ip);
  shell::ServerRequest request{QStringLiteral("init"), shell::QueryKind::Token, {}};
  // The terminal's own id: the Classic id stays with the table.
  request.number(QStringLiteral("uid"), host_.state().uid).number(QStringLiteral("game_id"), 78);
  shell::ServerHandlers plain;
  // A shut table takes nothing more, a late reply included.
  plain.screenShown = [this, entry = entry_] { return live() && entry == entry_; };
  plain.reply = [this](const QString& text) {
    classic::InitReply reply;
    // The parser reports bad text by throwing. It is caught here so that the exception doesn't
    // leave the callback, and the return keeps a half-filled reply from being used.
    try {
      reply = classic::readInitReply(text);
    } catch (const std::exception& e) {
      platform::trace("abc", QStringLiteral("init reply unreadable: ") + QString::fromStdString(e.what()));
      shutWith(Popup::GameUnavailable);
      return;
    }
    if (!reply.accepted) {
      shutWith(Popup::GameUnavailable);
      return;
    }
    takeInitReply(reply);
  };
  plain.failure = [this](const QString&) { shutWith(Popup::NetworkError); };
  server->withBase(address.initBase).send(request, std::move(plain));
}

// Stakes laid in the open phase that the server has not been told of. In round 2 only that round's
// stakes count, since round 1's were sent earlier: with 100 from round 1 and 20 and 30 laid now,
// the result is 50.
double AndarBaharClassic::unsentStakes() const {
  if (!s_.abc_gamestarted || s_.betsSent) return 0;
  const int r = s_.Game_Round == 1 ? 0 : 1;
  return s_.round[r][Andar] + s_.round[r][Bahar];
}

void AndarBaharClassic::takeInitReply(const classic::InitReply& r) {
  // The server's credit does not know the open phase's stakes yet.
  balance() = r.credit - unsentStakes();
  showTotals();
  uniqid_ = r.playId;
  classicUserId_ = r.userId;
  initReplied_ = true;
  // One half of the handshake; takePhaseState sets the other flag, and whichever comes second
  // opens the phase. This side also wants more than five seconds left, because at five the
  // countdown closes betting.
  s_.server_value_recieved = true;
  // A phase already open is left as it is: set up again it would drop its stakes.
  if (s_.socket_value_recieved && !s_.abc_gamestarted && s_.abc_actual_time > 5) openPhase();
}

void AndarBaharClassic::abc_connect() {
  const auto address = classic::classicAddress(host_.state().server_ip);
  auto& make = host_.services().textSocket;
  // The factory itself may be unset or may return nothing; both leave the socket null and shut the
  // table.
  socket_ = make ? make(address.tls) : nullptr;
  if (!socket_) {
    shutWith(Popup::NetworkError);
    return;
  }
  platform::hideInTrace(host_.state().api);
  platform::TextSocketHandlers h;
  const int entry = entry_;
  // Every socket callback goes through this test, so an event from a socket of an earlier entry
  // can't touch the present table.
  auto mine = [this, entry] { return live() && entry == entry_; };
  h.connected = [this, mine] {
    if (!mine()) return;
    const auto& st = host_.state();
    // Sent as it is and never traced: it carries the login token.
    socket_->send(compact({{"action", "Initial_start"},
                           {"user_id", initReplied_ ? classicUserId_ : st.uid},
                           {"agent_id", st.agent_id},
                           {"stock_id", st.stock_id},
                           {"current_balance", st.game_balance},
                           {"dev", st.dev},
                           {"api", st.api}}));
  };
  h.message = [this, mine](const QString& text) {
    if (mine()) abc_data_fn(text);
  };
  auto failed = [this, mine](const QString& error) {
    if (!mine()) return;
    platform::trace("abc", QStringLiteral("socket failed: ") + error);
    shutWith(Popup::NetworkError);
  };
  // An orderly close by the server counts as a failure as well, since the table can't go on
  // without its socket.
  h.closed = [failed] { failed(QStringLiteral("closed by the server")); };
  h.error = failed;
  h.refused = failed;
  // Handlers are in place before connecting, so that no early event is lost. `h` has been moved
  // from and must not be used afterwards.
  socket_->setHandlers(std::move(h));
  socket_->connectTo(address.socketHost, static_cast<quint16>(host_.state().andar_bahar_classic_server_port));
}

void AndarBaharClassic::abc_data_fn(const QString& text) {
  if (!live()) return;
  classic::ServerMessage m;
  try {
    m = classic::readServerMessage(text);
  } catch (const std::exception& e) {
    // A message the table knows but cannot play: waiting on would wedge the table.
    platform::trace("abc", QStringLiteral("server message unreadable: ") + QString::fromStdString(e.what()));
    shutWith(Popup::NetworkError);
    return;
  }
  switch (m.kind) {
    case classic::MessageKind::Ignored:
      return;
    case classic::MessageKind::InitialStart:
      // A visit joins a running phase only with more than five seconds left. With exactly 5, or
      // with no time given, it shows the waiting message and watches for the next "Start_game".
      if (m.phase.time && *m.phase.time > 5) {
        takePhaseState(m.phase, false);
      } else {
        showPlayClip(QStringLiteral("abc_gamein_Progress"), 2);
        awaitMessage();
      }
      return;
    case classic::MessageKind::StartGame:
      // While a phase is open, another start message is dropped, because taking it would restart
      // the countdown and clear betsSent.
      if (!s_.abc_gamestarted) takePhaseState(m.phase, true);
      return;
    case classic::MessageKind::Deal:
      takeDeal(m.deal);
      return;
    case classic::MessageKind::BetFailed:
      shutWith(Popup::NetworkError);
      return;
  }
}

void AndarBaharClassic::storePhase(const classic::PhaseState& p) {
  s_.Round_Time = p.roundTime;
  s_.Game_Round = p.gameRound;
  s_.Win_Round = p.winRound;
  s_.Home_Card = p.homeCard;
  s_.DistributedCards = p.dealt;
  s_.Round1_bets = p.round1;
}

// `startsFull` tells a fresh phase from one joined midway. When it is false `p.time` must hold a
// value, as it is read unchecked; abc_data_fn tests it first. The phase is stored before anything
// else, since openPhase reads the round, house card and earlier stakes from the state.
void AndarBaharClassic::takePhaseState(const classic::PhaseState& p, bool startsFull) {
  messageCame();
  if (startsFull) {
    auto m = control(QStringLiteral("abc_gamein_Progress"));
    m.stop();
    m.setVisible(false);
    m.gotoLook(1);
  }
  storePhase(p);
  // A fresh phase has its whole length left. Joined with 12 of 30 left, `ticks` is 12 and the
  // countdown is told that 18 have passed.
  const int ticks = startsFull ? p.roundTime : *p.time;
  // Set straight away because takeInitReply tests it, and the init reply may come before the
  // countdown first shows a value.
  if (!startsFull) s_.abc_actual_time = ticks;
  startCountdown(ticks, p.roundTime - ticks);
  s_.History_val = p.history;
  s_.Sidehistory_val = p.sides;
  Displayhistory_fn();
  s_.socket_value_recieved = true;
  if (s_.server_value_recieved && !s_.abc_gamestarted) openPhase();
}

void AndarBaharClassic::takeDeal(const classic::DealMessage& d) {
  // One deal message per open phase, never during its deal.
  if (!s_.abc_gamestarted || s_.dealing || s_.abc_win_recieved) return;
  s_.abc_win_amount = d.win;
  s_.DistributedCards = d.cards;
  s_.Home_Card = d.homeCard;
  // The deal counts from zero again, so its first card goes to Bahar.
  s_.abc_card_distribution_no = 0;
  s_.abc_win_recieved = true;
  if (d.winning) {
    s_.abc_winning_side = d.winningSide;
    // Only stored here. gameEnd puts it on screen, so the strip doesn't give away the result
    // before the cards have fallen.
    s_.History_val = d.history;
    s_.Sidehistory_val = d.sides;
    host_.stopAllSounds();
    // The server's win is compared with the stakes this table holds before any of it is shown; a
    // mismatch shuts the table instead of starting the deal.
    if (!classic::winChecksOut(d.winningSide, s_.main, d.win)) {
      platform::trace("abc", QStringLiteral("win does not check out"));
      shutWith(Popup::NetworkError);
      return;
    }
  }
  messageCame();
  // The deal needs both the message and the end of the countdown. If the countdown is still
  // running, abc_complete_timer_fn starts the deal later.
  if (s_.abc_time_completed) abc_card_distribution_fn();
}

// Sends both rounds' stakes on each call. The win values are twice the stake, the stake itself
// plus an equal win, so 100 is reported as 200. With no open socket it returns and betsSent stays
// false.
void AndarBaharClassic::abc_send_bet_values() {
  if (!live() || !socket_ || !socket_->isOpen()) return;
  const auto& st = host_.state();
  const auto& r1 = s_.round[0];
  const auto& r2 = s_.round[1];
  // Takes the result of the send, so after a failed one unsentStakes goes on counting these stakes
  // against the server's credit.
  s_.betsSent = socket_->send(compact({{"action", "bet_values"},
                                       {"current_balance", st.game_balance},
                                       {"round1_total_bet", r1[Andar] + r1[Bahar]},
                                       {"round2_total_bet", r2[Andar] + r2[Bahar]},
                                       {"uniqid", uniqid_},
                                       {"round1_play_details", pair(r1[Andar], r1[Bahar])},
                                       {"round2_play_details", pair(r2[Andar], r2[Bahar])},
                                       {"round1_win_values", pair(2 * r1[Andar], 2 * r1[Bahar])},
                                       {"round2_win_values", pair(2 * r2[Andar], 2 * r2[Bahar])},
                                       {"agent_id", st.agent_id},
                                       {"stock_id", st.stock_id}}));
}

void AndarBaharClassic::awaitMessage() {
  // Any earlier timer is dropped first, so at most one watchdog is running however often this is
  // called.
  visit_.cancel(watchdog_);
  watchdog_ = visit_.delay(silenceLimitMs(s_.Round_Time), [this] {
    // The timer has fired, so its handle is cleared before shutting; 0 stands for no timer.
    watchdog_ = 0;
    platform::trace("abc", QStringLiteral("the Classic server went silent"));
    shutWith(Popup::NetworkError);
  });
}

void AndarBaharClassic::messageCame() {
  visit_.cancel(watchdog_);
  watchdog_ = 0;
}

}  // namespace games
