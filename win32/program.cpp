#include "win32/program.h"

#include <windows.h>

#include <memory>

#include "settings/program_halt.h"
#include "win32/main_form.h"

namespace windrake::win32 {

namespace {

// Form1 names the window exactly as long as it exists, whichever way the
// program leaves RunProgram.
struct MainWindowLifetime {
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    MainWindowLifetime() { Form1 = form.get(); }
    ~MainWindowLifetime() { Form1 = nullptr; }
    MainWindowLifetime(const MainWindowLifetime&) = delete;
    MainWindowLifetime& operator=(const MainWindowLifetime&) = delete;
};

}  // namespace

int RunProgram(int showCommand) {
    // The settings unit may end the program from inside the window's
    // creation: nothing of it may stay on the screen while the unit shuts
    // down.
    SetOtherUnitsShutdown([] {
        if (Form1 != nullptr && Form1->Handle() != nullptr) ShowWindow(Form1->Handle(), SW_HIDE);
    });
    {
        MainWindowLifetime window;
        window.form->EndLoopWhenClosed();
        ShowWindow(window.form->Handle(), showCommand);
        MSG message{};
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            if (window.form->TranslateDialogKey(message)) continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return 0;
}

}  // namespace windrake::win32
