/*
 * Keeps the tables that tie a screen id to its title and set-up and a game to its entry, and
 * drives the stage from them. The constructor names login and lobby, so both can be shown at once;
 * show has the stage build a screen before its set-up runs, so the set-up finds its controls in
 * place.
 */
#include "shell/host/host.h"

#include "platform/trace/trace.h"

#include <QFont>
#include <QLinearGradient>

namespace shell {

Host::Host(platform::Scheduler& scheduler, platform::Stage& stage, Services services)
    : scheduler_(scheduler), stage_(stage), tweens_(scheduler), services_(std::move(services)) {
  nameScreen(screens::login, QStringLiteral("Login"));
  nameScreen(screens::lobby, QStringLiteral("Lobby"));
}

// Naming a screen again keeps its place in the list and its design, so a placeholder already added
// still draws the earlier title.
void Host::nameScreen(const QString& screen, const QString& title) {
  if (!screenIds_.contains(screen)) screenIds_ << screen;
  titles_[screen] = title;
  if (!stage_.hasDesign(screen)) stage_.addDesign(screen, placeholderDesign(title));
}

QString Host::screenTitle(const QString& screen) const {
  auto it = titles_.find(screen);
  return it == titles_.end() ? screen : it->second;
}

// Pops one at a time because a vector's own destructor promises no order, and a later instance may
// refer to an earlier one.
Host::~Host() {
  while (!instances_.empty()) instances_.pop_back();
}

void Host::addScreen(const QString& screen, platform::Design design, std::function<void()> setUp) {
  if (design) stage_.addDesign(screen, std::move(design));
  setUps_[screen] = std::move(setUp);
}

void Host::setSetUp(const QString& screen, std::function<void()> setUp) { setUps_[screen] = std::move(setUp); }

void Host::show(const QString& screen) {
  platform::trace("host", QStringLiteral("show %1").arg(screen));
  stage_.show(screen);
  auto it = setUps_.find(screen);
  if (it != setUps_.end() && it->second) {
    auto setUp = it->second;  // the set-up may replace the table entry
    setUp();
  }
}

// A known prefix is replaced in place; a new one may move the vector, leaving pointers from gameOf
// and gameById stale.
void Host::registerGame(GameEntry entry) {
  for (auto& g : games_)
    if (g.prefix == entry.prefix) {
      g = std::move(entry);
      return;
    }
  games_.push_back(std::move(entry));
}

const GameEntry* Host::gameOf(const QString& screen) const {
  for (const auto& g : games_)
    if (g.screen == screen) return &g;
  return nullptr;
}

const GameEntry* Host::gameById(const QString& gameId) const {
  // An empty id stands for no server game, so it must match nothing.
  for (const auto& g : games_)
    if (!g.gameId.isEmpty() && g.gameId == gameId) return &g;
  return nullptr;
}

platform::Design placeholderDesign(const QString& title) {
  // Holds its own copy of the title, since the design runs after this call has returned.
  return [title](platform::Node& root) {
    auto* bg = root.add("background");
    bg->setOpaque(true);
    bg->addLook({{}, QRectF(0, 0, 1366, 768), [](QPainter& p) {
                   QLinearGradient g(0, 0, 0, 768);
                   g.setColorAt(0, QColor(0x1b, 0x22, 0x3a));
                   g.setColorAt(1, QColor(0x0b, 0x0e, 0x1a));
                   p.fillRect(QRectF(0, 0, 1366, 768), g);
                 }});
    auto* name = root.add("screen_name");
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(48);
    f.setBold(true);
    name->setTextStyle({QRectF(0, 0, 1366, 768), f, QColor(0xf2, 0xb6, 0x32)});
    name->setText(title);
  };
}

}  // namespace shell
