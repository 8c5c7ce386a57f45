#include "journal_guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

struct JournalLock::File {
    QString path;
    int fd = -1;
    ~File()
    {
        if (fd >= 0)
            ::close(fd); // closing the last descriptor lets the flock go
    }
};

namespace {

std::mutex registryMutex;
// The locks this process holds, by journal path.
QHash<QString, std::weak_ptr<JournalLock::File>> &registry()
{
    static auto *const held = new QHash<QString, std::weak_ptr<JournalLock::File>>;
    return *held;
}

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// This user's own folder, a real one, private to it.
bool privateFolder(const QString &dir, bool make, QString *why)
{
    const QByteArray name = QFile::encodeName(dir);
    if (make)
        QDir().mkpath(QFileInfo(dir).path());
    if (make && ::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        *why = QCoreApplication::translate("JournalLock", "Cannot make the folder \"%1\": %2").arg(dir, errnoText());
        return false;
    }
    struct stat st{};
    if (::lstat(name.constData(), &st) != 0) {
        *why = QCoreApplication::translate("JournalLock", "The folder \"%1\" cannot be read: %2")
                   .arg(dir, errnoText());
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        *why = QCoreApplication::translate("JournalLock", "The folder \"%1\" is not a folder of this user's own")
                   .arg(dir);
        return false;
    }
    if ((st.st_mode & 07777) == 0700)
        return true;
    // A writer makes its own folder private; a reader cannot know who wrote there while it was not.
    if (make && ::chmod(name.constData(), 0700) == 0)
        return true;
    *why = QCoreApplication::translate("JournalLock", "The folder \"%1\" is not private (mode %2)")
               .arg(dir)
               .arg(st.st_mode & 07777, 0, 8);
    return false;
}

int openLockFile(const QString &journalPath, QString *why)
{
    const QString lockPath = journalPath + QStringLiteral(".lock");
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        *why = QCoreApplication::translate("JournalLock", "Cannot open the lock \"%1\": %2")
                   .arg(lockPath, errnoText());
    return fd;
}

// exclusive: a reader, which must not share a lock this process's delivery holds.
std::shared_ptr<JournalLock::File> takeLock(const QString &journalPath, bool share, QString *why)
{
    const std::lock_guard guard(registryMutex);
    if (auto held = registry().value(journalPath).lock()) {
        if (share)
            return held;
        *why = QCoreApplication::translate("JournalLock", "a delivery of this program is using it");
        return {};
    }
    const int fd = openLockFile(journalPath, why);
    if (fd < 0)
        return {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        *why = errno == EWOULDBLOCK
            ? QCoreApplication::translate("JournalLock", "a delivery that is still running holds it")
            : QCoreApplication::translate("JournalLock", "its lock cannot be taken: %1").arg(errnoText());
        ::close(fd);
        return {};
    }
    auto file = std::make_shared<JournalLock::File>();
    file->path = journalPath;
    file->fd = fd;
    registry().insert(journalPath, file);
    return file;
}

} // namespace

JournalLock JournalLock::forWriting(const QString &journalPath, QString *why)
{
    QString ignored;
    QString &reason = why ? *why : ignored;
    JournalLock lock;
    if (privateFolder(QFileInfo(journalPath).path(), true, &reason))
        lock.m_file = takeLock(journalPath, true, &reason);
    return lock;
}

LeftoverJournal LeftoverJournal::open(const QString &path, qint64 maxBytes)
{
    LeftoverJournal out;
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return out;
    out.state = State::LeftAlone;
    QString why;
    if (!privateFolder(QFileInfo(path).path(), false, &why)) {
        noteJournal(path, QStringLiteral("left alone: %1").arg(why));
        return out;
    }
    if (!S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        noteJournal(path, QStringLiteral("left alone: not a file of this user's own"));
        return out;
    }
    out.lock.m_file = takeLock(path, false, &why);
    if (!out.lock.held()) {
        noteJournal(path, QStringLiteral("left alone: %1").arg(why));
        return out;
    }
    // Read through the descriptor that was checked, never more than the bound.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat opened{};
    if (fd < 0 || ::fstat(fd, &opened) != 0 || opened.st_ino != st.st_ino || opened.st_dev != st.st_dev) {
        if (fd >= 0)
            ::close(fd);
        out.state = State::Absent;
        return out;
    }
    out.content.resize(maxBytes + 1);
    qint64 got = 0;
    while (got <= maxBytes) {
        const ssize_t n = ::read(fd, out.content.data() + got, size_t(maxBytes + 1 - got));
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    out.content.truncate(got);
    if (got > maxBytes) {
        setJournalAside(path, QStringLiteral("larger than a delivery writes (%1 bytes at most)").arg(maxBytes));
        out.content.clear();
        out.state = State::Absent;
        return out;
    }
    out.state = State::Obey;
    return out;
}

void setJournalAside(const QString &path, const QString &why)
{
    const QString aside = path + QStringLiteral(".rejected");
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    noteJournal(path, moved ? QStringLiteral("set aside as %1, not obeyed: %2").arg(aside, why)
                            : QStringLiteral("not obeyed: %1").arg(why));
}

void noteJournal(const QString &path, const QString &what)
{
    std::fprintf(stderr, "vellora-manager: the journal \"%s\" is %s\n", qPrintable(path), qPrintable(what));
}
