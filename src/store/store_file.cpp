/*
 * Brings the store's folder and file into a usable, private state on disk and yields the path to
 * open, or throws. The folder comes first, since the file can't be made without it. The path is
 * then looked at without following links, and the file is created, resolved through its link or
 * checked where it stands. Failures leave through unavailable(), which never returns, so a helper
 * that comes back has succeeded. Modes are checked on each call, so permissions widened since the
 * last one are narrowed again.
 */
#include "store_file.h"

#include "registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr mode_t PrivateFolder = 0700;
constexpr mode_t PrivateFile = 0600;

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void unavailable(const QString &message)
{
    throw StoreUnavailable(message);
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Each missing folder of the path is made with mode 0700.
void makeFolders(const QString &folder)
{
    struct stat st;
    if (::stat(native(folder).constData(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            unavailable(QCoreApplication::translate("StoreFile", "Cannot create the folder \"%1\" for the store: %2")
                            .arg(folder, reason(ENOTDIR)));
        return;
    }
    // ENOTDIR: the file in the way is on the path above, and named there.
    if (errno != ENOENT && errno != ENOTDIR)
        unavailable(QCoreApplication::translate("StoreFile", "Cannot create the folder \"%1\" for the store: %2")
                        .arg(folder, reason(errno)));
    // Parents come first, because mkdir makes one level only. The recursion ends at the first
    // folder that exists, or where path() gives the folder itself, as for "/".
    const QString parent = QFileInfo(folder).path();
    if (parent != folder)
        makeFolders(parent);
    // EEXIST is no error: another process may have made the folder since the stat above.
    if (::mkdir(native(folder).constData(), PrivateFolder) != 0 && errno != EEXIST)
        unavailable(QCoreApplication::translate("StoreFile", "Cannot create the folder \"%1\" for the store: %2")
                        .arg(folder, reason(errno)));
}

void makePrivateFolder(const QString &folder)
{
    makeFolders(folder);
    struct stat st;
    if (::stat(native(folder).constData(), &st) != 0)
        unavailable(QCoreApplication::translate("StoreFile", "Cannot open the folder \"%1\" of the store: %2")
                        .arg(folder, reason(errno)));
    // The set-user-ID, set-group-ID and sticky bits count too, so a folder with mode 02700 is also
    // brought to 0700. Folders further up that already existed keep their modes.
    if ((st.st_mode & 07777) != PrivateFolder && ::chmod(native(folder).constData(), PrivateFolder) != 0)
        unavailable(QCoreApplication::translate("StoreFile",
                                                "Cannot make the folder \"%1\" of the store private (mode 0700): %2")
                        .arg(folder, reason(errno)));
}

// The file a link stands for, when it is one the store may use.
QString linkTarget(const QString &path)
{
    // One step of the link, used only in the messages; stat below follows the whole chain and
    // fails when it ends nowhere.
    const QString target = QFileInfo(path).symLinkTarget();
    struct stat st;
    if (::stat(native(path).constData(), &st) != 0)
        unavailable(
            QCoreApplication::translate("StoreFile",
                                        "The store \"%1\" is a link to \"%2\", which can't be used (%3); no store was "
                                        "made there")
                .arg(path, target, reason(errno)));
    if (!S_ISREG(st.st_mode))
        unavailable(QCoreApplication::translate("StoreFile",
                                                "The store \"%1\" is a link to \"%2\", which is not a regular file")
                        .arg(path, target));
    if (st.st_uid != ::geteuid())
        unavailable(QCoreApplication::translate("StoreFile",
                                                "The store \"%1\" is a link to \"%2\", which belongs to another user")
                        .arg(path, target));
    // All links are resolved here because prepare() opens the result with O_NOFOLLOW, which
    // refuses a path that still ends in a link.
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

namespace StoreFile {

QString prepare(const QString &path)
{
    makePrivateFolder(QFileInfo(path).path());

    QString file = path;
    struct stat st;
    // lstat sees the link itself, so a link that points nowhere goes to linkTarget() and is not
    // taken for a missing store.
    if (::lstat(native(path).constData(), &st) != 0) {
        if (errno != ENOENT)
            unavailable(
                QCoreApplication::translate("StoreFile", "Cannot open the store \"%1\": %2").arg(path, reason(errno)));
        // O_EXCL: a link that appears meanwhile is not followed.
        const int fd = ::open(native(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PrivateFile);
        if (fd < 0)
            unavailable(QCoreApplication::translate("StoreFile", "Cannot create the store \"%1\": %2")
                            .arg(path, reason(errno)));
        ::close(fd);
        // Created with mode 0600, from which a umask can only take bits away, so the mode check
        // below is not needed.
        return path;
    }
    if (S_ISLNK(st.st_mode))
        file = linkTarget(path);
    else if (!S_ISREG(st.st_mode))
        unavailable(QCoreApplication::translate("StoreFile", "The store \"%1\" is not a regular file").arg(path));

    // Opened without following links and without blocking, so a link or a FIFO put
    // in its place meanwhile is refused rather than used.
    const int fd = ::open(native(file).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        unavailable(
            QCoreApplication::translate("StoreFile", "Cannot open the store \"%1\": %2").arg(file, reason(errno)));
    // Asks the descriptor, not the path, so that this check and the fchmod concern the very file
    // that was opened, whatever the name stands for by now.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // errno is kept before close() can overwrite it. 0 means nothing to report: the mode was
    // right, it was set, or the file is not regular and is refused next.
    const int modeError = regular && (st.st_mode & 07777) != PrivateFile && ::fchmod(fd, PrivateFile) != 0 ? errno : 0;
    ::close(fd);
    if (!regular)
        unavailable(QCoreApplication::translate("StoreFile", "The store \"%1\" is not a regular file").arg(file));
    if (modeError)
        unavailable(QCoreApplication::translate("StoreFile", "Cannot make the store \"%1\" private (mode 0600): %2")
                        .arg(file, reason(modeError)));
    return file;
}

} // namespace StoreFile
