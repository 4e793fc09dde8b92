#include "shell/Startup.h"

#include <memory>

#include "info/AboutWnd.h"
#include "runtime/Runtime.h"
#include "shell/Brand.h"
#include "shell/MenuBar1.h"
#include "shell/TrulinexR.h"

void Main() {
  try {
    EarlyStartup();
    rt::RunFrameworkInitialization(&LateStartup);
    rt::Run();
  } catch (const std::exception& error) {
    rt::UnhandledException(error);
  }
}

void EarlyStartup() {
  rt::Application::SetSupportsHiDPI(true);
  InitFileTypes();
  NewAppInstance();
  ApplicationAddMenuHandlers();
}

// The program opens no documents.
void InitFileTypes() {}

void NewAppInstance() {
  auto app = std::make_unique<TrulinexR>();
  app->Constructor();
  app->SetVersionData(2, 0, 0, 0, 3, kCopyrightNotice, "", "TrulinexR");
  app->SetMenuBar(&MenuBar1::Instance());
  rt::RegisterAppObject(std::move(app));
}

// The application itself handles no menu command.
void ApplicationAddMenuHandlers() {}

void LateStartup() { MakeDefaultView(); }

// The about box is the only window at launch; it builds itself visible.
void MakeDefaultView() { AboutWnd::Instance(); }
