#include "single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A connection that has not said its request by then is dropped.
constexpr int RequestTimeoutMs = 2000;

QString errnoText()
{
    // Call this right after the failing call, before another one can overwrite errno.
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The store need not exist yet: then its nearest existing folder stands for it, so
// the first start and the one after it, which finds the file made, use one name.
QString canonicalStorePath(const QString &storePath)
{
    QString path = QDir::cleanPath(QFileInfo(storePath).absoluteFilePath());
    QString rest;
    while (true) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (!canonical.isEmpty())
            return rest.isEmpty() ? canonical : canonical + QLatin1Char('/') + rest;
        const QFileInfo info(path);
        // A link that leads nowhere has no canonical path although it exists, so it is taken as it
        // stands. The second test stops the climb at the root, whose parent is itself.
        if (info.isSymLink() || info.path() == path)
            return rest.isEmpty() ? path : path + QLatin1Char('/') + rest;
        rest = rest.isEmpty() ? info.fileName() : info.fileName() + QLatin1Char('/') + rest;
        path = info.path();
    }
}

// Each missing folder of the path is made private; a failure shows when the lock
// beside the store is opened.
void makeFolders(const QString &folder)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(folder).constData(), &st) == 0 || errno != ENOENT)
        return;
    const QString parent = QFileInfo(folder).path();
    if (parent != folder)
        makeFolders(parent);
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
}

bool fromThisUser(qintptr descriptor)
{
    // The kernel fills in these credentials, so the peer cannot choose them. A failed query counts
    // as another user.
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
        && peer.uid == getuid();
}

} // namespace

const QByteArray TSingleInstance::Request = QByteArrayLiteral("vellora-manager raise\n");
const QByteArray TSingleInstance::PickRequest = QByteArrayLiteral("vellora-manager pick\n");
const QByteArray TSingleInstance::Reply = QByteArrayLiteral("raised\n");

TSingleInstance::TSingleInstance(const QString &storePath, QObject *parent)
    : QObject(parent), m_storePath(storePath), m_socketPath(socketPathFor(storePath))
{
    connect(&m_server, &QLocalServer::newConnection, this, &TSingleInstance::accept);
}

TSingleInstance::~TSingleInstance()
{
    // The socket goes while the lock is still held: once it is free, the socket
    // path belongs to the next first start.
    m_server.close();
    // Closing the descriptor frees the lock. The lock file stays: if it were deleted, two programs
    // could each lock a different file under the same name.
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString TSingleInstance::folder()
{
    // Empty when Qt finds its fallback taken by another user: no folder at all then.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/vellora-manager");
}

QString TSingleInstance::socketPathFor(const QString &storePath)
{
    const QString dir = folder();
    if (dir.isEmpty())
        return {};
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(canonicalStorePath(storePath)), QCryptographicHash::Sha256);
    // Sixteen hex digits keep the file name at 25 characters, since Linux limits a socket path to
    // 108 bytes.
    return dir + QStringLiteral("/instance-") + QString::fromLatin1(hash.toHex().left(16));
}

QString TSingleInstance::lockPathFor(const QString &storePath)
{
    return canonicalStorePath(storePath) + QStringLiteral(".lock");
}

TSingleInstance::TClaim TSingleInstance::claim(int waitMs, bool pick)
{
    const QString folderProblem = prepareFolder();
    // The store's folder is made here already so that the lock's path is the one
    // every later start computes.
    makeFolders(QFileInfo(QDir::cleanPath(QFileInfo(m_storePath).absoluteFilePath())).path());
    m_lockPath = lockPathFor(m_storePath);
    if (const QString lockProblem = openLock(m_lockPath); !lockProblem.isEmpty()) {
        if (!folderProblem.isEmpty()) {
            m_error = QStringLiteral("%1, and %2").arg(lockProblem, folderProblem);
            return TClaim::Unguarded;
        }
        // Every start that finds the same lock unusable meets at this one instead.
        const QString fallback = m_socketPath + QStringLiteral(".lock");
        if (const QString fallbackProblem = openLock(fallback); !fallbackProblem.isEmpty()) {
            m_error = QStringLiteral("%1, and %2").arg(lockProblem, fallbackProblem);
            return TClaim::Unguarded;
        }
        note(QStringLiteral("%1; the lock \"%2\" guards the store instead").arg(lockProblem, fallback));
        m_lockPath = fallback;
    }
    const QDeadlineTimer deadline(waitMs);
    while (true) {
        if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
            const QString problem = folderProblem.isEmpty() ? listen() : folderProblem;
            if (!problem.isEmpty())
                note(QStringLiteral("%1; the window opens anyway, kept the only one on this store by the lock "
                                    "\"%2\", but a second start cannot bring it to the front and only says so")
                         .arg(problem, m_lockPath));
            return TClaim::First;
        }
        // Nothing that is not this user's socket will ever answer: no use waiting.
        if (const QString problem = folderProblem.isEmpty() ? socketProblem() : folderProblem; !problem.isEmpty()) {
            m_error = QStringLiteral("Vellora Manager is already running on this store, but cannot be brought to "
                                     "the front: %1; switch to its window, or end it first")
                          .arg(problem);
            return TClaim::Unanswered;
        }
        // The holder may still be starting and not listen yet, or be ending.
        if (askToRaise(int(qMax<qint64>(deadline.remainingTime(), 100)), pick))
            return TClaim::Raised;
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("Vellora Manager is already running on this store but does not answer; "
                                     "end it first (its socket is \"%1\")")
                          .arg(m_socketPath);
            return TClaim::Unanswered;
        }
        QThread::msleep(50);
    }
}

void TSingleInstance::note(const QString &text)
{
    m_error = m_error.isEmpty() ? text : m_error + QStringLiteral("; ") + text;
}

// Empty when the runtime folder can carry the socket, else what is wrong with it.
QString TSingleInstance::prepareFolder()
{
    if (m_socketPath.isEmpty())
        return QStringLiteral("there is no private runtime folder (XDG_RUNTIME_DIR)");
    const QString dir = QFileInfo(m_socketPath).path();
    const QByteArray dirName = QFile::encodeName(dir);
    if (::mkdir(dirName.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("cannot make the folder \"%1\": %2").arg(dir, errnoText());
    // Whatever was there before: only a folder of this user's own, and private.
    struct stat st{};
    if (::lstat(dirName.constData(), &st) != 0)
        return QStringLiteral("cannot open the folder \"%1\": %2").arg(dir, errnoText());
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("the folder \"%1\" is a symbolic link, which is not followed").arg(dir);
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("\"%1\" is not a folder").arg(dir);
    if (st.st_uid != getuid())
        return QStringLiteral("the folder \"%1\" belongs to another user (uid %2)").arg(dir).arg(st.st_uid);
    if ((st.st_mode & 07777) != 0700 && ::chmod(dirName.constData(), 0700) != 0)
        return QStringLiteral("cannot make the folder \"%1\" private: %2").arg(dir, errnoText());
    return {};
}

// Empty when the lock at path is open, else why it cannot be used.
QString TSingleInstance::openLock(const QString &path)
{
    // Not following a link and not blocking on a FIFO put in its place.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                          0600);
    if (fd < 0) {
        if (errno == ELOOP)
            return QStringLiteral("the lock \"%1\" is a symbolic link, which is not followed").arg(path);
        if (errno == EISDIR)
            return QStringLiteral("the lock \"%1\" is a folder").arg(path);
        return QStringLiteral("cannot open the lock \"%1\": %2").arg(path, errnoText());
    }
    struct stat st{};
    QString problem;
    if (::fstat(fd, &st) != 0)
        problem = QStringLiteral("cannot open the lock \"%1\": %2").arg(path, errnoText());
    else if (!S_ISREG(st.st_mode))
        problem = QStringLiteral("the lock \"%1\" is not a regular file").arg(path);
    else if (st.st_uid != getuid())
        problem = QStringLiteral("the lock \"%1\" belongs to another user (uid %2)").arg(path).arg(st.st_uid);
    if (!problem.isEmpty()) {
        ::close(fd);
        return problem;
    }
    // Only when needed: a later start must not change the store folder's times.
    if ((st.st_mode & 07777) != 0600)
        ::fchmod(fd, 0600);
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = fd;
    return {};
}

// Empty when the socket path is free or this user's socket, else why no instance
// can ever answer there.
QString TSingleInstance::socketProblem() const
{
    struct stat st{};
    if (::lstat(QFile::encodeName(m_socketPath).constData(), &st) != 0)
        return errno == ENOENT ? QString() : QStringLiteral("cannot reach \"%1\": %2").arg(m_socketPath, errnoText());
    if (S_ISSOCK(st.st_mode))
        return st.st_uid == getuid()
            ? QString()
            : QStringLiteral("the socket \"%1\" belongs to another user (uid %2)").arg(m_socketPath).arg(st.st_uid);
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("\"%1\" is a folder, not a socket; remove it").arg(m_socketPath);
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("\"%1\" is a symbolic link, not a socket; remove it").arg(m_socketPath);
    return QStringLiteral("\"%1\" is not a socket; remove it").arg(m_socketPath);
}

QString TSingleInstance::listen()
{
    // Only the holder of the lock gets here, so a socket left there was left by a
    // holder that died or put there by somebody else; a folder is the user's to clear.
    const QByteArray name = QFile::encodeName(m_socketPath);
    struct stat st{};
    if (::lstat(name.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return socketProblem();
        if (::unlink(name.constData()) != 0)
            return QStringLiteral("cannot remove \"%1\": %2").arg(m_socketPath, errnoText());
    }
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_socketPath))
        return QStringLiteral("cannot listen on \"%1\": %2").arg(m_socketPath, m_server.errorString());
    ::chmod(name.constData(), 0600);
    return {};
}

void TSingleInstance::retire()
{
    // Set first, so that a request still being read is refused rather than answered by a program
    // that is closing. The server is the parent of its sockets, which is how the loop below finds
    // them.
    m_retired = true;
    m_server.close();
    for (QLocalSocket *socket : m_server.findChildren<QLocalSocket *>())
        socket->abort();
}

bool TSingleInstance::askToRaise(int timeoutMs, bool pick)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(int(qMin<qint64>(deadline.remainingTime(), 1000))))
        return false;
    socket.write(pick ? PickRequest : Request);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    QByteArray reply;
    while (reply.size() < Reply.size() && socket.waitForReadyRead(int(deadline.remainingTime())))
        reply += socket.readAll();
    return reply == Reply;
}

void TSingleInstance::accept()
{
    // Empties the queue, as several connections may be waiting by the time this runs.
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!fromThisUser(socket->socketDescriptor())) {
            socket->abort();
            // Covers a socket that was already disconnected and will not emit the signal again;
            // repeated deleteLater() calls do no harm.
            socket->deleteLater();
            continue;
        }
        serve(socket);
    }
}

void TSingleInstance::serve(QLocalSocket *socket)
{
    QTimer::singleShot(RequestTimeoutMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    auto received = std::make_shared<QByteArray>();
    auto read = [this, socket, received] {
        const qsizetype longest = std::max(Request.size(), PickRequest.size());
        *received += socket->read(longest + 1 - received->size());
        if (m_retired || !(Request.startsWith(*received) || PickRequest.startsWith(*received))) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        if (*received != Request && *received != PickRequest)
            return;
        socket->write(Reply);
        socket->flush();
        socket->disconnectFromServer();
        if (*received == PickRequest)
            emit pickRequested();
        else
            emit raiseRequested();
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    if (socket->bytesAvailable() > 0)
        read();
}
