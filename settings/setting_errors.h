#pragma once
// Declarations the settings unit refuses. These are faults of the calling
// program, not of what is stored, so they are raised at the declaration.

#include "calc/errors.h"

namespace windrake {

// A Length whose byte count (Length + 1) does not fit in 16 bits.
class ERangeError : public Exception {
public:
    ERangeError() : Exception("Range check error") {}
};

// A declaration or argument the unit cannot serve: unknown kind code,
// reserved bits, a missing variable, an application name beyond the limit.
class ESettingError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace windrake
