#include "qt/form.h"

#include "qt/ansi_text.h"
#include "qt/window_font.h"

namespace windrake::qt {

Form::Form(const window::FormDesign& design, Qt::WindowFlags flags, QWidget* parent)
    : QWidget(parent, flags) {
    setObjectName(FromAnsi(design.name));
    setWindowTitle(FromAnsi(design.caption));
    setFont(WindowFont());
    setFixedSize(design.bounds.width, design.bounds.height);
    move(design.bounds.left, design.bounds.top);
}

}  // namespace windrake::qt
