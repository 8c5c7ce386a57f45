#pragma once

#include "registry.h"

#include <QCoreApplication>
#include <QString>

// A file that can't be imported (a .reg file, a CSV file, a snippet file): the line
// it was found on and what is wrong. what() reads "line 7: bad hex byte "zz"".
class ImportFileError : public ERegistryException {
public:
    ImportFileError(int line, const QString &reason)
        : ERegistryException(QCoreApplication::translate("ImportFileError", "line %1: %2").arg(line).arg(reason))
        , m_line(line)
        , m_reason(reason)
    {
    }
    int line() const { return m_line; }
    const QString &reason() const { return m_reason; }

private:
    int m_line;
    QString m_reason;
};
