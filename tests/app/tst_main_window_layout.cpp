#include <QActionGroup>
#include <QListWidget>
#include <QMenuBar>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "banner_menu.h"
#include "caption_panel.h"
#include "dock.h"
#include "dockable_toolbar.h"
#include "data_list.h"
#include "groups_tree.h"
#include "main_window.h"
#include "recording_dialogs.h"
#include "registry.h"
#include "status_bar.h"
#include "temp_home.h"

namespace {

// "caption|hint|shortcut|tag|state" for each item of a menu, in order; a separator
// is its name alone. State letters: d disabled, c checked, h hidden.
QStringList describe(const QMenu *menu)
{
    QStringList items;
    for (const QAction *a : menu->actions()) {
        if (a->isSeparator()) {
            items << a->objectName();
            continue;
        }
        QString state;
        // Qt reports hidden items as disabled too.
        if (!a->isEnabled() && a->isVisible())
            state += QLatin1Char('d');
        if (a->isChecked())
            state += QLatin1Char('c');
        if (!a->isVisible())
            state += QLatin1Char('h');
        items << QStringLiteral("%1 %2|%3|%4|%5|%6")
                     .arg(a->objectName(), a->text(), a->statusTip(), a->shortcut().toString())
                     .arg(a->menu() ? QString() : QString::number(a->property("tag").toInt()))
                     .arg(state);
    }
    return items;
}

QMenu *menuNamed(TfrmMain &w, const char *name)
{
    return w.findChild<QMenu *>(QLatin1String(name));
}

} // namespace

class TstMainWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void init() { m_home = std::make_unique<TTempHome>(); }
    void cleanup() { m_home.reset(); }

    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("File") << "mitFile" << QStringList{"mitExit E&xit|Closes the window.||-1|"};
        QTest::newRow("Group") << "mitGroups"
                               << QStringList{"mitNewGroup &New Group...|Adds a new group to collection.||0|",
                                              "mitNewSubGroup New &SubGroup...|Adds a new subgroup to collection.||7|d",
                                              "mitRenameGroup &Rename Group...|Renames group.||1|",
                                              "mitDeleteGroup &Delete Group|Removes group and all it's data.||2|",
                                              "N1",
                                              "mitRefreshGroup Refresh Group|Reloads all data for group.||-1|"};
        QTest::newRow("Data") << "mitData"
                              << QStringList{"mitNewData &New Data...|Adds new data to group.|Ctrl+Ins|5|",
                                             "mitEditData &Edit Data...|Edits selected data.|F2|1|",
                                             "mitDeleteData &Delete Data|Deletes data from group.|Ctrl+Del|6|",
                                             "N11", "mitSelectAllData Select &All|Selects all data in group.||-1|"};
        QTest::newRow("View") << "mitView"
                              << QStringList{"mitViewGroupsTree &Groups Tree|Shows Groups Tree.||26|c",
                                             "mitMinimizeTray &Minimize to Tray|Minimizes window into the Traybar.||25|",
                                             "N3", "mitViewToolbars &Toolbars|Shows or hides Toolbars.|||",
                                             "mitViewStatusbar &Status Bar|Shows Status Bar.||-1|c"};
        QTest::newRow("Toolbars") << "mitViewToolbars"
                                  << QStringList{"mitViewGroupToolbar Group Toolbar|Shows Group toolbar.||-1|h",
                                                 "mitViewEditToolbar Data Toolbar|Shows Data toolbar.||-1|c",
                                                 "mitViewOptionsToolbar Options Toolbar|Shows Options toolbar.||-1|c"};
        QTest::newRow("Options") << "mitOptions"
                                 << QStringList{"mitSeparator &Separator|Selects seperator between datas.|||",
                                                "mitTypingSpeed Typing S&peed|Selects how fast data are typed.|||",
                                                "mitLaunchURL Browse on &URLs|Opens browser when DblClicked on Data with "
                                                "'http://'.||27|c",
                                                "mitConfirmDelete &Confirm Delete|Confirms a Group- or Data delete.||-1|c",
                                                "N5", "mitStayOnTop Stay On &Top|Keeps on top of other windows.||9|"};
        QTest::newRow("Separator")
            << "mitSeparator"
            << QStringList{"mitSeparatorTab &Tab|Separates data with Tab.||21|c",
                           "mitSeparatorReturn &Return|Separates data with Return.||22|",
                           "mitSeparatorSpace &Space|Separates data with Space.||23|",
                           "mitSeparatorCustom Use &Custom Char [ ; ]|Separates data with a Custom character.||28|", "N9",
                           "mitSeparatorChangeCustom Select Custom Char...|Selects custom character to use as "
                           "separator.||-1|"};
        QTest::newRow("Typing Speed")
            << "mitTypingSpeed"
            << QStringList{"mitTypingSpeedFastest &Fastest|Types data as fast as the target takes them.||-1|c",
                           "mitTypingSpeedSlow &Slow|Types about 60 characters a second, for remote desktops.||-1|",
                           "mitTypingSpeedSlower S&lower|Types about 20 characters a second, for slow virtual "
                           "machines.||-1|"};
        QTest::newRow("Tools") << "mitTools"
                               << QStringList{"mitOpenBrowser Internet Browser|Opens a copy of your default browser.||15|h",
                                              "mitOpenNotepad &Nodepad|Opens a session of Notepad.||16|"};
        QTest::newRow("Help") << "mitHelp"
                              << QStringList{"mitContents &Contents|Opens helpfile.||29|", "N12",
                                             "mitHomepage Visit home&page|Visits the Vellora Manager homepage on the "
                                             ".net.||17|",
                                             "mitEmail Send &email|Sends an email to me.||8|", "N4",
                                             "mitAbout &About...|Shows information about Vellora Manager||-1|"};
        QTest::newRow("pomGroups") << "pomGroups"
                                   << QStringList{"pitNewGroup &New Group...|Adds a new group to collection.||0|",
                                                  "pitNewSubGroup New SubGroup...|Adds a new subgroup to collection.||7|d",
                                                  "pitRenameGroup &Rename Group...|Renames group.||1|",
                                                  "pitDeleteGroup &Delete Group|Removes group and all it's data.||2|",
                                                  "N2", "pitRefreshGroup Refresh Group|Reloads all data for group.||-1|"};
        QTest::newRow("pomData") << "pomData"
                                 << QStringList{"pitNewData New Data|Adds new data to group.||5|",
                                                "pitEditData Edit Data|Edits selected data.||1|",
                                                "pitDeleteData Delete Data|Deletes data from group.||6|", "N10",
                                                "pitSelectAllData Select All|Selects all data in Group.||-1|"};
        QTest::newRow("pomTray") << "pomTray"
                                 << QStringList{"pitOpen &Open|||-1|", "N6", "pitRunNotepad &Notepad|||16|", "N8",
                                                "pitHomepage Visit home&page|||17|", "pitEMail Send &email|||8|", "N7",
                                                "pitExit E&xit|||-1|"};
        QTest::newRow("pomToolbars") << "pomToolbars"
                                     << QStringList{"pitDataToolbar Data|Shows Data toolbar.||-1|c",
                                                    "pitOptionsToolbar Options|Shows Options toolbar.||-1|c",
                                                    "pitGroupToolbar Group|||-1|h"};
    }
    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        // With no group selected, the items keep the captions they are made with.
        {
            TRegistry reg;
            reg.CreateKey(GroupStore::GroupsRoot);
        }
        TRecordingDialogs dialogs;
        TfrmMain w;
        QMenu *found = menuNamed(w, menu.toLatin1().constData());
        QVERIFY2(found, qPrintable(menu));
        QCOMPARE(describe(found), items);
    }

    void menuBarOrderAndImages()
    {
        TRecordingDialogs dialogs;
        TfrmMain w;
        QStringList bar;
        for (const QAction *a : w.menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar, (QStringList{"&File", "&Group", "&Data", "&View", "&Options", "&Tools", "&Help"}));
        // An item shows the image of its tag, none for -1.
        QVERIFY(!w.mitNewGroup->icon().isNull());
        QVERIFY(w.mitExit->icon().isNull());
        QCOMPARE(w.pomTray->defaultAction(), w.pitOpen);
        QCOMPARE(w.separatorGroup->isExclusive(), true);
        QCOMPARE(w.separatorGroup->actions().size(), 4);
    }

    void bannerMenus()
    {
        TRecordingDialogs dialogs;
        TfrmMain w;
        QCOMPARE(w.pomTray->bannerCaption(), QStringLiteral("Vellora Manager"));
        QCOMPARE(w.pomTray->bannerOrientation(), Qt::Vertical);
        QCOMPARE(w.pomTray->bannerFrom(), QColor(0, 0, 128));
        QCOMPARE(w.pomTray->bannerTo(), QColor(16, 132, 208));
        QCOMPARE(w.pomToolbars->bannerCaption(), QStringLiteral("Toolbars"));
        QCOMPARE(w.pomToolbars->bannerOrientation(), Qt::Horizontal);
        QCOMPARE(w.pomToolbars->bannerFrom(), QColor(16, 132, 208));
        // The banner is painted, not just declared.
        w.pomTray->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(w.pomTray));
        const QImage image = w.pomTray->grab().toImage();
        const QRect banner = w.pomTray->bannerRect();
        const QColor top = image.pixelColor(banner.center().x(), banner.top() + 1);
        const QColor bottom = image.pixelColor(banner.center().x(), banner.bottom() - 1);
        QVERIFY2(top.blue() > top.red() + 60 && bottom.green() > top.green(), qPrintable(top.name() + bottom.name()));
        w.pomTray->close();
    }

    void toolbarsAndDocks()
    {
        TRecordingDialogs dialogs;
        TfrmMain w;
        QStringList docks;
        for (const TDock *dock : w.Docks())
            docks << dock->objectName();
        QCOMPARE(docks, (QStringList{"dckTopMost", "dckGroupsTop", "dckGroupsLeft", "dckListViewTop", "dckListViewLeft"}));
        QCOMPARE(w.tbrOptions->currentDock(), w.dckTopMost);
        QCOMPARE(w.tbrOptions->windowTitle(), QStringLiteral("Options"));
        QCOMPARE(w.tbrEditData->currentDock(), w.dckListViewLeft);
        QCOMPARE(w.tbrEditData->windowTitle(), QStringLiteral("Data"));
        QCOMPARE(w.tbrEditData->orientation(), Qt::Vertical);
        QStringList options;
        for (const QAction *a : w.tbrOptions->actions())
            if (!a->objectName().isEmpty())
                options << a->objectName();
        QCOMPARE(options, (QStringList{"tbbSeparatorTab", "tbbSeparatorReturn", "tbbSeparatorSpace", "tbbSeparatorCustom",
                                       "ToolbarSep971", "tbbOpenNotepad", "tbbMinimizeTray"}));
        QStringList data;
        for (const QAction *a : w.tbrEditData->actions())
            if (!a->objectName().isEmpty())
                data << a->objectName() + (a->isEnabled() ? QString() : QStringLiteral("(disabled)"));
        QCOMPARE(data, (QStringList{"tbbNewData", "tbbDeleteData(disabled)", "tbbEditData(disabled)", "tbbSelectAllData"}));
        QVERIFY(w.tbbSeparatorTab->isChecked());
        QCOMPARE(w.tbbSeparatorCustom->text(), QStringLiteral(";"));

        // Any dock takes either toolbar; floating and docking again refit the list.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (TDock *dock : w.Docks()) {
            w.tbrEditData->dockTo(dock, 0);
            QCOMPARE(w.tbrEditData->currentDock(), dock);
            QCOMPARE(w.tbrEditData->orientation(), dock->orientation());
            QVERIFY(w.tbrEditData->isVisible());
        }
        w.tbrOptions->floatAt(QPoint(40, 50));
        QVERIFY(w.tbrOptions->isFloating());
        QVERIFY(w.tbrOptions->floatingFrame()->isVisible());
        QCOMPARE(w.tbrOptions->floatingGeometry().topLeft(), QPoint(40, 50));
    }

    void floatingToolbarCloseButtonUnchecksBothItems()
    {
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.tbrEditData->floatAt(QPoint(30, 30));
        auto *close = w.tbrEditData->floatingFrame()->findChild<QToolButton *>(QStringLiteral("close"));
        QVERIFY(close);
        close->click();
        QVERIFY(!w.tbrEditData->isShown());
        QVERIFY(!w.tbrEditData->floatingFrame()->isVisible());
        QVERIFY(!w.mitViewEditToolbar->isChecked());
        QVERIFY(!w.pitDataToolbar->isChecked());
        w.pitDataToolbar->trigger();
        QVERIFY(w.tbrEditData->isShown());
        QVERIFY(w.tbrEditData->floatingFrame()->isVisible());
        QVERIFY(w.mitViewEditToolbar->isChecked());
        QVERIFY(w.pitDataToolbar->isChecked());
    }

    void statusBarPanels_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("default") << 511;
        QTest::newRow("wide") << 900;
        QTest::newRow("narrowest") << 157;
    }
    void statusBarPanels()
    {
        QFETCH(int, width);
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(width, 400);
        QTRY_COMPARE(w.width(), width);
        const int bar = w.stbManager->width();
        QCOMPARE(w.stbManager->panelRect(1).width(), 20);
        QCOMPARE(w.stbManager->panelRect(2).width(), 85);
        QCOMPARE(w.stbManager->panelRect(0).width(), bar - 105);
        QVERIFY(w.stbManager->panelRect(0).width() > 0);
        QCOMPARE(w.tbbStayOnTop->x(), w.stbManager->panelRect(0).width() + 2);
        QCOMPARE(w.tbbStayOnTop->size(), QSize(18, 17));
        QCOMPARE(w.stbManager->height(), 19);
    }

    void panelsAndSplitter()
    {
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.minimumSize(), QSize(157, 234));
        QCOMPARE(w.pnlGroupsAndCaption->width(), 160);
        QCOMPARE(w.splGroupsData->handleWidth(), 5);
        QCOMPARE(w.pnlGroupsView->caption(), QStringLiteral("Groups"));
        QCOMPARE(w.pnlDataView->caption(), QStringLiteral("Data in Bookmarks"));
        QCOMPARE(w.tbbCloseGroups->toolTip(), QStringLiteral("Closes Groups"));
        QCOMPARE(w.tbbCloseGroups->x(), w.pnlGroupsView->width() - w.tbbCloseGroups->width() - 2);
        QCOMPARE(w.tevGroups->indentation(), 19);
        QCOMPARE(w.ltvData->selectionMode(), QAbstractItemView::ExtendedSelection);
        // Neither side of the splitter goes below 60 pixels.
        w.splGroupsData->setSizes({5, 2000});
        QCOMPARE(w.splGroupsData->sizes().value(0), 60);
        w.splGroupsData->setSizes({2000, 5});
        QCOMPARE(w.splGroupsData->sizes().value(1), 60);
        // Hiding the pane leaves no strip of splitter behind.
        w.tbbCloseGroups->click();
        QVERIFY(!w.mitViewGroupsTree->isChecked());
        QVERIFY(w.pnlGroupsAndCaption->isHidden());
        QCOMPARE(w.splGroupsData->handleWidth(), 0);
        QCOMPARE(w.pnlListViewWithEdit->mapTo(&w, QPoint(0, 0)).x(), 0);
    }

    void hintsReachPanelZero()
    {
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.pomData->popup(w.ltvData->mapToGlobal(QPoint(5, 5)));
        QVERIFY(QTest::qWaitForWindowExposed(w.pomData));
        w.pomData->setActiveAction(w.pitNewData);
        QCOMPARE(w.stbManager->panelText(0), QStringLiteral("Adds new data to group."));
        w.pomData->close();
        QWidget *button = w.tbrEditData->widgetForAction(w.tbbNewData);
        QTest::mouseMove(button);
        QTRY_COMPARE(w.stbManager->panelText(0), QStringLiteral("Add data"));
        QTest::mouseMove(w.ltvData->viewport());
        QTRY_COMPARE(w.stbManager->panelText(0), QString());
    }

    void treeSortsOnlyWhenATextChanges()
    {
        TRecordingDialogs dialogs;
        TfrmMain w;
        auto *added = new QTreeWidgetItem(w.tevGroups, {QStringLiteral("<New Group>")});
        SetNodeImage(added, 0);
        QCOMPARE(w.tevGroups->topLevelItem(w.tevGroups->topLevelItemCount() - 1), added);
        added->setText(0, QStringLiteral("Cats"));
        QStringList top;
        for (int i = 0; i < w.tevGroups->topLevelItemCount(); ++i)
            top << w.tevGroups->topLevelItem(i)->text(0);
        QCOMPARE(top, (QStringList{"Bookmarks", "Cats", "Programs", "Sample"}));
        QTreeWidgetItem *bookmarks = w.tevGroups->topLevelItem(0);
        bookmarks->child(0)->setText(0, QStringLiteral("Zoo"));
        QStringList children;
        for (int i = 0; i < bookmarks->childCount(); ++i)
            children << bookmarks->child(i)->text(0);
        QCOMPARE(children, (QStringList{"News", "Search", "Software", "Sports", "Zoo"}));
        QVERIFY(bookmarks->isExpanded());
    }

private:
    std::unique_ptr<TTempHome> m_home;
};

QTEST_MAIN(TstMainWindowLayout)
#include "tst_main_window_layout.moc"
