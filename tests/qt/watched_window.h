#pragma once
// The window of a test case that drives it as a user does: shown and active,
// every message box it shows read and answered. The watcher comes before the
// window and goes after it, so that a box the window shows as it closes is
// still answered and no handler waits on it.

#include <memory>

#include "modal_boxes.h"
#include "qt/main_form.h"
#include "shown_window.h"

namespace windrake::qt::testing {

// False when the window did not become active in time: QVERIFY it.
inline bool OpenWatched(std::unique_ptr<ModalBoxWatcher>& boxes, std::unique_ptr<TForm1>& form) {
    boxes = std::make_unique<ModalBoxWatcher>();
    form = std::make_unique<TForm1>();
    return ShowActive(*form);
}

inline void CloseWatched(std::unique_ptr<ModalBoxWatcher>& boxes, std::unique_ptr<TForm1>& form) {
    form.reset();
    boxes.reset();
}

}  // namespace windrake::qt::testing
