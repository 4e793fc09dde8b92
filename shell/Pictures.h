#pragma once
// The application's four pictures, each loaded on first use and kept for the whole run. A load
// that fails keeps nothing, so the next call tries again; nullptr means no picture.

#include <memory>

#include "runtime/Picture.h"

namespace pictures {
std::shared_ptr<rt::Picture> title2();   // the logo
std::shared_ptr<rt::Picture> Compute();  // the Compute button
std::shared_ptr<rt::Picture> Info();     // the Help button
std::shared_ptr<rt::Picture> Clear();    // the Clear button
}  // namespace pictures
