#pragma once
// The runtime's error classes. Every error the runtime raises derives from RuntimeException, so
// the unhandled-error report can catch them all in one place.

#include <stdexcept>
#include <string>

namespace rt {

class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const std::string& message) : std::runtime_error(message) {}
  // The class name the unhandled-error report shows.
  virtual const char* ClassName() const noexcept { return "RuntimeException"; }
};

// Raised when code uses an object that does not exist (a control or menu that is not there).
class NilObjectException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  const char* ClassName() const noexcept override { return "NilObjectException"; }
};

// Raised when an object is cast to a class it is not an instance of.
class IllegalCastException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  const char* ClassName() const noexcept override { return "IllegalCastException"; }
};

}  // namespace rt
