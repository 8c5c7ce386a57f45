#pragma once

// A private X session for tests that type into real programs: its own Xvfb on a
// free display, openbox (focus follows clicks only with a window manager) and a
// session bus (GTK programs start slowly without one). Everything it started is
// stopped when it goes.

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

struct xcb_connection_t;

class TXSession {
public:
    TXSession();
    ~TXSession();
    TXSession(const TXSession &) = delete;
    TXSession &operator=(const TXSession &) = delete;

    static bool xvfbInstalled();

    bool isRunning() const { return m_error.isEmpty(); }
    // Points this process's own Qt at the session, before its application is made.
    void hostThisProcess() const;
    QString error() const { return m_error; }
    QByteArray display() const { return m_display; }
    QString tempPath() const { return m_dir.path(); }
    // Environment for programs started in the session.
    QProcessEnvironment environment() const { return m_env; }
    // For programs started from now on (GTK_IM_MODULE, GSETTINGS_BACKEND, ...).
    void setEnvironment(const QString &name, const QString &value) { m_env.insert(name, value); }
    // Points this process's D-Bus and XDG look-ups at the session, so that nothing it
    // does reaches the user's input methods.
    void useSessionBus() const;

    // device: an XKB device id, or -1 for the core keyboard and all its devices.
    bool setLayout(const QString &layout, const QString &variant = {}, int device = -1);
    // The XTEST slave keyboard that fake keys come from.
    int xtestKeyboardId() const;

    // Started in the session, stopped with it at the latest.
    QProcess *start(const QString &program, const QStringList &arguments);
    void stop(QProcess *process);

    // Outer rectangle of the client window whose title is exactly title, once it is viewable.
    QRect waitForWindow(const QString &title, int timeoutMs = 15000) const;
    // Gives the keyboard focus to the client window with that title, as a program taking it would.
    bool focusWindow(const QString &title);
    // The window that has the keyboard focus, walked up to the one below the root.
    quint32 focusedTopLevel() const;
    quint32 topLevelAt(QPoint p) const;
    // The window manager's view of a client window by its title: whether it lists it
    // among its clients, and the names in one of its atom-list properties
    // (_NET_WM_STATE, _NET_WM_WINDOW_TYPE, _NET_WM_ALLOWED_ACTIONS).
    bool isClient(const QString &title) const { return clientByTitle(title) != 0; }
    int clientCount(const QString &title) const;
    // Whether the keyboard focus is in the client window with that title.
    bool hasFocus(const QString &title) const;
    // Asks the window manager to minimise the client window, as its title bar's button does.
    bool iconify(const QString &title);
    // Asks the window manager to maximise it both ways, as its title bar's button does.
    bool maximize(const QString &title);
    QStringList atomNames(const QString &title, const char *property) const;
    QStringList netWmState(const QString &title) const { return atomNames(title, "_NET_WM_STATE"); }
    // A property of 32-bit items of any type (_MOTIF_WM_HINTS).
    std::vector<quint32> cardinals(const QString &title, const char *property) const;
    // Where a window's top-left corner is on the screen, whoever its parent is.
    QPoint screenOrigin(quint32 window) const;

    // The keyboard as clients see it: core keysyms of every keycode, and the XKB keymap text.
    std::vector<quint32> coreKeymap() const;
    QString keymapText() const;

    // Keyboard modifiers and pointer buttons currently down, as X reports them.
    quint16 pointerMask() const;
    // XKB state: modifiers held, modifiers locked, effective group.
    quint8 baseMods() const;
    quint8 lockedMods() const;
    int group() const;
    bool lockGroup(int group);

    // Keycodes the server holds down.
    std::vector<quint8> keysDown() const;
    void releaseKeycode(quint8 keycode);
    // The first keycode whose unshifted keysym is keysym; 0 when there is none.
    quint8 keycodeOf(quint32 keysym) const;
    // A key of the session's keyboard pressed or released, as a user would.
    bool fakeKey(quint32 keysym, bool press);
    // A plain window that the window manager leaves alone and that never takes the focus.
    quint32 createUnmanagedWindow(const QRect &rect);
    // The client window with exactly that title, or 0.
    quint32 clientWindow(const QString &title) const { return clientByTitle(title); }
    // A window's ancestor just below the root.
    quint32 topLevelOf(quint32 window) const;
    // Sets the root's _NET_ACTIVE_WINDOW as a window manager that made the window active would.
    void announceActive(quint32 window);
    // Whether the root's _NET_ACTIVE_WINDOW names the client window with that title.
    bool isActive(const QString &title) const;


private:
    quint32 clientByTitle(const QString &title) const;
    std::vector<quint32> clientsByTitle(const QString &title) const;
    bool startXvfb();
    bool waitForWindowManager(int timeoutMs);

    QTemporaryDir m_dir;
    QString m_error;
    QByteArray m_display;
    QProcessEnvironment m_env;
    QByteArray m_oldDisplay;
    bool m_hadDisplay = false;
    std::unique_ptr<QProcess> m_xvfb;
    std::unique_ptr<QProcess> m_dbus;
    std::unique_ptr<QProcess> m_wm;
    std::vector<std::unique_ptr<QProcess>> m_children;
    struct TConnection;
    std::unique_ptr<TConnection> m_x;
};

// xterm running `dd bs=1 count=N` in raw mode, so Tab, Return and every other byte the
// terminal produces arrive in the file unchanged.
class TXtermCapture {
public:
    TXtermCapture(TXSession &session, qsizetype expectedBytes, const QString &title = QStringLiteral("vellora-capture"),
                  QPoint position = {40, 40});
    ~TXtermCapture();

    bool isReady() const { return !m_rect.isNull(); }
    QString error() const { return m_error; }
    QPoint center() const { return m_rect.center(); }
    // Waits until the expected number of bytes arrived (or the time is up) and returns them.
    QByteArray read(int timeoutMs = 30000);
    // How many bytes have arrived so far.
    qsizetype received() const;

private:
    TXSession &m_session;
    QProcess *m_process = nullptr;
    QString m_out;
    QRect m_rect;
    QString m_error;
    qsizetype m_expected = 0;
};

// zenity --forms with one entry per label; zenity prints what its fields hold when OK is clicked.
class TZenityForm {
public:
    TZenityForm(TXSession &session, const QString &title, const QStringList &labels);
    // One left open by a failed check goes, so that the next case meets no stray form.
    ~TZenityForm();
    TZenityForm(const TZenityForm &) = delete;
    TZenityForm &operator=(const TZenityForm &) = delete;

    bool isReady() const { return !m_rect.isNull(); }
    QRect rect() const { return m_rect; }
    // Measured on zenity 3.44 under Xvfb with the default theme, relative to the dialog.
    QPoint firstEntry() const { return {m_rect.right() - 100, m_rect.top() + 54}; }
    QPoint okButton() const { return {m_rect.right() - 49, m_rect.bottom() - 25}; }
    // The fields joined by "|" once zenity has ended; empty when it did not end well.
    QString result(int timeoutMs = 15000);
    // Ends it as a crash would: its window goes with nothing handed out.
    void kill();

private:
    QProcess *m_process = nullptr;
    QRect m_rect;
};

// Pointer input faked through XTEST on a connection of its own, so a test can drive
// a drag from another thread while the program's event loop runs.
class TXPointer {
public:
    explicit TXPointer(const QByteArray &display);
    ~TXPointer();
    TXPointer(const TXPointer &) = delete;
    TXPointer &operator=(const TXPointer &) = delete;

    void moveTo(QPoint p);
    void button(bool press);
    // From one point to another in small steps, as a hand moves.
    void glide(QPoint from, QPoint to);
    // Press at from, glide to to, release there.
    void drag(QPoint from, QPoint to);
    void click(QPoint p);
    // A key pressed or released in between the pointer's moves, as when Escape is
    // pressed while the button is held.
    void key(quint8 keycode, bool press);

private:
    void sync();
    xcb_connection_t *m_conn = nullptr;
    quint32 m_root = 0;
};
