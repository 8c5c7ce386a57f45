#pragma once

// A private headless Wayland compositor for tests: sway (wlroots, with the
// virtual keyboard and pointer protocols) or weston (without them), its own
// session bus, and the programs a test starts in it. sway refuses to run as
// root, so under root both run as the unprivileged user nobody with a runtime
// folder of their own; the test's clients reach them by the socket's full path.
// Everything it started is stopped when it goes.

#include <QByteArray>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <unistd.h>
#include <vector>

class TWaylandSession {
public:
    enum class TCompositor { Sway, Weston };
    static constexpr QSize ScreenSize{1280, 1024};

    // swayConfig: lines added to sway's own config, such as key bindings.
    explicit TWaylandSession(TCompositor compositor = TCompositor::Sway, const QString &swayConfig = {});
    ~TWaylandSession();
    TWaylandSession(const TWaylandSession &) = delete;
    TWaylandSession &operator=(const TWaylandSession &) = delete;

    static bool installed(TCompositor compositor);

    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // Full path of the compositor's socket, a valid WAYLAND_DISPLAY.
    QByteArray socket() const { return m_socket; }
    QProcessEnvironment environment() const { return m_env; }
    // Points this process (its Qt and the backends it makes) at the compositor,
    // before its application is made.
    void hostThisProcess() const;

    QProcess *start(const QString &program, const QStringList &arguments);
    // A command line run as sway's exec runs a binding's: through sh, as the
    // compositor's user, in its environment (HOME is compositorHome()).
    QProcess *startAsCompositor(const QString &commandLine);
    // The compositor's user's own folder, and a way to give it a file tree the
    // test made there (as root the test makes files of its own).
    QString compositorHome() const { return m_dir.path() + QStringLiteral("/home"); }
    bool giveToCompositor(const QString &path) const;

    // sway only: runs a command as swaymsg would, true when sway took it.
    bool command(const QString &command) const;
    // sway only: where the content of the window of process pid is on the screen, once mapped.
    QRect waitForWindow(qint64 pid, int timeoutMs = 15000) const;
    // sway only: the node of the window with the keyboard focus ("pid", "name" ...).
    QJsonObject focusedWindow() const;

private:
    bool startCompositor(TCompositor compositor, const QString &swayConfig);
    QJsonObject tree() const;
    QByteArray ask(const QString &type) const;

    // Under root in /tmp: the compositor's user must reach it, and $TMPDIR may be
    // inside a folder it cannot enter.
    QTemporaryDir m_dir{geteuid() == 0 ? QStringLiteral("/tmp/vellora-wayland-XXXXXX") : QString()};
    QString m_error;
    QByteArray m_socket;
    QString m_swaySocket;
    QProcessEnvironment m_env;
    QProcessEnvironment m_compositorEnv;
    std::unique_ptr<QProcess> m_compositor;
    std::unique_ptr<QProcess> m_dbus;
    std::vector<std::unique_ptr<QProcess>> m_children;
};

// The test's own hand on a wlroots seat: a virtual pointer moved in screen
// pixels and a virtual keyboard with the us layout, on a connection of its own
// so that it can drag from another thread while the program's event loop runs.
// One kept alive for the whole test also gives the headless seat its devices.
class TWaylandHand {
public:
    explicit TWaylandHand(const QByteArray &socket);
    ~TWaylandHand();
    TWaylandHand(const TWaylandHand &) = delete;
    TWaylandHand &operator=(const TWaylandHand &) = delete;

    bool isReady() const;

    void moveTo(QPoint p);
    void button(bool press);
    // From one point to another in small steps, as a hand moves.
    void glide(QPoint from, QPoint to);
    void drag(QPoint from, QPoint to);
    void click(QPoint p);
    // Linux input key codes (KEY_ESC, KEY_A ...) of the us layout; modifier keys
    // (KEY_LEFTCTRL ...) hold their modifier until released.
    void key(std::uint32_t code, bool press);
    void tap(std::uint32_t code);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// zenity --forms as a native Wayland window, floated to a known place and size.
class TWaylandForm {
public:
    TWaylandForm(TWaylandSession &session, const QStringList &labels, QPoint at = {700, 100});

    bool isReady() const { return !m_rect.isNull(); }
    qint64 pid() const { return m_process ? m_process->processId() : 0; }
    QRect rect() const { return m_rect; }
    QPoint firstEntry() const { return {m_rect.left() + 120, m_rect.top() + 55}; }
    QPoint okButton() const { return {m_rect.right() - 49, m_rect.bottom() - 25}; }
    // The fields joined by "|" once zenity has ended; empty when it did not end well.
    QString result(int timeoutMs = 15000);

private:
    QProcess *m_process = nullptr;
    QRect m_rect;
};
