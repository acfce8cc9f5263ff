#include "qt/main_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <limits>
#include <string>
#include <string_view>

#include "qt/about_box.h"
#include "qt/error_reports.h"
#include "qt/list_box.h"
#include "qt/window_menu.h"
#include "window/form_design.h"

namespace windrake::qt {

TForm1* Form1 = nullptr;

namespace {

namespace design = window::main_form_design;

// The name and caption are literals: their views end in a terminator.
constexpr FormDesign kDesign{design::kName.data(), design::kCaption.data(), design::kLeft,
                             design::kTop, design::kClientWidth, design::kClientHeight};
// A single fixed border with the window menu and a minimize button, no
// maximize button: a normal top-level window that the taskbar lists.
constexpr Qt::WindowFlags kBorder = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowCloseButtonHint;
constexpr int kUnlimitedText = std::numeric_limits<int>::max();

void Place(QWidget* control, const char* name, window::Bounds bounds) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

// A label sizes itself to its caption; only its left and top are designed.
void PlaceLabel(QLabel* label, const char* name, window::LabelPlace place) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, name, {place.left, place.top, 0, design::kLabelHeight});
}

void SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->resize(label->fontMetrics().horizontalAdvance(caption), design::kLabelHeight);
}

QString QText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The Qt controls as the shared behaviour sees them.
class MainFormControls final : public window::FormControls {
public:
    explicit MainFormControls(TForm1& form) : form_(form) {}

    std::string Text(window::TextControl control) const override {
        if (const QLabel* label = Label(control)) return label->text().toStdString();
        switch (control) {
            case window::TextControl::edKapacitet: return form_.edKapacitet->text().toStdString();
            case window::TextControl::edDiameter: return form_.edDiameter->text().toStdString();
            case window::TextControl::btnCalculate: return form_.btnCalculate->text().toStdString();
            case window::TextControl::btnClose: return form_.btnClose->text().toStdString();
            case window::TextControl::lbCapacity:
            case window::TextControl::lbDiameter:
            case window::TextControl::lbDiamCapa1:
            case window::TextControl::lbDiamCapa2:
            case window::TextControl::lbLanguage: break;  // the labels, above
        }
        return {};
    }

    void SetText(window::TextControl control, std::string_view text) override {
        if (QLabel* label = Label(control)) {
            SetCaption(label, QText(text));
            return;
        }
        switch (control) {
            case window::TextControl::edKapacitet: form_.edKapacitet->setText(QText(text)); break;
            case window::TextControl::edDiameter: form_.edDiameter->setText(QText(text)); break;
            case window::TextControl::btnCalculate: form_.btnCalculate->setText(QText(text)); break;
            case window::TextControl::btnClose: form_.btnClose->setText(QText(text)); break;
            case window::TextControl::lbCapacity:
            case window::TextControl::lbDiameter:
            case window::TextControl::lbDiamCapa1:
            case window::TextControl::lbDiamCapa2:
            case window::TextControl::lbLanguage: break;  // the labels, above
        }
    }

    void ClearItems(window::ListControl list) override { List(list).ClearItems(); }
    void AddItem(window::ListControl list, const CapacityRow& row) override {
        List(list).AddItem(QText(RowText(row)));
    }
    int SelectedIndex(window::ListControl list) const override { return List(list).SelectedIndex(); }

    int LanguageIndex() const override { return form_.cbLanguage->currentIndex(); }
    // An index beyond the two items leaves none selected.
    void SetLanguageIndex(int index) override { form_.cbLanguage->setCurrentIndex(index); }

    void ShowMessage(std::string_view text, std::string_view caption) override {
        QMessageBox box(QMessageBox::NoIcon, QText(caption), QText(text), QMessageBox::Ok,
                        &form_);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    void ShowAboutBox() override { form_.ShowAboutBox(); }
    void Close() override { form_.close(); }

    void InsertWindowMenuSeparator(int position) override {
        form_.systemMenu_->InsertSeparator(position);
    }
    void InsertWindowMenuItem(int position, window::SystemCommand command, std::string_view text) override {
        form_.systemMenu_->InsertItem(position, command, QText(text));
    }

private:
    QLabel* Label(window::TextControl control) const {
        switch (control) {
            case window::TextControl::lbCapacity: return form_.lbCapacity;
            case window::TextControl::lbDiameter: return form_.lbDiameter;
            case window::TextControl::lbDiamCapa1: return form_.lbDiamCapa1;
            case window::TextControl::lbDiamCapa2: return form_.lbDiamCapa2;
            case window::TextControl::lbLanguage: return form_.lbLanguage;
            case window::TextControl::edKapacitet:
            case window::TextControl::edDiameter:
            case window::TextControl::btnCalculate:
            case window::TextControl::btnClose: return nullptr;
        }
        return nullptr;
    }
    ListBox& List(window::ListControl list) const {
        return list == window::ListControl::lbMain ? *form_.lbMain : *form_.lbDetail;
    }

    TForm1& form_;
};

TForm1::TForm1(QWidget* parent)
    : Form(kDesign, kBorder, parent),
      lbCapacity(new QLabel(this)),
      edKapacitet(new QLineEdit(this)),
      lbDiameter(new QLabel(this)),
      edDiameter(new QLineEdit(this)),
      btnCalculate(new QPushButton(this)),
      btnClose(new QPushButton(this)),
      lbMain(new ListBox(design::kListTabWidth, design::kListItemHeight, this)),
      lbDetail(new ListBox(design::kListTabWidth, design::kListItemHeight, this)),
      lbDiamCapa1(new QLabel(this)),
      lbDiamCapa2(new QLabel(this)),
      lbLanguage(new QLabel(this)),
      cbLanguage(new QComboBox(this)),
      systemMenu_(new WindowMenu(*this, [this](window::SystemCommand command) {
          RunHandler([this, command] { HandleSystemCommand(command); });
      })),
      controls_(std::make_unique<MainFormControls>(*this)),
      behaviour_(*controls_) {
    PlaceLabel(lbCapacity, "lbCapacity", design::lbCapacity);
    PlaceLabel(lbDiameter, "lbDiameter", design::lbDiameter);
    PlaceLabel(lbDiamCapa1, "lbDiamCapa1", design::lbDiamCapa1);
    PlaceLabel(lbDiamCapa2, "lbDiamCapa2", design::lbDiamCapa2);
    PlaceLabel(lbLanguage, "lbLanguage", design::lbLanguage);

    // A pasted text of any length reaches the parser whole.
    for (QLineEdit* edit : {edKapacitet, edDiameter}) edit->setMaxLength(kUnlimitedText);
    Place(edKapacitet, "edKapacitet", design::edKapacitet);
    edKapacitet->setText(QText(design::kCapacityText));
    Place(edDiameter, "edDiameter", design::edDiameter);
    edDiameter->setText(QText(design::kDiameterText));

    // Enter on a focused button presses that button; Enter anywhere else
    // presses the default one (keyPressEvent).
    Place(btnCalculate, "btnCalculate", design::btnCalculate);
    btnCalculate->setAutoDefault(true);
    btnCalculate->setDefault(true);
    Place(btnClose, "btnClose", design::btnClose);
    btnClose->setAutoDefault(true);

    Place(lbMain, "lbMain", design::lbMain);
    Place(lbDetail, "lbDetail", design::lbDetail);

    Place(cbLanguage, "cbLanguage", design::cbLanguage);
    cbLanguage->setEditable(false);
    for (std::string_view item : design::kLanguageItems) cbLanguage->addItem(QText(item));
    cbLanguage->setCurrentIndex(-1);  // adding the first item selected it

    setTabOrder(edKapacitet, edDiameter);
    setTabOrder(edDiameter, btnCalculate);
    setTabOrder(btnCalculate, btnClose);
    setTabOrder(btnClose, lbMain);
    setTabOrder(lbMain, lbDetail);
    setTabOrder(lbDetail, cbLanguage);
    edKapacitet->setFocus(Qt::OtherFocusReason);

    // Only what the user does raises these events; a handler's error is
    // reported here, before it can reach Qt's own code.
    connect(btnClose, &QPushButton::clicked, this, [this] { RunHandler([this] { btnCloseClick(); }); });
    connect(btnCalculate, &QPushButton::clicked, this,
            [this] { RunHandler([this] { btnCalculateClick(); }); });
    connect(lbMain, &ListBox::UserSelected, this, [this] { RunHandler([this] { lbMainClick(); }); });
    connect(cbLanguage, &QComboBox::activated, this,
            [this] { RunHandler([this] { cbLanguageChange(); }); });

    RunHandler([this] { FormCreate(); });
    // As focus arriving by Tab would leave it: typing replaces the capacity.
    edKapacitet->selectAll();
}

TForm1::~TForm1() = default;

void TForm1::btnCloseClick() { behaviour_.btnCloseClick(); }
void TForm1::btnCalculateClick() { behaviour_.btnCalculateClick(); }
void TForm1::lbMainClick() { behaviour_.lbMainClick(); }
void TForm1::cbLanguageChange() { behaviour_.cbLanguageChange(); }
void TForm1::FormCreate() { behaviour_.FormCreate(); }
void TForm1::FormCloseQuery(bool& canClose) { behaviour_.FormCloseQuery(canClose); }
void TForm1::ApplyLanguage() { behaviour_.ApplyLanguage(); }

void TForm1::HandleSystemCommand(window::SystemCommand command) {
    if (behaviour_.HandleSystemCommand(command) == window::CommandRoute::PassOn) {
        systemMenu_->CarryOut(command);
    }
}

// A box of its own for each showing, released once the events already queued
// for it are handled.
void TForm1::ShowAboutBox() {
    AboutBox = new TAboutBox(this);
    TAboutBox* const box = AboutBox;
    box->exec();
    box->deleteLater();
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
        btnCalculate->click();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        btnClose->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace windrake::qt
