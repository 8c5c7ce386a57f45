// View states and their mirrors: stay on top, the tray, the groups pane, the
// toolbars and the status bar, and the hints in the status bar.

#include "main_window.h"

#include "dockable_toolbar.h"
#include "icons.h"
#include "status_bar.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTimer>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QWindow>

namespace {

// A checkable item's own check has flipped by the time it runs its command; any
// other control of the command flips it here.
void followCheck(QAction *item, QObject *sender)
{
    if (sender != item)
        item->toggle();
}

} // namespace

void TfrmMain::ConnectChrome()
{
    // Every widget of the window that the pointer enters sets the hint, also to
    // nothing when it has none.
    qApp->installEventFilter(this);
}

void TfrmMain::StayOnTop()
{
    const bool onTop = m_ui.mitStayOnTop->isChecked();
    m_ui.tbbStayOnTop->setChecked(onTop);
    m_ui.tbbStayOnTop->setIcon(Icons::glyph(onTop ? Icons::TGlyph::PinIn : Icons::TGlyph::PinOut));
    m_ui.mitStayOnTop->setProperty("tag", onTop ? 10 : 9);
    m_ui.mitStayOnTop->setIcon(Icons::menuImage(onTop ? 10 : 9));
    Qt::WindowFlags flags = windowFlags();
    if (bool(flags & Qt::WindowStaysOnTopHint) == onTop)
        return;
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // Straight to the window manager's "above" state: setWindowFlags would unmap
    // the window and map it again where the window manager had not put it.
    overrideWindowFlags(flags);
    if (QWindow *handle = windowHandle())
        handle->setFlags(flags);
}

void TfrmMain::mitStayOnTopClick(QObject *sender)
{
    followCheck(m_ui.mitStayOnTop, sender);
    StayOnTop();
}

void TfrmMain::mitViewStatusbarClick()
{
    m_ui.stbManager->setVisible(m_ui.mitViewStatusbar->isChecked());
}

void TfrmMain::mitViewGroupsTreeClick(QObject *sender)
{
    followCheck(m_ui.mitViewGroupsTree, sender);
    SetSplitterShown(m_ui.mitViewGroupsTree->isChecked());
}

void TfrmMain::SetSplitterShown(bool shown)
{
    // The width a hidden panel is saved with is the one it had.
    if (!shown && !m_ui.pnlGroupsAndCaption->isHidden())
        m_groupsPanelWidth = m_ui.pnlGroupsAndCaption->width();
    m_ui.pnlGroupsAndCaption->setVisible(shown);
    // No strip of splitter stays at the window's edge while the pane is hidden.
    m_ui.splGroupsData->setHandleWidth(shown ? 5 : 0);
}

void TfrmMain::mitViewEditToolbarClick(QObject *sender)
{
    followCheck(m_ui.mitViewEditToolbar, sender);
    m_ui.pitDataToolbar->setChecked(m_ui.mitViewEditToolbar->isChecked());
    m_ui.tbrEditData->setShown(m_ui.mitViewEditToolbar->isChecked());
}

void TfrmMain::mitViewOptionsToolbarClick(QObject *sender)
{
    followCheck(m_ui.mitViewOptionsToolbar, sender);
    m_ui.pitOptionsToolbar->setChecked(m_ui.mitViewOptionsToolbar->isChecked());
    m_ui.tbrOptions->setShown(m_ui.mitViewOptionsToolbar->isChecked());
}

void TfrmMain::mitMinimizeTrayClick()
{
    // Without a tray the window only minimises, so it can always be brought back.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        showMinimized();
        return;
    }
    m_ui.RxTrayIcon->show();
    hide();
}

void TfrmMain::pitOpenClick()
{
    showNormal();
    raise();
    activateWindow();
    m_ui.RxTrayIcon->hide();
}

void TfrmMain::BringToFront()
{
    if (isHidden()) {
        pitOpenClick();
        return;
    }
    // A maximised window stays maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void TfrmMain::mitExitClick()
{
    close();
}

void TfrmMain::AppEventHint(const QString &hint)
{
    // A delivery's reason, else a read-only group's note, comes back when no hint is shown.
    m_ui.stbManager->showHint(hint, m_shownGroup->note());
}

bool TfrmMain::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        AppEventHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    // Another program may have changed the shown group while the user was there.
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] { m_shownGroup->followStore(); });
    return QMainWindow::event(event);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip && watched->parent() == m_ui.tbrEditData)
        return true;
    // Hints of popup menus come to the menu, which is a window of its own.
    if (event->type() == QEvent::StatusTip && watched->isWidgetType()) {
        const QWidget *menu = static_cast<QWidget *>(watched)->window();
        if (qobject_cast<const QMenu *>(menu) && menu->parentWidget() && menu->parentWidget()->window() == this)
            AppEventHint(static_cast<QStatusTipEvent *>(event)->tip());
    }
    if (event->type() == QEvent::Enter && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() == this)
            AppEventHint(widget->statusTip());
    }
    return QMainWindow::eventFilter(watched, event);
}
