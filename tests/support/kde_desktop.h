#pragma once

// A private headless KDE Plasma desktop for tests: kwin_wayland --virtual on a
// session bus of its own, the RemoteDesktop portal served by
// xdg-desktop-portal-kde, an accessibility bus, and the test's own pointer and
// keyboard through KWin's fake input protocol; on demand KWin's global shortcuts
// too (kglobalaccel, which the GlobalShortcuts portal binds through). Nothing of
// the real user's is
// touched: runtime, config and home folders are private. Everything it started
// is stopped when it goes.

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TKdeDesktop {
public:
    static constexpr QSize ScreenSize{1280, 800};

    static bool installed();

    enum class TGlobalShortcuts { Off, On };

    // The first of layouts is in use at the start (kxkbrc LayoutList).
    explicit TKdeDesktop(const QStringList &layouts = {QStringLiteral("us")},
                         TGlobalShortcuts shortcuts = TGlobalShortcuts::Off);
    ~TKdeDesktop();
    TKdeDesktop(const TKdeDesktop &) = delete;
    TKdeDesktop &operator=(const TKdeDesktop &) = delete;

    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QProcessEnvironment environment() const { return m_env; }
    // Points this process at the desktop (Wayland, session bus, runtime and
    // config folders) but leaves its own QT_QPA_PLATFORM alone.
    void hostThisProcess() const;

    QProcess *start(const QString &program, const QStringList &arguments);

    // org.freedesktop.portal.RemoteDesktop's AvailableDeviceTypes, read at the start.
    std::uint32_t remoteDesktopDeviceTypes() const { return m_deviceTypes; }

    // The test's own hand (org_kde_kwin_fake_input), in screen pixels.
    bool movePointerTo(QPoint screenPoint);
    bool click(QPoint screenPoint);
    // The left button alone, where the pointer is (for drags).
    bool button(bool pressed);
    // Linux input key codes (KEY_A, KEY_LEFTSHIFT ...), read with the layout in use.
    bool key(std::uint32_t code, bool press);
    bool tap(std::uint32_t code);
    // Taps the keys of ASCII text on a us keyboard, Shift where needed; false
    // for a character it has no key for.
    bool typeUsKeys(const QString &text);

    // The layout in use, over org.kde.keyboard /Layouts; -1 when KWin does not answer
    // (always with global shortcuts on: KWin 5.27 then offers no layouts).
    int layout() const;
    bool selectLayout(int index);
    QString layoutError() const { return m_layoutError; }

    // Runs a KWin script; returns the lines it passed to report(text), in order,
    // or nothing when it did not run to its end.
    std::optional<QStringList> runScript(const QString &javaScript, int timeoutMs = 5000);
    // The frame of the window of process pid once mapped; null when none came.
    QRect windowRect(qint64 pid, int timeoutMs = 15000);
    // Moves and resizes that window, makes it active and waits for the new frame.
    QRect placeWindow(qint64 pid, QRect frame, int timeoutMs = 10000);

    QString kwinLog() const;
    // An ibus-daemon of the user's, as a KDE user who set one up runs it, and
    // IBus's input method module for the GTK programs started after it.
    bool startIBus();
    QString folder() const { return m_dir.path(); }

private:
    bool startBus();
    bool startKwin(const QStringList &layouts, TGlobalShortcuts shortcuts);
    bool startPortal();
    bool connectHand();
    void fail(const QString &what);

    QTemporaryDir m_dir{QStringLiteral("/tmp/vellora-kde-XXXXXX")};
    QString m_error;
    QString m_layoutError;
    QString m_socket;
    QString m_busName;
    QProcessEnvironment m_env;
    std::uint32_t m_deviceTypes = 0;
    int m_scripts = 0;
    std::unique_ptr<QProcess> m_dbus;
    std::unique_ptr<QProcess> m_kwin;
    std::vector<std::unique_ptr<QProcess>> m_services;
    std::vector<std::unique_ptr<QProcess>> m_children;
    struct THand;
    std::unique_ptr<THand> m_hand;
};

// zenity --forms (GTK 3, native Wayland) placed by KWin at a known frame; the
// entries' places are read over AT-SPI, so labels of any length work.
class TKdeForm {
public:
    static constexpr QSize Size{500, 260};

    TKdeForm(TKdeDesktop &desktop, const QStringList &labels, QPoint at = {100, 100});

    bool isReady() const { return !m_rect.isNull() && m_entries.size() == m_labels; }
    QString error() const { return m_error; }
    QRect rect() const { return m_rect; }
    // The middle of field i on the screen.
    QPoint entry(int i) const;
    QPoint okButton() const { return m_ok.center(); }
    // The fields' texts as GTK has them now, over AT-SPI.
    QStringList texts() const;
    // Ends zenity without a result.
    bool close();
    // Clicks OK; the fields joined by "|", empty when zenity did not end well.
    QString result(int timeoutMs = 15000);

private:
    // Over AT-SPI through kde_desktop.py: role, x, y, width, height, text, tab-separated.
    QStringList widgets() const;

    TKdeDesktop &m_desktop;
    QProcess *m_process = nullptr;
    qsizetype m_labels = 0;
    QString m_error;
    QRect m_rect;
    QRect m_ok;
    QList<QRect> m_entries;
};
