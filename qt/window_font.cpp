#include "qt/window_font.h"

#include <QStringList>

#include "qt/ansi_text.h"
#include "window/form_design.h"

namespace windrake::qt {

namespace {

constexpr int kFontPixelSize = -window::kDesignFontHeight;
QString FontFamily() {
    return FromAnsi(window::kDesignFontFace);
}

// Fontconfig would pick its general sans-serif face, which runs about 15 %
// wider than the design font and pushes the Danish captions into the edits.
// The Arial-metric faces come close to the design widths.
void RegisterStandIns() {
    static const bool registered = [] {
        QFont::insertSubstitutions(FontFamily(),
                                   {"Microsoft Sans Serif", "Liberation Sans", "Arimo",
                                    "Arial", "Nimbus Sans", "Helvetica"});
        return true;
    }();
    (void)registered;
}

}  // namespace

QFont WindowFont() {
    RegisterStandIns();
    QFont font(FontFamily());
    font.setPixelSize(kFontPixelSize);
    return font;
}

}  // namespace windrake::qt
