#pragma once

// One running window per store. The first start takes a lock beside the store and
// listens on a socket in the runtime folder; a later start asks that one to come to
// the front and ends. The lock decides who is first, so two starts at once still
// give one window, and the kernel drops it with a killed process, so a stale socket
// blocks nobody. The lock lives in the user's own config folder because whatever the
// runtime folder holds must not decide whether a second window opens.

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
        Unanswered, // another one holds the store but did not or cannot answer
        Unguarded,  // no lock could be used: nothing guards the store
    };

    // The only bytes a connection may send (come to the front, or show the picker),
    // and the answer it gets.
    static const QByteArray Request;
    static const QByteArray PickRequest;
    static const QByteArray Reply;

    explicit TSingleInstance(const QString &storePath, QObject *parent = nullptr);
    ~TSingleInstance() override;
    TSingleInstance(const TSingleInstance &) = delete;
    TSingleInstance &operator=(const TSingleInstance &) = delete;

    // Waits up to waitMs for a running instance that is still starting to answer;
    // pick asks that one for its picker rather than its window.
    TClaim claim(int waitMs = 10000, bool pick = false);
    // Why the claim failed; with First, what does not work and what was done instead.
    QString error() const { return m_error; }
    // Once the window is closed for good no request may bring it back: later starts
    // wait for the lock and open a window of their own.
    void retire();

    // "<runtime>/vellora-manager", "<runtime>" being $XDG_RUNTIME_DIR, or Qt's
    // private fallback below the temporary folder when it is unset.
    static QString folder();
    // The store file's canonical path, hashed, so every path to one file meets.
    static QString socketPathFor(const QString &storePath);
    // "<store>.lock" beside the store file's canonical path.
    static QString lockPathFor(const QString &storePath);

signals:
    void raiseRequested();
    void pickRequested();

private:
    QString prepareFolder();
    QString openLock(const QString &path);
    QString socketProblem() const;
    QString listen();
    void note(const QString &text);
    bool askToRaise(int timeoutMs, bool pick);
    void accept();
    void serve(QLocalSocket *socket);

    QString m_storePath;
    QString m_socketPath;
    QString m_lockPath;
    QString m_error;
    int m_lockFd = -1;
    bool m_retired = false;
    QLocalServer m_server;
};
