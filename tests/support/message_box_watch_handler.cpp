// Without user32 the settings unit's MessageBoxA goes to the handler the
// program installs; the watch installs one that records and answers OK.

#include <mutex>

#include "platform/standin/message_box.h"
#include "tests/support/message_box_watch.h"

namespace windrake::testing {

struct MessageBoxWatch::State {
    mutable std::mutex mutex;
    std::vector<ShownMessageBox> answered;
    MessageBoxHandler previous;
};

MessageBoxWatch::MessageBoxWatch() : state_(std::make_unique<State>()) {
    state_->previous = SetMessageBoxHandler(
        [state = state_.get()](HWND, const char* text, const char* caption, UINT) {
            std::lock_guard lock(state->mutex);
            state->answered.push_back({caption != nullptr ? caption : "Error",
                                       text != nullptr ? text : ""});
            return IDOK;
        });
}

MessageBoxWatch::~MessageBoxWatch() { SetMessageBoxHandler(std::move(state_->previous)); }

std::vector<ShownMessageBox> MessageBoxWatch::Answered() const {
    std::lock_guard lock(state_->mutex);
    return state_->answered;
}

}  // namespace windrake::testing
