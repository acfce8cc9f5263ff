#include "ui/window_font.h"

#include <QStringList>

namespace windrake::ui {

namespace {

constexpr int kFontPixelSize = 11;
const char* const kFontFamily = "MS Sans Serif";

// Fontconfig would pick its general sans-serif face, which runs about 15 %
// wider than the design font and pushes the Danish captions into the edits.
// The Arial-metric faces come close to the design widths.
void RegisterStandIns() {
    static const bool registered = [] {
        QFont::insertSubstitutions(kFontFamily,
                                   {"Microsoft Sans Serif", "Liberation Sans", "Arimo",
                                    "Arial", "Nimbus Sans", "Helvetica"});
        return true;
    }();
    (void)registered;
}

}  // namespace

QFont WindowFont() {
    RegisterStandIns();
    QFont font(kFontFamily);
    font.setPixelSize(kFontPixelSize);
    return font;
}

}  // namespace windrake::ui
