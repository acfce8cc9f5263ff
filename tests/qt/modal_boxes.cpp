#include "modal_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <algorithm>

namespace windrake::qt::testing {

ModalBoxWatcher::ModalBoxWatcher() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalBoxWatcher::Look);
    timer_.start();
}

void ModalBoxWatcher::Look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (std::find(handled_.begin(), handled_.end(), box) != handled_.end()) return;
    handled_.emplace_back(box);
    seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     box->buttons().size(), box->parentWidget(), box->isModal()});
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok != nullptr) {
        ok->click();
    } else {
        box->done(0);
    }
}

}  // namespace windrake::qt::testing
