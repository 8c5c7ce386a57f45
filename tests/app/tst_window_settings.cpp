#include <QActionGroup>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include "dock.h"
#include "dockable_toolbar.h"
#include "form_storage.h"
#include "data_list.h"
#include "groups_tree.h"
#include "main_window.h"
#include "recording_dialogs.h"
#include "registry.h"
#include "status_bar.h"
#include "temp_home.h"
#include "toolbar_positions.h"

using FormStorage::SettingsKey;
using TValues = QList<std::pair<QString, QString>>;

namespace {

void writeValues(const QString &key, const QList<std::pair<QString, QString>> &values)
{
    TRegistry reg;
    QVERIFY(reg.OpenKey(key, true));
    for (const auto &[name, text] : values)
        reg.WriteString(name, text);
}

QString storedValue(const QString &key, const QString &name)
{
    TRegistry reg;
    if (!reg.OpenKey(key, false) || !reg.ValueExists(name))
        return QStringLiteral("<missing>");
    return reg.ReadString(name);
}

// The state of every listed property, read from the widgets, in the saved text form.
QString state(TfrmMain &w, const QString &entry)
{
    auto b = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    const QHash<QString, std::function<QString()>> read = {
        {"mitStayOnTop.Checked", [&] { return b(w.mitStayOnTop->isChecked()); }},
        {"tbbStayOnTop.Down", [&] { return b(w.tbbStayOnTop->isChecked()); }},
        {"mitViewStatusbar.Checked", [&] { return b(w.mitViewStatusbar->isChecked()); }},
        {"stbManager.Visible", [&] { return b(!w.stbManager->isHidden()); }},
        {"mitViewGroupsTree.Checked", [&] { return b(w.mitViewGroupsTree->isChecked()); }},
        {"pnlGroupsAndCaption.Visible", [&] { return b(!w.pnlGroupsAndCaption->isHidden()); }},
        {"pnlGroupsAndCaption.Width", [&] { return QString::number(w.pnlGroupsAndCaption->width()); }},
        {"mitConfirmDelete.Checked", [&] { return b(w.mitConfirmDelete->isChecked()); }},
        {"mitLaunchURL.Checked", [&] { return b(w.mitLaunchURL->isChecked()); }},
        {"mitSeparatorTab.Checked", [&] { return b(w.mitSeparatorTab->isChecked()); }},
        {"mitSeparatorReturn.Checked", [&] { return b(w.mitSeparatorReturn->isChecked()); }},
        {"mitSeparatorSpace.Checked", [&] { return b(w.mitSeparatorSpace->isChecked()); }},
        {"mitSeparatorCustom.Checked", [&] { return b(w.mitSeparatorCustom->isChecked()); }},
        {"tbbSeparatorTab.Down", [&] { return b(w.tbbSeparatorTab->isChecked()); }},
        {"tbbSeparatorReturn.Down", [&] { return b(w.tbbSeparatorReturn->isChecked()); }},
        {"tbbSeparatorSpace.Down", [&] { return b(w.tbbSeparatorSpace->isChecked()); }},
        {"tbbSeparatorCustom.Down", [&] { return b(w.tbbSeparatorCustom->isChecked()); }},
        {"mitSeparatorCustom.Caption", [&] { return w.mitSeparatorCustom->text(); }},
        {"tbbSeparatorCustom.Caption", [&] { return w.tbbSeparatorCustom->text(); }},
        {"mitViewEditToolbar.Checked", [&] { return b(w.mitViewEditToolbar->isChecked()); }},
        {"pitDataToolbar.Checked", [&] { return b(w.pitDataToolbar->isChecked()); }},
        {"tbrEditData.Visible", [&] { return b(w.tbrEditData->isShown()); }},
        {"mitViewOptionsToolbar.Checked", [&] { return b(w.mitViewOptionsToolbar->isChecked()); }},
        {"pitOptionsToolbar.Checked", [&] { return b(w.pitOptionsToolbar->isChecked()); }},
        {"tbrOptions.Visible", [&] { return b(w.tbrOptions->isShown()); }},
    };
    return read.value(entry, [] { return QStringLiteral("<unknown entry>"); })();
}

const QStringList kEntries = {
    "mitStayOnTop.Checked",       "tbbStayOnTop.Down",          "mitViewStatusbar.Checked",
    "stbManager.Visible",         "mitViewGroupsTree.Checked",  "pnlGroupsAndCaption.Visible",
    "pnlGroupsAndCaption.Width",  "mitConfirmDelete.Checked",   "mitLaunchURL.Checked",
    "mitSeparatorTab.Checked",    "mitSeparatorReturn.Checked", "mitSeparatorSpace.Checked",
    "mitSeparatorCustom.Checked", "tbbSeparatorTab.Down",       "tbbSeparatorReturn.Down",
    "tbbSeparatorSpace.Down",     "tbbSeparatorCustom.Down",    "mitSeparatorCustom.Caption",
    "tbbSeparatorCustom.Caption", "mitViewEditToolbar.Checked", "pitDataToolbar.Checked",
    "tbrEditData.Visible",        "mitViewOptionsToolbar.Checked", "pitOptionsToolbar.Checked",
    "tbrOptions.Visible"};

const QStringList kDefaults = {"False", "False", "True",  "True",  "True",  "True", "160",  "True", "True",
                               "True",  "False", "False", "False", "True",  "False", "False", "False",
                               "Use &Custom Char [ ; ]", ";", "True", "True", "True", "True", "True", "True"};

QString resolutionName(const QString &name)
{
    return FormStorage::ResolutionValueName(name, QGuiApplication::primaryScreen()->size());
}

} // namespace

class TstWindowSettings : public QObject {
    Q_OBJECT

private slots:
    void init() { m_home = std::make_unique<TTempHome>(); }
    void cleanup() { m_home.reset(); }

    void defaultsWhenNothingIsStored()
    {
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (qsizetype i = 0; i < kEntries.size(); ++i)
            QCOMPARE(state(w, kEntries.at(i)), kDefaults.at(i));
        QVERIFY(dialogs.errors.isEmpty());
    }

    void propertiesAreRestored_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("restored");
        QTest::newRow("stay on top") << "mitStayOnTop.Checked" << "True" << "True";
        QTest::newRow("Boolean in another case") << "mitConfirmDelete.Checked" << "fALSE" << "False";
        QTest::newRow("Boolean with blanks") << "mitLaunchURL.Checked" << "  False\t" << "False";
        QTest::newRow("Boolean not a word") << "mitConfirmDelete.Checked" << "no" << "True";
        QTest::newRow("status bar hidden") << "stbManager.Visible" << "False" << "False";
        QTest::newRow("groups pane hidden") << "pnlGroupsAndCaption.Visible" << "False" << "False";
        QTest::newRow("groups pane width") << "pnlGroupsAndCaption.Width" << "230" << "230";
        QTest::newRow("bad width reads as 0, kept at the minimum") << "pnlGroupsAndCaption.Width" << "wide" << "60";
        QTest::newRow("radio item") << "mitSeparatorSpace.Checked" << "True" << "True";
        QTest::newRow("grouped button") << "tbbSeparatorReturn.Down" << "True" << "True";
        QTest::newRow("custom character") << "tbbSeparatorCustom.Caption" << "#" << "#";
        QTest::newRow("blank custom character") << "tbbSeparatorCustom.Caption" << "" << "";
        QTest::newRow("menu caption") << "mitSeparatorCustom.Caption" << "Use &Custom Char [ # ]"
                                      << "Use &Custom Char [ # ]";
        QTest::newRow("toolbar hidden") << "tbrOptions.Visible" << "False" << "False";
        QTest::newRow("toolbar item") << "pitDataToolbar.Checked" << "False" << "False";
    }
    void propertiesAreRestored()
    {
        QFETCH(QString, entry);
        QFETCH(QString, stored);
        QFETCH(QString, restored);
        writeValues(SettingsKey, {{FormStorage::PropertyValueName(entry), stored}});
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(state(w, entry), restored);
    }

    void typingSpeedIsRestored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("checked");
        QTest::newRow("slow") << "Slow" << "mitTypingSpeedSlow";
        QTest::newRow("slower, other case") << " slower " << "mitTypingSpeedSlower";
        QTest::newRow("only the end of a name") << "er" << "mitTypingSpeedFastest";
        QTest::newRow("empty") << "" << "mitTypingSpeedFastest";
    }
    void typingSpeedIsRestored()
    {
        QFETCH(QString, stored);
        QFETCH(QString, checked);
        writeValues(SettingsKey, {{QStringLiteral("TypingSpeed"), stored}});
        TRecordingDialogs dialogs;
        {
            TfrmMain w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.mitTypingSpeedFastest->actionGroup()->checkedAction()->objectName(), checked);
            w.mitTypingSpeedSlow->trigger();
            QVERIFY(w.close());
        }
        QCOMPARE(storedValue(SettingsKey, QStringLiteral("TypingSpeed")), QStringLiteral("Slow"));
    }

    void radioItemsReleaseEachOther()
    {
        writeValues(SettingsKey, {{"mitSeparatorCustom_Checked", "True"}, {"tbbSeparatorSpace_Down", "True"}});
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.separatorGroup->checkedAction(), w.mitSeparatorCustom);
        QCOMPARE(w.separatorButtonGroup->checkedAction(), w.tbbSeparatorSpace);
    }

    void stayOnTopAppliesWhenShown()
    {
        writeValues(SettingsKey, {{"mitStayOnTop_Checked", "True"}});
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w.tbbStayOnTop->isChecked());
        QCOMPARE(w.mitStayOnTop->property("tag").toInt(), 10);
        w.mitStayOnTopClick();
        QVERIFY(!(w.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!w.tbbStayOnTop->isChecked());
        QCOMPARE(w.mitStayOnTop->property("tag").toInt(), 9);
    }

    void hiddenPaneComesBackHiddenWithoutSplitter()
    {
        writeValues(SettingsKey, {{"mitViewGroupsTree_Checked", "False"}, {"pnlGroupsAndCaption_Visible", "False"}});
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.pnlGroupsAndCaption->isHidden());
        QCOMPARE(w.splGroupsData->handleWidth(), 0);
    }

    void settingsAreSavedAtClose()
    {
        {
            TRecordingDialogs dialogs;
            TfrmMain w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.mitViewStatusbarClick();
            w.mitSeparatorReturn->trigger();
            w.mitConfirmDelete->trigger();
            w.tbbSeparatorCustom->setText(QStringLiteral(" "));
            w.mitSeparatorCustom->setText(QStringLiteral("Use &Custom Char [   ]"));
            w.splGroupsData->setSizes({210, 300});
            emit w.splGroupsData->splitterMoved(210, 1);
            QVERIFY(w.close());
            // The close request saved them: Visible says so.
            QCOMPARE(storedValue(SettingsKey, "Visible"), QStringLiteral("0"));
        }
        QCOMPARE(storedValue(SettingsKey, "mitViewStatusbar_Checked"), QStringLiteral("False"));
        QCOMPARE(storedValue(SettingsKey, "stbManager_Visible"), QStringLiteral("False"));
        QCOMPARE(storedValue(SettingsKey, "mitSeparatorReturn_Checked"), QStringLiteral("True"));
        QCOMPARE(storedValue(SettingsKey, "mitSeparatorTab_Checked"), QStringLiteral("False"));
        QCOMPARE(storedValue(SettingsKey, "mitConfirmDelete_Checked"), QStringLiteral("False"));
        QCOMPARE(storedValue(SettingsKey, "pnlGroupsAndCaption_Width"), QStringLiteral("210"));
        // A blank character is stored without its blank; the caption keeps its inner ones.
        QCOMPARE(storedValue(SettingsKey, "tbbSeparatorCustom_Caption"), QString());
        QCOMPARE(storedValue(SettingsKey, "mitSeparatorCustom_Caption"), QStringLiteral("Use &Custom Char [   ]"));

        TRecordingDialogs dialogs;
        TfrmMain again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QVERIFY(again.stbManager->isHidden());
        QVERIFY(again.mitSeparatorReturn->isChecked());
        QCOMPARE(again.pnlGroupsAndCaption->width(), 210);
        QCOMPARE(again.tbbSeparatorCustom->text(), QString());
        QCOMPARE(again.mitSeparatorCustom->text(), QStringLiteral("Use &Custom Char [   ]"));
    }

    void settingsAreSavedAtDestructionWithoutClose()
    {
        {
            TRecordingDialogs dialogs;
            TfrmMain w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.mitStayOnTopClick();
        }
        QCOMPARE(storedValue(SettingsKey, "Visible"), QStringLiteral("1"));
        QCOMPARE(storedValue(SettingsKey, "mitStayOnTop_Checked"), QStringLiteral("True"));
    }

    void placement_data()
    {
        QTest::addColumn<TValues>("values");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("plain") << TValues{{"NormPos", "40,50,440,450"}} << QRect(40, 50, 400, 400);
        QTest::newRow("this resolution first")
            << TValues{{"NormPos", "40,50,440,450"}, {resolutionName("NormPos"), "60,70,360,370"}}
            << QRect(60, 70, 300, 300);
        QTest::newRow("another resolution ignored")
            << TValues{{"NormPos", "40,50,440,450"}, {"NormPos(1x1)", "60,70,360,370"}} << QRect(40, 50, 400, 400);
        QTest::newRow("off every screen") << TValues{{"NormPos", "5000,5000,5400,5300"}} << QRect(-1, -1, 400, 300);
    }
    void placement()
    {
        QFETCH(TValues, values);
        QFETCH(QRect, expected);
        writeValues(SettingsKey, values);
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (expected.topLeft() == QPoint(-1, -1)) {
            QCOMPARE(w.size(), expected.size());
            QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().intersects(w.geometry()));
        } else {
            QCOMPARE(w.geometry(), expected);
        }
    }

    void placementIgnoredWhenRightIsNotRight()
    {
        writeValues(SettingsKey, {{"NormPos", "400,50,400,450"}});
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.size(), QSize(511, 391));
    }

    void placementRoundTrip()
    {
        {
            TRecordingDialogs dialogs;
            TfrmMain w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.setGeometry(70, 80, 350, 300);
            QTRY_COMPARE(w.geometry(), QRect(70, 80, 350, 300));
            QVERIFY(w.close());
        }
        QCOMPARE(storedValue(SettingsKey, resolutionName("NormPos")), QStringLiteral("70,80,420,380"));
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.geometry(), QRect(70, 80, 350, 300));
    }

    void toolbarPositions_data()
    {
        QTest::addColumn<QString>("dockedTo");
        QTest::addColumn<int>("rev");
        QTest::addColumn<QString>("expectedDock");
        for (const char *dock : {"dckTopMost", "dckGroupsTop", "dckGroupsLeft", "dckListViewTop", "dckListViewLeft"})
            QTest::newRow(dock) << dock << 2 << dock;
        QTest::newRow("floating") << "+" << 2 << "+";
        QTest::newRow("unknown dock") << "dckNowhere" << 2 << "dckListViewLeft";
        QTest::newRow("other revision") << "dckTopMost" << 3 << "dckListViewLeft";
        QTest::newRow("empty") << "" << 2 << "dckListViewLeft";
    }
    void toolbarPositions()
    {
        QFETCH(QString, dockedTo);
        QFETCH(int, rev);
        QFETCH(QString, expectedDock);
        writeValues(ToolbarPositions::ToolbarsKey + "\\tbrEditData",
                    {{"Rev", QString::number(rev)}, {"Visible", "1"}, {"DockedTo", dockedTo}, {"DockRow", "0"},
                     {"DockPos", "0"}, {"FloatLeft", "0x20"}, {"FloatTop", "48"}, {"FloatRightX", "100"}});
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString dock = w.tbrEditData->isFloating() ? QStringLiteral("+") : w.tbrEditData->currentDock()->objectName();
        QCOMPARE(dock, expectedDock);
        if (dock == QLatin1String("+")) {
            QCOMPARE(w.tbrEditData->floatingGeometry().topLeft(), QPoint(32, 48));
            QVERIFY(w.tbrEditData->floatingFrame()->isVisible());
        }
        // Saved when the window goes, read back the same.
        w.close();
    }

    void floatingToolbarsComeBack()
    {
        {
            TRecordingDialogs dialogs;
            TfrmMain w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.tbrEditData->floatAt(QPoint(20, 30));
            w.tbrOptions->floatAt(QPoint(200, 300), 150);
            w.tbrEditData->dockTo(w.dckGroupsTop, 0);
            w.tbrEditData->floatAt(QPoint(25, 35));
            QVERIFY(w.close());
        }
        QCOMPARE(storedValue(ToolbarPositions::ToolbarsKey + "\\tbrOptions", "DockedTo"), QStringLiteral("+"));
        QCOMPARE(storedValue(ToolbarPositions::ToolbarsKey + "\\tbrOptions", "Rev"), QStringLiteral("2"));
        QCOMPARE(storedValue(ToolbarPositions::ToolbarsKey + "\\tbrOptions", "FloatRightX"), QStringLiteral("350"));
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.tbrEditData->isFloating());
        QVERIFY(w.tbrOptions->isFloating());
        QCOMPARE(w.tbrEditData->floatingGeometry().topLeft(), QPoint(25, 35));
        QCOMPARE(w.tbrOptions->floatingGeometry(), QRect(200, 300, 150, w.tbrOptions->floatingGeometry().height()));
    }

    void floatingToolbarOffScreenIsBroughtBack()
    {
        writeValues(ToolbarPositions::ToolbarsKey + "\\tbrOptions",
                    {{"Rev", "2"}, {"DockedTo", "+"}, {"FloatLeft", "-5000"}, {"FloatTop", "-5000"},
                     {"FloatRightX", "-4800"}});
        TRecordingDialogs dialogs;
        TfrmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.tbrOptions->isFloating());
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().intersects(w.tbrOptions->floatingGeometry()));
    }

private:
    std::unique_ptr<TTempHome> m_home;
};

QTEST_MAIN(TstWindowSettings)
#include "tst_window_settings.moc"
