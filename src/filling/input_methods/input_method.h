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
class InputMethodFramework {
public:
    enum class State { Absent, Plain, Composing, Unreadable };
    virtual ~InputMethodFramework() = default;
    // Written to the journal before a switch, so that a later start can undo it.
    virtual QByteArray name() const = 0;
    virtual State state() = 0;
    // What state() saw active; only when it said Composing.
    virtual QString activeEngine() const = 0;
    virtual bool switchToKeyboard(const KeyboardLayout &layout) = 0;
    virtual bool activate(const QString &engine) = 0;
};

// The frameworks of this session, journalled. Frameworks that are not running
// are looked up once and then skipped; shared by every delivery of the process.
class SessionInputMethods : public InputMethodSwitch {
public:
    // display keys the journal; empty means $DISPLAY, else $WAYLAND_DISPLAY.
    explicit SessionInputMethods(QByteArray display = {});
    ~SessionInputMethods() override;

    Result switchToDirect(const KeyboardLayout &layout) override;
    void switchBack() override;

    // Forgets which frameworks were absent, as a program started now would.
    void lookUpAgain();

private:
    void lookUp();

    QByteArray m_display;
    std::mutex m_mutex;
    bool m_lookedUp = false;
    std::vector<std::unique_ptr<InputMethodFramework>> m_frameworks;
    InputMethodFramework *m_switched = nullptr;
    QString m_switchedFrom;
    JournalLock m_journalLock; // while switched
};

SessionInputMethods &sessionInputMethods();

// Where the engine a delivery switched away from is written down: beside the
// journal of rebound keys, with the same per-display name.
QString inputMethodJournalPath(const QByteArray &display = {});

// A framework's name and an engine name, as a delivery writes them.
constexpr int MaxEngineNameBytes = 256;
constexpr qint64 MaxInputMethodJournalBytes = 64 + MaxEngineNameBytes;

// The journal of one delivery's switch, held while it runs: the lock goes with
// the handle, so a start meanwhile leaves the journal alone.
class InputMethodJournal {
public:
    bool held() const { return m_lock.held(); }
    bool wrote() const { return m_wrote; }
    // Removes the journal if this handle wrote it.
    void remove();

private:
    friend InputMethodJournal journalInputMethodOnce(const QByteArray &, const QString &, const QByteArray &);
    JournalLock m_lock;
    QString m_path;
    bool m_wrote = false;
};

// Writes engine down as the one to put back, unless a journal is there already:
// whoever wrote that one switched first, from the user's own. Not held when
// another process's delivery holds the journal.
InputMethodJournal journalInputMethodOnce(const QByteArray &framework, const QString &engine,
                                          const QByteArray &display = {});
