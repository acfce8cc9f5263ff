#pragma once
// The window's captions and what lies to the right of each: a caption too
// long for its language runs into it. For the fit tests at every scale.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "qt/main_form.h"

namespace windrake::qt::testing {

struct CaptionNeighbour {
    QLabel* label;
    int limit;  // the left edge of whatever lies to the right
};

inline std::array<CaptionNeighbour, 5> CaptionNeighbours(const TForm1& form) {
    return {{{form.lbCapacity, form.edKapacitet->x()},
             {form.lbDiameter, form.edDiameter->x()},
             {form.lbDiamCapa1, form.lbDiamCapa2->x()},
             {form.lbDiamCapa2, form.width()},
             {form.lbLanguage, form.cbLanguage->x()}}};
}

}  // namespace windrake::qt::testing
