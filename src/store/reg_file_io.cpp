#include "reg_file_io.h"

#include "registry.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

[[noreturn]] void failWith(const QString &path, const QString &why)
{
    throw ERegistryException(QStringLiteral("%1: %2").arg(path, why));
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

namespace RegFileIo {

bool writeAll(int fd, const QByteArray &data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failWith(path, file.errorString());
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        failWith(path, file.errorString());
    return data;
}

void write(const QString &path, const QByteArray &data)
{
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    // A FIFO or a device is written into: replacing it would leave its reader
    // waiting and put a plain file where the device was.
    if (::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        const int fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            failWith(path, systemError(errno));
        const int writeError = writeAll(fd, data) ? 0 : errno;
        const int closeError = ::close(fd) == 0 ? 0 : errno;
        if (writeError || closeError)
            failWith(path, systemError(writeError ? writeError : closeError));
        return;
    }
    // Private, as it holds the user's texts.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(data) != data.size() || !file.commit())
        failWith(path, file.errorString());
}

} // namespace RegFileIo
