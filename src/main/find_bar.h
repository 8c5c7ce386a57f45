#pragma once

// The find bar above the data list, and the list of what it found in place of the
// data list while it is open. The matches fill in slices between events, so the
// window answers while a search over a large library runs.

#include <QAbstractTableModel>
#include <QTreeView>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "find_index.h"

class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class TSharedFindIndex;

// Rows of the matches in the index's order: a group whose name matched, or an item.
// It holds the reading of the shared index that its rows stand for, so that no row
// outlives the entry it stands for.
class TFindMatchesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TFindMatchesModel(QObject *parent = nullptr);
    ~TFindMatchesModel() override;

    const FindIndex &library() const { return *m_library; }
    // Takes the shared index's latest reading, or has it read the library again
    // when the store has changed since (the search then waits for it); true if
    // the index is another one now or is being read.
    bool refreshLibrary();
    // See FindIndex::updateGroup. The rows are dropped; search again after it.
    void updateGroup(const GroupPath &path, const QStringList &items, bool wasCurrent);
    // The shared index, which the next search takes, is current.
    bool libraryIsCurrent() const;

    // With it, an empty query lists every group rather than nothing.
    void setGroupsWhenEmpty(bool on) { m_groupsWhenEmpty = on; }

    // Starts a search for the text; the rows fill until filled() is emitted.
    // After the index has changed, `indexChanged` searches it all again.
    void search(const QString &text, bool indexChanged);
    bool isFilling() const;
    // The store error that ended the last search, if any; asking clears it.
    QString takeError();
    const FindIndex::Entry &entry(int row) const { return m_library->entries()[size_t(m_rows[size_t(row)])]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void filled();

private:
    void fillSome();
    void dropRows();
    void takeReading();
    void readingFailed(const QString &message);

    std::shared_ptr<TSharedFindIndex> m_shared;
    std::shared_ptr<const FindIndex> m_library;
    // The search waits for the shared index's reading.
    bool m_waiting = false;
    QString m_error;
    QString m_folded;
    // Entries still to be tried: every entry, or the rows of a narrower search.
    std::vector<int> m_candidates;
    bool m_allCandidates = true;
    size_t m_next = 0;
    bool m_complete = true;
    bool m_groupsWhenEmpty = false;
    std::vector<int> m_rows;
    QTimer *m_slices;
};

class TFindMatches : public QTreeView {
    Q_OBJECT

public:
    explicit TFindMatches(QWidget *parent = nullptr);
    void setModel(QAbstractItemModel *model) override;

    std::function<void()> onStartDrag;
    // Return, or a double click on a row.
    std::function<void()> onGoTo;
    std::function<void()> onEscape;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

class TFindBar : public QWidget {
    Q_OBJECT

public:
    explicit TFindBar(QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    QToolButton *closeButton() const { return m_close; }
    void setCount(const QString &text);
    QString countText() const;

    std::function<void()> onEscape;
    std::function<void()> onReturn;
    std::function<void()> onDown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
    QLabel *m_count;
    QToolButton *m_close;
};
