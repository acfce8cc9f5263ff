#pragma once
// For tests only: a call that every save makes after it has read and checked
// the store and before it writes the new version, the moment at which another
// process's change to the store's files does the most harm. Tests use it to
// make such a change at exactly that moment.

#include <functional>

namespace windrake::registry::testing {

// Replaces the call (none at start); an empty function removes it.
void SetSaveSeam(std::function<void()> seam);

}  // namespace windrake::registry::testing
