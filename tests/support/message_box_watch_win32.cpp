#include <windows.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "tests/support/message_box_watch.h"
#include "win32/window_text.h"

namespace windrake::testing {

namespace {

// The static control that holds a message box's text.
constexpr int kMessageTextId = 0xFFFF;
constexpr auto kPollInterval = std::chrono::milliseconds(5);
constexpr auto kCloseWait = std::chrono::seconds(10);

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindMessageBox(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[16] = {};
    if (process != search->process || !IsWindowVisible(window) ||
        GetClassNameA(window, className, sizeof className) == 0 ||
        lstrcmpA(className, "#32770") != 0 || GetDlgItem(window, kMessageTextId) == nullptr) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

}  // namespace

struct MessageBoxWatch::State {
    mutable std::mutex mutex;
    std::vector<ShownMessageBox> answered;
    std::atomic<bool> stop{false};
    std::thread watcher;

    void Watch() {
        while (!stop.load()) {
            Search search{GetCurrentProcessId(), nullptr};
            EnumWindows(FindMessageBox, reinterpret_cast<LPARAM>(&search));
            if (search.found != nullptr) Answer(search.found);
            std::this_thread::sleep_for(kPollInterval);
        }
    }

    // Presses OK and waits until the box is gone, so that the next box found
    // is a new one even if it gets the same handle.
    void Answer(HWND box) {
        ShownMessageBox shown{win32::WindowText(box),
                              win32::WindowText(GetDlgItem(box, kMessageTextId))};
        {
            std::lock_guard lock(mutex);
            answered.push_back(std::move(shown));
        }
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
        const auto deadline = std::chrono::steady_clock::now() + kCloseWait;
        while (IsWindow(box) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(kPollInterval);
        }
    }
};

MessageBoxWatch::MessageBoxWatch() : state_(std::make_unique<State>()) {
    state_->watcher = std::thread([state = state_.get()] { state->Watch(); });
}

MessageBoxWatch::~MessageBoxWatch() {
    state_->stop.store(true);
    state_->watcher.join();
}

std::vector<ShownMessageBox> MessageBoxWatch::Answered() const {
    std::lock_guard lock(state_->mutex);
    return state_->answered;
}

}  // namespace windrake::testing
