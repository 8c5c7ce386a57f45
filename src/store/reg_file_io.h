#pragma once

// Reading and writing the .reg files a user names: a FIFO or a device is read
// from and written into as it is, a regular file is replaced whole, privately.

#include <QByteArray>
#include <QString>

namespace RegFileIo {

// All of it; throws ERegistryException naming the file and the system's reason.
QByteArray read(const QString &path);
// A regular file (or none yet) is written aside and renamed into place with mode
// 0600, so a failure never leaves half a file. Throws ERegistryException.
void write(const QString &path, const QByteArray &data);
// All of it to a descriptor that may take it in pieces (a pipe, a terminal); false
// with errno set when it failed.
bool writeAll(int fd, const QByteArray &data);

} // namespace RegFileIo
