#pragma once

// Input method daemons in a test X session, and a fake IBus that answers but
// refuses. Programs started in the session after them type through them when
// their GTK_IM_MODULE says so.

#include <QProcess>
#include <QString>
#include <QStringList>

#include "x_session.h"

// Ends a daemon of a test.
void stopDaemon(QProcess &process);

// ibus-daemon with the engines' settings in a keyfile of the session: libpinyin
// starting in Chinese, anthy in hiragana.
class TIBusDaemon {
public:
    explicit TIBusDaemon(TXSession &session);
    ~TIBusDaemon();
    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // As the ibus tool reads and sets them, not through the code under test.
    QString engine() const;
    bool setEngine(const QString &name);

private:
    TXSession &m_session;
    QProcess m_process; // its own: it may outlive the session's list of programs
    QString m_error;
};

// fcitx5 with one group (keyboard-us, pinyin) whose state all windows share.
class TFcitxDaemon {
public:
    explicit TFcitxDaemon(TXSession &session);
    ~TFcitxDaemon();
    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString inputMethod() const;
    bool setInputMethod(const QString &name);

private:
    QString call(const QString &method, const QStringList &args = {}) const;
    TXSession &m_session;
    QProcess m_process; // its own: it may outlive the session's list of programs
    QString m_error;
};

// A bus of its own with an object where IBus has its own: GlobalEngine says
// libpinyin (or cannot be read), and SetGlobalEngine fails.
class TRefusingIBus {
public:
    TRefusingIBus(TXSession &session, bool engineReadable);
    ~TRefusingIBus();
    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString address() const { return m_address; }

private:
    QProcess m_bus;
    QProcess m_mock;
    QString m_address;
    QString m_error;
};
