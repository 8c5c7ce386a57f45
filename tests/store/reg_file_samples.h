/*
 * Builds test input: text turned into the bytes of a .reg file, and TRegistry calls that fill the
 * store with known keys and values. reg5 puts Header before a body and gives UTF-8, utf16File
 * gives UTF-16 with its byte order mark, and utf16Bytes makes raw string data for the odd store.
 * Both write functions write into whichever key was opened last and commit at the end, so the
 * order of their OpenKey calls decides where a value lands.
 */
#pragma once

// .reg files and store contents that the tests of import and export share.

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include "registry.h"

namespace RegFileSamples {

// The CR LF is spelled out because reg5 sends only the body through crlf; passed through it as
// well, this text would end up with CR CR LF.
inline const QString Header = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n");

// LF to CRLF, so the tables can be written with plain "\n".
inline QString crlf(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

inline QByteArray utf16File(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        char unit[2];
        // The byte order is fixed whatever the host's: U+20AC goes out as AC 20. A character above
        // U+FFFF takes two passes, one for each surrogate.
        qToLittleEndian<quint16>(c.unicode(), unit);
        bytes.append(unit, 2);
    }
    return bytes;
}

inline QByteArray utf16Bytes(const QString &text)
{
    return utf16File(text).mid(2);
}

// A 5.00 file in UTF-8 with CRLF line ends.
inline QByteArray reg5(const QString &body)
{
    return (Header + crlf(body)).toUtf8();
}

// Content that a failed import must leave as it is.
inline void writeSeed()
{
    TRegistry reg;
    reg.OpenKey(QStringLiteral("\\Seed\\Inner"), true);
    reg.WriteString(QStringLiteral("keep"), QStringLiteral("me"));
    reg.OpenKey(QStringLiteral("\\Seed"), true);
    reg.writeValue(QStringLiteral("n"), RegType::DWord, QByteArray("\x01\x00\x00\x00", 4));
    reg.commit();
}

// Names and data that need escaping, hex forms or careful case handling.
inline void writeOddStore()
{
    TRegistry reg;
    reg.OpenKey(QStringLiteral("\\"), true);
    reg.WriteString(QString(), QStringLiteral("root default"));
    reg.OpenKey(QStringLiteral("\\Software\\Mixed Case\\deeper\\Deepest"), true);
    reg.WriteString(QStringLiteral("x"), QStringLiteral("leaf"));
    reg.OpenKey(QStringLiteral("\\Software\\Mixed Case"), true);
    reg.WriteString(QString(), QStringLiteral("unnamed"));
    reg.WriteString(QStringLiteral("Quote\"In\\Name"), QStringLiteral("back\\slash \"quoted\""));
    reg.WriteString(QStringLiteral("empty"), QString());
    reg.WriteString(QStringLiteral("lines"), QStringLiteral("first\r\nsecond\nthird"));
    reg.WriteString(QStringLiteral("nul"), QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    reg.WriteString(QStringLiteral("Ünïcödé"), QStringLiteral("€ 日本語 \U0001F600"));
    reg.writeValue(QStringLiteral("bin"), RegType::Binary, QByteArray(200, '\xAB'));
    reg.writeValue(QStringLiteral("emptybin"), RegType::Binary, QByteArray());
    reg.writeValue(QStringLiteral("dw"), RegType::DWord, QByteArray("\x78\x56\x34\x12", 4));
    // Two bytes, where the full DWord above has four.
    reg.writeValue(QStringLiteral("short dword"), RegType::DWord, QByteArray("\x01\x02", 2));
    reg.writeValue(QStringLiteral("expand"), RegType::ExpandString, utf16Bytes(QStringLiteral("%HOME%\\x")) + QByteArray(2, '\0'));
    // A NUL unit ends each string and one more ends the list: 61 00 00 00 62 00 00 00 00 00, ten
    // bytes.
    reg.writeValue(QStringLiteral("multi"), RegType::MultiString,
                   utf16Bytes(QStringLiteral("a")) + QByteArray(2, '\0') + utf16Bytes(QStringLiteral("b"))
                       + QByteArray(4, '\0'));
    reg.writeValue(QStringLiteral("qword"), RegType::QWord, QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    // The length is given because the literal would otherwise end at its own NUL and leave no
    // bytes.
    reg.writeValue(QStringLiteral("none"), RegType::None, QByteArray("\x00", 1));
    reg.writeValue(QStringLiteral("custom"), 0x12345678, QByteArray("\xFF", 1));
    reg.OpenKey(QStringLiteral("\\software\\a ] bracket"), true);
    reg.OpenKey(QStringLiteral("\\Zeta\\- dash"), true);
    reg.WriteString(QStringLiteral("v"), QStringLiteral("[not a key]"));
    reg.OpenKey(QStringLiteral("\\alpha"), true);
    reg.commit();
}

} // namespace RegFileSamples
