#pragma once
#include <stdexcept>

namespace eng {

// A scene, template or field that cannot be read; the message names the file
// and the object being read.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace eng
