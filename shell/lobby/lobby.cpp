/*
 * Prepares the lobby on each visit and turns tile presses into game starts. A visit refreshes the
 * texts, runs the games' visit hooks, shows the tiles switched on in the record and closes the
 * gaps between them, then wires the buttons. A press is looked up by icon in the definitions and
 * goes to the launchers, or straight to the game's screen when it has no launch row.
 */
#include "shell/lobby/lobby.h"

#include "platform/kiosk/kiosk.h"
#include "shell/account/balance_check.h"
#include "shell/host/host.h"
#include "shell/launchers/game_definition.h"
#include "shell/launchers/launchers.h"
#include "shell/lobby/lobby_design.h"

namespace shell {

using platform::Input;

Lobby::Lobby(Host& host, Launchers& launchers) : host_(host), launchers_(launchers), password_(host), transfer_(host) {
  // The launchers keep this callback with a bare pointer to the lobby, so the lobby must live as
  // long as they may call it.
  launchers_.setNetworkError([this] { displayNetworkError(); });
}

void Lobby::setUp() {
  TerminalState& s = host_.state();
  host_.find(QStringLiteral("user_name_txt")).setText(s.user_name);
  showLobbyBalance(host_);
  host_.find(QStringLiteral("mainmarkup.markup.admin_message_txt")).setText(s.admin_message);
  host_.stopAllSounds();
  for (const GameDefinition& g : gameDefinitions(host_))
    if (g.lobbyVisit) g.lobbyVisit(host_);

  const QStringList switchable = switchableIcons(host_);
  QList<double> switches;
  // The definition and its switchedBy are used unchecked, so each switchable icon needs both. The
  // visit hooks have already run, so a switch they change counts in this visit.
  for (const QString& icon : switchable) switches << s.*definitionByIcon(host_, icon)->tile.switchedBy;
  active_games.clear();
  active_positions.clear();
  for (const QString& name : switchable) {
    auto icon = host_.find(name);
    icon.setVisible(false);
    // Positions are collected from hidden tiles too, as these are the places the shown ones may
    // move into.
    active_positions << icon.x();
  }
  for (int i = 0; i < switchable.size(); ++i)
    if (switches[i] == 0) {
      host_.find(switchable[i]).setVisible(true);
      active_games << switchable[i];
    }
  game_active_selection();

  for (const QString& name : switchable + fixedIcons(host_))
    host_.find(name).on(Input::Press, QStringLiteral("game_selection_fn"),
                        [this, name](const platform::InputEvent&) { game_selection_fn(name); });

  balance_check(host_);
  password_.setUp();
  transfer_.setUp();
  host_.find(QStringLiteral("closeLobby"))
      .on(Input::Press, QStringLiteral("closeLoginfN"), [this](const platform::InputEvent&) { closeLoginfN(); });
  host_.find(QStringLiteral("errorPopup")).setVisible(false);
}

void Lobby::game_active_selection() {
  // Works on a copy, as takeFirst uses the places up. With tiles at 10, 20 and 30 and the middle
  // one off, the other two land at 10 and 20.
  QList<double> places = active_positions;
  for (const QString& name : active_games) {
    if (places.isEmpty()) break;
    host_.find(name).setX(places.takeFirst());
  }
}

void Lobby::game_selection_fn(const QString& icon) {
  // The card roulette icon starts nothing.
  const GameDefinition* g = definitionByIcon(host_, icon);
  if (!g) return;
  if (g->launchRow)
    launchers_.launch(g->prefix);
  else
    host_.show(g->screen);
}

void Lobby::displayNetworkError() {
  if (!host_.isShown(screens::lobby)) return;
  host_.find(QStringLiteral("errorPopup")).setVisible(true);
  // OK shares its handler with the lobby's close button, so accepting the error also quits the
  // kiosk.
  host_.find(QStringLiteral("okBtn"))
      .on(Input::Press, QStringLiteral("closeLoginfN"), [this](const platform::InputEvent&) { closeLoginfN(); });
}

void Lobby::ticketReplyLost(const std::function<void()>& gameFailure) {
  // The game's handler runs first, so the check below sees whatever screen it leaves shown.
  if (gameFailure) gameFailure();
  if (host_.isShown(screens::lobby)) host_.find(QStringLiteral("error_txt")).setText(lostTicketReplyText());
}

void Lobby::closeLoginfN() {
  if (auto* k = host_.services().kiosk) k->quit();
}

QString lostTicketReplyText() {
  return QStringLiteral("Your last ticket's reply was lost: its points may have been taken.");
}

Lobby* lobbyOf(Host& host) { return host.findInstance<Lobby>(); }

Lobby& installLobby(Host& host) {
  // The launchers come first because the lobby keeps a reference to them.
  Launchers& l = installLaunchers(host);
  Lobby* lobby = &host.instance<Lobby>(host, l);
  host.addScreen(screens::lobby, lobbyDesign(host), [lobby] { lobby->setUp(); });
  return *lobby;
}

}  // namespace shell
