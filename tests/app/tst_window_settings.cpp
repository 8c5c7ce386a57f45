/*
 * Checks that the main window's state comes back from the settings store and is written to it
 * again. A test either puts values in the store with writeValues and then asks the fixture for a
 * window, or changes a window, ends it and reads the store with storedValue. Stored values have to
 * be written before the window is asked for, since what is checked is how a starting window takes
 * them up. The property tests look widgets up by entry name through state, which turns them into
 * the text form the store uses. The later tests cover the window's place and the toolbars' docks
 * and floating places, which follow fallback and clamping rules of their own.
 */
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
#include "raw_store.h"
#include "data_list.h"
#include "groups_tree.h"
#include "main_window.h"
#include "registry.h"
#include "status_bar.h"
#include "window_fixture.h"
#include "toolbar_positions.h"

using FormStorage::SettingsKey;
using TValues = QList<std::pair<QString, QString>>;

namespace {

// Stores a batch of text values under one key, creating the key if need be, and commits once after
// the last of them. Call it before the window under test is made.
void writeValues(const QString &key, const QList<std::pair<QString, QString>> &values)
{
    TRegistry reg;
    QVERIFY(reg.OpenKey(key, true));
    for (const auto &[name, text] : values)
        reg.WriteString(name, text);
    reg.commit();
}

// Opens the key without creating it, so looking a value up leaves the store as it was. A missing
// key or value gives the marker text, which keeps "never saved" apart from "saved as empty": a
// comparison with an empty string passes only when the value is really there.
QString storedValue(const QString &key, const QString &name)
{
    TRegistry reg;
    if (!reg.OpenKey(key, false) || !reg.ValueExists(name))
        return QStringLiteral("<missing>");
    return reg.ReadString(name);
}

// The state of every listed property, read from the widgets, in the saved text form.
QString state(const TfrmMainUi &w, const QString &entry)
{
    auto b = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    // The table is built anew at each call, but only the reader of the requested entry runs.
    // Visibility is read with isHidden rather than isVisible because isHidden tells the widget's
    // own setting, whatever its parents' state.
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
    // An entry that is not in the table yields a text that equals no expected value, so a misspelt
    // name fails the comparison instead of calling an empty function.
    return read.value(entry, [] { return QStringLiteral("<unknown entry>"); })();
}

// The properties checked by defaultsWhenNothingIsStored. The position in this list matters: entry
// i is compared with kDefaults at i, so an entry added, removed or moved here needs the same
// change there.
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

// Expected texts in the order of kEntries. Index 6, for example, is "160" for
// pnlGroupsAndCaption.Width, and index 17 is the menu caption for mitSeparatorCustom.Caption. The
// loop runs to the length of kEntries, so this list must not be the shorter one.
const QStringList kDefaults = {"False", "False", "True",  "True",  "True",  "True", "160",  "True", "True",
                               "True",  "False", "False", "False", "True",  "False", "False", "False",
                               "Use &Custom Char [ ; ]", ";", "True", "True", "True", "True", "True", "True"};

// Gives the value name that belongs to the primary screen's size, in the form "NormPos(1280x1024)"
// for a screen of 1280 by 1024. It needs a running application, so call it from test or data
// functions and not from a static initialiser.
QString resolutionName(const QString &name)
{
    return FormStorage::resolutionValueName(name, QGuiApplication::primaryScreen()->size());
}

} // namespace

// Qt Test runs the private slots in order. A slot whose name ends in _data supplies the rows for
// the slot of the same name without the ending, which then runs once for each row.
class TstWindowSettings : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and again before each data row, so no row sees the window or the
    // recorded dialogs of the one before.
    void init() { m_fixture.emplace(); }
    // Runs after a failed test too, so the fixture goes even when a check left the test early.
    void cleanup() { m_fixture.reset(); }

    void defaultsWhenNothingIsStored()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        // The index pairs the two lists; the first mismatch ends the test.
        for (qsizetype i = 0; i < kEntries.size(); ++i)
            QCOMPARE(state(w.ui(), kEntries.at(i)), kDefaults.at(i));
        // Starting with nothing stored must not be reported to the user as an error.
        QVERIFY(m_fixture->dialogs.errors.isEmpty());
    }

    // Each row stores one property alone and names the text that state should give once the window
    // is up. It differs from the stored text where the value is cleaned up, limited or rejected.
    void propertiesAreRestored_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("restored");
        QTest::newRow("stay on top") << "mitStayOnTop.Checked" << "True" << "True";
        // Booleans are read whatever their case and with surrounding blanks dropped. "no" is
        // neither True nor False, so the delete confirmation keeps its default, True. The rows use
        // properties that are on by default, so a "False" that was read shows as a change.
        QTest::newRow("Boolean in another case") << "mitConfirmDelete.Checked" << "fALSE" << "False";
        QTest::newRow("Boolean with blanks") << "mitLaunchURL.Checked" << "  False\t" << "False";
        QTest::newRow("Boolean not a word") << "mitConfirmDelete.Checked" << "no" << "True";
        QTest::newRow("status bar hidden") << "stbManager.Visible" << "False" << "False";
        QTest::newRow("groups pane hidden") << "pnlGroupsAndCaption.Visible" << "False" << "False";
        QTest::newRow("groups pane width") << "pnlGroupsAndCaption.Width" << "230" << "230";
        QTest::newRow("bad width reads as 0, kept at the minimum") << "pnlGroupsAndCaption.Width" << "wide" << "60";
        // The least 32-bit int has no positive counterpart, so it tests that the limit of 60 holds
        // at the very end of the range as well as for small values.
        QTest::newRow("width of the least int, kept at the minimum") << "pnlGroupsAndCaption.Width" << "-2147483648"
                                                                   << "60";
        // Tab is the default separator, so this row and the next pass only if the stored choice
        // moves the mark away from it.
        QTest::newRow("radio item") << "mitSeparatorSpace.Checked" << "True" << "True";
        QTest::newRow("grouped button") << "tbbSeparatorReturn.Down" << "True" << "True";
        QTest::newRow("custom character") << "tbbSeparatorCustom.Caption" << "#" << "#";
        // Blank, the character is the one between the menu caption's brackets.
        QTest::newRow("blank custom character") << "tbbSeparatorCustom.Caption" << "" << ";";
        // The menu shows the character there is.
        QTest::newRow("menu caption") << "mitSeparatorCustom.Caption" << "Use &Custom Char [ # ]"
                                      << "Use &Custom Char [ ; ]";
        QTest::newRow("toolbar hidden") << "tbrOptions.Visible" << "False" << "False";
        QTest::newRow("toolbar item") << "pitDataToolbar.Checked" << "False" << "False";
    }
    void propertiesAreRestored()
    {
        QFETCH(QString, entry);
        QFETCH(QString, stored);
        QFETCH(QString, restored);
        // The entry "mitStayOnTop.Checked" is stored as "mitStayOnTop_Checked"; propertyValueName
        // makes the stored name from the entry.
        writeValues(SettingsKey, {{FormStorage::propertyValueName(entry), stored}});
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        QCOMPARE(state(w.ui(), entry), restored);
    }

    // A choice of one of a menu's items comes back after a restart; a stored value
    // that names none of them leaves the default; a new choice is stored.
    void menuChoiceIsRestored_data()
    {
        // "checked" is the object name of the item expected after the start, "chosen" the one then
        // triggered, and "storedAfter" the text left in the store at the end. In each row the
        // chosen item differs from the checked one, so a value that was merely kept cannot pass.
        QTest::addColumn<QString>("valueName");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("storedAfter");
        // Typing speeds are stored as words and compared whole, ignoring case and outer blanks.
        // "er" ends "Slower" but is no name itself, so Fastest, the default, stays checked.
        QTest::newRow("speed: slow") << "TypingSpeed" << "Slow" << "mitTypingSpeedSlow" << "mitTypingSpeedSlower" << "Slower";
        QTest::newRow("speed: slower, other case") << "TypingSpeed" << " slower " << "mitTypingSpeedSlower"
                                                   << "mitTypingSpeedSlow" << "Slow";
        QTest::newRow("speed: only the end of a name") << "TypingSpeed" << "er" << "mitTypingSpeedFastest"
                                                       << "mitTypingSpeedSlow" << "Slow";
        QTest::newRow("speed: empty") << "TypingSpeed" << "" << "mitTypingSpeedFastest" << "mitTypingSpeedSlow" << "Slow";
        // Pauses are stored as milliseconds: 300 selects the 0.3 s item. A number between two
        // items is not rounded to the nearest, so 250 gives no pause, as does the unreadable "0.1
        // s".
        QTest::newRow("pause: 0.3 s") << "PauseBetweenFields" << "300" << "mitPause300ms" << "mitPause1s" << "1000";
        QTest::newRow("pause: 1 s") << "PauseBetweenFields" << "1000" << "mitPause1s" << "mitPauseNone" << "0";
        QTest::newRow("pause: not one of the menu's") << "PauseBetweenFields" << "250" << "mitPauseNone"
                                                      << "mitPause100ms" << "100";
        QTest::newRow("pause: not a number") << "PauseBetweenFields" << "0.1 s" << "mitPauseNone"
                                             << "mitPause300ms" << "300";
    }
    void menuChoiceIsRestored()
    {
        QFETCH(QString, valueName);
        QFETCH(QString, stored);
        QFETCH(QString, checked);
        QFETCH(QString, chosen);
        QFETCH(QString, storedAfter);
        writeValues(SettingsKey, {{valueName, stored}});
        {
            TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
            auto *item = w.findChild<QAction *>(checked);
            QVERIFY(item);
            // Asking the group for its checked action also proves that the item belongs to an
            // action group and that the default no longer holds the choice.
            QCOMPARE(item->actionGroup()->checkedAction()->objectName(), checked);
            w.findChild<QAction *>(chosen)->trigger();
            // The new choice must be in the store once the window is closed and released. The
            // block keeps the reference from being used after closeWindow.
            QVERIFY(w.close());
            m_fixture->closeWindow();
        }
        QCOMPARE(storedValue(SettingsKey, valueName), storedAfter);
    }

    // The picker's keys come back in Qt's portable text, whatever the language; a
    // text that names no key keeps the default, an empty one means none.
    void pickerShortcutIsRestored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("keys");
        QTest::newRow("other keys") << "Ctrl+Alt+P" << "Ctrl+Alt+P";
        QTest::newRow("none") << "" << "";
        // Ctrl+Alt+Space is the default that an unreadable text falls back to.
        QTest::newRow("not keys") << "Ctrl+Nonsense+" << "Ctrl+Alt+Space";
    }
    void pickerShortcutIsRestored()
    {
        QFETCH(QString, stored);
        QFETCH(QString, keys);
        writeValues(SettingsKey, {{QStringLiteral("PickerShortcut"), stored}});
        {
            TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
            // Portable text keeps the comparison independent of the language and of the platform's
            // own key names.
            QCOMPARE(w.PickerShortcut().toString(QKeySequence::PortableText), keys);
            QVERIFY(w.close());
            m_fixture->closeWindow();
        }
        // What is saved is the shortcut in force, not the text that was read: "Ctrl+Nonsense+" is
        // replaced by "Ctrl+Alt+Space". For no shortcut the value must exist and be empty, since a
        // missing one would read as the marker text.
        QCOMPARE(storedValue(SettingsKey, QStringLiteral("PickerShortcut")), keys);
    }

    // Only the new choices are stored, with nothing that clears the default Tab, so the groups
    // themselves have to release it. The menu and the buttons are given different choices on
    // purpose: each group keeps its own and restoring one does not overwrite the other.
    void radioItemsReleaseEachOther()
    {
        writeValues(SettingsKey, {{"mitSeparatorCustom_Checked", "True"}, {"tbbSeparatorSpace_Down", "True"}});
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        QCOMPARE(w.ui().separatorGroup->checkedAction(), w.ui().mitSeparatorCustom);
        QCOMPARE(w.ui().separatorButtonGroup->checkedAction(), w.ui().tbbSeparatorSpace);
    }

    // The stored menu mark alone must bring the window flag, the pressed button and the tag along
    // with it. The tag is 10 while stay on top is on and 9 while it is off, and one click on the
    // button must reverse all of them.
    void stayOnTopAppliesWhenShown()
    {
        writeValues(SettingsKey, {{"mitStayOnTop_Checked", "True"}});
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w.ui().tbbStayOnTop->isChecked());
        QCOMPARE(w.ui().mitStayOnTop->property("tag").toInt(), 10);
        w.ui().tbbStayOnTop->click();
        QVERIFY(!(w.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!w.ui().tbbStayOnTop->isChecked());
        QCOMPARE(w.ui().mitStayOnTop->property("tag").toInt(), 9);
    }

    // A hidden pane must leave no strip behind: the splitter handle shrinks to 0 and the list's
    // panel starts at x 0 of the window. Both the menu mark and the pane's own visibility are
    // stored, as they are separate values.
    void hiddenPaneComesBackHiddenWithoutSplitter()
    {
        writeValues(SettingsKey, {{"mitViewGroupsTree_Checked", "False"}, {"pnlGroupsAndCaption_Visible", "False"}});
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        QVERIFY(w.ui().pnlGroupsAndCaption->isHidden());
        QCOMPARE(w.ui().splGroupsData->handleWidth(), 0);
        QCOMPARE(w.ui().pnlListViewWithEdit->mapTo(&w, QPoint(0, 0)).x(), 0);
    }

    // Hidden by the caption's button, closed, started again: still no strip.
    void paneHiddenByItsButtonStaysHiddenAfterARestart()
    {
        TfrmMain &first = m_fixture->window(TWindowFixture::TShown::Exposed);
        QTest::mouseClick(first.ui().tbbCloseGroups, Qt::LeftButton);
        QVERIFY(first.close());
        // This second window stands for the restart and has to read what closing the first one
        // saved.
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        QVERIFY(!w.ui().mitViewGroupsTree->isChecked());
        QVERIFY(w.ui().pnlGroupsAndCaption->isHidden());
        QCOMPARE(w.ui().splGroupsData->handleWidth(), 0);
        QCOMPARE(w.ui().pnlListViewWithEdit->mapTo(&w, QPoint(0, 0)).x(), 0);
        QVERIFY(choose(w.ui().mitViewGroupsTree));
        QVERIFY(w.ui().pnlGroupsAndCaption->isVisible());
        // Showing the pane again must also bring back the handle, 5 pixels wide, or the pane could
        // not be resized with the mouse.
        QCOMPARE(w.ui().splGroupsData->handleWidth(), 5);
    }

    // A width the splitter can't give, or can't read, comes back as the panel's
    // real width at close, shown or hidden.
    void groupsPanelWidthSavedAsItIs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("unreadable") << "abc" << true;
        QTest::newRow("negative") << "-5" << true;
        QTest::newRow("wider than the window") << "5000" << true;
        QTest::newRow("readable") << "200" << true;
        QTest::newRow("unreadable, pane hidden") << "abc" << false;
    }
    void groupsPanelWidthSavedAsItIs()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        // The menu mark and the pane's visibility are written to agree, so the row starts from a
        // consistent shown or hidden state.
        writeValues(SettingsKey, {{"pnlGroupsAndCaption_Width", text},
                                  {"mitViewGroupsTree_Checked", shown ? "True" : "False"},
                                  {"pnlGroupsAndCaption_Visible", shown ? "True" : "False"}});
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        // A hidden pane is shown just long enough to measure the width the splitter gives it, then
        // hidden again below, so that the save happens while it is hidden.
        if (!shown)
            QVERIFY(choose(w.ui().mitViewGroupsTree));
        // The expected width is measured, not written in the row, because what becomes of "5000"
        // depends on the room in the window. Only the minimum of 60 is fixed.
        const int width = w.ui().pnlGroupsAndCaption->width();
        QVERIFY(width >= 60);
        if (!shown)
            QVERIFY(choose(w.ui().mitViewGroupsTree));
        QVERIFY(w.close());
        QCOMPARE(storedValue(SettingsKey, "pnlGroupsAndCaption_Width"), QString::number(width));
    }

    // Changes settings of several kinds, closes, checks the stored texts, then starts again and
    // checks that the widgets agree with them.
    void settingsAreSavedAtClose()
    {
        {
            TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
            QVERIFY(choose(w.ui().mitViewStatusbar));
            w.ui().mitSeparatorReturn->trigger();
            w.ui().mitConfirmDelete->trigger();
            // The blank separator is set in both places, as button text and between the caption's
            // brackets. The three blanks there are the character itself and the one on either side
            // of it, as in "[ ; ]".
            w.ui().tbbSeparatorCustom->setText(QStringLiteral(" "));
            w.ui().mitSeparatorCustom->setText(QStringLiteral("Use &Custom Char [   ]"));
            w.ui().splGroupsData->setSizes({210, 300});
            // setSizes moves the handle without the signal that a drag by the user sends, so the
            // signal is sent by hand, with the handle's position and its index.
            emit w.ui().splGroupsData->splitterMoved(210, 1);
            QVERIFY(w.close());
            // The close request saved them: Visible says so.
            QCOMPARE(storedValue(SettingsKey, "Visible"), QStringLiteral("0"));
            m_fixture->closeWindow();
        }
        QCOMPARE(storedValue(SettingsKey, "mitViewStatusbar_Checked"), QStringLiteral("False"));
        QCOMPARE(storedValue(SettingsKey, "stbManager_Visible"), QStringLiteral("False"));
        // Choosing Return must also store that Tab is no longer chosen; otherwise the next start
        // would find two items marked.
        QCOMPARE(storedValue(SettingsKey, "mitSeparatorReturn_Checked"), QStringLiteral("True"));
        QCOMPARE(storedValue(SettingsKey, "mitSeparatorTab_Checked"), QStringLiteral("False"));
        QCOMPARE(storedValue(SettingsKey, "mitConfirmDelete_Checked"), QStringLiteral("False"));
        QCOMPARE(storedValue(SettingsKey, "pnlGroupsAndCaption_Width"), QStringLiteral("210"));
        // A blank character is stored without its blank; the caption keeps its inner ones.
        QCOMPARE(storedValue(SettingsKey, "tbbSeparatorCustom_Caption"), QString());
        QCOMPARE(storedValue(SettingsKey, "mitSeparatorCustom_Caption"), QStringLiteral("Use &Custom Char [   ]"));

        TfrmMain &again = m_fixture->window(TWindowFixture::TShown::Exposed);
        QVERIFY(again.ui().stbManager->isHidden());
        QVERIFY(again.ui().mitSeparatorReturn->isChecked());
        QCOMPARE(again.ui().pnlGroupsAndCaption->width(), 210);
        // The button's stored caption is empty, so the blank comes from the menu caption: the
        // middle character of "[   ]". This is why the caption has to keep its inner blanks in the
        // store.
        QCOMPARE(again.ui().tbbSeparatorCustom->text(), QStringLiteral(" "));
        QCOMPARE(again.ui().mitSeparatorCustom->text(), QStringLiteral("Use &Custom Char [   ]"));
    }

    // The window is released without a close request, and its settings must be saved all the same.
    // "Visible" tells the two ways apart: 1 here, as the window was still shown, and 0 after a
    // close.
    void settingsAreSavedAtDestructionWithoutClose()
    {
        {
            TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
            QVERIFY(choose(w.ui().mitStayOnTop));
            m_fixture->closeWindow();
        }
        QCOMPARE(storedValue(SettingsKey, "Visible"), QStringLiteral("1"));
        QCOMPARE(storedValue(SettingsKey, "mitStayOnTop_Checked"), QStringLiteral("True"));
    }

    // A write that fails while the window is being destroyed may only give a warning, since no
    // window is left to own an error box. It must not stop the saving that follows either.
    void saveFailureAtDestructionOpensNoBox()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        QVERIFY(choose(w.ui().mitStayOnTop));
        {
            TRawStore raw;
            // The block ends raw before the window saves, so the failure set up here has to
            // outlast that object.
            QVERIFY(raw.failWritesOf("mitStayOnTop_Checked"));
        }
        // Qt Test fails the test if this message does not come, so the line also proves that the
        // write was tried and did fail. It must stand before closeWindow, which sets off the save.
        QTest::ignoreMessage(QtWarningMsg, "Failed to set data for 'mitStayOnTop_Checked'");
        m_fixture->closeWindow();
        QVERIFY(m_fixture->dialogs.errors.isEmpty());
        // The toolbar positions are saved after the failed settings all the same.
        QCOMPARE(storedValue(ToolbarPositions::ToolbarsKey + "\\tbrEditData", "DockedTo"),
                 QStringLiteral("dckListViewLeft"));
    }

    void placement_data()
    {
        QTest::addColumn<TValues>("values");
        QTest::addColumn<QRect>("expected");
        // The four numbers are left, top, right and bottom, so the size is a difference: 440 - 40
        // = 400 wide and 450 - 50 = 400 high.
        QTest::newRow("plain") << TValues{{"NormPos", "40,50,440,450"}} << QRect(40, 50, 400, 400);
        // With both names present, the value for the current screen size wins over the plain one.
        QTest::newRow("this resolution first")
            << TValues{{"NormPos", "40,50,440,450"}, {resolutionName("NormPos"), "60,70,360,370"}}
            << QRect(60, 70, 300, 300);
        QTest::newRow("another resolution ignored")
            << TValues{{"NormPos", "40,50,440,450"}, {"NormPos(1x1)", "60,70,360,370"}} << QRect(40, 50, 400, 400);
        // The place -1,-1 in the expected rectangle is a mark for "somewhere on the screen". The
        // size is still exact: 5400 - 5000 = 400 and 5300 - 5000 = 300.
        QTest::newRow("off every screen") << TValues{{"NormPos", "5000,5000,5400,5300"}} << QRect(-1, -1, 400, 300);
    }
    void placement()
    {
        QFETCH(TValues, values);
        QFETCH(QRect, expected);
        writeValues(SettingsKey, values);
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        // For the marked row the exact place is left open; the window only has to keep its size
        // and touch the available area.
        if (expected.topLeft() == QPoint(-1, -1)) {
            QCOMPARE(w.size(), expected.size());
            QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().intersects(w.geometry()));
        } else {
            // The saved place is the frame's.
            QCOMPARE(w.frameGeometry().topLeft(), expected.topLeft());
            QCOMPARE(w.size(), expected.size());
        }
    }

    // A stored place the screen shows only in part, as after a start with another
    // scale factor, is brought onto it whole, keeping what of it fits.
    void placementBroughtOntoTheScreen_data()
    {
        QTest::addColumn<TValues>("values");
        QTest::addColumn<QRect>("expected");
        // The rows are worked out from the real available area, so they hold for any screen with
        // room for a 400 by 300 window at the offsets used.
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        // Builds the stored text from a rectangle. It adds the width to the left edge instead of
        // using QRect::right(), which is one less than that sum and would make the restored window
        // a pixel too small.
        auto normPos = [](const QRect &r) {
            return TValues{{"NormPos", QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top())
                                           .arg(r.left() + r.width()).arg(r.top() + r.height())}};
        };
        // The window is moved and not shrunk. On an area of 800 by 600 at 0,0 the stored place is
        // 699,549; a window of 400 by 300 then goes to 400,300, where its far edges meet those of
        // the area.
        QTest::newRow("past the right and bottom edges")
            << normPos(QRect(a.right() - 100, a.bottom() - 50, 400, 300))
            << QRect(a.left() + a.width() - 400, a.top() + a.height() - 300, 400, 300);
        QTest::newRow("past the left and top edges")
            << normPos(QRect(a.left() - 100, a.top() - 50, 400, 300)) << QRect(a.topLeft(), QSize(400, 300));
        // Only the direction that does not fit changes: the height is cut to the area's and the
        // top goes to its edge, while the left offset of 40 and the width of 300 stay.
        QTest::newRow("taller than the screen")
            << normPos(QRect(a.left() + 40, a.top() + 30, 300, a.height() + 200))
            << QRect(a.left() + 40, a.top(), 300, a.height());
        QTest::newRow("larger than the screen both ways")
            << normPos(QRect(a.left() + 40, a.top() + 30, a.width() * 2, a.height() * 2)) << a;
        QTest::newRow("already on it") << normPos(QRect(a.left() + 40, a.top() + 30, 400, 300))
                                       << QRect(a.left() + 40, a.top() + 30, 400, 300);
    }
    void placementBroughtOntoTheScreen()
    {
        QFETCH(TValues, values);
        QFETCH(QRect, expected);
        writeValues(SettingsKey, values);
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        QCOMPARE(w.frameGeometry().topLeft(), expected.topLeft());
        QCOMPARE(w.size(), expected.size());
    }

    // Left and right are both 400, which makes a width of 0. The whole value is dropped, usable
    // height included, and the window starts at its default size of 511 by 391.
    void placementIgnoredWhenRightIsNotRight()
    {
        writeValues(SettingsKey, {{"NormPos", "400,50,400,450"}});
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        QCOMPARE(w.size(), QSize(511, 391));
    }

    // The stored right and bottom are the frame's corner plus the inner size: 70 + 350 = 420 and
    // 80 + 300 = 380. Reading them back has to use the same mix, or the window would change size
    // by its frame at each start.
    void placementRoundTrip()
    {
        {
            TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
            w.move(70, 80);
            w.resize(350, 300);
            // A move may take effect only after events have been handled, so the test waits for
            // it; closing earlier could save the old place.
            QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(70, 80));
            QVERIFY(w.close());
            m_fixture->closeWindow();
        }
        // The frame's place and the size inside it.
        QCOMPARE(storedValue(SettingsKey, resolutionName("NormPos")), QStringLiteral("70,80,420,380"));
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        QCOMPARE(w.frameGeometry().topLeft(), QPoint(70, 80));
        QCOMPARE(w.size(), QSize(350, 300));
    }

    void toolbarPositions_data()
    {
        QTest::addColumn<QString>("dockedTo");
        QTest::addColumn<int>("rev");
        QTest::addColumn<QString>("expectedDock");
        for (const char *dock : {"dckTopMost", "dckGroupsTop", "dckGroupsLeft", "dckListViewTop", "dckListViewLeft"})
            QTest::newRow(dock) << dock << 2 << dock;
        // "+" in place of a dock's name means that the toolbar floats.
        QTest::newRow("floating") << "+" << 2 << "+";
        // A name that is no dock, an empty name and a revision other than 2 all end at
        // dckListViewLeft, the default dock. In the revision row the dock name itself is valid, so
        // it is the revision alone that rejects the position.
        QTest::newRow("unknown dock") << "dckNowhere" << 2 << "dckListViewLeft";
        QTest::newRow("other revision") << "dckTopMost" << 3 << "dckListViewLeft";
        QTest::newRow("empty") << "" << 2 << "dckListViewLeft";
    }
    void toolbarPositions()
    {
        QFETCH(QString, dockedTo);
        QFETCH(int, rev);
        QFETCH(QString, expectedDock);
        // The left edge is given in hexadecimal and the top in decimal, as both forms must be
        // read: 0x20 is 32, hence the expected point 32,48.
        writeValues(ToolbarPositions::ToolbarsKey + "\\tbrEditData",
                    {{"Rev", QString::number(rev)}, {"Visible", "1"}, {"DockedTo", dockedTo}, {"DockRow", "0"},
                     {"DockPos", "0"}, {"FloatLeft", "0x20"}, {"FloatTop", "48"}, {"FloatRightX", "100"}});
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        TDockableToolbar *toolbar = w.ui().tbrEditData;
        // currentDock is asked only when the toolbar does not float, as a floating one is in no
        // dock to name.
        const QString dock = toolbar->isFloating() ? QStringLiteral("+") : toolbar->currentDock()->objectName();
        QCOMPARE(dock, expectedDock);
        if (dock == QLatin1String("+")) {
            QCOMPARE(w.ui().tbrEditData->floatingGeometry().topLeft(), QPoint(32, 48));
            QVERIFY(w.ui().tbrEditData->floatingFrame()->isVisible());
        }
        // Saved when the window goes, read back the same.
        w.close();
    }

    // tbrEditData floats, docks and floats again at another place, so what comes back must be the
    // last place, 25,35, and not the first.
    void floatingToolbarsComeBack()
    {
        {
            TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
            w.ui().tbrEditData->floatAt(QPoint(20, 30));
            w.ui().tbrOptions->floatAt(QPoint(200, 300), 150);
            w.ui().tbrEditData->dockTo(w.ui().dckGroupsTop, 0);
            w.ui().tbrEditData->floatAt(QPoint(25, 35));
            QVERIFY(w.close());
            m_fixture->closeWindow();
        }
        QCOMPARE(storedValue(ToolbarPositions::ToolbarsKey + "\\tbrOptions", "DockedTo"), QStringLiteral("+"));
        QCOMPARE(storedValue(ToolbarPositions::ToolbarsKey + "\\tbrOptions", "Rev"), QStringLiteral("2"));
        // The right edge is stored, not the width: left 200 plus width 150 gives 350.
        QCOMPARE(storedValue(ToolbarPositions::ToolbarsKey + "\\tbrOptions", "FloatRightX"), QStringLiteral("350"));
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        QVERIFY(w.ui().tbrEditData->isFloating());
        QVERIFY(w.ui().tbrOptions->isFloating());
        QCOMPARE(w.ui().tbrEditData->floatingGeometry().topLeft(), QPoint(25, 35));
        // The height follows from the toolbar's contents, so it is compared with itself; the check
        // fixes only left, top and width.
        QCOMPARE(w.ui().tbrOptions->floatingGeometry(), QRect(200, 300, 150, w.ui().tbrOptions->floatingGeometry().height()));
    }

    // The stored place is far above and to the left of the screen, with a width of -4800 + 5000 =
    // 200. The toolbar must stay floating and be brought into view, not docked; where exactly it
    // lands is left open.
    void floatingToolbarOffScreenIsBroughtBack()
    {
        writeValues(ToolbarPositions::ToolbarsKey + "\\tbrOptions",
                    {{"Rev", "2"}, {"DockedTo", "+"}, {"FloatLeft", "-5000"}, {"FloatTop", "-5000"},
                     {"FloatRightX", "-4800"}});
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        QVERIFY(w.ui().tbrOptions->isFloating());
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().intersects(w.ui().tbrOptions->floatingGeometry()));
    }

private:
    // Optional so that init can build a new fixture for each run and cleanup can destroy it while
    // the application object still exists.
    std::optional<TWindowFixture> m_fixture;
};

// The generated main creates the application object before the tests run, which the screen lookups
// in the data functions rely on. The moc output is included below because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(TstWindowSettings)
#include "tst_window_settings.moc"
