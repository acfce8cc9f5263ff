#pragma once
// A top-level window as the form designer lays it out: name, caption,
// designed position, fixed client size and the design font. All of it is in
// place before the derived form creates its first control, so no control
// ever measures its text in another font.

#include <QWidget>

#include "window/control_design.h"

namespace windrake::qt {

class Form : public QWidget {
    Q_OBJECT
public:
    // flags: the window's frame and title-bar buttons.
    Form(const window::FormDesign& design, Qt::WindowFlags flags, QWidget* parent);
};

}  // namespace windrake::qt
