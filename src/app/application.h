#pragma once

#include <QApplication>

// The application object. Store errors that escape an event handler end up here
// and are shown like every other store error; the program goes on, except in a
// debug build. Any other exception there ends the program with a log line.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
    // False in release builds.
    static bool abortsOnEscapedStoreErrors();
};
