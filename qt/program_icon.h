#pragma once
// The program icon: a fixed-spool reel, 32×32 in dark blue and 16×16 in cyan,
// in the standard 16-colour palette with a transparent background. Compiled
// in from the drawings in icons/, so no file has to be found at run time.
// Needs the application object.

#include <QIcon>
#include <QPixmap>

namespace windrake::qt {

// Both images: the application's icon, shown by every window of the program.
QIcon ProgramIcon();

// The 32×32 image alone, as the About box shows it.
QPixmap LargeProgramIcon();

}  // namespace windrake::qt
