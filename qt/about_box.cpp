#include "qt/about_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <string_view>

#include "qt/ansi_text.h"
#include "qt/bevel_panel.h"
#include "qt/program_icon.h"
#include "qt/window_font.h"
#include "window/about_texts.h"
#include "window/form_design.h"

namespace windrake::qt {

TAboutBox* AboutBox = nullptr;

namespace {

// A dialog border: fixed size, a close button, no minimize or maximize.
constexpr Qt::WindowFlags kBorder = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
constexpr const window::AboutBoxDesign& design = window::kAboutBoxDesign;

template <class Control>
Control* Place(Control* control, const char* name, window::Bounds bounds) {
    control->setObjectName(FromAnsi(name));
    control->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    return control;
}

// Labels draw their text from the top, as the design has them.
QLabel* Caption(QWidget* parent, std::string_view text, Qt::Alignment horizontal) {
    auto* label = new QLabel(FromAnsi(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

QLabel* Picture(QWidget* parent) {
    auto* image = new QLabel(parent);
    image->setPixmap(LargeProgramIcon());
    image->setScaledContents(true);
    return image;
}

QFont ProductNameFont() {
    QFont font = WindowFont();
    font.setPixelSize(-window::kProductNameFontHeight);
    font.setBold(true);
    return font;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner, kBorder),
      Panel1(new BevelPanel(Bevel::Lowered, Bevel::Raised, this)),
      ProgramIcon(Picture(Panel1)),
      ProductName(Caption(Panel1, window::kAboutProductName, Qt::AlignLeft)),
      Version(Caption(Panel1, window::kAboutVersion, Qt::AlignHCenter)),
      Copyright(Caption(Panel1, window::kAboutCopyright, Qt::AlignHCenter)),
      Comments(Caption(Panel1, window::kAboutComments, Qt::AlignLeft)),
      OKButton(new QPushButton(FromAnsi(window::kAboutOkCaption), this)),
      Label1(Caption(Panel1, window::kAboutAuthorCredit, Qt::AlignHCenter)) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(FromAnsi(window::kAboutCaption));
    setFont(WindowFont());
    setFixedSize(design.form.bounds.width, design.form.bounds.height);
    // A screen reader reads a dialog's description with its title, but of
    // its labels only those of three words or more: every text of the box,
    // in the order drawn, so that nothing is left out.
    QStringList texts;
    for (const QLabel* label : {ProductName, Version, Copyright, Label1, Comments}) texts << label->text();
    setAccessibleDescription(texts.join(QStringLiteral(". ")));

    Place(Panel1, "Panel1", design.Panel1);
    Place(ProgramIcon, "ProgramIcon", design.ProgramIcon);
    ProductName->setFont(ProductNameFont());
    Place(ProductName, "ProductName",
          {design.ProductName.left, design.ProductName.top,
           ProductName->fontMetrics().horizontalAdvance(ProductName->text()),
           design.ProductName.height});
    Place(Version, "Version", design.Version);
    Place(Copyright, "Copyright", design.Copyright);
    Place(Label1, "Label1", design.Label1);
    Place(Comments, "Comments", design.Comments);
    Comments->setWordWrap(true);

    Place(OKButton, "OKButton", design.OKButton);
    OKButton->setDefault(true);
    OKButton->setFocus(Qt::OtherFocusReason);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(window::kModalResultOk); });
}

TAboutBox::~TAboutBox() {
    if (AboutBox == this) AboutBox = nullptr;
}

void TAboutBox::reject() { done(window::kModalResultCancel); }

void TAboutBox::setVisible(bool visible) {
    if (visible && !isVisible()) CentreOverOwner();
    QDialog::setVisible(visible);
}

// Frame over frame, the box's frame taken to be as wide as its owner's (both
// come from the same window manager), and kept on the owner's screen.
void TAboutBox::CentreOverOwner() {
    const QWidget* owner = parentWidget();
    if (owner == nullptr) return;
    const QRect ownerFrame = owner->frameGeometry();
    const QSize outer = size() + (ownerFrame.size() - owner->size());
    QPoint topLeft(ownerFrame.left() + (ownerFrame.width() - outer.width()) / 2,
                   ownerFrame.top() + (ownerFrame.height() - outer.height()) / 2);
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), area.left(),
                                std::max(area.left(), area.right() + 1 - outer.width())));
        topLeft.setY(std::clamp(topLeft.y(), area.top(),
                                std::max(area.top(), area.bottom() + 1 - outer.height())));
    }
    move(topLeft);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace windrake::qt
