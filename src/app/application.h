#pragma once

#include <QApplication>

// The application object. Store errors that escape an event handler end up here
// and are shown like every other store error; the program goes on.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
