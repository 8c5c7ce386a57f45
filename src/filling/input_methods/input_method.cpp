#include "input_method.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <optional>

#include "fcitx_switch.h"
#include "ibus_switch.h"
#include "keymap_journal.h"

namespace {

QByteArray journalDisplay(const QByteArray &display)
{
    if (!display.isEmpty())
        return display;
    const QByteArray x = qgetenv("DISPLAY");
    return x.isEmpty() ? qgetenv("WAYLAND_DISPLAY") : x;
}

bool writeJournal(const QString &path, const QByteArray &framework, const QString &engine)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(framework + ' ' + engine.toUtf8() + '\n');
    return file.commit();
}

// The framework's name and the engine to put back; nothing when the text is
// not one line of a known framework and an engine name of sane length.
std::optional<std::pair<QByteArray, QString>> parseJournal(const QByteArray &text)
{
    if (!text.endsWith('\n'))
        return std::nullopt;
    const QByteArray line = text.chopped(1);
    const int space = line.indexOf(' ');
    const QByteArray name = line.left(space);
    const QByteArray engine = line.mid(space + 1);
    if (space <= 0 || (name != "ibus" && name != "fcitx5") || engine.isEmpty() || engine.size() > MaxEngineNameBytes)
        return std::nullopt;
    if (std::any_of(engine.begin(), engine.end(), [](char c) { return uchar(c) <= ' ' || c == 0x7f; }))
        return std::nullopt;
    return std::pair{name, QString::fromUtf8(engine)};
}

std::vector<std::unique_ptr<InputMethodFramework>> sessionFrameworks(const QByteArray &display)
{
    std::vector<std::unique_ptr<InputMethodFramework>> all;
    all.push_back(std::make_unique<IBusSwitch>(display));
    all.push_back(std::make_unique<FcitxSwitch>());
    return all;
}

} // namespace

QString inputMethodJournalPath(const QByteArray &display)
{
    return displayJournalPath(QStringLiteral("switched-input-method"), journalDisplay(display));
}

InputMethodJournal journalInputMethodOnce(const QByteArray &framework, const QString &engine,
                                          const QByteArray &display)
{
    InputMethodJournal journal;
    journal.m_path = inputMethodJournalPath(display);
    journal.m_lock = JournalLock::forWriting(journal.m_path);
    if (journal.m_lock.held() && !QFileInfo::exists(journal.m_path))
        journal.m_wrote = writeJournal(journal.m_path, framework, engine);
    return journal;
}

void InputMethodJournal::remove()
{
    if (m_wrote)
        QFile::remove(m_path);
    m_wrote = false;
}

SessionInputMethods::SessionInputMethods(QByteArray display) : m_display(std::move(display)) {}

SessionInputMethods::~SessionInputMethods() = default;

void SessionInputMethods::lookUpAgain()
{
    const std::lock_guard lock(m_mutex);
    if (!m_switched)
        m_lookedUp = false;
}

void SessionInputMethods::lookUp()
{
    if (m_lookedUp)
        return;
    m_lookedUp = true;
    m_frameworks = sessionFrameworks(m_display);
}

InputMethodSwitch::Result SessionInputMethods::switchToDirect(const KeyboardLayout &layout)
{
    const std::lock_guard lock(m_mutex);
    lookUp();
    for (const auto &framework : m_frameworks) {
        switch (framework->state()) {
        case InputMethodFramework::State::Absent:
        case InputMethodFramework::State::Plain:
            continue;
        case InputMethodFramework::State::Unreadable:
            return Result::Refused;
        case InputMethodFramework::State::Composing:
            break;
        }
        const QString engine = framework->activeEngine();
        // Written before the switch: a crash in between still finds it.
        const QString journal = inputMethodJournalPath(m_display);
        m_journalLock = JournalLock::forWriting(journal);
        if (!m_journalLock.held() || !writeJournal(journal, framework->name(), engine)) {
            m_journalLock.release();
            return Result::Refused;
        }
        if (!framework->switchToKeyboard(layout)) {
            // It may have switched half-way: whatever it did is undone.
            framework->activate(engine);
            QFile::remove(journal);
            m_journalLock.release();
            return Result::Refused;
        }
        m_switched = framework.get();
        m_switchedFrom = engine;
        // One framework composes for the target; the first that does is the one.
        return Result::Direct;
    }
    return Result::Direct;
}

void SessionInputMethods::switchBack()
{
    const std::lock_guard lock(m_mutex);
    if (!m_switched)
        return;
    // The journal stays when the engine could not be put back, for the next start.
    if (m_switched->activate(m_switchedFrom))
        QFile::remove(inputMethodJournalPath(m_display));
    m_journalLock.release();
    m_switched = nullptr;
    m_switchedFrom.clear();
}

SessionInputMethods &sessionInputMethods()
{
    // Never destroyed: at exit the D-Bus connections it holds may be gone already.
    static SessionInputMethods *const methods = new SessionInputMethods;
    return *methods;
}

InputMethodSwitch *sessionInputMethodSwitch()
{
    return &sessionInputMethods();
}

bool restoreLeftoverInputMethod(const QByteArray &display)
{
    const QString journal = inputMethodJournalPath(display);
    const LeftoverJournal leftover = LeftoverJournal::open(journal, MaxInputMethodJournalBytes);
    if (leftover.state != LeftoverJournal::State::Obey)
        return false;
    const auto parsed = parseJournal(leftover.content);
    if (!parsed) {
        setJournalAside(journal, QStringLiteral("not what a delivery writes"));
        return false;
    }
    const auto &[name, engine] = *parsed;
    for (const auto &framework : sessionFrameworks(display)) {
        if (framework->name() != name)
            continue;
        if (framework->state() == InputMethodFramework::State::Absent) {
            // The framework is not running: its next start brings the user's engine anyway.
            QFile::remove(journal);
            return false;
        }
        const bool restored = framework->activate(engine);
        if (restored)
            QFile::remove(journal);
        return restored;
    }
    QFile::remove(journal);
    return false;
}
