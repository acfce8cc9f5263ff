#include "qt/first_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace windrake::qt {

namespace {

class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // A zero timer fires once the paint and its flush to the screen
            // are done.
            QTimer::singleShot(0, this, [] {
                // Wall-clock time: the script that started the process reads
                // the same clock before it starts it.
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("first-paint-us %lld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::microseconds>(now)
                                    .count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

}  // namespace

void ReportFirstPaintIfAsked(QWidget& window) {
    const char* asked = std::getenv("WINDRAKE_REPORT_FIRST_PAINT");
    if (asked == nullptr || std::strcmp(asked, "1") != 0) return;
    window.installEventFilter(new FirstPaintProbe(&window));
}

}  // namespace windrake::qt
