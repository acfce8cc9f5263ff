#include "qt/program_icon.h"

namespace windrake::qt {

namespace {
#include "icons/windrake-16.xpm"
#include "icons/windrake-32.xpm"
}  // namespace

QPixmap LargeProgramIcon() { return QPixmap(windrake_32); }

QIcon ProgramIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap(windrake_16));
    icon.addPixmap(LargeProgramIcon());
    return icon;
}

}  // namespace windrake::qt
