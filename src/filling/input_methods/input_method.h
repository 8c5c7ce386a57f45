#pragma once

// The session's input method frameworks behind the switch of a delivery, and the
// journal of the engine a delivery switched away from.

#include <QByteArray>
#include <QString>
#include <memory>
#include <mutex>
#include <vector>

#include "input_method_switch.h"
#include "journal_guard.h"

// One framework: IBus or fcitx5.
class TInputMethodFramework {
public:
    enum class TState { Absent, Plain, Composing, Unreadable };
    virtual ~TInputMethodFramework() = default;
    // Written to the journal before a switch, so that a later start can undo it.
    virtual QByteArray name() const = 0;
    virtual TState state() = 0;
    // What state() saw active; only when it said Composing.
    virtual QString activeEngine() const = 0;
    virtual bool switchToKeyboard(const TKeyboardLayout &layout) = 0;
    virtual bool activate(const QString &engine) = 0;
};

// The frameworks of this session, journalled. Frameworks that are not running
// are looked up once and then skipped; shared by every delivery of the process.
class TSessionInputMethods : public TInputMethodSwitch {
public:
    // display keys the journal; empty means $DISPLAY, else $WAYLAND_DISPLAY.
    explicit TSessionInputMethods(QByteArray display = {});
    ~TSessionInputMethods() override;

    TResult switchToDirect(const TKeyboardLayout &layout) override;
    void switchBack() override;

    // Forgets which frameworks were absent, as a program started now would.
    void lookUpAgain();

private:
    void lookUp();

    QByteArray m_display;
    std::mutex m_mutex;
    bool m_lookedUp = false;
    std::vector<std::unique_ptr<TInputMethodFramework>> m_frameworks;
    TInputMethodFramework *m_switched = nullptr;
    QString m_switchedFrom;
    TJournalLock m_journalLock; // while switched
};

TSessionInputMethods &sessionInputMethods();

// Where the engine a delivery switched away from is written down: beside the
// journal of rebound keys, with the same per-display name.
QString inputMethodJournalPath(const QByteArray &display = {});

// A framework's name and an engine name, as a delivery writes them.
constexpr int MaxEngineNameBytes = 256;
constexpr qint64 MaxInputMethodJournalBytes = 64 + MaxEngineNameBytes;

// The journal of one delivery's switch, held while it runs: the lock goes with
// the handle, so a start meanwhile leaves the journal alone.
class TInputMethodJournal {
public:
    bool held() const { return m_lock.held(); }
    bool wrote() const { return m_wrote; }
    // Removes the journal if this handle wrote it.
    void remove();

private:
    friend TInputMethodJournal journalInputMethodOnce(const QByteArray &, const QString &, const QByteArray &);
    TJournalLock m_lock;
    QString m_path;
    bool m_wrote = false;
};

// Writes engine down as the one to put back, unless a journal is there already:
// whoever wrote that one switched first, from the user's own. Not held when
// another process's delivery holds the journal.
TInputMethodJournal journalInputMethodOnce(const QByteArray &framework, const QString &engine,
                                           const QByteArray &display = {});
