/*
 * Drives a main window through its Qt objects and checks what a user would see: menus, shortcuts,
 * toolbars, docks, status bar texts, painted pixels and the order of the groups tree. Each test
 * asks the shared fixture for a window, finds controls through ui() or by object name, acts on
 * them, and compares the result. The free helpers turn actions and view states into text, so a
 * failed comparison prints what differs. Tests that depend on layout, focus or painting wait until
 * the window or menu is exposed before they measure it. Where a test has a partner ending in
 * _data, that partner supplies its rows, and the object names in the rows must match those set in
 * the window.
 */
#include <QAbstractButton>
#include <QActionGroup>
#include <QListWidget>
#include <QMenuBar>
#include <QShortcut>
#include <QSplitter>
#include <QSystemTrayIcon>
#include <QLabel>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "banner_menu.h"
#include "caption_panel.h"
#include "dock.h"
#include "dockable_toolbar.h"
#include "filling_types.h"
#include "data_list.h"
#include "groups_tree.h"
#include "main_window.h"
#include "registry.h"
#include "status_bar.h"
#include "window_fixture.h"

namespace {

// receivers() is protected; its address taken through a class that makes it
// public can be called on any object.
struct TSignalPeek : QObject {
    using QObject::receivers;
};

// Counts connections, not distinct objects, so a handler connected twice counts as two. The using
// declaration leaves receivers a member of QObject, which is why the pointer can be applied to a
// QAction.
int triggeredReceivers(const QAction *action)
{
    return (action->*&TSignalPeek::receivers)(SIGNAL(triggered(bool)));
}

// The receivers an action has for being in its menus, toolbars and group: those
// of a bare action put in the same places.
int containerReceivers(QAction *action)
{
    // Qt's own containers may connect to the triggered signal of the actions they hold, so a count
    // above zero doesn't prove there is a handler. The probe picks up the same container
    // connections and nothing else, which gives the number to compare against.
    auto *probe = new QAction(action->parent());
    // Only these three kinds of holder are copied. All of them derive from QWidget, which makes
    // the static_cast valid once one of the casts has matched.
    for (QObject *holder : action->associatedObjects())
        if (qobject_cast<QMenu *>(holder) || qobject_cast<QMenuBar *>(holder) || qobject_cast<QToolBar *>(holder))
            static_cast<QWidget *>(holder)->addAction(probe);
    // The probe isn't checkable, so joining an exclusive group leaves the group's checked action
    // as it is.
    if (action->actionGroup())
        action->actionGroup()->addAction(probe);
    // The count has to be taken while the probe exists. Deleting it also takes it out of the
    // menus, toolbars and group, so the window is left as it was found.
    const int count = triggeredReceivers(probe);
    delete probe;
    return count;
}

// The actions of the window's commands, not the menus' own.
QList<QAction *> commandActions(const TfrmMain &w)
{
    QList<QAction *> actions;
    // Only direct children of the window count, which leaves out actions owned by the menus and
    // toolbars themselves. A command created with another parent would escape the tests that use
    // this list.
    for (QAction *a : w.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        if (!a->isSeparator() && !a->menu())
            actions << a;
    return actions;
}

// Gives the letter behind the first single ampersand, case-folded, or a null QChar when there is
// none: "&File" gives f, and "A && &B" gives b.
QChar mnemonic(const QString &caption)
{
    // The loop stops one short of the end, so a trailing ampersand is ignored and at(i + 1) stays
    // in range. It also handles an empty caption.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toCaseFolded();
        // Steps over the second half of a doubled ampersand, which stands for a literal one.
        // Without this, "&&X" would seem to have the mnemonic x.
        ++i;
    }
    return {};
}

// Sorted, so a comparison doesn't depend on the order in which the actions were found. An empty
// list gives an empty string.
QString names(QList<QAction *> actions)
{
    QStringList list;
    for (const QAction *a : actions)
        list << a->objectName();
    list.sort();
    return list.join(QLatin1Char(' '));
}

// A view state of the window as text: the check marks and what they show.
QString viewState(const TfrmMain &w, const QString &what)
{
    const TfrmMainUi &u = w.ui();
    // Each flag becomes a word and the words are joined without a space, the check marks first and
    // the thing they control last. "ononoff" for a toolbar would mean that both items are checked
    // but the toolbar isn't shown.
    auto b = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    // isHidden() tells whether the panel itself was hidden, not whether it is on the screen, so
    // the answer holds even when the window around it isn't shown.
    if (what == QLatin1String("groups"))
        return b(u.mitViewGroupsTree->isChecked()) + b(!u.pnlGroupsAndCaption->isHidden());
    if (what == QLatin1String("data toolbar"))
        return b(u.mitViewEditToolbar->isChecked()) + b(u.pitDataToolbar->isChecked()) + b(u.tbrEditData->isShown());
    if (what == QLatin1String("options toolbar"))
        return b(u.mitViewOptionsToolbar->isChecked()) + b(u.pitOptionsToolbar->isChecked())
            + b(u.tbrOptions->isShown());
    if (what == QLatin1String("status bar"))
        return b(u.mitViewStatusbar->isChecked()) + b(!u.stbManager->isHidden());
    if (what == QLatin1String("on top"))
        return b(u.mitStayOnTop->isChecked()) + b(u.tbbStayOnTop->isChecked())
            + b(w.windowFlags() & Qt::WindowStaysOnTopHint);
    // Hidden is tested first, so a window that is both hidden and minimized reads as hidden.
    if (what == QLatin1String("window"))
        return w.isHidden() ? QStringLiteral("hidden") : w.isMinimized() ? QStringLiteral("minimized") : b(true);
    // A misspelt name in a data row ends up here and fails the comparison, as no row expects this
    // text.
    return QStringLiteral("<unknown>");
}

} // namespace

// QTest runs each private slot as a test, apart from init, cleanup and the _data slots. init and
// cleanup surround each data row too, so a row can't rely on what the row before it did to its
// fixture.
class TstMainWindowLayout : public QObject {
    Q_OBJECT

private slots:
    // The fixture is built anew here and destroyed in cleanup, so references and pointers obtained
    // through it mustn't be kept from one test to the next.
    void init() { m_fixture.emplace(); }
    void cleanup() { m_fixture.reset(); }

    // A letter that two items of one menu share reaches only the first.
    void mnemonicsAreUniqueInEachMenu()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
        // The menu bar goes through the same check as the menus, since its titles compete for
        // letters in the same way.
        QList<QWidget *> menus{w.menuBar()};
        for (QMenu *menu : w.findChildren<QMenu *>())
            menus << menu;
        for (QWidget *menu : menus) {
            QHash<QChar, QString> taken;
            for (const QAction *a : menu->actions()) {
                const QChar letter = mnemonic(a->text());
                // Separators, hidden items and captions without a mnemonic take no letter, so a
                // hidden item may share one with a visible item.
                if (a->isSeparator() || !a->isVisible() || letter.isNull())
                    continue;
                // The letters are case-folded, so "&Save" and "&sort" in one menu would clash
                // here.
                QVERIFY2(!taken.contains(letter), qPrintable(QStringLiteral("%1: %2 and %3 share &%4").arg(
                                                       menu->objectName(), taken.value(letter), a->objectName(), letter)));
                taken.insert(letter, a->objectName());
            }
        }
    }

    // A key bound twice in the window runs neither binding.
    void shortcutsAreUniqueInTheWindow()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
        // Two maps because there are two rules: no two actions may share a key at all, while
        // QShortcut objects are compared only with keys that work beyond a single widget.
        QHash<QKeySequence, QString> items, windowKeys;
        for (const QAction *a : commandActions(w)) {
            for (const QKeySequence &key : a->shortcuts()) {
                QVERIFY2(!items.contains(key), qPrintable(items.value(key) + " and " + a->objectName()));
                items.insert(key, a->objectName());
                // A WidgetShortcut key acts only while its own widget has the focus, so it doesn't
                // compete with the window's QShortcut objects.
                if (a->shortcutContext() != Qt::WidgetShortcut)
                    windowKeys.insert(key, a->objectName());
            }
        }
        // Without this the test would pass on a window whose actions had no shortcuts at all.
        QVERIFY(!items.isEmpty());
        for (const QShortcut *shortcut : w.findChildren<QShortcut *>()) {
            const QKeySequence key = shortcut->key();
            QVERIFY2(!windowKeys.contains(key), qPrintable(windowKeys.value(key) + " and " + shortcut->objectName()));
            // Each QShortcut is added in turn, so two of them with the same key are caught as
            // well.
            windowKeys.insert(key, shortcut->objectName());
        }
    }

    // Ctrl+Q ends the program as File, Exit does, wherever the focus is.
    void ctrlQExits_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("groups tree") << "tevGroups";
        QTest::newRow("data list") << "ltvData";
    }
    void ctrlQExits()
    {
        QFETCH(QString, focus);
        // The window has to be on the screen for the control to take the focus and for the
        // shortcut to be active.
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        auto *target = w.findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocus();
        QCOMPARE(w.ui().mitExit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        // The key is sent to the focused control, not to the window, so a control that kept Ctrl+Q
        // for itself would make the row fail.
        QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
        // Exit shows as a hidden window here: the object still exists and can be asked after the
        // command has run.
        QVERIFY(w.isHidden());
    }

    // Every command's item can be reached, and choosing it runs a handler: a
    // triggered signal with no receiver of the window's is an item that does nothing.
    void everyActionIsReachableAndRunsAHandler()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
        QList<QAction *> unreachable, idle;
        // The list is a finished copy, so the probes that containerReceivers adds and deletes
        // during the loop don't disturb it.
        for (QAction *a : commandActions(w)) {
            // A shortcut alone is enough to reach a command; failing that, it has to be in some
            // menu or toolbar.
            bool reachable = !a->shortcut().isEmpty();
            for (QObject *holder : a->associatedObjects())
                reachable = reachable || qobject_cast<QMenu *>(holder) || qobject_cast<QToolBar *>(holder);
            if (!reachable)
                unreachable << a;
            // Only a count above the probe's shows a handler. If the containers account for two
            // connections, an action with two is idle and one with three has a handler.
            if (triggeredReceivers(a) <= containerReceivers(a))
                idle << a;
        }
        QCOMPARE(names(unreachable), QString());
        // Hidden and without a handler by design; options whose check mark is all
        // they do.
        const QStringList expected{"mitViewGroupToolbar", "pitGroupToolbar", "mitOpenBrowser",
                                   "mitConfirmDelete", "mitLaunchURL", "mitTypingSpeedFastest",
                                   "mitTypingSpeedSlow", "mitTypingSpeedSlower", "mitPauseNone",
                                   "mitPause100ms", "mitPause300ms", "mitPause1s"};
        // Sorted the same way as names() does it, so the order of the list above is free. The
        // match is exact in both directions: a new action without a handler fails the test, and so
        // does a listed one that gains a handler.
        QStringList sorted = expected;
        sorted.sort();
        QCOMPARE(names(idle), sorted.join(QLatin1Char(' ')));
    }

    // The captions the window builds while it runs.
    void runtimeCaptions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("mitRenameGroup") << "mitRenameGroup" << "&Rename \"Programs\"...";
        QTest::newRow("mitDeleteGroup") << "mitDeleteGroup" << "&Delete \"Programs\"";
        QTest::newRow("mitRefreshGroup") << "mitRefreshGroup" << "Refresh \"Programs\"";
        QTest::newRow("pitRenameGroup") << "pitRenameGroup" << "&Rename \"Programs\"...";
        QTest::newRow("pitDeleteGroup") << "pitDeleteGroup" << "&Delete \"Programs\"";
        QTest::newRow("pitRefreshGroup") << "pitRefreshGroup" << "Refresh \"Programs\"";
        // The # here and in the next row is the answer the test gives to the custom character
        // prompt.
        QTest::newRow("mitSeparatorCustom") << "mitSeparatorCustom" << "Use &Custom Char [ # ]";
        QTest::newRow("tbbSeparatorCustom") << "tbbSeparatorCustom" << "#";
        QTest::newRow("pnlDataView") << "pnlDataView" << "Data in Programs";
    }
    void runtimeCaptions()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        TfrmMain &w = m_fixture->window();
        // The captions name the current group, so the selection has to come first.
        w.ui().tevGroups->setCurrentItem(findNode(w.ui().tevGroups, {"Programs"}));
        // Opening the popup menu once lets captions that are filled in on opening take their final
        // text before they are read.
        QVERIFY(openMenu(w.ui().pomGroups));
        w.ui().pomGroups->close();
        // The answer has to be in place before the command is chosen, because the command asks for
        // it while it runs.
        m_fixture->dialogs.customAnswer = QStringLiteral("#");
        QVERIFY(choose(w.ui().mitSeparatorChangeCustom));
        // The steps above are the same for every row; only the control compared differs. A caption
        // panel isn't an action and has its own caption(), so it is tried first.
        if (auto *panel = w.findChild<TCaptionPanel *>(control))
            QCOMPARE(panel->caption(), caption);
        else
            QCOMPARE(w.findChild<QAction *>(control)->text(), caption);
    }

    void menuBarOrderAndImages()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
        QStringList bar;
        for (const QAction *a : w.menuBar()->actions())
            bar << a->text();
        // The texts keep their ampersands, so this fixes the mnemonics of the menu bar as well as
        // its order.
        QCOMPARE(bar, (QStringList{"&File", "&Group", "&Data", "&View", "&Options", "&Tools", "&Help"}));
        // An item shows the image of its tag, none for -1.
        QVERIFY(!w.ui().mitNewGroup->icon().isNull());
        QVERIFY(w.ui().mitExit->icon().isNull());
        QCOMPARE(w.ui().pomTray->defaultAction(), w.ui().pitOpen);
        QCOMPARE(w.ui().separatorGroup->isExclusive(), true);
        QCOMPARE(w.ui().separatorGroup->actions().size(), 4);
    }

    void bannerMenus()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
        QCOMPARE(w.ui().pomTray->bannerCaption(), QStringLiteral("Vellora Manager"));
        QCOMPARE(w.ui().pomTray->bannerOrientation(), Qt::Vertical);
        QCOMPARE(w.ui().pomTray->bannerFrom(), QColor(0, 0, 128));
        QCOMPARE(w.ui().pomTray->bannerTo(), QColor(16, 132, 208));
        QCOMPARE(w.ui().pomToolbars->bannerCaption(), QStringLiteral("Toolbars"));
        QCOMPARE(w.ui().pomToolbars->bannerOrientation(), Qt::Horizontal);
        QCOMPARE(w.ui().pomToolbars->bannerFrom(), QColor(16, 132, 208));
        // The banner is painted, not just declared.
        w.ui().pomTray->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(w.ui().pomTray));
        // Grabbing draws the menu into an image, so the pixels come from the real paint code and
        // not from the properties compared above.
        const QImage image = w.ui().pomTray->grab().toImage();
        const QRect banner = w.ui().pomTray->bannerRect();
        // One pixel in from each end of the banner, where the gradient is closest to its two
        // colours.
        const QColor top = image.pixelColor(banner.center().x(), banner.top() + 1);
        const QColor bottom = image.pixelColor(banner.center().x(), banner.bottom() - 1);
        // The start colour has blue 128 and red 0, well over the margin of 60, and green rises
        // from 0 towards 132 at the bottom. A plain grey strip fails the first half, as its
        // channels are equal, and a gradient painted upside down fails the second.
        QVERIFY2(top.blue() > top.red() + 60 && bottom.green() > top.green(), qPrintable(top.name() + bottom.name()));
        w.ui().pomTray->close();
    }

    // The whole banner caption is shown, in the desktop's font and in larger ones.
    void bannerCaptionsFit_data() { TApplicationFont::addRows({0, 12, 16}); }
    void bannerCaptionsFit()
    {
        QFETCH(int, points);
        // Made before the window, so the menus are built and measured with it in place, and kept
        // alive until the test ends.
        const TApplicationFont font(points);
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
        for (TBannerMenu *menu : {w.ui().pomTray, w.ui().pomToolbars}) {
            menu->popup(QPoint(10, 10));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            const QRect banner = menu->bannerRect();
            // The caption runs along the banner, so the length that limits it is the height of a
            // vertical banner and the width of a horizontal one.
            const int length = menu->bannerOrientation() == Qt::Vertical ? banner.height() : banner.width();
            const int caption = QFontMetrics(menu->bannerFont()).horizontalAdvance(menu->bannerCaption());
            // Twelve pixels are kept free besides the text: a caption 120 pixels wide needs a
            // banner at least 132 long.
            QVERIFY2(caption + 12 <= length, qPrintable(QStringLiteral("%1: %2 in %3").arg(menu->objectName()).arg(caption).arg(length)));
            menu->close();
        }
    }

    // A checked item with an image looks plainly unlike its unchecked self: a mark
    // in its image's place, not a faint frame around the image.
    void checkedItemsWithImagesShowTheirCheck_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("other"); // chosen to uncheck it, or empty to toggle
        // A checked item of an exclusive group can't be unchecked by choosing it again, so this
        // row chooses another member of the group.
        QTest::newRow("separator, a radio item") << "mitSeparatorTab" << "mitSeparatorReturn";
        QTest::newRow("Groups Tree") << "mitViewGroupsTree" << "";
        QTest::newRow("Browse on URLs") << "mitLaunchURL" << "";
    }
    void checkedItemsWithImagesShowTheirCheck()
    {
        QFETCH(QString, item);
        QFETCH(QString, other);
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        auto *action = w.findChild<QAction *>(item);
        // The rows rely on the state a new window starts in: the item is already checked and has
        // an image.
        QVERIFY(action && action->isChecked() && !action->icon().isNull());
        QMenu *menu = menuOf(action);
        // The menu must be open before actionGeometry() is asked, as that is when its rows are
        // laid out. If it doesn't open, the result is a null image, which leaves no differences to
        // count and so fails the last check.
        auto grabRow = [&] {
            if (!openMenu(menu))
                return QImage();
            const QRect row = menu->actionGeometry(action);
            // The image's column: from the row's left edge up to the caption.
            const QImage image = menu->grab(QRect(row.left(), row.top(), row.height() + 8, row.height())).toImage();
            menu->close();
            return image;
        };
        const QImage checked = grabRow();
        // An empty other column means that the item is a plain toggle and unchecks itself.
        QVERIFY(choose(other.isEmpty() ? action : w.findChild<QAction *>(other)));
        QVERIFY(!action->isChecked());
        const QImage unchecked = grabRow();
        // differs() reads the same coordinates in both images, so they must have the same size.
        QCOMPARE(checked.size(), unchecked.size());
        // Where the two differ strongly; a frame around the image differs only at
        // the edges of that area, a mark in the image's place inside it too.
        auto differs = [&](int x, int y) {
            const QColor a = checked.pixelColor(x, y), b = unchecked.pixelColor(x, y);
            // The sum over three channels can reach 765. A grey shade that moves by 40 gives 120
            // and doesn't count, while black against white does.
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 150;
        };
        // Starts as a null rectangle and grows to the bounding box of the pixels that differ. If
        // there are none, the loops below have nothing to visit and the count stays 0.
        QRect area;
        for (int y = 0; y < checked.height(); ++y)
            for (int x = 0; x < checked.width(); ++x)
                if (differs(x, y))
                    area |= QRect(x, y, 1, 1);
        int inside = 0;
        // Leaving out three pixels on each side drops a thin frame. In a changed area 20 by 20
        // starting at 0, the rows and columns from 3 to 16 are looked at.
        for (int y = area.top() + 3; y <= area.bottom() - 3; ++y)
            for (int x = area.left() + 3; x <= area.right() - 3; ++x)
                inside += differs(x, y) ? 1 : 0;
        // At least ten pixels are asked for, so a few stray ones aren't taken for a check mark.
        QVERIFY2(inside >= 10, qPrintable(QStringLiteral("%1 strong differences inside the changed area").arg(inside)));
    }

    void toolbarsAndDocks()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
        QStringList docks;
        for (const TDock *dock : w.ui().Docks())
            docks << dock->objectName();
        QCOMPARE(docks, (QStringList{"dckTopMost", "dckGroupsTop", "dckGroupsLeft", "dckListViewTop", "dckListViewLeft"}));
        QCOMPARE(w.ui().tbrOptions->currentDock(), w.ui().dckTopMost);
        QCOMPARE(w.ui().tbrOptions->windowTitle(), QStringLiteral("Options"));
        QCOMPARE(w.ui().tbrEditData->currentDock(), w.ui().dckListViewLeft);
        QCOMPARE(w.ui().tbrEditData->windowTitle(), QStringLiteral("Data"));
        QCOMPARE(w.ui().tbrEditData->orientation(), Qt::Vertical);
        QStringList options;
        // Actions without a name are passed over, while the named separator ToolbarSep971 counts,
        // so its place among the buttons is fixed too.
        for (const QAction *a : w.ui().tbrOptions->actions())
            if (!a->objectName().isEmpty())
                options << a->objectName();
        QCOMPARE(options, (QStringList{"tbbSeparatorTab", "tbbSeparatorReturn", "tbbSeparatorSpace", "tbbSeparatorCustom",
                                       "ToolbarSep971", "tbbOpenNotepad", "tbbMinimizeTray"}));
        QStringList data;
        // The enabled state is added to the name, so one comparison covers both the order of the
        // buttons and which of them start disabled.
        for (const QAction *a : w.ui().tbrEditData->actions())
            if (!a->objectName().isEmpty())
                data << a->objectName() + (a->isEnabled() ? QString() : QStringLiteral("(disabled)"));
        QCOMPARE(data, (QStringList{"tbbNewData", "tbbDeleteData(disabled)", "tbbEditData(disabled)", "tbbSelectAllData",
                                    "tbbFindData"}));
        QVERIFY(w.ui().tbbSeparatorTab->isChecked());
        QCOMPARE(w.ui().tbbSeparatorCustom->text(), QStringLiteral(";"));

        // Any dock takes either toolbar; floating and docking again refit the list.
        w.show();
        // isVisible() is true only when the parents are visible too, so the checks below need the
        // window to be on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (TDock *dock : w.ui().Docks()) {
            w.ui().tbrEditData->dockTo(dock, 0);
            QCOMPARE(w.ui().tbrEditData->currentDock(), dock);
            // A toolbar has to take over the direction of its dock, or it would lie across a dock
            // of the other orientation.
            QCOMPARE(w.ui().tbrEditData->orientation(), dock->orientation());
            QVERIFY(w.ui().tbrEditData->isVisible());
        }
        w.ui().tbrOptions->floatAt(QPoint(40, 50));
        QVERIFY(w.ui().tbrOptions->isFloating());
        QVERIFY(w.ui().tbrOptions->floatingFrame()->isVisible());
        QCOMPARE(w.ui().tbrOptions->floatingGeometry().topLeft(), QPoint(40, 50));
    }

    // Each control of a view command runs it, and the item and its mirrors agree.
    void viewCommands_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("before");
        // The before and after texts are what viewState() gives for the name in the what column.
        // Controls of the same command expect the same texts, so an item that fell out of step
        // with its mirror would fail.
        QTest::addColumn<QString>("after");
        QTest::newRow("mitViewGroupsTree") << "mitViewGroupsTree" << "groups" << "onon" << "offoff";
        QTest::newRow("tbbCloseGroups") << "tbbCloseGroups" << "groups" << "onon" << "offoff";
        QTest::newRow("mitViewEditToolbar") << "mitViewEditToolbar" << "data toolbar" << "ononon" << "offoffoff";
        QTest::newRow("pitDataToolbar") << "pitDataToolbar" << "data toolbar" << "ononon" << "offoffoff";
        QTest::newRow("mitViewOptionsToolbar") << "mitViewOptionsToolbar" << "options toolbar" << "ononon"
                                               << "offoffoff";
        QTest::newRow("pitOptionsToolbar") << "pitOptionsToolbar" << "options toolbar" << "ononon" << "offoffoff";
        QTest::newRow("mitViewStatusbar") << "mitViewStatusbar" << "status bar" << "onon" << "offoff";
        QTest::newRow("mitStayOnTop") << "mitStayOnTop" << "on top" << "offoffoff" << "ononon";
        QTest::newRow("tbbStayOnTop") << "tbbStayOnTop" << "on top" << "offoffoff" << "ononon";
        // Without a tray, as here, the window only minimises.
        QTest::newRow("mitMinimizeTray") << "mitMinimizeTray" << "window" << "on" << "minimized";
        QTest::newRow("tbbMinimizeTray") << "tbbMinimizeTray" << "window" << "on" << "minimized";
        QTest::newRow("mitExit") << "mitExit" << "window" << "on" << "hidden";
        QTest::newRow("pitExit") << "pitExit" << "window" << "on" << "hidden";
    }
    void viewCommands()
    {
        QFETCH(QString, control);
        QFETCH(QString, what);
        QFETCH(QString, before);
        QFETCH(QString, after);
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        // Checks the starting point first, so a row can't pass merely because the window was
        // already in its final state.
        QCOMPARE(viewState(w, what), before);
        // Menu items and toolbar buttons backed by an action are found as QAction. The rest, such
        // as tbbCloseGroups, are real buttons and get a mouse click.
        if (auto *item = w.findChild<QAction *>(control)) {
            QVERIFY(choose(item));
        } else {
            auto *button = w.findChild<QAbstractButton *>(control);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // Polls instead of comparing once, because a change such as minimizing may reach the
        // window only through the event loop.
        QTRY_COMPARE(viewState(w, what), after);
    }

    void trayOpenShowsTheWindowAgain()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        QVERIFY(choose(w.ui().mitMinimizeTray));
        QTRY_COMPARE(viewState(w, "window"), QStringLiteral("minimized"));
        QVERIFY(choose(w.ui().pitOpen));
        QTRY_COMPARE(viewState(w, "window"), QStringLiteral("on"));
        // A double click on the tray icon opens it too; a single one doesn't.
        QVERIFY(choose(w.ui().tbbMinimizeTray));
        QTRY_COMPARE(viewState(w, "window"), QStringLiteral("minimized"));
        // The signal is emitted by hand in place of a click on a tray icon, so the test doesn't
        // need a desktop with a tray.
        emit w.ui().RxTrayIcon->activated(QSystemTrayIcon::Trigger);
        QCOMPARE(viewState(w, "window"), QStringLiteral("minimized"));
        emit w.ui().RxTrayIcon->activated(QSystemTrayIcon::DoubleClick);
        QTRY_COMPARE(viewState(w, "window"), QStringLiteral("on"));
    }

    void floatingToolbarCloseButtonUnchecksBothItems()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ui().tbrEditData->floatAt(QPoint(30, 30));
        // The close button belongs to the floating frame, not to the toolbar, and is found by its
        // object name.
        auto *close = w.ui().tbrEditData->floatingFrame()->findChild<QToolButton *>(QStringLiteral("close"));
        QVERIFY(close);
        close->click();
        QVERIFY(!w.ui().tbrEditData->isShown());
        QVERIFY(!w.ui().tbrEditData->floatingFrame()->isVisible());
        QVERIFY(!w.ui().mitViewEditToolbar->isChecked());
        QVERIFY(!w.ui().pitDataToolbar->isChecked());
        // Showing the toolbar again through one item must bring it back floating, where it was
        // closed, and check the other item too.
        w.ui().pitDataToolbar->trigger();
        QVERIFY(w.ui().tbrEditData->isShown());
        QVERIFY(w.ui().tbrEditData->floatingFrame()->isVisible());
        QVERIFY(w.ui().mitViewEditToolbar->isChecked());
        QVERIFY(w.ui().pitDataToolbar->isChecked());
    }

    void statusBarPanels_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("default") << 511;
        QTest::newRow("wide") << 900;
        // This is the window's minimum width, so it is the tightest case for panel 0.
        QTest::newRow("narrowest") << 157;
    }
    void statusBarPanels()
    {
        QFETCH(int, width);
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(width, 400);
        // The new size may arrive only after some events, and everything below is measured from
        // it.
        QTRY_COMPARE(w.width(), width);
        const int bar = w.ui().stbManager->width();
        QCOMPARE(w.ui().stbManager->panelRect(1).width(), 20);
        QCOMPARE(w.ui().stbManager->panelRect(2).width(), 85);
        // The two fixed panels take 20 + 85 = 105 pixels and panel 0 gets the rest: a bar 511 wide
        // leaves it 406.
        QCOMPARE(w.ui().stbManager->panelRect(0).width(), bar - 105);
        QVERIFY(w.ui().stbManager->panelRect(0).width() > 0);
        // The button fills the second panel behind a gap of two pixels: 2 + 18 makes up the
        // panel's 20.
        QCOMPARE(w.ui().tbbStayOnTop->x(), w.ui().stbManager->panelRect(0).width() + 2);
        QCOMPARE(w.ui().tbbStayOnTop->size(), QSize(18, 17));
        QCOMPARE(w.ui().stbManager->height(), 19);
        // A message wider than panel 0 can still be read whole, in its tooltip.
        const QString longMessage = QStringLiteral("Nothing was typed: ") + QString(300, QLatin1Char('x'));
        w.ui().stbManager->setPanelText(0, longMessage);
        QLabel *panel0 = w.ui().stbManager->findChild<QLabel *>(QStringLiteral("panel0"));
        QVERIFY(panel0);
        QCOMPARE(panel0->toolTip(), longMessage);
        w.ui().stbManager->setPanelText(0, QStringLiteral("Short."));
        // The tooltip has to go when the text fits again, or it would still show the earlier
        // message.
        QCOMPARE(panel0->toolTip(), QString());
    }

    // Every reason a delivery gives can be read at the default width: in panel 0,
    // elided in the middle when it must be, and whole in the panel's tooltip.
    void deliveryReasonReadsInPanel0_data()
    {
        QTest::addColumn<QString>("reason");
        namespace T = FillingTexts;
        // A row for each reason, labelled with its first 40 characters. The list is written out by
        // hand, so a reason added to FillingTexts is tested only once it is added here too.
        for (const QString &reason :
             {T::noWindow(), T::noFocus(), T::inputBusy(), T::nativeWayland(), T::windowGone(),
              T::windowRefusedFocus(QStringLiteral("Untitled Document 1 - Text Editor")), T::cannotActivate(),
              T::noPreviousWindow(), T::noWaylandTyping(), T::inputMethodComposing(), T::cancelled(),
              T::dragCancelled()})
            QTest::newRow(qPrintable(reason.left(40))) << reason;
    }
    void deliveryReasonReadsInPanel0()
    {
        QFETCH(QString, reason);
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(511, 400);
        QTRY_COMPARE(w.width(), 511);
        TUStatusBar *bar = w.ui().stbManager;
        auto *panel0 = bar->findChild<QLabel *>(QStringLiteral("panel0"));
        QVERIFY(panel0);
        bar->showReason(reason);
        // panelText() gives back the whole reason even when the label shows a shortened one, so
        // the two are checked separately.
        QCOMPARE(bar->panelText(0), reason);
        const QString shown = panel0->text();
        // The label's indent takes away from the width its text can use.
        const int room = panel0->contentsRect().width() - panel0->indent();
        QVERIFY2(panel0->fontMetrics().horizontalAdvance(shown) <= room, qPrintable(shown));
        // A reason that fits is shown unchanged and needs no tooltip. The rest of the test is for
        // elided ones.
        if (shown == reason) {
            QCOMPARE(panel0->toolTip(), QString());
            return;
        }
        QCOMPARE(panel0->toolTip(), reason);
        // U+2026 is the ellipsis. It must be neither the first nor the last character, which is
        // what makes the cut one in the middle.
        const qsizetype mark = shown.indexOf(QChar(0x2026));
        QVERIFY2(mark > 0 && mark < shown.size() - 1, qPrintable(shown));
        // What stands before the mark must begin the reason and what stands after it must end it:
        // "Cannot…window" would be right for "Cannot activate the window".
        QVERIFY2(reason.startsWith(shown.left(mark)) && reason.endsWith(shown.mid(mark + 1)), qPrintable(shown));
    }

    // A reason stays until the next text or command: hints passing over the
    // controls leave it alone for the first seconds, and after them it comes
    // back when the hint ends.
    void deliveryReasonOutlastsHints()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        TUStatusBar *bar = w.ui().stbManager;
        // The first half of the test has to finish within the hold, so a short default would make
        // it depend on the speed of the machine.
        QVERIFY(bar->hintHold() >= 3000);
        w.ui().ltvData->selectAll();
        QVERIFY(w.ui().ltvData->selectedItems().size() > 0);
        // No window to go back to offscreen: the command says so.
        QVERIFY(choose(w.ui().mitTypeIntoPrevious));
        const QString reason = FillingTexts::cannotActivate();
        QCOMPARE(bar->panelText(0), reason);
        // Sends the window the event Qt uses for status tips. An empty tip means that the hint has
        // ended.
        const auto hint = [&](const QString &tip) {
            QStatusTipEvent event(tip);
            QApplication::sendEvent(&w, &event);
        };
        hint(w.ui().mitNewData->statusTip());
        QCOMPARE(bar->panelText(0), reason);
        QWidget *button = w.ui().tbrEditData->widgetForAction(w.ui().tbbNewData);
        QVERIFY(button && !button->statusTip().isEmpty());
        // A widget with a status tip answers an Enter event by sending that tip upwards, so this
        // takes the path of a real mouse without moving one.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        QCOMPARE(bar->panelText(0), reason);

        // Once the hold is over.
        bar->setHintHold(0);
        QApplication::sendEvent(button, &enter);
        QCOMPARE(bar->panelText(0), button->statusTip());
        hint(w.ui().mitNewData->statusTip());
        QCOMPARE(bar->panelText(0), w.ui().mitNewData->statusTip());
        hint(QString());
        QCOMPARE(bar->panelText(0), reason);
        // Opening a menu is no command.
        QVERIFY(openMenu(w.ui().mitData));
        w.ui().mitData->close();
        hint(QString());
        QCOMPARE(bar->panelText(0), reason);

        // After a command the reason goes with the next hint.
        QVERIFY(choose(w.ui().mitSelectAllData));
        // The first hint replaces the reason, and the empty one after it must leave the panel
        // blank instead of restoring it.
        hint(w.ui().mitNewData->statusTip());
        hint(QString());
        QCOMPARE(bar->panelText(0), QString());
        QCOMPARE(bar->reason(), QString());

        // A text set in panel 0 replaces a held reason at once.
        bar->setHintHold(TUStatusBar::DefaultHintHold);
        // The full hold is back, so the hint below could not get through if the reason were still
        // held. That it does shows that setPanelText() dropped the reason.
        bar->showReason(reason);
        bar->setPanelText(0, QStringLiteral("Copied 1 item."));
        hint(w.ui().mitNewData->statusTip());
        QCOMPARE(bar->panelText(0), w.ui().mitNewData->statusTip());
    }

    void panelsAndSplitter()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.minimumSize(), QSize(157, 234));
        QCOMPARE(w.ui().pnlGroupsAndCaption->width(), 160);
        QCOMPARE(w.ui().splGroupsData->handleWidth(), 5);
        QCOMPARE(w.ui().pnlGroupsView->caption(), QStringLiteral("Groups"));
        QCOMPARE(w.ui().pnlDataView->caption(), QStringLiteral("Data in Bookmarks"));
        QCOMPARE(w.ui().tbbCloseGroups->toolTip(), QStringLiteral("Closes Groups"));
        // The button sits two pixels from the right edge of the caption, whatever the width of the
        // pane.
        QCOMPARE(w.ui().tbbCloseGroups->x(), w.ui().pnlGroupsView->width() - w.ui().tbbCloseGroups->width() - 2);
        QCOMPARE(w.ui().tevGroups->indentation(), 19);
        QCOMPARE(w.ui().ltvData->selectionMode(), QAbstractItemView::ExtendedSelection);
        // Neither side of the splitter goes below 60 pixels.
        w.ui().splGroupsData->setSizes({5, 2000});
        QCOMPARE(w.ui().splGroupsData->sizes().value(0), 60);
        w.ui().splGroupsData->setSizes({2000, 5});
        QCOMPARE(w.ui().splGroupsData->sizes().value(1), 60);
        // Hiding the pane leaves no strip of splitter behind.
        w.ui().tbbCloseGroups->click();
        QVERIFY(!w.ui().mitViewGroupsTree->isChecked());
        QVERIFY(w.ui().pnlGroupsAndCaption->isHidden());
        // With the handle at zero width, the data side starts at the window's left edge, which the
        // next line measures in window coordinates.
        QCOMPARE(w.ui().splGroupsData->handleWidth(), 0);
        QCOMPARE(w.ui().pnlListViewWithEdit->mapTo(&w, QPoint(0, 0)).x(), 0);
    }

    void hintsReachPanelZero()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ui().pomData->popup(w.ui().ltvData->mapToGlobal(QPoint(5, 5)));
        QVERIFY(QTest::qWaitForWindowExposed(w.ui().pomData));
        // Making the item active does what pointing at it does, so its status tip is sent without
        // a mouse.
        w.ui().pomData->setActiveAction(w.ui().pitNewData);
        QCOMPARE(w.ui().stbManager->panelText(0), QStringLiteral("Adds new data to group."));
        w.ui().pomData->close();
        QWidget *button = w.ui().tbrEditData->widgetForAction(w.ui().tbbNewData);
        // The button has a hint of its own, shorter than the menu item's, so this also shows that
        // the text comes from the button.
        QTest::mouseMove(button);
        QTRY_COMPARE(w.ui().stbManager->panelText(0), QStringLiteral("Add data"));
        // The list's viewport gives no hint, so moving there must clear the panel.
        QTest::mouseMove(w.ui().ltvData->viewport());
        QTRY_COMPARE(w.ui().stbManager->panelText(0), QString());
    }

    void treeSortsOnlyWhenATextChanges()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
        auto *added = new QTreeWidgetItem(w.ui().tevGroups, {QStringLiteral("<New Group>")});
        SetNodeImage(added, 0);
        // The new item stays last, although its text would sort ahead of the others. Adding it and
        // setting its image mustn't move it.
        QCOMPARE(w.ui().tevGroups->topLevelItem(w.ui().tevGroups->topLevelItemCount() - 1), added);
        added->setText(0, QStringLiteral("Cats"));
        // Changing the text is what sorts: Cats moves from the end to its place between Bookmarks
        // and Programs.
        QCOMPARE(nodeTexts(w.ui().tevGroups), (QStringList{"Bookmarks", "Cats", "Programs", "Sample"}));
        QTreeWidgetItem *bookmarks = w.ui().tevGroups->topLevelItem(0);
        // The rule holds below the top level too. The renamed first child moves to the end of its
        // own group.
        bookmarks->child(0)->setText(0, QStringLiteral("Zoo"));
        QCOMPARE(nodeTexts(w.ui().tevGroups, bookmarks), (QStringList{"News", "Search", "Software", "Sports", "Zoo"}));
        // Sorting moves items about in the tree, and a group that was open must still be open
        // afterwards.
        QVERIFY(bookmarks->isExpanded());
    }

private:
    // Optional, so that init can build a fixture and cleanup can destroy it at a set moment,
    // instead of one living as long as the test object.
    std::optional<TWindowFixture> m_fixture;
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in a source file, not a header.
QTEST_MAIN(TstMainWindowLayout)
#include "tst_main_window_layout.moc"
