#pragma once
// TAboutBox on Windows: the program's name, version, icon, copyright, author
// and a short comment, shown modally over the main window, which is disabled
// meanwhile. A new box is created for each showing and released after it
// closes.

#include <windows.h>

#include "win32/window_class.h"
#include "window/modal_result.h"

namespace windrake::win32 {

class TAboutBox final : private MessageReceiver {
public:
    // Created hidden, owned by `owner`.
    explicit TAboutBox(HWND owner);
    ~TAboutBox();
    TAboutBox(const TAboutBox&) = delete;
    TAboutBox& operator=(const TAboutBox&) = delete;

    // Centred over the owner; returns when the box closes: OK or Enter give
    // kModalResultOk, the title bar's close button or Alt+F4
    // kModalResultCancel.
    int ShowModal();

    HWND Handle() const { return handle_; }

    HWND Panel1 = nullptr;
    HWND ProgramIcon = nullptr;
    HWND ProductName = nullptr;
    HWND Version = nullptr;
    HWND Copyright = nullptr;
    HWND Comments = nullptr;
    HWND OKButton = nullptr;
    HWND Label1 = nullptr;

private:
    LRESULT Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void CentreOverOwner();
    // Every place, size, font and the icon from the design at this DPI.
    void Layout(int dpi);

    HWND owner_;
    HWND handle_ = nullptr;
    HFONT font_ = nullptr;
    HFONT productNameFont_ = nullptr;
    HICON icon_ = nullptr;
    int modalResult_ = 0;
};

// The box being shown, null when there is none.
extern TAboutBox* AboutBox;

}  // namespace windrake::win32
