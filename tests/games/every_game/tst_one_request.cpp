// A call the server does whose connection then closes without one byte of reply (as behind a
// proxy that loses the answer): the request reaches the server once, never again by itself, and
// the terminal takes that call's transport-error path.
#include "games/card_wheels/card_wheel/card_wheel.h"
#include "tests/support/terminal/every_game.h"
#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"
#include "shell/host/screens.h"
#include "tests/support/live/live_terminal.h"
#include "tests/support/live/board_visit.h"

#include <QJsonObject>
#include <QtTest>

using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

// How many requests of `call` the stand-in has received; -1 when it cannot say.
int callsOf(LiveTerminal& t, const QString& call) {
  // A call that is not in the list counts as 0, so comparing with 1 fails both when the request
  // never arrived and when it arrived twice.
  const QJsonDocument d = t.control(QStringLiteral("/calls"), {}, false);
  if (!d.isObject()) return -1;
  return d.object().value(QStringLiteral("calls")).toObject().value(call).toInt(0);
}

bool closeAfter(LiveTerminal& t, const QString& call) {
  return !t.control(QStringLiteral("/fault"), {{"call", call}, {"kind", "close-after"}}).isNull();
}

// What a player does to stake and buy, and to claim, in one game.
struct Play {
  // An empty screen marks a game that playOf() doesn't know, and the test stops on it.
  QString icon, screen;
  // The period's length, handed to alignServer() so that the visit starts near the beginning of a
  // period.
  int cycle = 0;
  // Steps that put 10 on the board: "click:", "press:" or "hold:" (a press held for one repeat)
  // and a control's name.
  QStringList stake;
  QString buy, claimField, claimButton;
  bool clickToBuy = false;
};

bool step(LiveTerminal& t, const QString& s) {
  // Splits at the first colon: "hold:point_42" gives "hold" and "point_42". Any kind other than
  // "click" begins with a press.
  const QString kind = s.section(':', 0, 0), name = s.section(':', 1);
  if (kind == "click") return t.click(name);
  if (!t.press(name)) return false;
  if (kind == "hold") {
    // The press has to stay down for these 80 ms before the release; a press that fails returns
    // earlier and sends no release.
    if (!t.advance(80)) return false;
    t.stage.deliverPointer(t.find(name).node(), platform::Input::Release, {});
  }
  return true;
}

// Each entry stakes 10, which the balance checks count on when they expect start - 10. A new game
// needs an entry here as well as its name in the data function.
Play playOf(LiveTerminal& t, const QString& game) {
  if (game == "fun target")
    return {"funtarget_icon", games::screens::fortune, 180, {"click:fortune_coin_10", "press:fortune_bet3"},
            "fortune_bet_btn", "fortune_claim_txt", "fortune_claim_btn", true};
  if (game == "double chance")
    return {"Tamba_DoubleChance", games::screens::doubles, 180, {"click:double_fun_coin_10", "hold:point_42"},
            "double_buy_btn", "double_claim_txt", "double_claim_btn"};
  if (game == "khelo rashi")
    return {"kheloRashi_icon", games::screens::kr, 120, {"press:kr_coin_10", "press:kr_betpos4"},
            "kr_bet_btn", "kr_Claim_txt", "kr_claim_btn"};
  if (game == "andar bahar")
    return {"andarBahar_Icon", games::screens::ab, 90, {"press:ab_coin_10", "press:ab_andar"},
            "ab_bet_btn", "ab_Claim_txt", "ab_claim_btn"};
  if (game == "titli sorat") {
    // The names come from the visit the other tests' support code describes; the coin's name is a
    // pattern filled in with its value, 10.
    const testsupport::BoardVisit v = testsupport::titliSoratVisit();
    return {v.icon, v.screen, v.cycle, {"click:" + v.coin.arg(10), "click:" + v.pos(3)}, v.buy, v.claimField, v.claimButton};
  }
  if (game == "jeeto joker") {
    const games::CardWheel* wheel = games::findCardWheel(*t.host, QStringLiteral("joker"));
    if (!wheel) return {};
    const games::CardWheelTable& table = wheel->table();
    // Coin names and coin values are parallel lists, so the position of the value 10 picks the
    // name of the button to press.
    return {table.launch->icon, table.screen(), table.period(),
            {"press:" + table.coinNames.value(table.coins.indexOf(10)), "press:" + table.cells.value(0).name},
            table.names.buy, table.names.claimField, table.names.claim};
  }
  return {};
}

}  // namespace

class TestOneRequest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void closedUnansweredGoesOutOnce_data();
  void closedUnansweredGoesOutOnce();

 private:
  std::unique_ptr<StandinProcess> standin_;
};

void TestOneRequest::init() {
  standin_ = std::make_unique<StandinProcess>();
  QString error;
  QVERIFY2(standin_->start(&error), qPrintable(error));
}

void TestOneRequest::cleanup() { standin_.reset(); }

void TestOneRequest::closedUnansweredGoesOutOnce_data() {
  QTest::addColumn<QString>("action");  // transfer, password, bet, claim, cancel
  QTest::addColumn<QString>("game");
  QTest::newRow("transfer send") << "transfer" << "";
  QTest::newRow("password change") << "password" << "";
  for (const char* game : {"fun target", "double chance", "jeeto joker", "khelo rashi", "titli sorat", "andar bahar"}) {
    QTest::newRow(qPrintable(QStringLiteral("%1 bet").arg(game))) << "bet" << game;
    QTest::newRow(qPrintable(QStringLiteral("%1 claim").arg(game))) << "claim" << game;
  }
  // Only this game has a cancel row, because the test calls that game's own cancel function.
  QTest::newRow("khelo rashi cancel") << "cancel" << "khelo rashi";
}

void TestOneRequest::closedUnansweredGoesOutOnce() {
  QFETCH(QString, action);
  QFETCH(QString, game);
  LiveTerminal t(*standin_);
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  const double start = t.host->state().game_balance;
  const QString call = action == "transfer"   ? QStringLiteral("dotransfer")
                       : action == "password" ? QStringLiteral("changepassword")
                       : action == "bet"      ? QStringLiteral("bet")
                       : action == "claim"    ? QStringLiteral("take")
                                              : QStringLiteral("cancelbet");

  if (action == "transfer") {
    QVERIFY(t.press("transferBtn"));
    // Lets the window's opening requests finish before the fault is set and the form is filled in.
    QVERIFY(t.quiet());
    QVERIFY(t.type("account_no", "player2"));
    QVERIFY(t.type("amount_txt", "100"));
    QVERIFY(t.type("password_txt", "1234"));
    QVERIFY(closeAfter(t, call));
    QVERIFY(t.press("tansfer_btn"));
    QVERIFY(t.quiet());
    QCOMPARE(callsOf(t, call), 1);
    QCOMPARE(t.text("response_msg"), QStringLiteral("Network failure."));
    QCOMPARE(t.serverCredit(), start - 100);  // moved once
    return;
  }
  if (action == "password") {
    QVERIFY(t.click("changePwd"));
    QVERIFY(t.type("crntpassword", "demo123"));
    QVERIFY(t.type("newpassword", "n3wpass"));
    QVERIFY(t.type("confirmpassword", "n3wpass"));
    QVERIFY(closeAfter(t, call));
    QVERIFY(t.press("changepassword_btn"));
    QVERIFY(t.quiet());
    QCOMPARE(callsOf(t, call), 1);
    QCOMPARE(t.text("passwordmessage"), QStringLiteral("Error!!!!"));
    return;
  }

  const Play play = playOf(t, game);
  QVERIFY2(!play.screen.isEmpty(), qPrintable(game));
  // Done before entering, because the game takes its place in the period from the server when it
  // opens.
  QVERIFY(t.alignServer(play.cycle, 2));  // a fresh period, so betting is open
  QVERIFY(t.enterFromLobby(play.icon, play.screen));
  if (action == "claim") {
    // No ticket is bought for this claim. What counts is that the request goes out once and that
    // its lost reply closes the game.
    QVERIFY(t.type(play.claimField, "1000001"));
    QVERIFY(closeAfter(t, call));
    QVERIFY(t.press(play.claimButton));
    QVERIFY(t.quiet());
    QCOMPARE(callsOf(t, call), 1);
    QVERIFY2(t.host->isShown(shell::screens::lobby), "a claim unheard leaves the game");
    return;
  }
  for (const QString& s : play.stake) QVERIFY2(step(t, s), qPrintable(s));
  if (action == "cancel") {
    // This purchase runs without a fault and must succeed, since its id and balance are what the
    // cancel is measured against.
    QVERIFY(t.press(play.buy));
    QVERIFY(t.quiet());
    // The id is held as a double, so it is written with no exponent and no decimals; the default
    // format would turn 1000001 into 1e+06.
    const QString id = QString::number(t.host->state().unique_id, 'f', 0);
    const double afterBuy = t.host->state().game_balance;
    QCOMPARE(t.serverCredit(), start - 10);
    QVERIFY(closeAfter(t, call));
    games::kheloRashi(*t.host)->kr_cancel_ticket_fn(id);
    QVERIFY(t.quiet());
    QCOMPARE(callsOf(t, call), 1);
    // Unheard, the cancel changes nothing on the screen; the server refunded it once.
    QVERIFY(t.host->isShown(play.screen));
    // Terminal and server differ on purpose here: the screen still shows the balance after the
    // purchase, while the server has given the 10 back.
    QCOMPARE(t.host->state().game_balance, afterBuy);
    QCOMPARE(t.serverCredit(), start);
    return;
  }
  QVERIFY(closeAfter(t, call));
  // The buy button takes a click in fun target and a press in the other games.
  QVERIFY(play.clickToBuy ? t.click(play.buy) : t.press(play.buy));
  QVERIFY(t.quiet());
  QCOMPARE(callsOf(t, call), 1);
  QVERIFY2(t.host->isShown(shell::screens::lobby), "a bet unheard leaves the game");
  QCOMPARE(t.serverCredit(), start - 10);  // one ticket bought
}

QTEST_MAIN(TestOneRequest)
#include "tst_one_request.moc"
