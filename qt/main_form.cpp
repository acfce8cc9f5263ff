#include "qt/main_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "qt/about_box.h"
#include "qt/alt_letter_guard.h"
#include "qt/announcer.h"
#include "qt/ansi_text.h"
#include "qt/error_reports.h"
#include "qt/list_box.h"
#include "qt/window_menu.h"
#include "window/spoken_row.h"

namespace windrake::qt {

TForm1* Form1 = nullptr;

namespace {

using window::Control;
using window::ControlKind;
using window::Design;
using window::kMainForm;

// A single fixed border with the window menu and a minimize button, no
// maximize button: a normal top-level window that the taskbar lists.
constexpr Qt::WindowFlags kBorder = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowCloseButtonHint;
constexpr int kUnlimitedText = std::numeric_limits<int>::max();

QWidget* MakeControl(const window::ControlDesign& design, QWidget* form) {
    switch (design.kind) {
        case ControlKind::Label: return new QLabel(form);
        case ControlKind::Edit: return new QLineEdit(form);
        case ControlKind::Button: return new QPushButton(form);
        case ControlKind::List: return new ListBox(design.tabWidth, design.itemHeight, form);
        case ControlKind::Combo: return new QComboBox(form);
    }
    return nullptr;
}

std::array<QWidget*, window::kControlCount> MakeControls(QWidget* form) {
    std::array<QWidget*, window::kControlCount> made{};
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (window::kMainFormControls[i].placed) made[i] = MakeControl(window::kMainFormControls[i], form);
    }
    return made;
}

// A label sizes itself to its caption; only its left and top are designed.
void SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->resize(label->fontMetrics().horizontalAdvance(caption), label->height());
}

}  // namespace

template <typename Kind>
Kind* TForm1::Widget(Control control) const {
    return static_cast<Kind*>(controls_[static_cast<std::size_t>(control)]);
}

TForm1::TForm1(QWidget* parent, Languages languages)
    : Form(kMainForm, kBorder, parent),
      MainFormBehaviour(static_cast<FormControls&>(*this), languages),
      controls_(MakeControls(this)),
      lbCapacity(Widget<QLabel>(Control::lbCapacity)),
      edKapacitet(Widget<QLineEdit>(Control::edKapacitet)),
      lbDiameter(Widget<QLabel>(Control::lbDiameter)),
      edDiameter(Widget<QLineEdit>(Control::edDiameter)),
      btnCalculate(Widget<QPushButton>(Control::btnCalculate)),
      btnClose(Widget<QPushButton>(Control::btnClose)),
      lbMain(Widget<ListBox>(Control::lbMain)),
      lbDetail(Widget<ListBox>(Control::lbDetail)),
      lbDiamCapa1(Widget<QLabel>(Control::lbDiamCapa1)),
      lbDiamCapa2(Widget<QLabel>(Control::lbDiamCapa2)),
      lbLanguage(Widget<QLabel>(Control::lbLanguage)),
      cbLanguage(Widget<QComboBox>(Control::cbLanguage)),
      systemMenu_(new WindowMenu(*this, [this](window::SystemCommand command) {
          RunHandler([this, command] { WindowMenuCommand(command); });
      })),
      announcer_(new Announcer(this)) {
    auto* const altLetters = new AltLetterGuard(this);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        QWidget* const widget = controls_[i];
        if (widget == nullptr) continue;
        const window::ControlDesign& design = window::kMainFormControls[i];
        widget->installEventFilter(altLetters);
        const window::Bounds& bounds = design.bounds;
        widget->setObjectName(FromAnsi(design.name));
        widget->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
        switch (design.kind) {
            case ControlKind::Label:
                static_cast<QLabel*>(widget)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                // A screen reader relates the label and the control it names
                // (and Qt names an edit after it); none of these captions has
                // an access key, so nothing changes on the screen.
                if (design.names) static_cast<QLabel*>(widget)->setBuddy(Widget<QWidget>(*design.names));
                break;
            case ControlKind::Edit:
                // A pasted text of any length reaches the parser whole.
                static_cast<QLineEdit*>(widget)->setMaxLength(kUnlimitedText);
                static_cast<QLineEdit*>(widget)->setText(FromAnsi(design.text));
                break;
            case ControlKind::Button:
                // Enter on a focused button presses that button; Enter
                // anywhere else presses the default one (keyPressEvent).
                static_cast<QPushButton*>(widget)->setAutoDefault(true);
                static_cast<QPushButton*>(widget)->setDefault(design.role == window::ControlRole::Default);
                break;
            case ControlKind::List: break;
            case ControlKind::Combo: {
                auto* combo = static_cast<QComboBox*>(widget);
                combo->setEditable(false);
                // Qt 6.4's drop-down gives a screen reader no value: its
                // description carries the chosen item, read with the focus.
                // A change is announced, as Qt's news of a changed
                // description reaches Orca as an object, not as words.
                connect(combo, &QComboBox::currentIndexChanged, combo, [this, combo] {
                    combo->setAccessibleDescription(combo->currentText());
                    if (combo->hasFocus()) announcer_->Announce(combo->currentText());
                });
                break;
            }
        }
        Connect(window::ControlAt(i));
    }

    for (std::size_t i = 1; i < window::kTabOrder.size(); ++i) {
        setTabOrder(Widget<QWidget>(window::kTabOrder[i - 1]), Widget<QWidget>(window::kTabOrder[i]));
    }
    Widget<QWidget>(window::kTabOrder.front())->setFocus(Qt::OtherFocusReason);

    RunHandler([this] { FormCreate(); });
    // As focus arriving by Tab would leave it: typing replaces the capacity.
    if (auto* edit = qobject_cast<QLineEdit*>(Widget<QWidget>(window::kTabOrder.front()))) edit->selectAll();
}

TForm1::~TForm1() = default;

// Only what the user does raises these events; a handler's error is reported
// here, before it can reach Qt's own code.
void TForm1::Connect(Control control) {
    const auto raise = [this, control] { RunHandler([this, control] { ControlEvent(control); }); };
    switch (Design(control).kind) {
        case ControlKind::Button:
            connect(Widget<QPushButton>(control), &QPushButton::clicked, this, raise);
            break;
        case ControlKind::List:
            connect(Widget<ListBox>(control), &ListBox::UserSelected, this, raise);
            break;
        case ControlKind::Combo:
            connect(Widget<QComboBox>(control), &QComboBox::activated, this, raise);
            break;
        case ControlKind::Label:
        case ControlKind::Edit: break;
    }
}

std::string TForm1::Text(Control control) const {
    const QWidget* const widget = Widget<QWidget>(control);
    if (widget == nullptr) return {};
    switch (Design(control).kind) {
        case ControlKind::Label: return ToAnsi(static_cast<const QLabel*>(widget)->text());
        case ControlKind::Edit: return ToAnsi(static_cast<const QLineEdit*>(widget)->text());
        case ControlKind::Button: return ToAnsi(static_cast<const QPushButton*>(widget)->text());
        case ControlKind::List:
        case ControlKind::Combo: break;
    }
    return {};
}

void TForm1::SetText(Control control, std::string_view text) {
    QWidget* const widget = Widget<QWidget>(control);
    if (widget == nullptr) return;
    switch (Design(control).kind) {
        case ControlKind::Label: {
            const QString caption = FromAnsi(text);
            SetCaption(static_cast<QLabel*>(widget), caption);
            // Qt names an item view only by its accessible name, never after
            // a buddy: every control the label names takes its caption.
            if (const std::optional<Control> named = Design(control).names) {
                Widget<QWidget>(*named)->setAccessibleName(caption);
            }
            break;
        }
        case ControlKind::Edit: static_cast<QLineEdit*>(widget)->setText(FromAnsi(text)); break;
        case ControlKind::Button: static_cast<QPushButton*>(widget)->setText(FromAnsi(text)); break;
        case ControlKind::List:
        case ControlKind::Combo: break;
    }
}

void TForm1::SetDescription(Control control, std::string_view text) {
    if (QWidget* const widget = Widget<QWidget>(control)) widget->setAccessibleDescription(FromAnsi(text));
}

void TForm1::Announce(std::string_view text) { announcer_->Announce(FromAnsi(text)); }

void TForm1::ClearItems(Control list) { Widget<ListBox>(list)->ClearItems(); }

void TForm1::AddItem(Control list, const CapacityRow& row) {
    Widget<ListBox>(list)->AddItem(FromAnsi(RowText(row)), FromAnsi(window::SpokenRow(row)));
}

int TForm1::SelectedIndex(Control list) const { return Widget<ListBox>(list)->SelectedIndex(); }

void TForm1::SetItems(Control dropDown, const std::vector<window::DropDownItem>& items) {
    auto* const combo = Widget<QComboBox>(dropDown);
    if (combo == nullptr) return;
    combo->clear();
    for (const window::DropDownItem& item : items) combo->addItem(FromAnsi(item.text));
    combo->setCurrentIndex(-1);  // adding the first item selected it
}

int TForm1::ItemIndex(Control dropDown) const {
    const auto* const combo = Widget<QComboBox>(dropDown);
    return combo != nullptr ? combo->currentIndex() : -1;
}

// An index beyond the items leaves none selected.
void TForm1::SetItemIndex(Control dropDown, int index) {
    if (auto* const combo = Widget<QComboBox>(dropDown)) combo->setCurrentIndex(index);
}

void TForm1::ShowMessage(std::string_view text, std::string_view caption) {
    QMessageBox box(QMessageBox::NoIcon, FromAnsi(caption), FromAnsi(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// A box of its own for each showing, released once the events already queued
// for it are handled.
void TForm1::ShowAboutBox() {
    AboutBox = new TAboutBox(this);
    TAboutBox* const box = AboutBox;
    box->exec();
    box->deleteLater();
}

void TForm1::Close() { close(); }

void TForm1::InsertWindowMenuSeparator(int position) { systemMenu_->InsertSeparator(position); }

void TForm1::InsertWindowMenuItem(int position, window::SystemCommand command, std::string_view text) {
    systemMenu_->InsertItem(position, command, FromAnsi(text));
}

void TForm1::WindowMenuCommand(window::SystemCommand command) {
    if (RouteSystemCommand(command) == window::CommandRoute::PassOn) {
        systemMenu_->CarryOut(command);
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Refused until the query says yes: a query that ends in an error keeps
    // the window open.
    event->ignore();
    bool canClose = true;
    bool answered = false;
    RunHandler([this, &canClose, &answered] {
        FormCloseQuery(canClose);
        answered = true;
    });
    if (answered && canClose) event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        Widget<QPushButton>(window::kDefaultButton)->click();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        Widget<QPushButton>(window::kCancelButton)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace windrake::qt
