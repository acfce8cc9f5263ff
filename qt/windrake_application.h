#pragma once
// The application object. Qt cannot let an exception unwind through its event
// loop, so every event is delivered inside a catch that shows the default
// error report, after which the loop simply goes on.

#include <QApplication>

namespace windrake::qt {

class WindrakeApplication : public QApplication {
    Q_OBJECT
public:
    WindrakeApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace windrake::qt
