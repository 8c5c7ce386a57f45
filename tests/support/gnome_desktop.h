#pragma once

// A private headless GNOME desktop for tests: gnome-shell (mutter) on a
// virtual monitor, logind from python3-dbusmock on a private system bus, a
// private session bus with the accessibility bus, and xdg-desktop-portal with
// its GNOME backend, so that the RemoteDesktop portal is offered. The shell
// runs with --unsafe-mode: the harness reads window places and the pointer
// through org.gnome.Shell.Eval. The test's own hand is an
// org.gnome.Mutter.RemoteDesktop session of the harness (no approval needed).
// The portal's approval dialog is answered over AT-SPI (gnome_desktop.py).
// All folders are private; everything started is stopped when it goes.

#include <QDBusConnection>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <vector>

class TGnomeDesktop {
public:
    static constexpr QSize ScreenSize{1280, 800};

    // layouts: xkb layouts of org.gnome.desktop.input-sources, set before the
    // shell starts; the first is the one in use.
    explicit TGnomeDesktop(const QStringList &layouts = {QStringLiteral("us")});
    ~TGnomeDesktop();
    TGnomeDesktop(const TGnomeDesktop &) = delete;
    TGnomeDesktop &operator=(const TGnomeDesktop &) = delete;

    static bool installed();

    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // How long the start took, up to the portal offering RemoteDesktop.
    qint64 startMs() const { return m_startMs; }

    // For programs run in the desktop (WAYLAND_DISPLAY is a name in XDG_RUNTIME_DIR).
    QProcessEnvironment environment() const { return m_env; }
    // Points this process at the desktop (its buses, Wayland display, folders);
    // QT_QPA_PLATFORM is left as it is.
    void hostThisProcess() const;
    // The desktop's session bus, on a connection of the harness.
    QDBusConnection sessionBus() const;
    // IBus's address file, which gnome-shell's ibus-daemon writes.
    QString ibusAddressFile() const;

    // A client in the desktop, stopped by the destructor.
    QProcess *start(const QString &program, const QStringList &arguments);

    // JavaScript in the shell; the result JSON-encoded, or a null QVariant on failure.
    QVariant eval(const QString &script) const;

    // The test's own pointer and keyboard.
    bool movePointerTo(QPoint screenPoint);
    QPoint pointer() const;
    bool click(QPoint screenPoint);
    // The left button alone, pressed or released where the pointer is (for drags).
    bool button(bool pressed);
    // Moves the window of process pid to at and returns where its surface is
    // on the screen (null when it has no window).
    QRect placeWindow(qint64 pid, QPoint at);
    // A Linux input key code (KEY_A ...) of the layout in use; Shift, Ctrl and
    // Alt return once the shell sees them pressed or released.
    bool key(quint32 evdevCode, bool pressed);
    bool tap(quint32 evdevCode);

    // gnome-shell's stderr so far (mutter logs "No keycode found for keyval ...").
    QString shellLog() const;
    // Makes input source index (of the constructor's layouts) the one in use.
    bool selectLayout(int index);
    int currentLayout() const;

    // The portal's approval dialog: true once it is on screen.
    bool waitForApprovalDialog(int timeoutMs);
    // Turns its switch "Allow remote interaction" on and presses "Share".
    // Both run Qt's event loop while they wait.
    bool approve(int timeoutMs = 10000);

private:
    bool startAll(const QStringList &layouts);
    std::unique_ptr<QProcess> launch(const QString &program, const QStringList &arguments, const QString &log);
    bool waitForBusAddress(QProcess *daemon, QString *address);
    bool gsettings(const QStringList &arguments);
    bool startHand();
    int modifiers() const;
    bool waitForModifier(int mask, bool down);
    bool runHelper(const QString &command, int timeoutMs);
    QVariant sessionCall(const QString &method, const QVariantList &arguments);
    bool fail(const QString &what);

    // Short path in /tmp: socket paths must stay under 108 bytes.
    QTemporaryDir m_dir{QStringLiteral("/tmp/vellora-gnome-XXXXXX")};
    QString m_error;
    qint64 m_startMs = 0;
    QProcessEnvironment m_env;
    QString m_busName;
    QString m_handSession;
    // In start order; stopped in reverse.
    std::vector<std::unique_ptr<QProcess>> m_processes;
    std::vector<std::unique_ptr<QProcess>> m_children;
};

// A zenity --forms window (GTK 3, native Wayland) with the given labels, moved
// to a known place and focused.
class TGnomeForm {
public:
    TGnomeForm(TGnomeDesktop &desktop, const QStringList &labels, QPoint at = {100, 100});

    bool isReady() const { return !m_rect.isNull(); }
    QString error() const { return m_error; }
    // The window's frame on the screen.
    QRect rect() const { return m_rect; }
    // The screen point in the middle of entry i.
    QPoint entry(int i) const;
    QPoint okButton() const { return m_ok; }
    // Ends zenity; true once its window is gone.
    bool close();
    // Clicks OK and returns the fields joined by "|"; empty when zenity did not end well.
    QString result(int timeoutMs = 15000);

private:
    QRect window() const;

    TGnomeDesktop &m_desktop;
    QProcess *m_process = nullptr;
    QString m_error;
    QRect m_rect;
    std::vector<QRect> m_entries;
    QPoint m_ok;
};
