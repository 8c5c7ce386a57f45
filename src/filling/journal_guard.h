#pragma once

// Who may obey a journal. A delivery holds a lock (flock on "<journal>.lock")
// from before it writes its journal until the journal is gone; a start obeys
// only a journal of this user's own, in a private folder of this user's own,
// whose lock nobody holds, and no larger than a delivery can write.

#include <QByteArray>
#include <QString>
#include <memory>

// The lock of one journal. Handles of one process share it: the input-method
// switch and the IBus engine of one delivery both hold it. Released with the
// last handle.
class JournalLock {
public:
    JournalLock() = default;
    // Takes or shares the lock; not held (why says so) when another process
    // holds it or the folder is not this user's private one. Makes the folder.
    static JournalLock forWriting(const QString &journalPath, QString *why = nullptr);
    bool held() const { return bool(m_file); }
    void release() { m_file.reset(); }

    struct File; // the open lock file, in journal_guard.cpp

private:
    friend struct LeftoverJournal;
    std::shared_ptr<File> m_file;
};

// A journal found at start, checked and, when it may be obeyed, locked.
struct LeftoverJournal {
    enum class State {
        Absent,
        Obey,     // content read; the lock is held until this goes
        LeftAlone // another user's, in a folder not private, or a live delivery's
    };
    State state = State::Absent;
    QByteArray content;
    JournalLock lock;

    // Reads at most maxBytes; a larger file is set aside (sets Absent).
    static LeftoverJournal open(const QString &path, qint64 maxBytes);
};

// A journal that cannot be obeyed goes to "<path>.rejected", with one message.
void setJournalAside(const QString &path, const QString &why);
// One line on stderr about a journal.
void noteJournal(const QString &path, const QString &what);
