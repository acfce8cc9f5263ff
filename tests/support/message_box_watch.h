#pragma once
// Test support: answers the message boxes that the code under test shows, as
// a person pressing OK would, and records what each one said. On Windows the
// boxes are real windows (under Wine with the null graphics driver too, where
// MessageBoxA waits for a press that would never come); elsewhere they go to
// the handler of the settings unit's MessageBoxA, which the watch replaces
// while it lives.

#include <memory>
#include <string>
#include <vector>

namespace windrake::testing {

struct ShownMessageBox {
    std::string caption;
    std::string text;
    bool operator==(const ShownMessageBox&) const = default;
};

// Watches from construction to destruction. Boxes are answered one at a time,
// in the order they appear.
class MessageBoxWatch {
public:
    MessageBoxWatch();
    ~MessageBoxWatch();
    MessageBoxWatch(const MessageBoxWatch&) = delete;
    MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

    std::vector<ShownMessageBox> Answered() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace windrake::testing
