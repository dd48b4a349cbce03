/*
 * Runs the objects both tables share, finding them by name through the host. setUp comes first,
 * since it makes the sounds and resets the looks; the betting wirings then drive the coin choice
 * and the music toggle. A card flight goes from launchCard to landCard, and clearFlyingCards
 * deletes the nodes afterwards. The count-up is a per-frame hook on the visit, registered under
 * this object.
 */
#include "games/andar_bahar/card_table.h"

#include "games/andar_bahar/cards.h"
#include "games/andar_bahar/table_design.h"
#include "shell/clips/coin_shower.h"

namespace games {

CardTable::CardTable(shell::Host& host, Visit& visit, TableSoundNames sounds)
    : host_(host), visit_(visit), names_(std::move(sounds)) {}

CardTable::~CardTable() = default;

void CardTable::setUp() {
  // Filled in name order so that a TableSound value is the index; without a sound library the list
  // stays empty.
  sounds_.clear();
  if (auto* lib = host_.services().sounds)
    for (const QString& name : names_) sounds_.push_back(lib->create(name));
  for (const char* card : {"house_card", "andar_card", "bahar_card"}) control(QLatin1String(card)).setVisible(false);
  auto banner = control(QStringLiteral("ab_youwin"));
  banner.stop();
  banner.gotoLook(1);
  banner.setVisible(false);
  mute_ = false;
  control(QStringLiteral("Btn_Music")).gotoLook(1);
  control(QStringLiteral("Btn_Info")).gotoLook(1);
  flying_.clear();
  for (int v : kTableCoins) control(QStringLiteral("ab_coin_%1").arg(v)).gotoLook(1);
  // Overrides look 1 from the loop; chooseCoin never selects look 5, so the entry look lasts until
  // the first choice.
  control(QStringLiteral("ab_coin_5")).gotoLook(5);
  coinValue_ = 5;
}

void CardTable::addBettingWirings(BettingSwitch& betting) {
  for (int v : kTableCoins)
    betting.add(QStringLiteral("ab_coin_%1").arg(v), platform::Input::Press, [this, v](const auto&) { chooseCoin(v); });
  betting.add(QStringLiteral("Btn_Music"), platform::Input::Press, [this](const auto&) { toggleMusic(); });
}

void CardTable::showBetting(bool open) {
  control(QStringLiteral("Btn_Music")).gotoLook(mute_ ? 1 : 2);
  control(QStringLiteral("Btn_Info")).gotoLook(open ? 2 : 1);
}

void CardTable::chooseCoin(int value) {
  for (int v : kTableCoins) control(QStringLiteral("ab_coin_%1").arg(v)).gotoLook(v == value ? 2 : 1);
  coinValue_ = value;
  play(TableSound::CoinChosen);
}

void CardTable::toggleMusic() {
  mute_ = !mute_;
  control(QStringLiteral("Btn_Music")).gotoLook(mute_ ? 1 : 2);
}

void CardTable::play(TableSound sound) {
  const auto i = static_cast<std::size_t>(sound);
  // With an empty list, as before setUp, nothing plays.
  if (!mute_ && i < sounds_.size() && sounds_[i]) sounds_[i]->play();
}

void CardTable::showCard(const QString& name, int card) {
  auto n = control(name);
  n.gotoLook(card);
  n.setVisible(true);
}

platform::Node* CardTable::launchCard(int card, QPointF at, double scale, double alpha) {
  platform::Node* layer = control(QStringLiteral("Base_Mc")).node();
  if (!layer) return nullptr;
  platform::Node* n = addCardClip(*layer, QStringLiteral("ab_flying_%1").arg(++launched_), at, scale);
  n->gotoLook(card);
  n->setOpacity(alpha);
  // Held as a QPointer, so a node destroyed elsewhere reads as null and clearFlyingCards deletes
  // nothing for it.
  flying_.emplace_back(n);
  return n;
}

void CardTable::landCard(platform::Node* flying, const QString& destination) {
  if (!flying) return;
  // The flying card's look is its card number, so the destination needs no separate value.
  const int card = flying->look();
  flying->setVisible(false);
  showCard(destination, card);
}

void CardTable::clearFlyingCards() {
  for (const auto& n : flying_) delete n.data();
  flying_.clear();
}

void CardTable::startCountUp(double win) {
  // Written as a negation so that NaN is refused too.
  if (!(win > 0)) return;
  auto banner = control(QStringLiteral("ab_youwin"));
  banner.setVisible(true);
  banner.play(1);
  shell::clips::playCoinShower(control(QStringLiteral("winCoins")));
  play(TableSound::Win);
  countUp_.start(win);
  visit_.onFrame(this, [this] {
    // On the last step the exact win is still written before the hook is removed.
    const bool more = countUp_.step();
    control(QStringLiteral("ab_youwin.ab_youwin_txt.txt")).setText(countUp_.text());
    if (!more) visit_.offFrame(this);
  });
}

void CardTable::stopCountUp() { visit_.offFrame(this); }

void CardTable::leave() {
  host_.stopAllSounds();
  stopCountUp();
  clearFlyingCards();
}

}  // namespace games
