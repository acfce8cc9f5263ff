// The second yardstick for the window's start-up: a plain Qt Widgets window
// with the same twelve controls of the same kinds at their designed places,
// in the design font, and nothing else — no behaviour, no settings, no
// language, no window menu. What the program takes beyond this is our own
// code; what this takes beyond the one-label dialog is Qt setting up five
// more kinds of control and painting them, which no program with this
// window can avoid.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "calc/extended.h"
#include "languages/language_table.h"
#include "qt/first_paint_probe.h"
#include "qt/window_font.h"
#include "window/form_design.h"

namespace {

using windrake::window::ControlDesign;
using windrake::window::ControlKind;

QString Text(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// A label or a button shows its name: a caption of about the same length,
// without the language table that only the program needs.
QWidget* MakeControl(const ControlDesign& design, QWidget* form) {
    switch (design.kind) {
        case ControlKind::Label: return new QLabel(Text(design.name), form);
        case ControlKind::Edit: return new QLineEdit(Text(design.text), form);
        case ControlKind::Button: return new QPushButton(Text(design.name), form);
        case ControlKind::List: return new QListWidget(form);
        case ControlKind::Combo: {
            auto* combo = new QComboBox(form);
            for (const windrake::Language& language : windrake::kLanguages) combo->addItem(Text(language.item));
            return combo;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    windrake::StartFloatingPointEnvironment();
    QApplication app(argc, argv);
    const windrake::window::Bounds& client = windrake::window::kMainForm.bounds;
    QWidget form;
    form.setWindowTitle(Text(windrake::window::kMainForm.caption));
    form.setFont(windrake::qt::WindowFont());
    form.setFixedSize(client.width, client.height);
    for (const ControlDesign& design : windrake::window::kMainFormControls) {
        if (!design.placed) continue;
        QWidget* control = MakeControl(design, &form);
        const windrake::window::Bounds& b = design.bounds;
        if (design.kind == ControlKind::Label) {
            control->move(b.left, b.top);
        } else {
            control->setGeometry(b.left, b.top, b.width, b.height);
        }
    }
    windrake::qt::ReportFirstPaintIfAsked(form);
    form.show();
    return QApplication::exec();
}
