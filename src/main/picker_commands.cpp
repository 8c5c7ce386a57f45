// The picker: typing from the library without the main window, into the window the
// user was in when they asked for it.

#include "main_window.h"

#include "dialogs.h"
#include "find_bar.h"
#include "picker.h"
#include "status_bar.h"
#include "x11/x11_active_window.h"
#include "x11/x11_hotkey.h"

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
        connect(FillingJob(), &TFillingJob::finished, watch, [this, say, what](const TDeliveryResult &result) {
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
    connect(FillingJob(), &TFillingJob::statusChanged, watch, [done](const QString &text) {
        if (text != FillingTexts::initializing())
            done();
    });
    connect(FillingJob(), &TFillingJob::finished, watch, done);
    TypeIntoWindow(texts, m_pickTarget);
    if (!FillingJob()->isRunning())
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
        TDeliveryRequest request{texts, CurrentSeparator(), {}, CurrentTypingSpeed()};
        request.pauseAfterSeparatorMs = CurrentPauseBetweenFieldsMs();
        request.atFocus = true;
        if (!FillingJob()->start(request))
            m_ui.stbManager->showReason(tr("Still typing the last drop; nothing more was typed."));
    });
    wait->start();
}

void TfrmMain::ConnectPickerShortcut()
{
    // Only X11 lets a program take keys for the whole desktop; a Wayland desktop
    // runs vellora-manager --pick from a shortcut of its own settings. The keys are
    // kept all the same, for the next X11 session.
    m_pickerKeys = kDefaultPickerKeys;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        m_ui.mitPickerShortcut->setEnabled(false);
        m_ui.mitPickerShortcut->setStatusTip(
            tr("Bind vellora-manager --pick to a shortcut in your desktop's keyboard settings."));
        return;
    }
    m_pickerHotkey = new TX11Hotkey({}, this);
    connect(m_pickerHotkey, &TX11Hotkey::activated, this, &TfrmMain::ShowPicker);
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
    const std::optional<QKeySequence> keys = TDialogs::current().askShortcut(this, m_pickerKeys);
    if (!keys)
        return;
    const QKeySequence before = m_pickerKeys;
    if (SetPickerShortcut(*keys))
        return;
    TDialogs::current().showError(this, tr("%1 can't be the picker's shortcut: %2")
                                            .arg(keys->toString(QKeySequence::NativeText), m_pickerHotkey->error()));
    SetPickerShortcut(before);
}
