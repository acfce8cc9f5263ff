#pragma once
// How the store's file errors (errno values) read as registry results.

#include "platform/win32_api.h"

namespace windrake::registry {

LONG StatusFromErrno(int error);

// A step of a change that found the store or its lock replaced under it:
// the change starts over. Never the result of a registry call.
inline constexpr LONG kStartOver = -1;

// The result of a call of the file layer, where 0 is success.
inline LONG Status(int error) { return error == 0 ? ERROR_SUCCESS : StatusFromErrno(error); }

}  // namespace windrake::registry
