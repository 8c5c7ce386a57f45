// The window's settings in the store: its placement and the listed properties,
// saved at the close request and restored when the window is first shown, and the
// toolbar positions, restored when it is made and saved when it goes.

#include "main_window.h"

#include "dialogs.h"
#include "dock.h"
#include "dockable_toolbar.h"
#include "form_storage.h"
#include "status_bar.h"
#include "toolbar_positions.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

#include <functional>

namespace {

struct TStoredProperty {
    const char *entry;
    std::function<QString()> get;
    std::function<void(const QString &)> set;
};

TStoredProperty boolProperty(const char *entry, std::function<bool()> get, std::function<void(bool)> set)
{
    return {entry, [get] { return FormStorage::BoolText(get()); },
            [set](const QString &text) {
                // A word other than True or False leaves the property as it is.
                if (const std::optional<bool> value = FormStorage::ParseBool(text))
                    set(*value);
            }};
}

TStoredProperty checkedProperty(const char *entry, QAction *action)
{
    return boolProperty(entry, [action] { return action->isChecked(); }, [action](bool on) { action->setChecked(on); });
}

TStoredProperty shownProperty(const char *entry, QWidget *widget)
{
    return boolProperty(entry, [widget] { return !widget->isHidden(); }, [widget](bool on) { widget->setVisible(on); });
}

TStoredProperty toolbarShownProperty(const char *entry, TDockableToolbar *toolbar)
{
    return boolProperty(entry, [toolbar] { return toolbar->isShown(); }, [toolbar](bool on) { toolbar->setShown(on); });
}

TStoredProperty captionProperty(const char *entry, QAction *action)
{
    return {entry, [action] { return action->text(); }, [action](const QString &text) { action->setText(text); }};
}

QSize screenResolution()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

const QScreen *screenShowing(const QRect &rect)
{
    const QScreen *best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(rect);
        if (qint64(shown.width()) * shown.height() > bestArea) {
            bestArea = qint64(shown.width()) * shown.height();
            best = screen;
        }
    }
    return best;
}

// A place the screens show only in part (another scale factor, a smaller screen)
// is brought onto the screen that shows most of it, as large as fits there; one
// that no screen shows any more (a monitor was unplugged) moves to the middle of
// the primary screen.
QRect ontoScreen(QRect rect)
{
    const QScreen *screen = screenShowing(rect);
    const bool lost = !screen;
    if (lost)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return rect;
    const QRect available = screen->availableGeometry();
    rect.setSize(rect.size().boundedTo(available.size()));
    if (lost) {
        rect.moveCenter(available.center());
        return rect;
    }
    rect.moveLeft(std::clamp(rect.left(), available.left(), available.left() + available.width() - rect.width()));
    rect.moveTop(std::clamp(rect.top(), available.top(), available.top() + available.height() - rect.height()));
    return rect;
}

bool isWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

static QList<TStoredProperty> storedProperties(TfrmMain *w, int &groupsWidth)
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
             const QWidget *panel = w->ui().pnlGroupsAndCaption;
             return QString::number(panel->isHidden() ? groupsWidth : panel->width());
         },
         [w, &groupsWidth](const QString &text) {
             // Any int may be stored; beyond a widget's sizes the sum below would overflow.
             const int width = std::clamp(FormStorage::ParseInt(text), 0, QWIDGETSIZE_MAX);
             const int total = w->ui().splGroupsData->width();
             w->ui().splGroupsData->setSizes({width, std::max(60, total - width)});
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
             return w->ui().mitTypingSpeedSlower->isChecked() ? QStringLiteral("Slower")
                 : w->ui().mitTypingSpeedSlow->isChecked()    ? QStringLiteral("Slow")
                                                         : QStringLiteral("Fastest");
         },
         [w](const QString &text) {
             for (QAction *item : {w->ui().mitTypingSpeedFastest, w->ui().mitTypingSpeedSlow, w->ui().mitTypingSpeedSlower})
                 if (item->objectName().compare(QStringLiteral("mitTypingSpeed") + text, Qt::CaseInsensitive) == 0)
                     item->setChecked(true);
         }},
        // Milliseconds; a value that is not one of the menu's keeps the default.
        {"PauseBetweenFields", [w] { return QString::number(w->CurrentPauseBetweenFieldsMs()); },
         [w](const QString &text) {
             for (QAction *item : w->ui().mitPauseBetweenFields->actions())
                 if (QString::number(item->data().toInt()) == text)
                     item->setChecked(true);
         }},
        // Qt's portable text ("Ctrl+Alt+Space"), empty for none; one it can't read keeps the default.
        {"PickerShortcut", [w] { return w->PickerShortcut().toString(QKeySequence::PortableText); },
         [w](const QString &text) {
             const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
             if (text.trimmed().isEmpty() || (!keys.isEmpty() && keys[0].key() != Qt::Key_unknown))
                 w->SetPickerShortcut(text.trimmed().isEmpty() ? QKeySequence() : QKeySequence(keys[0]));
         }},
    };
}

void TfrmMain::RestoreSettings()
{
    // A broken placement is reported; broken properties only keep their defaults.
    RunReportingErrors(this, [&] {
        const QRect now = geometry();
        FormStorage::TPlacement current;
        current.left = now.left();
        current.top = now.top();
        current.right = now.left() + now.width();
        current.bottom = now.top() + now.height();
        const std::optional<FormStorage::TPlacement> saved = FormStorage::ReadPlacement(screenResolution(), current);
        if (!saved)
            return;
        const QRect normal = ontoScreen(QRect(saved->left, saved->top, saved->right - saved->left,
                                              saved->bottom - saved->top));
        // The saved place is the frame's: placed before the window is made, the
        // window manager puts its frame there. A Wayland compositor places windows
        // itself, so there only the size comes back.
        resize(normal.size());
        if (!isWayland())
            move(normal.topLeft());
        if (saved->flags & 2)
            setWindowState(windowState() | Qt::WindowMaximized);
    });

    const QList<TStoredProperty> properties = storedProperties(this, m_groupsPanelWidth);
    QStringList entries;
    for (const TStoredProperty &property : properties)
        entries.append(QLatin1String(property.entry));
    QHash<QString, QString> texts;
    try {
        texts = FormStorage::ReadProperties(entries);
    } catch (const ERegistryException &) {
        return;
    }
    for (const TStoredProperty &property : properties)
        if (const auto text = texts.constFind(QLatin1String(property.entry)); text != texts.constEnd())
            property.set(*text);
    RestoreCustomCharacter();
}

void TfrmMain::SaveSettings(bool destroying)
{
    FormStorage::TPlacement placement;
    QRect normal = geometry();
    if ((isMaximized() || isMinimized()) && normalGeometry().isValid()) {
        // The frame of a maximised window can be another (no side borders).
        const QMargins frame = m_normalFrameMargins;
        normal = normalGeometry();
        normal.moveTopLeft(normal.topLeft() - QPoint(frame.left(), frame.top()));
    } else {
        // The place of the frame, where the title bar begins, and the size inside it.
        normal.moveTopLeft(frameGeometry().topLeft());
    }
    placement.flags = isMaximized() ? 2 : 0;
    placement.showCmd = isMinimized() ? 2 : isMaximized() ? 3 : 1;
    placement.left = normal.left();
    placement.top = normal.top();
    placement.right = normal.left() + normal.width();
    placement.bottom = normal.top() + normal.height();
    placement.visible = destroying;

    QList<FormStorage::TProperty> properties;
    for (const TStoredProperty &property : storedProperties(this, m_groupsPanelWidth))
        properties.append({QLatin1String(property.entry), property.get()});
    FormStorage::WriteSettings(placement, screenResolution(), properties);
    m_settingsSaved = true;
}

void TfrmMain::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (windowState() == Qt::WindowNoState && windowHandle())
        m_normalFrameMargins = windowHandle()->frameMargins();
}

void TfrmMain::LoadToolbarPositions()
{
    for (TDockableToolbar *toolbar : {m_ui.tbrEditData, m_ui.tbrOptions}) {
        const std::optional<TSavedToolbarPosition> saved = ToolbarPositions::Load(toolbar->objectName());
        if (!saved)
            continue;
        if (saved->visible)
            toolbar->setShown(*saved->visible);
        if (saved->dockedTo.isEmpty())
            continue;
        if (saved->dockedTo == QLatin1String("+")) {
            const int width = saved->floatRightX - saved->floatLeft;
            QRect place(saved->floatLeft, saved->floatTop, std::max(width, 1), std::max(toolbar->sizeHint().height(), 1));
            toolbar->floatAt(ontoScreen(place).topLeft(), width);
            continue;
        }
        TDock *dock = toolbar->dockNamed(saved->dockedTo);
        if (!dock || !dock->allowsDragging())
            continue;
        const int position = saved->dockPos.value_or(dock == toolbar->currentDock() ? dock->toolbarPosition(toolbar)
                                                                                      : dock->toolbarCount());
        toolbar->dockTo(dock, position);
    }
}

void TfrmMain::SaveToolbarPositions()
{
    QList<std::pair<QString, TToolbarPosition>> positions;
    for (TDockableToolbar *toolbar : {m_ui.tbrEditData, m_ui.tbrOptions}) {
        TToolbarPosition position;
        position.visible = toolbar->isShown();
        if (TDock *dock = toolbar->currentDock()) {
            position.dockedTo = dock->objectName();
            position.dockPos = dock->toolbarPosition(toolbar);
        } else {
            position.dockedTo = QStringLiteral("+");
        }
        const QRect floating = toolbar->floatingGeometry();
        position.floatLeft = floating.left();
        position.floatTop = floating.top();
        position.floatRightX = floating.left() + floating.width();
        positions.append({toolbar->objectName(), position});
    }
    ToolbarPositions::Save(positions);
}
