/*
 * Lets one running program own a store and lets later starts ask it to come forward. The store's
 * path is hashed into the name of a local socket, with a lock file beside it; the lock alone
 * decides who is first, and the socket only carries the request. claim() prepares the folder, then
 * tries the lock and the socket in turn until one succeeds or time runs out. In the owner,
 * accept() and serve() check each connection, answer it and emit raiseRequested. retire() stops
 * the answering, but the lock stays held until the destructor.
 */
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

// Both ends compare these texts byte for byte, so two programs that differ in them cannot
// understand each other.
const QByteArray TSingleInstance::Request = QByteArrayLiteral("vellora-manager raise\n");
const QByteArray TSingleInstance::Reply = QByteArrayLiteral("raised\n");

// m_lockPath is built from m_socketPath, so the class has to declare m_socketPath first.
TSingleInstance::TSingleInstance(const QString &storePath, QObject *parent)
    : QObject(parent), m_socketPath(socketPathFor(storePath)), m_lockPath(m_socketPath + QStringLiteral(".lock"))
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

// Call once per object: a second call would open the lock file again, and flock treats that
// descriptor as a rival of the first.
TSingleInstance::TClaim TSingleInstance::claim(int waitMs)
{
    if (!prepareFolder())
        return TClaim::Unguarded;
    // One deadline covers all rounds, but a request gets at least 100 ms, so even a wait of 0
    // makes one real attempt.
    const QDeadlineTimer deadline(waitMs);
    while (true) {
        if (tryLock())
            return listen() ? TClaim::First : TClaim::Unguarded;
        // The holder may still be starting and not listen yet, or be ending.
        if (askToRaise(int(qMax<qint64>(deadline.remainingTime(), 100))))
            return TClaim::Raised;
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("Vellora Manager is already running on this store but does not answer; "
                                     "end it first (its socket is \"%1\")")
                          .arg(m_socketPath);
            return TClaim::Unanswered;
        }
        // A refused connection fails at once, and without the pause the loop would spin until the
        // deadline.
        QThread::msleep(50);
    }
}

bool TSingleInstance::prepareFolder()
{
    if (m_socketPath.isEmpty()) {
        m_error = QStringLiteral("No private runtime folder (XDG_RUNTIME_DIR)");
        return false;
    }
    const QString dir = QFileInfo(m_socketPath).path();
    const QByteArray dirName = QFile::encodeName(dir);
    // Makes only the last folder of the path; the runtime folder above it has to exist.
    if (::mkdir(dirName.constData(), 0700) != 0 && errno != EEXIST) {
        m_error = QStringLiteral("Cannot make the folder \"%1\": %2").arg(dir, errnoText());
        return false;
    }
    // Whatever was there before: only a folder of this user's own, and private.
    struct stat st{};
    // lstat looks at the entry itself, so a symbolic link is refused even if it leads to a folder
    // of this user.
    if (::lstat(dirName.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) {
        m_error = QStringLiteral("The folder \"%1\" is not a folder of this user's own").arg(dir);
        return false;
    }
    if ((st.st_mode & 07777) != 0700 && ::chmod(dirName.constData(), 0700) != 0) {
        m_error = QStringLiteral("Cannot make the folder \"%1\" private: %2").arg(dir, errnoText());
        return false;
    }
    // O_CLOEXEC keeps programs started from this one from inheriting the descriptor, which would
    // hold the lock after this program ends.
    m_lockFd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0) {
        m_error = QStringLiteral("Cannot open the lock \"%1\": %2").arg(m_lockPath, errnoText());
        return false;
    }
    ::fchmod(m_lockFd, 0600);
    return true;
}

bool TSingleInstance::tryLock()
{
    // Returns at once instead of waiting. The kernel drops the lock when its holder dies, so a
    // crash leaves none behind.
    return ::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0;
}

bool TSingleInstance::listen()
{
    // Only the holder of the lock gets here, so whatever socket is left was left
    // by a holder that died.
    QLocalServer::removeServer(m_socketPath);
    // Has to be set before listen(), which applies it when it creates the socket.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_socketPath)) {
        m_error = QStringLiteral("Cannot listen on \"%1\": %2").arg(m_socketPath, m_server.errorString());
        return false;
    }
    ::chmod(QFile::encodeName(m_socketPath).constData(), 0600);
    return true;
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

bool TSingleInstance::askToRaise(int timeoutMs)
{
    // The steps share this deadline, with connecting capped at one second. A refusal, a timeout or
    // a different answer all give false, and claim() tries again.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(int(qMin<qint64>(deadline.remainingTime(), 1000))))
        return false;
    socket.write(Request);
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
    // With the socket as context, the timer is dropped if the socket is deleted first.
    QTimer::singleShot(RequestTimeoutMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    auto received = std::make_shared<QByteArray>();
    // Requests may arrive in pieces, so the bytes collect in received across calls. Request has 22
    // bytes and at most 23 are read: after "vellora-ma" it waits for more, while a wrong or
    // surplus byte breaks the prefix test and drops the connection.
    auto read = [this, socket, received] {
        *received += socket->read(Request.size() + 1 - received->size());
        if (m_retired || !Request.startsWith(*received)) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        if (*received != Request)
            return;
        // The reply is sent before the signal, so the asking program does not wait for whatever
        // the signal's receivers do.
        socket->write(Reply);
        socket->flush();
        socket->disconnectFromServer();
        emit raiseRequested();
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    // Bytes that came in before the connect above may not cause another readyRead, so they are
    // read here.
    if (socket->bytesAvailable() > 0)
        read();
}
