#pragma once

// The library's find index, one for the process while any find model lives, read
// ahead in slices between events: soon after it is made, and again within a
// second or so of any write to the store, by this program or another, and when
// the user leaves the program. So the picker opens on a reading already made.
// Each model keeps the reading its rows stand for until it searches again.

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

#include "find_index.h"

class TSharedFindIndex : public QObject {
    Q_OBJECT

public:
    static std::shared_ptr<TSharedFindIndex> instance();
    ~TSharedFindIndex() override;

    // The last complete reading; an empty one before the first.
    std::shared_ptr<const FindIndex> latest() const { return m_latest; }
    // The latest reading holds what the store holds, and no reading runs.
    bool isCurrent() const;
    // Reads the library again unless it is being read; readingDone or readingFailed
    // follow. Throws ERegistryException when the store can't be read at all.
    void read();
    // One slice of the reading under way, now rather than at its next turn.
    void readSome();
    // See FindIndex::updateGroup; a reading under way starts again.
    void updateGroup(const GroupPath &path, const QStringList &items, bool wasCurrent);

signals:
    void readingDone();
    void readingFailed(const QString &message);

private:
    TSharedFindIndex();
    void beginReading();
    // Ahead of any model's need: errors wait until a model asks.
    void catchUp();
    void failed();

    FindIndex m_reading;
    std::shared_ptr<const FindIndex> m_latest;
    // Where the store stood when a reading last failed: not tried again ahead of
    // need until the store changes.
    std::optional<StoreDatabase::ChangeStamp> m_failedAt;
    QTimer m_slices;
    QTimer m_soon;
    QTimer m_checks;
};
