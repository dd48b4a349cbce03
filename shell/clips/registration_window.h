#pragma once
// The registration window of the login screen: four inputs (`nameTxt`, `passTxt`, `emailTxt`,
// `conTxt`), `registerBtn`, `registerClose` and the panel `error` with its button `errorOK`.
// Registering is not offered by this terminal: the button only shows the panel's notice.
#include "platform/display/control.h"
#include "platform/display/node.h"

namespace shell::clips {

// Adds the window, hidden, over the whole screen (it dims what lies below and takes its presses).
platform::Node* addRegistrationWindow(platform::Node& parent, const QString& name = QStringLiteral("registerWindow"));

// What the window does when it is created with its screen: stops, empties its inputs, hides
// `error` and wires its three buttons. Wiring again changes nothing.
void registrationWindowCreated(const platform::Control& window);
void displayRegistration(const platform::Control& window);
// Shows the window as it was left: inputs and panel keep their state.
void registerFn(const platform::Control& window);
void displayError(const platform::Control& window);
void closeRegistration_fn(const platform::Control& window);

}  // namespace shell::clips
