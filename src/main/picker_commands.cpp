// The picker: typing from the library without the main window, into the window the
// user was in when they asked for it.

#include "main_window.h"

#include "backend_choice.h"
#include "dialogs.h"
#include "find_bar.h"
#include "picker.h"
#include "status_bar.h"
#include "x11/x11_active_window.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <memory>

namespace {

// How long the desktop may take to give the keyboard focus back once the picker is gone.
constexpr int kFocusBackMs = 1500;

const QKeySequence kDefaultPickerKeys(Qt::CTRL | Qt::ALT | Qt::Key_Space);

// A desktop notification, for a picker used while the window is out of sight. Not
// waited for: a desktop without a notification server only misses the note.
void notify(const QString &text)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                       QStringLiteral("/org/freedesktop/Notifications"),
                                                       QStringLiteral("org.freedesktop.Notifications"),
                                                       QStringLiteral("Notify"));
    call << QStringLiteral("Vellora Manager") << uint(0) << QStringLiteral("net.halvernsoft.VelloraManager")
         << QCoreApplication::translate("TfrmMain", "Vellora Manager Picker") << text << QStringList() << QVariantMap()
         << -1;
    QDBusConnection::sessionBus().asyncCall(call);
}

} // namespace

void TfrmMain::ShowPicker()
{
    if (!m_picker) {
        m_picker = new TPicker;
        connect(m_picker, &TPicker::picked, this, &TfrmMain::TypePicked);
        connect(m_picker, &TPicker::dismissed, this,
                [this] { m_ui.stbManager->showReason(tr("The picker was closed; nothing was typed.")); });
    }
    // On X11 the window the user was in is known now; the picker is about to take its place.
    m_pickTarget = 0;
    if (m_previousWindow && m_previousWindow->isWatching()) {
        m_previousWindow->update();
        m_pickTarget = m_previousWindow->previousWindow();
    }
    // What the list holds is what the picker searches.
    RunReportingErrors(this, [&] { SaveShownGroupInto(m_picker->model()); });
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    m_picker->open(x11 ? std::optional<QPoint>(QCursor::pos()) : std::nullopt);
}

void TfrmMain::TypePicked(const QStringList &texts, const QString &what)
{
    // Out of sight, the status bar says nothing to anyone: the desktop says it.
    if (!isVisible() || isMinimized()) {
        // The first word wins: why nothing was typed, or the delivery's end.
        auto *watch = new QObject(this);
        const auto say = [watch](const QString &text) {
            if (watch->property("said").toBool())
                return;
            watch->setProperty("said", true);
            notify(text);
            watch->deleteLater();
        };
        connect(m_ui.stbManager, &TUStatusBar::reasonShown, watch, say);
        connect(fillingJob(), &FillingJob::finished, watch, [this, say, what](const DeliveryResult &result) {
            say(result.ok() ? tr("Typed \"%1\".").arg(what) : result.message);
        });
        QTimer::singleShot(60000, watch, &QObject::deleteLater);
    }
    if (texts.isEmpty()) {
        m_picker->hide();
        m_ui.stbManager->showReason(tr("\"%1\" holds no data; nothing was typed.").arg(what));
        return;
    }
    if (!m_previousWindow) {
        // The compositor gives the focus back only once the picker has gone.
        m_picker->hide();
        TypeWhereFocusIs(texts);
        return;
    }
    // On X11 the picker goes once the window is back: gone while it held the focus,
    // it would hand the focus to a window of the window manager's choice, which may
    // take it from the one being typed into.
    auto *watch = new QObject(this);
    const auto done = [this, watch] {
        m_picker->hide();
        watch->deleteLater();
    };
    connect(fillingJob(), &FillingJob::statusChanged, watch, [done](const QString &text) {
        if (text != FillingTexts::initializing())
            done();
    });
    connect(fillingJob(), &FillingJob::finished, watch, done);
    TypeIntoWindow(texts, m_pickTarget);
    if (!fillingJob()->isRunning())
        done();
}

void TfrmMain::TypeWhereFocusIs(const QStringList &texts)
{
    // The compositor gives the focus back to a window of its choice: typing waits
    // until it has left the program's own windows, and never types into them.
    auto *wait = new QTimer(this);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    wait->setInterval(20);
    connect(wait, &QTimer::timeout, this, [this, wait, started, texts] {
        if (QGuiApplication::applicationState() == Qt::ApplicationActive) {
            if (started->elapsed() < kFocusBackMs)
                return;
            wait->deleteLater();
            m_ui.stbManager->showReason(
                tr("Nothing was typed: the keyboard focus came back to Vellora Manager, not to another program."));
            return;
        }
        wait->deleteLater();
        DeliveryRequest request{texts, CurrentSeparator(), {}, CurrentTypingSpeed()};
        request.pauseAfterSeparatorMs = CurrentPauseBetweenFieldsMs();
        request.atFocus = true;
        if (!fillingJob()->start(request))
            m_ui.stbManager->showReason(tr("Still typing the last drop; nothing more was typed."));
    });
    wait->start();
}

void TfrmMain::ConnectPickerShortcut()
{
    // The keys are kept even where they can't be had, for the next session that can.
    m_pickerKeys = kDefaultPickerKeys;
    m_pickerHotkey = programGlobalShortcut(QGuiApplication::platformName(), this);
    if (!m_pickerHotkey) {
        m_ui.mitPickerShortcut->setStatusTip(
            tr("Bind vellora-manager --pick to a shortcut in your desktop's keyboard settings."));
        return;
    }
    connect(m_pickerHotkey, &GlobalShortcut::activated, this, &TfrmMain::ShowPicker);
    // A desktop that answers later has the last word on the keys. It names them in
    // its own words, which may be its language's.
    connect(m_pickerHotkey, &GlobalShortcut::bound, this, [this](const QString &trigger) {
        if (QKeySequence::fromString(trigger, QKeySequence::PortableText) != m_pickerKeys
            && QKeySequence::fromString(trigger, QKeySequence::NativeText) != m_pickerKeys)
            m_ui.stbManager->showReason(
                tr("The desktop gives the picker the shortcut %1; its keyboard settings change it.").arg(trigger));
    });
    connect(m_pickerHotkey, &GlobalShortcut::refused, this, [this](const QString &why) {
        m_ui.stbManager->showReason(tr("The desktop gave the picker no shortcut: %1 Bind vellora-manager --pick to a "
                                       "shortcut in its keyboard settings; the help says how.")
                                        .arg(why));
        // From now on the desktop's settings are the only way, and the menu item says so.
        m_pickerHotkey->deleteLater();
        m_pickerHotkey = nullptr;
        m_ui.mitPickerShortcut->setStatusTip(
            tr("Bind vellora-manager --pick to a shortcut in your desktop's keyboard settings."));
    });
    SetPickerShortcut(kDefaultPickerKeys);
}

bool TfrmMain::SetPickerShortcut(const QKeySequence &keys)
{
    m_pickerKeys = keys;
    if (!m_pickerHotkey)
        return false;
    if (m_pickerHotkey->grab(keys.isEmpty() ? QKeyCombination() : keys[0]))
        return true;
    m_ui.stbManager->showReason(
        tr("The picker's shortcut %1 could not be taken: %2 Choose another under Options > Picker Shortcut...")
            .arg(keys.toString(QKeySequence::NativeText), m_pickerHotkey->error()));
    return false;
}

void TfrmMain::mitPickerShortcutClick()
{
    if (!m_pickerHotkey) {
        TDialogs::current().showMessage(
            this, tr("This desktop gives Vellora Manager no shortcut of its own. Bind the command "
                     "vellora-manager --pick to a shortcut in the desktop's keyboard settings; Help > Contents "
                     "says how."));
        return;
    }
    const std::optional<QKeySequence> keys = TDialogs::current().askShortcut(this, m_pickerKeys);
    if (!keys)
        return;
    const QKeySequence before = m_pickerKeys;
    // The desktop may have refused while the dialog was open.
    if (SetPickerShortcut(*keys) || !m_pickerHotkey)
        return;
    TDialogs::current().showError(this, tr("%1 can't be the picker's shortcut: %2")
                                            .arg(keys->toString(QKeySequence::NativeText), m_pickerHotkey->error()));
    SetPickerShortcut(before);
}
