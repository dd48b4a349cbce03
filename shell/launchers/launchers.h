#pragma once
// The launchers of the defined timed games: one start request per icon press; a successful reply
// fills the game's state group, replaces its countdown and, while the lobby is shown, shows the
// game's screen. Every reply and error acts only while the lobby is shown.
#include "shell/host/game_entry.h"
#include "shell/launchers/launch_table.h"

#include <functional>

namespace shell {

class Host;

class Launchers {
 public:
  explicit Launchers(Host& host);

  // Sends the start request of the game with this prefix.
  void launch(const QString& prefix);
  // The lobby's network-error pop-up, shown on transport failures.
  void setNetworkError(std::function<void()> fn) { networkError_ = std::move(fn); }

  const std::vector<LaunchRow>& table() const { return table_; }
  // The launch table's row of the game with this prefix; null for an unknown prefix.
  const LaunchRow* row(const QString& prefix) const;

  // Takes a successful start reply into the game's group and replaces its countdown; throws
  // ReplyError, changing nothing, when the reply cannot be used.
  void takeStarted(const LaunchRow& row, const ServerReply& reply);
  // The same with another key map (a game's restart that reads fewer keys).
  void takeStarted(const LaunchRow& row, const ServerReply& reply, const KeyMap& keys);

 private:
  void handleReply(const LaunchRow& row, const ServerReply& reply);
  void unreadable(const LaunchRow& row);
  void showStatus(const QString& text);

  Host& host_;
  std::vector<LaunchRow> table_;
  std::function<void()> networkError_;
};

// Registers the defined games' entries with the host and returns their launchers (kept with the
// host's stage, like the groups).
Launchers& installLaunchers(Host& host);
Launchers& launchers(Host& host);

// The table's entry of one game: its group reset and start reply taken by
// the launcher. A game with its own screen code starts from this entry and adds its hooks, so
// the host holds one entry per game whichever is installed first. Empty for an unknown prefix.
GameEntry tableEntry(Host& host, const QString& prefix);

}  // namespace shell
