#include "find_bar.h"

#include "icons.h"
#include "shared_find_index.h"

#include <QBoxLayout>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

// How long one slice of a search may hold the event loop.
constexpr qint64 kSliceMs = 12;
// A row shows the start of a long item; painting a megabyte per row would stall.
constexpr qsizetype kShownLength = 300;

// Gives the one-line form of a text for display. Line breaks and tabs become spaces, one for one,
// and 301 characters become the first 300 and an ellipsis, while 300 stay as they are.
QString shown(const QString &text)
{
    QString start = text.left(kShownLength);
    for (QChar &c : start)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return text.size() > kShownLength ? start + QChar(0x2026) : start;
}

} // namespace

TFindMatchesModel::TFindMatchesModel(QObject *parent)
    : QAbstractTableModel(parent), m_shared(TSharedFindIndex::instance()), m_library(m_shared->latest()),
      m_slices(new QTimer(this))
{
    m_slices->setSingleShot(true);
    m_slices->setInterval(0);
    connect(m_slices, &QTimer::timeout, this, &TFindMatchesModel::fillSome);
    connect(m_shared.get(), &TSharedFindIndex::readingDone, this, &TFindMatchesModel::takeReading);
    connect(m_shared.get(), &TSharedFindIndex::readingFailed, this, &TFindMatchesModel::readingFailed);
}

TFindMatchesModel::~TFindMatchesModel() = default;

// Returns to the state of no search, without emitting filled(). The timer stops first, since a
// late slice would go on with positions in the old index. Clearing m_folded keeps the next search
// from narrowing rows that are gone.
void TFindMatchesModel::dropRows()
{
    m_slices->stop();
    beginResetModel();
    m_rows.clear();
    m_candidates.clear();
    m_next = 0;
    m_complete = true;
    m_folded.clear();
    endResetModel();
}

bool TFindMatchesModel::refreshLibrary()
{
    // A reading under way goes on; starting it again at every key would never end.
    if (m_waiting)
        return true;
    if (m_shared->isCurrent()) {
        if (m_library == m_shared->latest())
            return false;
        dropRows();
        m_library = m_shared->latest();
        return true;
    }
    dropRows();
    m_shared->read();
    m_waiting = true;
    return true;
}

bool TFindMatchesModel::libraryIsCurrent() const
{
    return m_shared->isCurrent();
}

void TFindMatchesModel::takeReading()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    m_library = m_shared->latest();
    fillSome();
}

void TFindMatchesModel::readingFailed(const QString &message)
{
    if (!m_waiting)
        return;
    m_waiting = false;
    m_error = message;
    m_complete = true;
    emit filled();
}

QString TFindMatchesModel::takeError()
{
    return std::exchange(m_error, QString());
}

void TFindMatchesModel::updateGroup(const GroupPath &path, const QStringList &items, bool wasCurrent)
{
    dropRows();
    m_shared->updateGroup(path, items, wasCurrent);
}

void TFindMatchesModel::search(const QString &text, bool indexChanged)
{
    const QString folded = FindIndex::fold(text);
    // A longer query only ever keeps rows of the shorter one it extends.
    const bool narrower = !indexChanged && m_complete && !m_folded.isEmpty() && folded.contains(m_folded);
    beginResetModel();
    if (narrower) {
        m_candidates = std::move(m_rows);
        m_allCandidates = false;
    } else {
        m_candidates.clear();
        m_allCandidates = true;
    }
    m_rows.clear();
    endResetModel();
    m_folded = folded;
    m_next = 0;
    m_complete = folded.isEmpty() && !m_waiting && !m_groupsWhenEmpty;
    m_slices->stop();
    if (m_complete) {
        emit filled();
        return;
    }
    fillSome();
}

bool TFindMatchesModel::isFilling() const
{
    return !m_complete;
}

void TFindMatchesModel::fillSome()
{
    // A slice of the reading first, as a search of its own would; once the library
    // is read the shared index's signal takes the search on.
    if (m_waiting) {
        m_shared->readSome();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    if (m_folded.isEmpty()) {
        if (m_groupsWhenEmpty) {
            std::vector<int> groups;
            const std::vector<FindIndex::Entry> &entries = m_library->entries();
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].item < 0)
                    groups.push_back(int(i));
            if (!groups.empty()) {
                beginInsertRows({}, 0, int(groups.size()) - 1);
                m_rows = std::move(groups);
                endInsertRows();
            }
        }
        m_complete = true;
        emit filled();
        return;
    }
    const std::vector<FindIndex::Entry> &entries = m_library->entries();
    const size_t end = m_allCandidates ? entries.size() : m_candidates.size();
    std::vector<int> found;
    while (m_next < end) {
        // The clock is read every few hundred entries; reading it costs as much as a match.
        for (size_t stop = std::min(end, m_next + 512); m_next < stop; ++m_next) {
            const int entry = m_allCandidates ? int(m_next) : m_candidates[m_next];
            if (m_library->matches(entries[size_t(entry)], m_folded))
                found.push_back(entry);
        }
        if (clock.elapsed() >= kSliceMs)
            break;
    }
    if (!found.empty()) {
        const int first = int(m_rows.size());
        beginInsertRows({}, first, first + int(found.size()) - 1);
        m_rows.insert(m_rows.end(), found.begin(), found.end());
        endInsertRows();
    }
    if (m_next < end) {
        m_slices->start();
        return;
    }
    m_candidates.clear();
    m_complete = true;
    emit filled();
}

int TFindMatchesModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children; a tree view asks for them with a valid parent.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TFindMatchesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TFindMatchesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_rows.size())
        return {};
    const FindIndex::Entry &found = entry(index.row());
    const FindIndex::Group &group = m_library->groups()[size_t(found.group)];
    const bool groupRow = found.item < 0;
    if (role == Qt::DisplayRole) {
        if (index.column() == 0)
            return groupRow ? shown(group.path.last()) : shown(group.items.at(found.item));
        // A group's row names the group it is in, an item's row its own group.
        const QStringList path = groupRow ? group.path.mid(0, group.path.size() - 1) : group.path;
        return shown(path.join(QLatin1Char('\\')));
    }
    if (role == Qt::DecorationRole && index.column() == 0 && groupRow)
        return Icons::groupImage(group.path.size() > 1 ? 1 : 0);
    if (role == Qt::ToolTipRole && groupRow && index.column() == 0)
        return tr("A group whose name matches");
    return {};
}

QVariant TFindMatchesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? tr("Data") : tr("Group");
}

Qt::ItemFlags TFindMatchesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

TFindMatches::TFindMatches(QWidget *parent) : QTreeView(parent)
{
    setRootIsDecorated(false);
    // Spares the view measuring every row; it holds because shown() leaves no line breaks in the
    // texts.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    // The data take the room; the group column keeps the width the user gives it.
    header()->setStretchLastSection(false);
    header()->setDefaultSectionSize(110);
}

void TFindMatches::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    // The header has no column 0 before a model with columns is set, so this can't be done in the
    // constructor.
    if (model && model->columnCount() > 0)
        header()->setSectionResizeMode(0, QHeaderView::Stretch);
}

// The base method is not called, so Qt starts no drag of its own and the callback alone carries it
// out.
void TFindMatches::startDrag(Qt::DropActions)
{
    if (onStartDrag)
        onStartDrag();
}

// Return without modifiers is consumed even when no callback is set, whereas Escape without one
// goes on to QTreeView.
void TFindMatches::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        if (onGoTo)
            onGoTo();
        return;
    }
    if (event->key() == Qt::Key_Escape && onEscape) {
        onEscape();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void TFindMatches::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
    // A double click on the empty space below the rows has no valid index and goes nowhere.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid() && onGoTo)
        onGoTo();
}

TFindBar::TFindBar(QWidget *parent) : QWidget(parent), m_edit(new QLineEdit(this)), m_count(new QLabel(this)),
    m_close(new QToolButton(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);
    m_edit->setObjectName(QStringLiteral("edtFind"));
    m_edit->setPlaceholderText(tr("Find data and groups"));
    m_edit->setAccessibleName(tr("Find"));
    m_edit->setClearButtonEnabled(true);
    // Lets eventFilter() see the keys before the line edit handles them.
    m_edit->installEventFilter(this);
    m_count->setObjectName(QStringLiteral("lblFindCount"));
    m_close->setObjectName(QStringLiteral("tbbCloseFind"));
    m_close->setAutoRaise(true);
    m_close->setIcon(Icons::glyph(Icons::TGlyph::CloseGroups));
    m_close->setToolTip(tr("Closes the find bar (Escape)"));
    m_close->setStatusTip(tr("Closes the find bar and shows the group again."));
    row->addWidget(m_edit, 1);
    row->addWidget(m_count);
    row->addWidget(m_close);
}

void TFindBar::setCount(const QString &text)
{
    m_count->setText(text);
}

QString TFindBar::countText() const
{
    return m_count->text();
}

bool TFindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        std::function<void()> *handler = nullptr;
        if (key->key() == Qt::Key_Escape)
            handler = &onEscape;
        else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            handler = &onReturn;
        else if (key->key() == Qt::Key_Down)
            handler = &onDown;
        // A key whose callback is unset stays with the line edit; returning true keeps a handled
        // one from it.
        if (handler && *handler) {
            (*handler)();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
