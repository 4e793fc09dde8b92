#pragma once
// The runtime's life cycle, its alerts and its unhandled-error report.
//
// No C++ exception ever crosses Qt's event loop: an error that escapes a handler reaches
// UnhandledException(), which tells the user and ends the run with status 1.

#include <exception>
#include <string>

#include "runtime/Exceptions.h"

namespace rt {

// Creates the Qt application. argc and argv must outlive the runtime, as Qt requires.
void Initialise(int& argc, char** argv);
// Runs the late start-up once the runtime is ready.
void RunFrameworkInitialization(void (*lateStartup)());
// Runs the event loop until Quit(); returns at once if a quit was asked for before.
void Run();
// Destroys every window and the application object.
void RunFinalisers();
// The status the process ends with.
int End();

// Asks the runtime to end the run with the given status.
void Quit(int code);

// The report for an error nobody handled: tells the user, then quits with status 1.
void UnhandledException(const std::exception& error);

// A modal message box with one text and an OK button.
void MsgBox(const std::string& text);
// The system alert sound.
void Beep();

}  // namespace rt
