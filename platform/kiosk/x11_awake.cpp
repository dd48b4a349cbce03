/*
 * Holds off the X screen saver and DPMS over the xcb connection Qt already has. start() tries the
 * two independently and notes in the object which of them took effect; the destructor undoes just
 * those. The result of start() depends on the screen saver alone, while DPMS shows only in the
 * text.
 */
#include "platform/kiosk/x11_awake.h"

#include <QGuiApplication>

#include <xcb/dpms.h>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace platform {

namespace {

xcb_connection_t* connection() {
  if (!qGuiApp) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

bool present(xcb_connection_t* c, xcb_extension_t* ext) {
  // xcb caches this reply and keeps ownership, so it must not be freed, unlike the replies below.
  const xcb_query_extension_reply_t* r = xcb_get_extension_data(c, ext);
  return r && r->present;
}

bool succeeded(xcb_connection_t* c, xcb_void_cookie_t cookie) {
  // Waits for the server's answer, null meaning success, and needs the cookie of a _checked
  // request.
  xcb_generic_error_t* e = xcb_request_check(c, cookie);
  std::free(e);
  return !e;
}

// Suspending needs version 1.1 of the extension.
bool suspendSaver(xcb_connection_t* c) {
  if (!present(c, &xcb_screensaver_id)) return false;
  auto* v = xcb_screensaver_query_version_reply(c, xcb_screensaver_query_version(c, 1, 1), nullptr);
  const bool ok = v && (v->server_major_version > 1 || (v->server_major_version == 1 && v->server_minor_version >= 1));
  std::free(v);
  return ok && succeeded(c, xcb_screensaver_suspend_checked(c, 1));
}

}  // namespace

bool X11Awake::start(QString* how) {
  xcb_connection_t* c = connection();
  if (!c) {
    *how = QStringLiteral("not an X11 display");
    return false;
  }
  saverSuspended_ = suspendSaver(c);
  QString dpms = QStringLiteral("no DPMS on this display");
  if (present(c, &xcb_dpms_id)) {
    auto* info = xcb_dpms_info_reply(c, xcb_dpms_info(c), nullptr);
    const bool enabled = info && info->state;
    std::free(info);
    // DPMS found off leaves dpmsDisabled_ false, so the destructor does not switch on what was off
    // before.
    if (!enabled) {
      dpms = QStringLiteral("DPMS already off");
    } else if (succeeded(c, xcb_dpms_disable_checked(c))) {
      dpmsDisabled_ = true;
      dpms = QStringLiteral("DPMS switched off");
    } else {
      dpms = QStringLiteral("DPMS could not be switched off");
    }
  }
  *how = (saverSuspended_ ? QStringLiteral("X11 screen saver suspended, ")
                          : QStringLiteral("X11 screen saver could not be suspended, ")) +
         dpms;
  return saverSuspended_;
}

X11Awake::~X11Awake() {
  xcb_connection_t* c = connection();
  if (!c) return;
  // DPMS is a setting of the whole server: it outlives this client unless given back.
  if (dpmsDisabled_) xcb_dpms_enable(c);
  if (saverSuspended_) xcb_screensaver_suspend(c, 0);
  // xcb buffers requests; without the flush these two might not be sent.
  xcb_flush(c);
}

}  // namespace platform
