#pragma once
// Start-up and shut-down.
//
// main initialises the runtime, runs Main and ends the runtime. Main runs the early start-up
// (the application object with its version data and menu bar), has the runtime call the late
// start-up (which opens the about box as the default window), and runs the event loop. An error
// that escapes any of these goes to the runtime's unhandled-error report.

void Main();
void EarlyStartup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();
