#include "ui/main_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/capacity.h"
#include "calc/extended.h"
#include "calc/input_values.h"
#include "calc/number_text.h"
#include "settings/IniMgr.h"
#include "ui/about_box.h"
#include "ui/error_reports.h"
#include "ui/language_table.h"
#include "ui/list_box.h"
#include "ui/window_menu.h"

namespace windrake::ui {

TForm1* Form1 = nullptr;

std::int32_t ParamLanguage = 0;
std::int32_t ParamCapacity = 100;
double ParamDiameter = 0.4;

namespace {

// A single fixed border with the window menu and a minimize button, no
// maximize button: a normal top-level window that the taskbar lists.
constexpr FormDesign kDesign{"Form1", "Windrake", 192, 107, 328, 262};
constexpr Qt::WindowFlags kBorder = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowCloseButtonHint;
constexpr int kLabelHeight = 13;
constexpr int kListItemHeight = 13;
constexpr int kListTabWidth = 30;  // dialog units

struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

void Place(QWidget* control, const char* name, Bounds bounds) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

// A label sizes itself to its caption; only its left and top are designed.
void PlaceLabel(QLabel* label, const char* name, int left, int top) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, name, {left, top, 0, kLabelHeight});
}

void SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->resize(label->fontMetrics().horizontalAdvance(caption), kLabelHeight);
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<SpoolInputs> ReadInputs(const QLineEdit& capacity, const QLineEdit& diameter) {
    return ParseSpoolInputs(capacity.text().toStdString(), diameter.text().toStdString());
}

void Fill(ListBox& list, const std::vector<CapacityRow>& rows) {
    for (const CapacityRow& row : rows) list.AddItem(QString::fromStdString(RowText(row)));
}

// Where the parameters are kept: HKEY_CURRENT_USER\Software\Orvel\Windrake,
// one named value each in the key Parameters.
const char* const kRegistryBase = "Software\\Orvel";
const char* const kApplicationName = "Windrake";
const char* const kParameterSection = "Parameters";

}  // namespace

TForm1::TForm1(QWidget* parent)
    : Form(kDesign, kBorder, parent),
      lbCapacity(new QLabel(this)),
      edKapacitet(new QLineEdit(this)),
      lbDiameter(new QLabel(this)),
      edDiameter(new QLineEdit(this)),
      btnCalculate(new QPushButton(this)),
      btnClose(new QPushButton(this)),
      lbMain(new ListBox(kListTabWidth, kListItemHeight, this)),
      lbDetail(new ListBox(kListTabWidth, kListItemHeight, this)),
      lbDiamCapa1(new QLabel(this)),
      lbDiamCapa2(new QLabel(this)),
      lbLanguage(new QLabel(this)),
      cbLanguage(new QComboBox(this)),
      systemMenu_(new WindowMenu(*this, [this](SystemCommand command) {
          RunHandler([this, command] { HandleSystemCommand(command); });
      })) {
    PlaceLabel(lbCapacity, "lbCapacity", 8, 8);
    PlaceLabel(lbDiameter, "lbDiameter", 8, 32);
    PlaceLabel(lbDiamCapa1, "lbDiamCapa1", 8, 64);
    PlaceLabel(lbDiamCapa2, "lbDiamCapa2", 168, 64);
    PlaceLabel(lbLanguage, "lbLanguage", 8, 240);

    Place(edKapacitet, "edKapacitet", {152, 5, 89, 21});
    edKapacitet->setText(QStringLiteral("100"));
    Place(edDiameter, "edDiameter", {152, 29, 89, 21});
    edDiameter->setText(QStringLiteral("0.40"));

    // Enter on a focused button presses that button; Enter anywhere else
    // presses the default one (keyPressEvent).
    Place(btnCalculate, "btnCalculate", {248, 5, 75, 25});
    btnCalculate->setAutoDefault(true);
    btnCalculate->setDefault(true);
    Place(btnClose, "btnClose", {248, 30, 75, 25});
    btnClose->setAutoDefault(true);

    Place(lbMain, "lbMain", {8, 80, 153, 153});
    Place(lbDetail, "lbDetail", {168, 80, 153, 153});

    Place(cbLanguage, "cbLanguage", {72, 237, 249, 21});
    cbLanguage->setEditable(false);
    cbLanguage->addItems({QStringLiteral("English"), QStringLiteral("Dansk")});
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
}

void TForm1::btnCloseClick() { close(); }

void TForm1::btnCalculateClick() {
    lbMain->ClearItems();
    lbDetail->ClearItems();
    const std::optional<SpoolInputs> inputs = ReadInputs(*edKapacitet, *edDiameter);
    if (!inputs) {
        ShowInputError();
        return;
    }
    Fill(*lbMain, BuildMainRows(inputs->diameter, inputs->capacity));
}

// The detail rows come from the texts as they stand now, which may differ
// from those of the Calculate that filled the main list.
void TForm1::lbMainClick() {
    lbDetail->ClearItems();
    const int row = lbMain->SelectedIndex();
    if (row < 0) return;
    const std::optional<SpoolInputs> inputs = ReadInputs(*edKapacitet, *edDiameter);
    if (!inputs) {
        ShowInputError();
        return;
    }
    Fill(*lbDetail, BuildDetailRows(row, inputs->diameter, inputs->capacity));
}

void TForm1::cbLanguageChange() { ApplyLanguage(); }

// Each parameter is its own default: what step 4 put there stays when
// nothing is stored, and a stored text that does not parse leaves what its
// parse gave.
void TForm1::FormCreate() {
    IniMgr::UseNamedValues = true;
    IniMgr::SetRegistryBase(IniMgr::RegistryRootKey::CurrentUser, kRegistryBase);
    // After the base: without one the name would become an INI file name.
    IniMgr::SetApplicationName(kApplicationName);
    ParamLanguage = 0;
    ParamCapacity = 100;
    ParamDiameter = 0.4;
    IniMgr::RegisterSetting(kParameterSection, "Language", IniMgr::ikInt32, &ParamLanguage,
                            &ParamLanguage, 0);
    IniMgr::RegisterSetting(kParameterSection, "Capacity", IniMgr::ikInt32, &ParamCapacity,
                            &ParamCapacity, 0);
    IniMgr::RegisterSetting(kParameterSection, "Diameter", IniMgr::ikFloat64, &ParamDiameter,
                            &ParamDiameter, 0);
    // An index beyond the two items leaves none selected.
    cbLanguage->setCurrentIndex(ParamLanguage);
    edKapacitet->setText(Text(FormatInteger(ParamCapacity)));
    edDiameter->setText(Text(FormatFixed(ParamDiameter, 2)));
    systemMenu_->InsertSeparator(kAboutSeparatorPosition);
    ApplyLanguage();
    systemMenu_->InsertItem(kAboutItemPosition, kAboutCommand, Text(kAboutItemText));
}

// Nothing is written here: the settings unit writes what the parameters hold
// when the program ends. A text that does not parse leaves its parameter as
// it was and never holds up the close.
void TForm1::FormCloseQuery(bool& canClose) {
    ParamLanguage = cbLanguage->currentIndex();
    const RealParse diameter = ParseReal(edDiameter->text().toStdString());
    // Narrowed before the position is looked at: a diameter beyond the double
    // range (1e400) is an overflow, and the window stays open.
    const double narrowed = extended::ToDouble(diameter.value);
    if (diameter.errorPos == 0) ParamDiameter = narrowed;
    const IntegerParse capacity = ParseInteger(edKapacitet->text().toStdString());
    if (capacity.errorPos == 0) ParamCapacity = capacity.value;
    canClose = true;
}

void TForm1::HandleSystemCommand(SystemCommand command) {
    if (IsAboutCommand(command)) {
        ShowAboutBox();
        return;
    }
    systemMenu_->CarryOut(command);
}

// A box of its own for each showing, released once the events already queued
// for it are handled.
void TForm1::ShowAboutBox() {
    AboutBox = new TAboutBox(this);
    TAboutBox* const box = AboutBox;
    box->exec();
    box->deleteLater();
}

void TForm1::ApplyLanguage() {
    const int language = cbLanguage->currentIndex();
    const auto text = [language](const LanguageText& entry) {
        return Text(InLanguage(entry, language));
    };
    SetCaption(lbCapacity, text(kLanguageTable.capacityCaption));
    SetCaption(lbDiameter, text(kLanguageTable.diameterCaption));
    btnCalculate->setText(text(kLanguageTable.calculateCaption));
    btnClose->setText(text(kLanguageTable.closeCaption));
    SetCaption(lbDiamCapa1, text(kLanguageTable.columnHeading));
    SetCaption(lbDiamCapa2, lbDiamCapa1->text());
    SetCaption(lbLanguage, text(kLanguageTable.languageCaption));
    ErrorText = text(kLanguageTable.errorText);
}

void TForm1::ShowInputError() {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Windrake"), ErrorText, QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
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

}  // namespace windrake::ui
