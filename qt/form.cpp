#include "qt/form.h"

#include "qt/window_font.h"

namespace windrake::qt {

Form::Form(const FormDesign& design, Qt::WindowFlags flags, QWidget* parent)
    : QWidget(parent, flags) {
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(QString::fromLatin1(design.caption));
    setFont(WindowFont());
    setFixedSize(design.clientWidth, design.clientHeight);
    move(design.left, design.top);
}

}  // namespace windrake::qt
