#pragma once
// What the runtime's sources share about the run; never included by the program.

#include <exception>
#include <utility>

#include "runtime/Exceptions.h"
#include "runtime/Runtime.h"

namespace rt {

class Application;
class Window;

// Runs a call into the program, sending any escaping error to UnhandledException(). Every call
// from Qt into the program goes through here, so no C++ exception ever crosses Qt's event loop.
template <class F>
auto Guard(F&& call) -> decltype(call()) {
  try {
    return std::forward<F>(call)();
  } catch (const std::exception& error) {
    UnhandledException(error);
  } catch (...) {
    UnhandledException(RuntimeException("An unknown error was raised."));
  }
  return decltype(call())();
}

// The registered application, or nullptr before registration.
Application* App();

// Whether the window is built and not yet closed.
bool IsLive(const Window* window);

}  // namespace rt
