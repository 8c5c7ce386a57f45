// The window's listed properties as the store keeps them, and the entry points
// that hand them to the window's settings.

#include "main_window.h"

#include "dockable_toolbar.h"
#include "form_storage.h"
#include "status_bar.h"
#include "window_settings.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>

#include <algorithm>

namespace {

// Both lambdas own copies of the functions given, so the property stays usable after this call
// returns; what those functions point to must live as long.
StoredProperty boolProperty(const QString &entry, std::function<bool()> get, std::function<void(bool)> set)
{
    return {entry, [get] { return FormStorage::boolText(get()); },
            [set](const QString &text) {
                // A word other than True or False leaves the property as it is.
                if (const std::optional<bool> value = FormStorage::parseBool(text))
                    set(*value);
            }};
}

// The action is held by pointer and must outlive the property. setChecked emits toggled when the
// state changes but never triggered, so on a restore only slots connected to toggled run.
StoredProperty checkedProperty(const QString &entry, QAction *action)
{
    return boolProperty(entry, [action] { return action->isChecked(); }, [action](bool on) { action->setChecked(on); });
}

// isHidden rather than isVisible: a child of a window that is itself not showing is never visible,
// and a save at that moment would store False for a panel the user had left open.
StoredProperty shownProperty(const QString &entry, QWidget *widget)
{
    return boolProperty(entry, [widget] { return !widget->isHidden(); }, [widget](bool on) { widget->setVisible(on); });
}

// WindowSettings::loadToolbarPositions sets the same state through setShown from its own saved
// value, so whichever of the two restores runs later decides.
StoredProperty toolbarShownProperty(const QString &entry, TDockableToolbar *toolbar)
{
    return boolProperty(entry, [toolbar] { return toolbar->isShown(); }, [toolbar](bool on) { toolbar->setShown(on); });
}

StoredProperty captionProperty(const QString &entry, QAction *action)
{
    return {entry, [action] { return action->text(); }, [action](const QString &text) { action->setText(text); }};
}

} // namespace

// The entries are the keys in the store: a renamed one no longer finds its saved text.
// WindowSettings::restore calls the setters in this order and save calls the getters, on a list
// built anew each time. `groupsWidth` is captured by reference and must outlive the list.
static QList<StoredProperty> storedProperties(TfrmMain *w, int &groupsWidth)
{
    return {
        checkedProperty("mitStayOnTop.Checked", w->ui().mitStayOnTop),
        boolProperty(
            "tbbStayOnTop.Down", [w] { return w->ui().tbbStayOnTop->isChecked(); },
            [w](bool on) { w->ui().tbbStayOnTop->setChecked(on); }),
        checkedProperty("mitViewStatusbar.Checked", w->ui().mitViewStatusbar),
        shownProperty("stbManager.Visible", w->ui().stbManager),
        checkedProperty("mitViewGroupsTree.Checked", w->ui().mitViewGroupsTree),
        shownProperty("pnlGroupsAndCaption.Visible", w->ui().pnlGroupsAndCaption),
        // The width the panel has, not the text it was restored from: the splitter
        // keeps it between its limits, and an unreadable text reads as 0.
        {"pnlGroupsAndCaption.Width",
         [w, &groupsWidth] {
             // The width of a hidden panel need not be the one the user gave it, so the remembered
             // width is stored instead.
             const QWidget *panel = w->ui().pnlGroupsAndCaption;
             return QString::number(panel->isHidden() ? groupsWidth : panel->width());
         },
         [w, &groupsWidth](const QString &text) {
             // Any int may be stored; beyond a widget's sizes the sum below would overflow.
             const int width = std::clamp(FormStorage::parseInt(text), 0, QWIDGETSIZE_MAX);
             const int total = w->ui().splGroupsData->width();
             // The data side gets the rest, but at least 60. In a splitter 700 wide, a stored 200
             // asks for 200 and 500; a stored 680 asks for 680 and 60, which is too much together,
             // and QSplitter fits the sizes to its own width.
             w->ui().splGroupsData->setSizes({width, std::max(60, total - width)});
             // Remembered for the getter, so a panel that stays hidden from restore to save keeps
             // its width. With a minimum of 120, a stored 200 stays 200 and a stored 0 becomes
             // 120.
             groupsWidth = std::max(width, w->ui().pnlGroupsAndCaption->minimumWidth());
         }},
        checkedProperty("mitConfirmDelete.Checked", w->ui().mitConfirmDelete),
        checkedProperty("mitLaunchURL.Checked", w->ui().mitLaunchURL),
        checkedProperty("mitSeparatorTab.Checked", w->ui().mitSeparatorTab),
        checkedProperty("mitSeparatorReturn.Checked", w->ui().mitSeparatorReturn),
        checkedProperty("mitSeparatorSpace.Checked", w->ui().mitSeparatorSpace),
        checkedProperty("mitSeparatorCustom.Checked", w->ui().mitSeparatorCustom),
        checkedProperty("tbbSeparatorTab.Down", w->ui().tbbSeparatorTab),
        checkedProperty("tbbSeparatorReturn.Down", w->ui().tbbSeparatorReturn),
        checkedProperty("tbbSeparatorSpace.Down", w->ui().tbbSeparatorSpace),
        checkedProperty("tbbSeparatorCustom.Down", w->ui().tbbSeparatorCustom),
        {"mitSeparatorCustom.Caption", [w] { return w->StoredCustomCaption(); },
         [w](const QString &text) { w->ui().mitSeparatorCustom->setText(text); }},
        captionProperty("tbbSeparatorCustom.Caption", w->ui().tbbSeparatorCustom),
        checkedProperty("mitViewEditToolbar.Checked", w->ui().mitViewEditToolbar),
        checkedProperty("pitDataToolbar.Checked", w->ui().pitDataToolbar),
        toolbarShownProperty("tbrEditData.Visible", w->ui().tbrEditData),
        checkedProperty("mitViewOptionsToolbar.Checked", w->ui().mitViewOptionsToolbar),
        checkedProperty("pitOptionsToolbar.Checked", w->ui().pitOptionsToolbar),
        toolbarShownProperty("tbrOptions.Visible", w->ui().tbrOptions),
        // Not one of the form's own properties: a value of its own.
        {"TypingSpeed",
         [w] {
             // Each word is the end of an action's object name, which the setter depends on. When
             // neither slower speed is checked, Fastest is stored.
             return w->ui().mitTypingSpeedSlower->isChecked() ? QStringLiteral("Slower")
                 : w->ui().mitTypingSpeedSlow->isChecked()    ? QStringLiteral("Slow")
                                                         : QStringLiteral("Fastest");
         },
         [w](const QString &text) {
             // The whole object name is compared, so "slow" matches mitTypingSpeedSlow and not
             // mitTypingSpeedSlower. An unknown word matches nothing and leaves the checked speed
             // alone.
             for (QAction *item : {w->ui().mitTypingSpeedFastest, w->ui().mitTypingSpeedSlow, w->ui().mitTypingSpeedSlower})
                 if (item->objectName().compare(QStringLiteral("mitTypingSpeed") + text, Qt::CaseInsensitive) == 0)
                     item->setChecked(true);
         }},
        // Milliseconds; a value that is not one of the menu's keeps the default.
        {"PauseBetweenFields", [w] { return QString::number(w->CurrentPauseBetweenFieldsMs()); },
         [w](const QString &text) {
             // The comparison is by text: an item of 500 is found by "500", not by "0500" or "500
             // ms".
             for (QAction *item : w->ui().mitPauseBetweenFields->actions())
                 if (QString::number(item->data().toInt()) == text)
                     item->setChecked(true);
         }},
        // Qt's portable text ("Ctrl+Alt+Space"), empty for none; one it can't read keeps the default.
        {"PickerShortcut", [w] { return w->PickerShortcut().toString(QKeySequence::PortableText); },
         [w](const QString &text) {
             const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
             // Blank text clears the shortcut. Otherwise only the first chord counts: "Ctrl+K,
             // Ctrl+C" becomes Ctrl+K. The test for an empty sequence stands before keys[0], since
             // there is no chord to look at then.
             if (text.trimmed().isEmpty() || (!keys.isEmpty() && keys[0].key() != Qt::Key_unknown))
                 w->SetPickerShortcut(text.trimmed().isEmpty() ? QKeySequence() : QKeySequence(keys[0]));
         }},
    };
}

// The custom character is restored only when the properties could be read, and after their setters
// have run.
void TfrmMain::RestoreSettings()
{
    if (m_settings->restore())
        RestoreCustomCharacter();
}

void TfrmMain::SaveSettings(bool destroying)
{
    m_settings->save(destroying);
}

// The margins noted here are what a later save of the maximised or minimised window subtracts from
// its normal place.
void TfrmMain::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    m_settings->windowMoved();
}

// Apart from RestoreSettings: this brings back docks and floating places, of which the listed
// properties hold nothing but whether a toolbar is shown.
void TfrmMain::LoadToolbarPositions()
{
    m_settings->loadToolbarPositions();
}

void TfrmMain::SaveToolbarPositions()
{
    m_settings->saveToolbarPositions();
}

// Must run before the first restore, save or move event, since they use m_settings without a test.
// The toolbars have to exist by now because their pointers are copied here; the properties are
// looked up at each call.
void TfrmMain::MakeSettings()
{
    m_settings = std::make_unique<WindowSettings>(
        this, [this] { return storedProperties(this, m_groupsPanelWidth); },
        QList<TDockableToolbar *>{m_ui.tbrEditData, m_ui.tbrOptions});
}
