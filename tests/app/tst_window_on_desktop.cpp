// The window's chrome as the desktop sees it: its own window on a private X server
// with openbox, stay on top as the window manager's "above" state, and the tray
// under a real XEmbed tray host (trayer) and without one.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolButton>

#include "application.h"
#include "dialogs.h"
#include "dockable_toolbar.h"
#include "data_list.h"
#include "find_bar.h"
#include "form_storage.h"
#include "registry.h"
#include "window_fixture.h"
#include "x_session.h"

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

TXSession *session = nullptr;
const QString kTitle = QStringLiteral("Vellora Manager");
const QString kAbove = QStringLiteral("_NET_WM_STATE_ABOVE");
const QString kHidden = QStringLiteral("_NET_WM_STATE_HIDDEN");
const QString kMaximizedVert = QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT");

// Qt's window for an XEmbed tray icon, once it is shown in the host.
QWidget *trayIconWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("QSystemTrayIconSys") && widget->isVisible())
            return widget;
    return nullptr;
}

// A shown window that keeps the program running: the program ends when the last
// one closes (a tray icon's own window does not count).
QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// "NormPos" as saved for the screen's resolution: left, top, right, bottom.
QStringList savedNormPos()
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    TRegistry reg;
    if (!reg.OpenKey(FormStorage::SettingsKey, false))
        return {};
    return reg.ReadString(QStringLiteral("NormPos(%1x%2)").arg(screen.width()).arg(screen.height())).split(QLatin1Char(','));
}

bool anyWindowShown()
{
    for (const QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->testAttribute(Qt::WA_QuitOnClose))
            return true;
    return false;
}

} // namespace

class TstWindowOnDesktop : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY2(session && session->isRunning(), session ? qPrintable(session->error()) : "no X session");
        m_fixture.emplace();
    }
    void cleanup()
    {
        m_fixture.reset();
        if (m_tray) {
            session->stop(m_tray);
            m_tray = nullptr;
        }
    }

    void stayOnTopIsTheWindowManagersAbove_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("menu twice") << "mitStayOnTop" << "mitStayOnTop";
        QTest::newRow("button twice") << "tbbStayOnTop" << "tbbStayOnTop";
        QTest::newRow("menu, then button") << "mitStayOnTop" << "tbbStayOnTop";
        QTest::newRow("button, then menu") << "tbbStayOnTop" << "mitStayOnTop";
    }
    void stayOnTopIsTheWindowManagersAbove()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        TfrmMain &w = openWindow();
        QVERIFY(!session->netWmState(kTitle).contains(kAbove));
        QVERIFY(use(w, first));
        QTRY_VERIFY(session->netWmState(kTitle).contains(kAbove));
        QVERIFY(w.ui().tbbStayOnTop->isChecked());
        QCOMPARE(w.ui().mitStayOnTop->property("tag").toInt(), 10);
        QVERIFY(use(w, second));
        QTRY_VERIFY(!session->netWmState(kTitle).contains(kAbove));
        QVERIFY(!w.ui().tbbStayOnTop->isChecked());
        QCOMPARE(w.ui().mitStayOnTop->property("tag").toInt(), 9);
        QVERIFY(session->isClient(kTitle));
    }

    // Stay on top restored with no place saved: the window manager places the
    // window, its title bar on the screen, and that frame's place is what is saved
    // and where the next start puts it.
    void stayOnTopWithoutASavedPlace()
    {
        {
            TRegistry reg;
            QVERIFY(reg.OpenKey(FormStorage::SettingsKey, true));
            reg.WriteString(QStringLiteral("mitStayOnTop_Checked"), QStringLiteral("True"));
            reg.commit();
        }
        TfrmMain &w = openWindow();
        QTRY_VERIFY(session->netWmState(kTitle).contains(kAbove));
        QTRY_VERIFY(w.frameGeometry() != w.geometry());
        const QRect frame = w.frameGeometry();
        const QSize size = w.size();
        QVERIFY2(frame.top() >= 0 && w.geometry().top() > frame.top(), qPrintable(rectText(frame)));
        QVERIFY(w.close());
        const QStringList saved = savedNormPos();
        QCOMPARE(saved.value(0).toInt(), frame.left());
        QCOMPARE(saved.value(1).toInt(), frame.top());

        TfrmMain &again = openWindow();
        QTRY_VERIFY(again.frameGeometry() != again.geometry());
        QTRY_COMPARE(again.frameGeometry().topLeft(), frame.topLeft());
        QCOMPARE(again.size(), size);
        QVERIFY(session->netWmState(kTitle).contains(kAbove));
    }

    // The window comes back where it was, start after start, however the toolbars
    // stand: a floating one is a window of its own, made before the main window
    // is shown.
    void placeComesBackWhateverTheToolbars_data()
    {
        QTest::addColumn<bool>("dataFloats");
        QTest::addColumn<bool>("optionsFloats");
        QTest::newRow("both docked") << false << false;
        QTest::newRow("Options floating") << false << true;
        QTest::newRow("Data floating") << true << false;
        QTest::newRow("both floating") << true << true;
    }
    void placeComesBackWhateverTheToolbars()
    {
        QFETCH(bool, dataFloats);
        QFETCH(bool, optionsFloats);
        TfrmMain &w = openWindow();
        w.move(300, 200);
        QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(300, 200));
        const QPoint client = w.geometry().topLeft();
        if (dataFloats)
            w.ui().tbrEditData->floatAt(QPoint(40, 600));
        if (optionsFloats)
            w.ui().tbrOptions->floatAt(QPoint(240, 600));
        QVERIFY(w.close());
        for (int start = 1; start <= 3; ++start) {
            TfrmMain &again = openWindow();
            QCOMPARE(again.ui().tbrEditData->isFloating(), dataFloats);
            QCOMPARE(again.ui().tbrOptions->isFloating(), optionsFloats);
            QTRY_VERIFY(again.frameGeometry() != again.geometry());
            QTRY_COMPARE(again.geometry().topLeft(), client);
            QCOMPARE(again.frameGeometry().topLeft(), QPoint(300, 200));
            for (TDockableToolbar *toolbar : {again.ui().tbrEditData, again.ui().tbrOptions})
                if (toolbar->isFloating())
                    QTRY_VERIFY(toolbar->floatingFrame()->isVisible());
            QVERIFY(again.close());
        }
    }

    // Closed maximised, the window comes back maximised, and its normal place and
    // size are still those it had before it was maximised.
    void maximisedWindowComesBackMaximised()
    {
        TfrmMain &w = openWindow();
        w.move(100, 120);
        w.resize(400, 300);
        QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(100, 120));
        const QSize normalSize = w.size();
        w.showMaximized();
        QTRY_VERIFY(session->netWmState(kTitle).contains(kMaximizedVert));
        QTRY_VERIFY(w.width() > normalSize.width());
        QVERIFY(w.close());
        QCOMPARE(savedNormPos().mid(0, 2), (QStringList{"100", "120"}));

        TfrmMain &again = openWindow();
        QTRY_VERIFY(session->netWmState(kTitle).contains(kMaximizedVert));
        QVERIFY(again.isMaximized());
        again.showNormal();
        QTRY_VERIFY(!session->netWmState(kTitle).contains(kMaximizedVert));
        QTRY_COMPARE(again.frameGeometry().topLeft(), QPoint(100, 120));
        QCOMPARE(again.size(), normalSize);
    }

    // Without a tray host the window minimises as any window does: the window
    // manager keeps it among its clients, so it can be brought back.
    void minimizeWithoutTrayHostKeepsTheWindowReachable()
    {
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        TfrmMain &w = openWindow();
        QVERIFY(choose(w.ui().mitMinimizeTray));
        QTRY_VERIFY(session->netWmState(kTitle).contains(kHidden));
        QVERIFY(session->isClient(kTitle));
        QVERIFY(w.isMinimized());
        QVERIFY(!w.ui().RxTrayIcon->isVisible());
        w.showNormal();
        QTRY_VERIFY(!session->netWmState(kTitle).contains(kHidden));
    }

    // Minimize to Tray, then back by the icon's double click and by Open; then Exit
    // from the tray's menu, which ends without showing the window again.
    void trayRoundTrip()
    {
        m_tray = session->start(QStringLiteral("trayer"),
                                {"--edge", "bottom", "--align", "right", "--widthtype", "request", "--height", "24",
                                 "--SetDockType", "true", "--transparent", "false"});
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
        TfrmMain &w = openWindow();
        QSystemTrayIcon *icon = w.ui().RxTrayIcon;
        QVERIFY(!icon->isVisible());

        QVERIFY(choose(w.ui().mitMinimizeTray));
        QTRY_VERIFY(!session->isClient(kTitle));
        QVERIFY(icon->isVisible());
        QCOMPARE(icon->toolTip(), kTitle);
        // The host gives the icon its place; a real double click there restores.
        QWidget *iconWindow = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((iconWindow = trayIconWindow()) != nullptr, 10000);
        // Embedded in the host along the screen's bottom edge.
        const int hostTop = QGuiApplication::primaryScreen()->geometry().bottom() - 40;
        QTRY_VERIFY_WITH_TIMEOUT(session->screenOrigin(iconWindow->winId()).y() > hostTop, 10000);
        QTest::qWait(200);
        const QPoint iconCentre = session->screenOrigin(iconWindow->winId()) + iconWindow->rect().center();
        {
            TXPointer pointer(session->display());
            pointer.click(iconCentre);
            pointer.click(iconCentre);
        }
        QTRY_VERIFY(session->isClient(kTitle));
        QVERIFY(w.isVisible());
        QVERIFY(!icon->isVisible());

        QVERIFY(choose(w.ui().tbbMinimizeTray));
        QTRY_VERIFY(!session->isClient(kTitle));
        QVERIFY(choose(w.ui().pitOpen));
        QTRY_VERIFY(session->isClient(kTitle));
        QVERIFY(!icon->isVisible());

        QVERIFY(choose(w.ui().mitMinimizeTray));
        QTRY_VERIFY(!session->isClient(kTitle));
        int shows = 0;
        TShowCounter counter(&w, &shows);
        QVERIFY(choose(w.ui().pitExit));
        QTRY_VERIFY(!anyWindowShown());
        QCOMPARE(shows, 0);
        QVERIFY(!session->isClient(kTitle));
    }

    // However a menu of the bar was opened and closed, the shortcuts act: a menu
    // closed with Escape leaves the bar holding the focus, with each item's key
    // bound twice there.
    void shortcutsActAfterAMenuClosed_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<int>("escapes");
        QTest::addColumn<quint32>("key");
        QTest::newRow("Alt+D, Escape, Ctrl+Ins") << "mitData" << true << 1 << quint32(XKB_KEY_Insert);
        QTest::newRow("Alt+D, Escape, Ctrl+F") << "mitData" << true << 1 << quint32(XKB_KEY_f);
        QTest::newRow("Alt+G, Escape, Ctrl+Ins") << "mitGroups" << true << 1 << quint32(XKB_KEY_Insert);
        QTest::newRow("click Data, Escape, Ctrl+Ins") << "mitData" << false << 1 << quint32(XKB_KEY_Insert);
        QTest::newRow("click Group, Escape, Ctrl+F") << "mitGroups" << false << 1 << quint32(XKB_KEY_f);
        QTest::newRow("Alt+D, Escape twice, Ctrl+Ins") << "mitData" << true << 2 << quint32(XKB_KEY_Insert);
        QTest::newRow("click Data, click the list, Ctrl+F") << "mitData" << false << 0 << quint32(XKB_KEY_f);
    }
    void shortcutsActAfterAMenuClosed()
    {
        QFETCH(QString, menu);
        QFETCH(bool, byKeys);
        QFETCH(int, escapes);
        QFETCH(quint32, key);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));
        TfrmMain &w = openWindow();
        QVERIFY(session->focusWindow(kTitle));
        QTRY_VERIFY(w.isActiveWindow());
        TDataList *list = w.ui().ltvData;
        list->setFocus();
        const int items = list->count();
        auto *opened = w.findChild<QMenu *>(menu);
        QVERIFY(opened);
        auto tap = [](quint32 keysym, quint32 modifier = 0) {
            if (modifier)
                session->fakeKey(modifier, true);
            session->fakeKey(keysym, true);
            session->fakeKey(keysym, false);
            if (modifier)
                session->fakeKey(modifier, false);
        };
        const QPoint origin = session->screenOrigin(w.winId());
        if (byKeys) {
            tap(menu == QLatin1String("mitData") ? XKB_KEY_d : XKB_KEY_g, XKB_KEY_Alt_L);
        } else {
            const QRect title = w.menuBar()->actionGeometry(opened->menuAction());
            TXPointer(session->display()).click(origin + w.menuBar()->mapTo(&w, title.center()));
        }
        QTRY_VERIFY(opened->isVisible());
        if (escapes) {
            for (int i = 0; i < escapes; ++i)
                tap(XKB_KEY_Escape);
        } else {
            TXPointer(session->display()).click(origin + list->mapTo(&w, list->rect().center()));
        }
        QTRY_VERIFY(!opened->isVisible());
        tap(key, XKB_KEY_Control_L);
        if (key == XKB_KEY_Insert) {
            QTRY_COMPARE(list->count(), items + 1);
            QVERIFY(openEditor(list));
        } else {
            QTRY_VERIFY(w.ui().pnlFind->isVisible());
        }
    }

    // Boxes and dialogs are dialogs to the window manager, with their own titles
    // only; the custom dialog and the About box offer nothing to minimise or maximise.
    void dialogsAreDialogs_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("confirmation") << "Confirm";
        QTest::newRow("custom character") << "Custom character";
        QTest::newRow("about box") << "About Vellora Manager";
    }
    void dialogsAreDialogs()
    {
        QFETCH(QString, title);
        TfrmMain &w = openWindow();
        // The program's own boxes, not the fixture's recording ones.
        TDialogs::install(nullptr);
        auto reinstall = qScopeGuard([this] { TDialogs::install(&m_fixture->dialogs); });
        QStringList type, actions;
        std::vector<quint32> motif;
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            seen = QTest::qWaitFor([&] { return session->isClient(title); }, 10000);
            type = session->atomNames(title, "_NET_WM_WINDOW_TYPE");
            actions = session->atomNames(title, "_NET_WM_ALLOWED_ACTIONS");
            motif = session->cardinals(title, "_MOTIF_WM_HINTS");
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        if (title == QLatin1String("Confirm"))
            TDialogs::current().confirm(&w, QStringLiteral("Are you sure?"));
        else if (title == QLatin1String("Custom character"))
            TDialogs::current().askCustomCharacter(&w, QStringLiteral(";"));
        else
            w.ui().mitAbout->trigger();
        QVERIFY2(seen, qPrintable(title));
        QVERIFY2(type.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")), qPrintable(type.join(' ')));
        if (title != QLatin1String("Confirm")) {
            // Motif hints: flags, functions, decorations. The decorations the window
            // asks for have neither a minimise nor a maximise button.
            QVERIFY(motif.size() >= 3);
            QVERIFY(motif[0] & 2);
            QCOMPARE(motif[2] & (0x20 | 0x40), 0u);
            QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")), qPrintable(actions.join(' ')));
            QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(actions.join(' ')));
        }
    }

private:
    struct TShowCounter : QObject {
        TShowCounter(QWidget *watched, int *count) : m_count(count) { watched->installEventFilter(this); }
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                ++*m_count;
            return false;
        }
        int *m_count;
    };

    TfrmMain &openWindow()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        if (!QTest::qWaitFor([] { return session->isClient(kTitle); }, 10000))
            qWarning("the window manager did not take the window");
        return w;
    }

    // The menu item is chosen in its opened menu, the status bar's button clicked.
    static bool use(TfrmMain &w, const QString &control)
    {
        if (control == QLatin1String("tbbStayOnTop")) {
            QTest::mouseClick(w.ui().tbbStayOnTop, Qt::LeftButton);
            return true;
        }
        return choose(w.ui().mitStayOnTop);
    }

    std::optional<TWindowFixture> m_fixture;
    QProcess *m_tray = nullptr;
};

int main(int argc, char *argv[])
{
    // The session comes first: the application connects to its display.
    TXSession x;
    session = &x;
    x.hostThisProcess();
    // The program's own application object: its names are those the window
    // manager shows.
    TApplication app(argc, argv);
    TstWindowOnDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_on_desktop.moc"
