#pragma once
// The program's one main window, created on entry to a scope and destroyed on
// leaving it. The global that names the window (Form1) points to it exactly
// as long as it exists, whichever way the scope is left: it is still null
// while the window is being created, and null again before the window is
// destroyed.

#include <memory>

namespace windrake::window {

template <typename Form>
class MainWindowLifetime {
public:
    explicit MainWindowLifetime(Form*& global) : global_(global), form_(std::make_unique<Form>()) {
        global_ = form_.get();
    }
    ~MainWindowLifetime() { global_ = nullptr; }
    MainWindowLifetime(const MainWindowLifetime&) = delete;
    MainWindowLifetime& operator=(const MainWindowLifetime&) = delete;

    Form& form() const { return *form_; }

private:
    Form*& global_;
    std::unique_ptr<Form> form_;
};

}  // namespace windrake::window
