#pragma once

// One running window per store. The first start takes a lock and listens on a
// socket beside it; a later start asks that one to come to the front and ends.
// The lock decides who is first, so two starts at once still give one window, and
// the kernel drops it with a killed process, so a stale socket blocks nobody.

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    enum class TClaim {
        First,      // this process holds the store's instance and listens
        Raised,     // the running one came to the front: end this start
        Unanswered, // another one holds the store but did not answer in time
        Unguarded,  // the folder or lock could not be made: nothing guards the store
    };

    // The only bytes a connection may send, and the answer it gets.
    static const QByteArray Request;
    static const QByteArray Reply;

    explicit TSingleInstance(const QString &storePath, QObject *parent = nullptr);
    ~TSingleInstance() override;
    TSingleInstance(const TSingleInstance &) = delete;
    TSingleInstance &operator=(const TSingleInstance &) = delete;

    // Waits up to waitMs for a running instance that is still starting to answer.
    TClaim claim(int waitMs = 10000);
    QString error() const { return m_error; }
    // Once the window is closed for good no request may bring it back: later starts
    // wait for the lock and open a window of their own.
    void retire();

    // "<runtime>/vellora-manager", "<runtime>" being $XDG_RUNTIME_DIR, or Qt's
    // private fallback below the temporary folder when it is unset.
    static QString folder();
    // The store file's canonical path, hashed, so every path to one file meets.
    static QString socketPathFor(const QString &storePath);

signals:
    void raiseRequested();

private:
    bool prepareFolder();
    bool tryLock();
    bool listen();
    bool askToRaise(int timeoutMs);
    void accept();
    void serve(QLocalSocket *socket);

    QString m_socketPath;
    QString m_lockPath;
    QString m_error;
    int m_lockFd = -1;
    bool m_retired = false;
    QLocalServer m_server;
};
