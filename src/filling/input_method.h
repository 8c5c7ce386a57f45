#pragma once

// Input method frameworks (IBus, fcitx5) see our keys as they see the user's: an
// engine that composes would turn them into candidates and preedit text. A
// delivery switches such an engine to plain keyboard input for its time.

#include <QByteArray>
#include <QString>
#include <memory>
#include <mutex>
#include <vector>

#include "journal_guard.h"

// The active keyboard layout, as XKB names it ("us", "de" with variant "nodeadkeys").
struct TKeyboardLayout {
    QString layout;
    QString variant;
};

class TInputMethodSwitch {
public:
    enum class TResult {
        Direct,   // keys arrive as typed, now or after the switch
        Refused,  // a framework composes and its state cannot be read or changed
    };
    virtual ~TInputMethodSwitch() = default;
    // Before the first key.
    virtual TResult switchToDirect(const TKeyboardLayout &layout) = 0;
    // Puts back the engine switchToDirect() switched away from; safe to call twice.
    virtual void switchBack() = 0;
};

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

// Puts back an engine that a delivery had switched away from when the program
// died before it could, when its journal may be obeyed (journal_guard.h). Call
// once at start. True when one was put back.
bool restoreLeftoverInputMethod(const QByteArray &display = {});
