// The global that names the main window is null while the window is made,
// points to it while it lives, and is null again before it is destroyed, also
// when the scope is left by an exception.

#include <gtest/gtest.h>

#include <stdexcept>

#include "window/main_window_lifetime.h"

namespace windrake::window {
namespace {

struct Window;
Window* Named = nullptr;

// Whether the global named anything while a window was being made and
// unmade; true until then, so a window never made or unmade fails the test.
struct Seen {
    bool namedAtCreation = true;
    bool namedAtDestruction = true;
};
Seen seen;

struct Window {
    Window() { seen.namedAtCreation = Named != nullptr; }
    ~Window() { seen.namedAtDestruction = Named != nullptr; }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
};

TEST(MainWindowLifetime, NamesTheWindowOnlyWhileItFullyExists) {
    seen = {};
    {
        const MainWindowLifetime<Window> window(Named);
        EXPECT_EQ(Named, &window.form());
    }
    EXPECT_FALSE(seen.namedAtCreation);
    EXPECT_FALSE(seen.namedAtDestruction);
    EXPECT_EQ(Named, nullptr);
}

TEST(MainWindowLifetime, ForgetsTheWindowWhenAnErrorLeavesTheScope) {
    seen = {};
    EXPECT_THROW(
        {
            const MainWindowLifetime<Window> window(Named);
            throw std::runtime_error("escaped from the message loop");
        },
        std::runtime_error);
    EXPECT_FALSE(seen.namedAtDestruction);
    EXPECT_EQ(Named, nullptr);
}

}  // namespace
}  // namespace windrake::window
