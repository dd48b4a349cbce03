// Renders the login screen to PNG (SCREENS_DIR): as it opens, with the update offer and with
// the registration window, and checks that every control the behaviour names is placed.
#include "shell/host/screens.h"
#include "tests/support/terminal/test_terminal.h"

#include <QDir>
#include <QtTest>

using testsupport::TestTerminal;

class TestLoginScreenRender : public QObject {
  Q_OBJECT

 private slots:
  void controlsPlaced();
  void render();
};

// Dotted names reach into a control's children, as in registerWindow.error.errorOK, so a child
// placed under the wrong parent fails here.
void TestLoginScreenRender::controlsPlaced() {
  TestTerminal t;
  t.host->show(shell::screens::login);
  for (const char* name :
       {"username_txt", "password_txt", "remember_btn", "submit_btn", "error_txt", "version_available", "createAccount",
        "closeLogin", "hindi", "registerWindow", "registerWindow.nameTxt", "registerWindow.passTxt",
        "registerWindow.emailTxt", "registerWindow.conTxt", "registerWindow.registerBtn",
        "registerWindow.registerClose", "registerWindow.error", "registerWindow.error.errorOK"})
    QVERIFY2(t.find(name), name);
  // Goes beyond the list above by also reporting names that failed to be found on the stage while
  // the screen was being shown.
  QVERIFY2(t.stage.missingNames().isEmpty(), qPrintable(t.stage.missingNames().values().join(", ")));
}

// All three pictures come from one terminal, so each keeps what the earlier steps left behind. The
// folder falls back to "screens" under the working directory, and mkpath also succeeds when it
// already exists.
void TestLoginScreenRender::render() {
  const QString dir = qEnvironmentVariable("SCREENS_DIR", QDir::currentPath() + "/screens");
  QVERIFY(QDir().mkpath(dir));
  TestTerminal t;
  t.host->show(shell::screens::login);
  t.type("username_txt", "agent042");
  t.type("password_txt", "secret");
  t.click("remember_btn");
  // Status text and colour are set directly, without a server reply. The colour stays until
  // changed, hence the return to white before the second picture.
  t.find("error_txt").setText("Admin Approval Needed");
  t.find("error_txt").setTextColor(QColor(0xFF, 0xFF, 0x00));
  QVERIFY(t.stage.renderToFile(dir + "/login.png"));
  t.find("version_available").setVisible(true);
  t.find("error_txt").setTextColor(Qt::white);
  t.find("error_txt").setText("New Version Available");
  QVERIFY(t.stage.renderToFile(dir + "/login_new_version.png"));
  t.press("createAccount");
  // Pressed with nothing typed, so the picture shows how the window answers an empty form.
  t.press("registerBtn");
  QVERIFY(t.stage.renderToFile(dir + "/login_register.png"));
}

QTEST_MAIN(TestLoginScreenRender)
#include "tst_login_screen_render.moc"
