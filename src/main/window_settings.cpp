/*
 * Brings a window's place, size, maximised state, listed properties and toolbar positions back
 * from the store, and writes them there. restore() places the window first and then hands each
 * stored text to its property's setter; save() takes the texts from the getters of a freshly built
 * list and writes them together with the placement. Toolbar positions have their own load and
 * save. Window and floating toolbar places read back pass through ontoScreen, as the screens may
 * have changed. windowMoved() has to be called as the window moves, since save() needs the frame
 * margins it notes.
 */
#include "window_settings.h"

#include "dialogs.h"
#include "dock.h"
#include "dockable_toolbar.h"
#include "form_storage.h"
#include "toolbar_positions.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The full size, not the available one, so a moved taskbar makes no difference. Without a primary
// screen it is an invalid QSize.
QSize screenResolution()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

// Null when no screen shows any of `rect`; of two equal shares the first screen wins. A window
// 1000 by 800 with 300 columns on one screen and 700 on the next compares 240000 with 560000 and
// belongs to the second.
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
    // Noted before the primary screen takes the empty place, after which the two cases could not
    // be told apart.
    const bool lost = !screen;
    if (lost)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return rect;
    const QRect available = screen->availableGeometry();
    // Shrinking comes before the clamps below: with a rectangle larger than the screen their upper
    // bound would fall under the lower one, which std::clamp does not allow.
    rect.setSize(rect.size().boundedTo(available.size()));
    if (lost) {
        rect.moveCenter(available.center());
        return rect;
    }
    // Left plus width, because QRect::right() is one less. On a screen from 0 to 1920, a rectangle
    // 500 wide at 1700 moves to 1420.
    rect.moveLeft(std::clamp(rect.left(), available.left(), available.left() + available.width() - rect.width()));
    rect.moveTop(std::clamp(rect.top(), available.top(), available.top() + available.height() - rect.height()));
    return rect;
}

// A prefix test, since Qt also has platform names such as "wayland-egl".
bool isWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

WindowSettings::WindowSettings(QWidget *window, std::function<QList<StoredProperty>()> properties,
                               QList<TDockableToolbar *> toolbars)
    : m_window(window), m_properties(std::move(properties)), m_toolbars(std::move(toolbars))
{
}

// False only when the properties can't be read. A placement that is missing or fails to load does
// not keep them from being restored.
bool WindowSettings::restore()
{
    RunReportingErrors(m_window, [&] {
        const QRect now = m_window->geometry();
        FormStorage::Placement current;
        current.left = now.left();
        current.top = now.top();
        // Right and bottom lie one past the last pixel, here and in save(), so a difference gives
        // the size back: 100 and 900 make 800.
        current.right = now.left() + now.width();
        current.bottom = now.top() + now.height();
        const std::optional<FormStorage::Placement> saved = FormStorage::readPlacement(screenResolution(), current);
        if (!saved)
            return;
        const QRect normal = ontoScreen(QRect(saved->left, saved->top, saved->right - saved->left,
                                              saved->bottom - saved->top));
        // The saved place is the frame's: placed before the window is made, the
        // window manager puts its frame there. A Wayland compositor places windows
        // itself, so there only the size comes back.
        m_window->resize(normal.size());
        if (!isWayland())
            m_window->move(normal.topLeft());
        // The bit save() sets for a maximised window. Maximising comes after the resize and move,
        // so that these give the size and place the window returns to.
        if (saved->flags & 2)
            m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
    });

    const QList<StoredProperty> properties = m_properties();
    QStringList entries;
    for (const StoredProperty &property : properties)
        entries.append(property.entry);
    QHash<QString, QString> texts;
    try {
        // All texts are read before the first setter runs, so a failed read leaves every property
        // as it was.
        texts = FormStorage::readProperties(entries);
    } catch (const ERegistryException &) {
        return false;
    }
    // An entry without a stored text keeps its present value.
    for (const StoredProperty &property : properties)
        if (const auto text = texts.constFind(property.entry); text != texts.constEnd())
            property.set(*text);
    return true;
}

void WindowSettings::save(bool destroying)
{
    FormStorage::Placement placement;
    QRect normal = m_window->geometry();
    const bool maximized = m_window->isMaximized();
    const bool minimized = m_window->isMinimized();
    if ((maximized || minimized) && m_window->normalGeometry().isValid()) {
        // The frame of a maximised window can be another (no side borders).
        const QMargins frame = m_normalFrameMargins;
        normal = m_window->normalGeometry();
        // normalGeometry is the area inside the frame, while restore() places the frame. With
        // margins of 8 and 31, an inner corner at 108, 131 is stored as 100, 100; the size stays
        // the inner one.
        normal.moveTopLeft(normal.topLeft() - QPoint(frame.left(), frame.top()));
    } else {
        // The place of the frame, where the title bar begins, and the size inside it.
        normal.moveTopLeft(m_window->frameGeometry().topLeft());
    }
    // A window minimised while maximised has both states: showCmd then says minimised, and flags
    // still carries the maximised state to the next restore().
    placement.flags = maximized ? 2 : 0;
    placement.showCmd = minimized ? 2 : maximized ? 3 : 1;
    placement.left = normal.left();
    placement.top = normal.top();
    placement.right = normal.left() + normal.width();
    placement.bottom = normal.top() + normal.height();
    placement.visible = destroying;

    QList<FormStorage::Property> properties;
    for (const StoredProperty &property : m_properties())
        properties.append({property.entry, property.get()});
    FormStorage::writeSettings(placement, screenResolution(), properties);
    // Reached only when the write did not throw.
    m_saved = true;
}

// Only a window in its normal state updates the margins, so the last normal ones survive
// maximising. Before the native window is made there is no handle to ask.
void WindowSettings::windowMoved()
{
    if (m_window->windowState() == Qt::WindowNoState && m_window->windowHandle())
        m_normalFrameMargins = m_window->windowHandle()->frameMargins();
}

void WindowSettings::loadToolbarPositions()
{
    for (TDockableToolbar *toolbar : std::as_const(m_toolbars)) {
        const std::optional<SavedToolbarPosition> saved = ToolbarPositions::load(toolbar->objectName());
        if (!saved)
            continue;
        if (saved->visible)
            toolbar->setShown(*saved->visible);
        if (saved->dockedTo.isEmpty())
            continue;
        // The mark saveToolbarPositions() writes for a floating toolbar, in place of a dock's
        // name.
        if (saved->dockedTo == QLatin1String("+")) {
            const int width = saved->floatRightX - saved->floatLeft;
            // At least 1 by 1, because an empty rectangle covers no part of any screen and
            // ontoScreen would take it for lost and centre it.
            QRect place(saved->floatLeft, saved->floatTop, std::max(width, 1), std::max(toolbar->sizeHint().height(), 1));
            toolbar->floatAt(ontoScreen(place).topLeft(), width);
            continue;
        }
        TDock *dock = toolbar->dockNamed(saved->dockedTo);
        // The toolbar stays where it is when the dock is unknown or takes no dragged toolbars.
        if (!dock || !dock->allowsDragging())
            continue;
        // Without a saved position a toolbar already in this dock keeps its place, and one from
        // elsewhere gets the dock's toolbar count: 2 where two are docked.
        const int position = saved->dockPos.value_or(dock == toolbar->currentDock() ? dock->toolbarPosition(toolbar)
                                                                                      : dock->toolbarCount());
        toolbar->dockTo(dock, position);
    }
}

void WindowSettings::saveToolbarPositions()
{
    QList<std::pair<QString, ToolbarPosition>> positions;
    for (TDockableToolbar *toolbar : std::as_const(m_toolbars)) {
        ToolbarPosition position;
        position.visible = toolbar->isShown();
        if (TDock *dock = toolbar->currentDock()) {
            position.dockedTo = dock->objectName();
            position.dockPos = dock->toolbarPosition(toolbar);
        } else {
            position.dockedTo = QStringLiteral("+");
        }
        // Stored for docked toolbars too, though loading uses it only with the floating mark.
        const QRect floating = toolbar->floatingGeometry();
        position.floatLeft = floating.left();
        position.floatTop = floating.top();
        position.floatRightX = floating.left() + floating.width();
        positions.append({toolbar->objectName(), position});
    }
    ToolbarPositions::save(positions);
}
