// Typing into the window that was active before the program's own, for people
// who do not drag: the data go there through the same delivery as a drop's.

#include "main_window.h"

#include "data_list.h"
#include "groups_tree.h"
#include "status_bar.h"
#include "x11/x11_active_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include <functional>

namespace {

// Escape in the program's window stops the typing that has not reached the other
// window yet. One per command, gone once its typing ended; a drag's Escape is the drag's.
class TTypingEscape : public QObject {
public:
    TTypingEscape(FillingJob *job, std::function<void()> stopped)
        : QObject(job), m_job(job), m_stopped(std::move(stopped))
    {
        qApp->installEventFilter(this);
    }
    ~TTypingEscape() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!m_job->isRunning()) {
            deleteLater();
            return false;
        }
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        m_job->cancel();
        // Stopped before its first step, the delivery says nothing itself.
        m_stopped();
        return true;
    }

private:
    FillingJob *m_job;
    std::function<void()> m_stopped;
};

} // namespace

void TfrmMain::ConnectPreviousWindow()
{
    // Only an X display says which window was active; elsewhere the command says it can't.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        m_previousWindow = new X11ActiveWindowWatch({}, QCoreApplication::applicationPid(), this);
}

void TfrmMain::mitTypeIntoPreviousClick()
{
    // The group's data when the tree holds the focus, as a drag of the group sends them.
    const bool wholeGroup = m_ui.tevGroups->hasFocus();
    // An open edit is typed as it reads now.
    m_ui.ltvData->endEdit();
    const QStringList texts = Finding() ? FoundTexts()
                                        : DraggedTexts(wholeGroup ? static_cast<QWidget *>(m_ui.tevGroups) : m_ui.ltvData);
    if (texts.isEmpty())
        return;
    TUStatusBar *status = m_ui.stbManager;
    if (!m_previousWindow || !m_previousWindow->isWatching()) {
        status->showReason(FillingTexts::cannotActivate());
        return;
    }
    m_previousWindow->update();
    TypeIntoWindow(texts, m_previousWindow->previousWindow());
}

void TfrmMain::TypeIntoWindow(const QStringList &texts, std::uint32_t window)
{
    TUStatusBar *status = m_ui.stbManager;
    if (!window) {
        status->showReason(FillingTexts::noPreviousWindow());
        return;
    }
    DeliveryRequest request{texts, CurrentSeparator(), {}, CurrentTypingSpeed()};
    request.pauseAfterSeparatorMs = CurrentPauseBetweenFieldsMs();
    request.window = window;
    request.windowTitle = m_previousWindow ? m_previousWindow->title(request.window) : QString();
    if (request.windowTitle.isEmpty())
        request.windowTitle = tr("untitled window");
    status->setPanelText(0, FillingTexts::typingInto(request.windowTitle));
    if (!fillingJob()->start(request)) {
        status->showReason(tr("Still typing the last drop; nothing more was typed."));
        return;
    }
    new TTypingEscape(fillingJob(), [this] { m_ui.stbManager->showReason(FillingTexts::cancelled()); });
}
