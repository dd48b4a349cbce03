/*
 * Builds one table row for each defined game that has a launch row, sends its start request and
 * carries the reply into the game's state. A started reply goes to the takeStartReply of the
 * host's entry for that game if it has one, and otherwise straight to takeStarted; entries built
 * from the table lead back to takeStarted too. The game's screen is shown only after the state has
 * been taken, so it never opens on a reply that failed.
 */
#include "shell/launchers/launchers.h"

#include "platform/trace/trace.h"
#include "shell/host/host.h"
#include "shell/launchers/game_definition.h"
#include "shell/server/game_server.h"
#include "shell/server/reply_status.h"
#include "shell/server/shell_calls.h"
#include "shell/ticket/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shell {

Launchers::Launchers(Host& host) : host_(host) {
  for (const GameDefinition& g : gameDefinitions(host)) {
    if (!g.launchRow) continue;
    LaunchRow row = g.launchRow(host);
    row.prefix = g.prefix;
    row.screen = g.screen;
    row.gameId = g.gameId;
    row.icon = g.tile.icon;
    row.claimField = g.claimField;
    // Only the constructor adds rows. Reply handlers and table entries keep pointers to them, so
    // adding a row later could move the vector's storage and leave those pointers dangling.
    table_.push_back(std::move(row));
  }
}

const LaunchRow* Launchers::row(const QString& prefix) const {
  for (const auto& s : table_)
    if (s.prefix == prefix) return &s;
  return nullptr;
}

void Launchers::launch(const QString& prefix) {
  const LaunchRow* s = row(prefix);
  // An unknown prefix, or a host without a server service, sends nothing and shows nothing.
  if (!s || !host_.services().server) return;
  GuardedHandlers h;
  h.screenShown = [this] { return host_.isShown(screens::lobby); };
  h.reply = [this, s](const ServerReply& reply) { handleReply(*s, reply); };
  h.unreadable = [this, s] { unreadable(*s); };
  h.failure = [this, s](const QString& error) {
    platform::trace("launcher", s->prefix + QStringLiteral(" start failed: ") + error);
    if (s->networkErrorShown && networkError_) networkError_();
  };
  host_.services().server->send(startRequest(host_.state().uid, s->gameId, s->withPrinter), std::move(h));
}

void Launchers::takeStarted(const LaunchRow& s, const ServerReply& reply) { takeStarted(s, reply, s.keys); }

// Works in two phases: every read that can throw comes first, into locals and commits, and the
// writes follow. A new key must be read above the first write, or a bad reply would leave the
// state half changed.
void Launchers::takeStarted(const LaunchRow& s, const ServerReply& reply, const KeyMap& keys) {
  const double credit = reply.number(QStringLiteral("credit"));
  const double elapsed = reply.number(s.elapsedKey);
  double cycle = s.cycle > 0 ? s.cycle : reply.number(QStringLiteral("game_time"));
  // A text such as "inf" or "nan" reads as a number but gives no countdown.
  if (!std::isfinite(elapsed) || !std::isfinite(cycle))
    throw ReplyError(s.prefix + QStringLiteral(" start reply without a usable period"));
  // Starts from the present value, so a reply without an optional next_draw leaves the field as it
  // was.
  QString nextDraw = *s.nextDraw;
  if (s.nextDrawRequired || reply.has(QStringLiteral("next_draw")))
    nextDraw = cutNextDraw(reply.text(QStringLiteral("next_draw")), s.cut);
  std::vector<Commit> commits;
  for (const auto& k : keys) commits.push_back(k(reply));

  // Everything is read: write it.
  host_.state().game_balance = credit;
  for (const auto& c : commits) c();
  *s.nextDraw = nextDraw;
  // Elapsed seconds at or past the cycle leave a one-second countdown: the game enters with
  // betting closed and asks the result at once; elapsed seconds below zero give the full cycle.
  const double left = std::clamp(cycle - elapsed, 1.0, std::max(1.0, cycle));
  // With a cycle of 180, 42.4 elapsed leaves 137.6 and counts 138; 200 elapsed gives -20, raised
  // to 1; -5 gives 185, lowered to 180. The inner max keeps the upper bound at 1 or more, since
  // std::clamp needs its bounds in order.
  s.countdown->replace(host_.scheduler(), clampWhole(std::round(left), 1, std::numeric_limits<int>::max()));
}

void Launchers::handleReply(const LaunchRow& s, const ServerReply& reply) {
  const StartReply start = readStartReply(reply);
  switch (start.outcome) {
    case StartReply::Outcome::Started: {
      // A game that keeps its own state registers its own entry; the table's entry serves the rest.
      const GameEntry* entry = host_.gameById(s.gameId);
      if (entry && entry->takeStartReply) {
        // A table entry reports a bad reply as false, having caught the ReplyError itself, so it
        // is thrown again here.
        if (!entry->takeStartReply(reply.json())) throw ReplyError(s.prefix + QStringLiteral(" start reply not taken"));
      } else {
        takeStarted(s, reply);
      }
      if (host_.isShown(screens::lobby)) host_.show(entry ? entry->screen : s.screen);
      return;
    }
    case StartReply::Outcome::Refused:
      // Both texts are compared exactly, including case; any other refusal is shown in the
      // server's own words.
      if (start.message == QLatin1String("Game blocked"))
        showStatus(s.blockedText);
      else if (start.message == QLatin1String("User blocked"))
        host_.show(screens::login);
      else
        showStatus(start.message);
      return;
    case StartReply::Outcome::Neither:
      return;
  }
}

void Launchers::unreadable(const LaunchRow& s) {
  platform::trace("launcher", s.prefix + QStringLiteral(" start reply unreadable"));
  if (!s.dropUnreadable) host_.show(screens::login);
}

void Launchers::showStatus(const QString& text) {
  // The text belongs to the lobby, so it is dropped when another screen is shown.
  if (host_.isShown(screens::lobby)) host_.find(QStringLiteral("error_txt")).setText(text);
}

// The rows' groups are made while the launchers are, so they outlive the launchers bound to them.
Launchers& launchers(Host& host) { return host.instance<Launchers>(host); }

GameEntry tableEntry(Host& host, const QString& prefix) {
  Launchers& l = launchers(host);
  GameEntry e;
  const LaunchRow* sp = l.row(prefix);
  if (!sp) return e;
  e.prefix = sp->prefix;
  e.screen = sp->screen;
  e.gameId = sp->gameId;
  e.claimField = sp->claimField;
  Host* h = &host;
  // resetGroup is called without a check, so a game's launchRow must set it, as groupRow does.
  e.resetState = [h, sp] { sp->resetGroup(h->scheduler()); };
  Launchers* lp = &l;
  e.takeStartReply = [lp, sp](const QJsonObject& reply) {
    try {
      const ServerReply r(reply);
      // The entry takes bare JSON from any caller, so it checks the status itself before changing
      // state.
      if (!statusIsTrue(r.status())) return false;
      lp->takeStarted(*sp, r);
      return true;
    } catch (const ReplyError&) {
      return false;
    }
  };
  return e;
}

Launchers& installLaunchers(Host& host) {
  Launchers& l = launchers(host);
  for (const LaunchRow& s : l.table()) {
    if (host.gameById(s.gameId)) continue;  // a game installed earlier keeps its own entry
    host.registerGame(tableEntry(host, s.prefix));
  }
  return l;
}

}  // namespace shell
