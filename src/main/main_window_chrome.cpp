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
#include <QSystemTrayIcon>
#include <QToolButton>

void TfrmMain::ConnectChrome()
{
    connect(mitExit, &QAction::triggered, this, &TfrmMain::mitExitClick);
    connect(pitExit, &QAction::triggered, this, &TfrmMain::mitExitClick);

    // Checkable items have already flipped their check when `triggered` arrives.
    connect(mitStayOnTop, &QAction::triggered, this, &TfrmMain::StayOnTop);
    connect(tbbStayOnTop, &QToolButton::clicked, this, &TfrmMain::mitStayOnTopClick);
    connect(mitViewStatusbar, &QAction::triggered, this, [this](bool checked) { stbManager->setVisible(checked); });
    connect(mitViewGroupsTree, &QAction::triggered, this, [this](bool checked) { SetSplitterShown(checked); });
    connect(tbbCloseGroups, &QToolButton::clicked, this, &TfrmMain::mitViewGroupsTreeClick);
    connect(mitViewEditToolbar, &QAction::triggered, this, [this](bool checked) {
        pitDataToolbar->setChecked(checked);
        tbrEditData->setShown(checked);
    });
    connect(pitDataToolbar, &QAction::triggered, this, &TfrmMain::mitViewEditToolbarClick);
    connect(tbrEditData, &TDockableToolbar::closeClicked, this, &TfrmMain::mitViewEditToolbarClick);
    connect(mitViewOptionsToolbar, &QAction::triggered, this, [this](bool checked) {
        pitOptionsToolbar->setChecked(checked);
        tbrOptions->setShown(checked);
    });
    connect(pitOptionsToolbar, &QAction::triggered, this, &TfrmMain::mitViewOptionsToolbarClick);
    connect(tbrOptions, &TDockableToolbar::closeClicked, this, &TfrmMain::mitViewOptionsToolbarClick);

    connect(mitMinimizeTray, &QAction::triggered, this, &TfrmMain::mitMinimizeTrayClick);
    connect(tbbMinimizeTray, &QAction::triggered, this, &TfrmMain::mitMinimizeTrayClick);
    connect(pitOpen, &QAction::triggered, this, &TfrmMain::pitOpenClick);
    connect(RxTrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            pitOpenClick();
    });

    // Every widget of the window that the pointer enters sets the hint, also to
    // nothing when it has none.
    qApp->installEventFilter(this);
}

void TfrmMain::StayOnTop()
{
    const bool onTop = mitStayOnTop->isChecked();
    tbbStayOnTop->setChecked(onTop);
    tbbStayOnTop->setIcon(Icons::glyph(onTop ? Icons::TGlyph::PinIn : Icons::TGlyph::PinOut));
    mitStayOnTop->setProperty("tag", onTop ? 10 : 9);
    mitStayOnTop->setIcon(Icons::menuImage(onTop ? 10 : 9));
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing the flag hides a shown window; show it again where it was.
    const bool wasVisible = isVisible();
    const QRect place = geometry();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible) {
        setGeometry(place);
        show();
    }
}

void TfrmMain::mitStayOnTopClick()
{
    mitStayOnTop->setChecked(!mitStayOnTop->isChecked());
    StayOnTop();
}

void TfrmMain::mitViewStatusbarClick()
{
    mitViewStatusbar->setChecked(!mitViewStatusbar->isChecked());
    stbManager->setVisible(mitViewStatusbar->isChecked());
}

void TfrmMain::mitViewGroupsTreeClick()
{
    mitViewGroupsTree->setChecked(!mitViewGroupsTree->isChecked());
    SetSplitterShown(mitViewGroupsTree->isChecked());
}

void TfrmMain::SetSplitterShown(bool shown)
{
    pnlGroupsAndCaption->setVisible(shown);
    // No strip of splitter stays at the window's edge while the pane is hidden.
    splGroupsData->setHandleWidth(shown ? 5 : 0);
}

void TfrmMain::mitViewEditToolbarClick()
{
    mitViewEditToolbar->setChecked(!mitViewEditToolbar->isChecked());
    pitDataToolbar->setChecked(mitViewEditToolbar->isChecked());
    tbrEditData->setShown(mitViewEditToolbar->isChecked());
}

void TfrmMain::mitViewOptionsToolbarClick()
{
    mitViewOptionsToolbar->setChecked(!mitViewOptionsToolbar->isChecked());
    pitOptionsToolbar->setChecked(mitViewOptionsToolbar->isChecked());
    tbrOptions->setShown(mitViewOptionsToolbar->isChecked());
}

void TfrmMain::mitMinimizeTrayClick()
{
    // Without a tray the window only minimises, so it can always be brought back.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        showMinimized();
        return;
    }
    RxTrayIcon->show();
    hide();
}

void TfrmMain::pitOpenClick()
{
    showNormal();
    raise();
    activateWindow();
    RxTrayIcon->hide();
}

void TfrmMain::mitExitClick()
{
    close();
}

void TfrmMain::AppEventHint(const QString &hint)
{
    stbManager->setPanelText(0, hint);
}

bool TfrmMain::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        AppEventHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip && watched->parent() == tbrEditData)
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
