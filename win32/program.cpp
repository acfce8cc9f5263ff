#include "win32/program.h"

#include <windows.h>
#include <commctrl.h>

#include "settings/program_halt.h"
#include "win32/main_form.h"
#include "window/main_window_lifetime.h"

namespace windrake::win32 {

int RunProgram(int showCommand) {
    // The standard controls of Common Controls 6, which the manifest asks
    // for and the system's visual styles draw.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
    // The settings unit may end the program from inside the window's
    // creation: nothing of it may stay on the screen while the unit shuts
    // down.
    SetOtherUnitsShutdown([] {
        if (Form1 != nullptr && Form1->Handle() != nullptr) ShowWindow(Form1->Handle(), SW_HIDE);
    });
    {
        const window::MainWindowLifetime<TForm1> window(Form1);
        window.form().EndLoopWhenClosed();
        ShowWindow(window.form().Handle(), showCommand);
        MSG message{};
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            if (window.form().TranslateDialogKey(message)) continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return 0;
}

}  // namespace windrake::win32
