/*
 * Searches the library from a query box and reports one choice by signal. The box keeps the
 * keyboard throughout: an event filter turns its arrow, Enter and Escape keys into moves, picks
 * and dismissals of the rows below. Each opening clears m_done, and pick and dismiss both set it,
 * so one opening emits picked or dismissed at most once.
 */
#include "picker.h"

#include "find_bar.h"
#include "find_index.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTreeView>

// Qt::Window makes this a window of its own even when it has a parent.
TPicker::TPicker(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_query(new QLineEdit(this)), m_rows(new QTreeView(this)),
      m_model(new TFindMatchesModel(this))
{
    setObjectName(QStringLiteral("frmPicker"));
    setWindowTitle(tr("Vellora Manager Picker"));
    m_query->setObjectName(QStringLiteral("edtPick"));
    m_query->setPlaceholderText(tr("Find data or a group"));
    m_query->setClearButtonEnabled(true);
    m_query->installEventFilter(this);
    m_model->setGroupsWhenEmpty(true);
    m_rows->setObjectName(QStringLiteral("lvwPick"));
    m_rows->setModel(m_model);
    m_rows->setRootIsDecorated(false);
    m_rows->setUniformRowHeights(true);
    // A click on a row must not take the focus from the box, where the key handling is.
    m_rows->setFocusPolicy(Qt::NoFocus);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->header()->setStretchLastSection(true);
    m_rows->header()->resizeSection(0, 260);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(m_query);
    column->addWidget(m_rows, 1);
    resize(480, 320);
    connect(m_query, &QLineEdit::textChanged, this, &TPicker::search);
    // The first match is the one Enter takes until the user moves.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        // Rows inserted later leave a valid highlight alone, so they don't undo the user's move.
        if (!m_rows->currentIndex().isValid())
            m_rows->setCurrentIndex(m_model->index(0, 0));
    });
    connect(m_rows, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) { pick(index.row()); });
}

void TPicker::open(std::optional<QPoint> near)
{
    m_done = false;
    // Clearing must not start a search through textChanged. The explicit search below runs once
    // either way, even if the box was already empty and would have signalled nothing.
    m_query->blockSignals(true);
    m_query->clear();
    m_query->blockSignals(false);
    search();
    const QScreen *screen = near ? QGuiApplication::screenAt(*near) : nullptr;
    // The point may lie on no screen, and without a point there is none to look up.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    QRect place(QPoint(), size());
    // Centred under the point, with the top edge 12 pixels above it: at (500, 300) a window 480
    // wide starts at (260, 288).
    if (near)
        place.moveTopLeft(*near - QPoint(place.width() / 2, 12));
    else
        place.moveCenter(area.center());
    // Whole on the screen the pointer is on.
    place.moveLeft(std::clamp(place.left(), area.left(), std::max(area.left(), area.right() - place.width())));
    // With an area from 0 to 1079 and a height of 320, the top is at most 759. std::clamp needs
    // its upper bound no lower than the lower one, so a window taller than the area goes to the
    // area's top.
    place.moveTop(std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() - place.height())));
    move(place.topLeft());
    show();
    raise();
    activateWindow();
    m_query->setFocus();
}

void TPicker::search()
{
    // Cleared before searching, so that the rowsInserted handler finds no highlight and takes the
    // first new match.
    m_rows->setCurrentIndex({});
    // As the find bar does: a longer query narrows the last rows unless the library was read again.
    const bool reloaded = m_model->refreshLibrary();
    m_model->search(m_query->text(), reloaded);
}

void TPicker::pick(int row)
{
    // Enter with no highlighted row arrives as -1. The m_done test stops a second pick while the
    // picker is still shown for the first.
    if (row < 0 || row >= m_model->rowCount() || m_done)
        return;
    const FindIndex::Entry &entry = m_model->entry(row);
    const FindIndex::Group &group = m_model->library().groups()[size_t(entry.group)];
    // A negative item marks a row for the whole group, which gives all its texts, possibly none;
    // item 2 gives just the group's third text.
    const QStringList texts = entry.item < 0 ? group.items : QStringList{group.items.at(entry.item)};
    const QString what = entry.item < 0 ? group.path.last() : group.items.at(entry.item);
    // Set before the signal, so that a close or another Enter reached from a receiver emits
    // nothing more.
    m_done = true;
    emit picked(texts, what);
}

void TPicker::dismiss()
{
    // After a pick this neither hides nor signals; the receiver of picked decides when the window
    // goes.
    if (m_done)
        return;
    m_done = true;
    hide();
    emit dismissed();
}

bool TPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_query || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const int rows = m_model->rowCount();
    const int current = m_rows->currentIndex().isValid() ? m_rows->currentIndex().row() : -1;
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        // Without rows the clamp below would have an upper bound of -1, under its lower bound of
        // 0.
        if (rows == 0)
            return true;
        const int step = key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp ? 10 : 1;
        const bool down = key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown;
        // The move stops at either end: with 3 rows, Page Down from row 1 asks for 11 and gets 2.
        // With no highlight, any of these keys goes to row 0.
        const int next = std::clamp(current < 0 ? 0 : current + (down ? step : -step), 0, rows - 1);
        m_rows->setCurrentIndex(m_model->index(next, 0));
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pick(current);
        return true;
    case Qt::Key_Escape:
        dismiss();
        return true;
    // Other keys go on to the box, so typing and editing the query work as usual.
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void TPicker::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager: as Escape. Only hidden, so that it never counts
    // as the program's last window closing while the main one is in the tray.
    event->ignore();
    dismiss();
    // Needed after a pick, when dismiss returns without hiding.
    hide();
}
