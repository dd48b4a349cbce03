#pragma once
// The login screen as placed: `username_txt`, `password_txt`, `remember_btn` (look 1 off, look 2
// on), `submit_btn`, `error_txt`, `version_available` (hidden), `createAccount`, `closeLogin`,
// `hindi` and the registration window `registerWindow`.
#include "platform/display/stage.h"

namespace shell {

platform::Design loginScreenDesign();

}  // namespace shell
