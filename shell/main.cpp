#include "runtime/Runtime.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
  rt::Initialise(argc, argv);
  try {
    Main();
  } catch (...) {
    // Only an object that is no std::exception, or an error raised by the error report itself,
    // gets here; the run still ends cleanly.
    rt::Quit(1);
  }
  rt::RunFinalisers();
  return rt::End();
}
