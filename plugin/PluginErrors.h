// Result codes of the filter plug-in and the exception that carries one out of a failed step.
#pragma once

#include <cstdint>

#include "FilterHostApi.h"

namespace quietra_plugin {

// Thrown when an internal precondition fails; its value is the host result code (-1715 for every
// precondition of the plug-in).
enum EError : int16_t {
    eInternal = kFilterInternalError,
};

[[noreturn]] inline void Fail() { throw eInternal; }
inline void Require(bool condition) {
    if (!condition) Fail();
}

}  // namespace quietra_plugin
