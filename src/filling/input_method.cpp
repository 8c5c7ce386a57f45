/*
 * Keeps an input method from composing while keys are typed, and remembers on disk which engine
 * the user had. switchToDirect() notes the active engine in a journal file and then switches;
 * switchBack() activates that engine again and removes the file. If the process ends in between,
 * restoreLeftoverInputMethod() does the same from the journal alone. The session object's mutex
 * guards its framework list and the record of what was switched.
 */
#include "input_method.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "fcitx_switch.h"
#include "ibus_switch.h"
#include "keymap_journal.h"

namespace {

// The display names the journal, so a later run must arrive at the same one to find it. With
// DISPLAY=":0" and WAYLAND_DISPLAY="wayland-0" and no display given, the result is ":0".
QByteArray journalDisplay(const QByteArray &display)
{
    if (!display.isEmpty())
        return display;
    const QByteArray x = qgetenv("DISPLAY");
    return x.isEmpty() ? qgetenv("WAYLAND_DISPLAY") : x;
}

bool writeJournal(const QString &path, const QByteArray &framework, const QString &engine)
{
    // QSaveFile does not create missing directories.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(framework + ' ' + engine.toUtf8() + '\n');
    // The old file is replaced only here, and a failed write() makes commit() fail too, so its own
    // result needs no check.
    return file.commit();
}

// The framework's name and the engine to put back; empty when there is no journal.
std::pair<QByteArray, QString> readJournal(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readLine().trimmed();
    const int space = line.indexOf(' ');
    // Only the first space splits, so an engine may contain spaces but a framework name may not. A
    // line with no engine counts as no journal, as trimmed() drops the trailing space.
    if (space <= 0)
        return {};
    return {line.left(space), QString::fromUtf8(line.mid(space + 1))};
}

std::vector<std::unique_ptr<TInputMethodFramework>> sessionFrameworks(const QByteArray &display)
{
    std::vector<std::unique_ptr<TInputMethodFramework>> all;
    all.push_back(std::make_unique<TIBusSwitch>(display));
    all.push_back(std::make_unique<TFcitxSwitch>());
    return all;
}

} // namespace

QString inputMethodJournalPath(const QByteArray &display)
{
    return displayJournalPath(QStringLiteral("switched-input-method"), journalDisplay(display));
}

// An entry already there wins, as it holds the engine from before the first switch. False means
// either that or a failed write.
bool journalInputMethodOnce(const QByteArray &framework, const QString &engine, const QByteArray &display)
{
    const QString journal = inputMethodJournalPath(display);
    if (!readJournal(journal).first.isEmpty())
        return false;
    return writeJournal(journal, framework, engine);
}

void removeInputMethodJournal(const QByteArray &display)
{
    QFile::remove(inputMethodJournalPath(display));
}

TSessionInputMethods::TSessionInputMethods(QByteArray display) : m_display(std::move(display)) {}

TSessionInputMethods::~TSessionInputMethods() = default;

void TSessionInputMethods::lookUpAgain()
{
    const std::lock_guard lock(m_mutex);
    // m_switched points into m_frameworks, so the list must not be rebuilt until switchBack() has
    // run.
    if (!m_switched)
        m_lookedUp = false;
}

// Callers hold m_mutex.
void TSessionInputMethods::lookUp()
{
    if (m_lookedUp)
        return;
    m_lookedUp = true;
    m_frameworks = sessionFrameworks(m_display);
}

TInputMethodSwitch::TResult TSessionInputMethods::switchToDirect(const TKeyboardLayout &layout)
{
    const std::lock_guard lock(m_mutex);
    lookUp();
    for (const auto &framework : m_frameworks) {
        switch (framework->state()) {
        case TInputMethodFramework::TState::Absent:
        case TInputMethodFramework::TState::Plain:
            continue;
        case TInputMethodFramework::TState::Unreadable:
            // Whether it composes is unknown, so typing could go wrong; the later frameworks are
            // not asked.
            return TResult::Refused;
        case TInputMethodFramework::TState::Composing:
            break;
        }
        // Read before the switch, after which the user's engine would no longer be the active one.
        const QString engine = framework->activeEngine();
        // Written before the switch: a crash in between still finds it.
        const QString journal = inputMethodJournalPath(m_display);
        if (!writeJournal(journal, framework->name(), engine))
            return TResult::Refused;
        if (!framework->switchToKeyboard(layout)) {
            // It may have switched half-way: whatever it did is undone.
            framework->activate(engine);
            QFile::remove(journal);
            return TResult::Refused;
        }
        m_switched = framework.get();
        m_switchedFrom = engine;
        // One framework composes for the target; the first that does is the one.
        return TResult::Direct;
    }
    // Nothing composes: m_switched stays null and switchBack() has nothing to do.
    return TResult::Direct;
}

void TSessionInputMethods::switchBack()
{
    const std::lock_guard lock(m_mutex);
    if (!m_switched)
        return;
    // The journal stays when the engine could not be put back, for the next start.
    if (m_switched->activate(m_switchedFrom))
        QFile::remove(inputMethodJournalPath(m_display));
    // Forgotten even when activate() failed, so a second call does nothing and lookUpAgain() works
    // again.
    m_switched = nullptr;
    m_switchedFrom.clear();
}

TSessionInputMethods &sessionInputMethods()
{
    // Never destroyed: at exit the D-Bus connections it holds may be gone already.
    static TSessionInputMethods *const methods = new TSessionInputMethods;
    return *methods;
}

// True only when an engine was really put back. A failed activate() keeps the journal for another
// try.
bool restoreLeftoverInputMethod(const QByteArray &display)
{
    const QString journal = inputMethodJournalPath(display);
    const auto [name, engine] = readJournal(journal);
    if (name.isEmpty()) {
        QFile::remove(journal);
        return false;
    }
    for (const auto &framework : sessionFrameworks(display)) {
        if (framework->name() != name)
            continue;
        if (framework->state() == TInputMethodFramework::TState::Absent) {
            // The framework is not running: its next start brings the user's engine anyway.
            QFile::remove(journal);
            return false;
        }
        const bool restored = framework->activate(engine);
        if (restored)
            QFile::remove(journal);
        return restored;
    }
    // No framework here has the journal's name, so no later start could use it either.
    QFile::remove(journal);
    return false;
}
