#pragma once

// fcitx5 over the session bus: its controller's current input method, read and
// switched for the input context that has the focus.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <optional>

#include "input_method.h"

class FcitxSwitch : public InputMethodFramework {
public:
    QByteArray name() const override { return QByteArrayLiteral("fcitx5"); }
    State state() override;
    QString activeEngine() const override { return m_active; }
    bool switchToKeyboard(const KeyboardLayout &layout) override;
    bool activate(const QString &engine) override;

    int timeoutMs = 1000;
    // A daemon that was not on the bus is asked for again after this long.
    int absentRecheckMs = 60000;

private:
    bool present();
    std::optional<QString> currentInputMethod();

    QString m_active;
    bool m_absent = false;
    QElapsedTimer m_absentSince;
};
