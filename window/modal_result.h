#pragma once
// The results of a box's modal showing, the same numbers on every platform:
// tests and callers compare them without knowing which front end ran.

namespace windrake::window {

inline constexpr int kModalResultOk = 1;
inline constexpr int kModalResultCancel = 2;

}  // namespace windrake::window
