#pragma once

// Seeding the test's store and reading it back, each call in an accessor of its own,
// so that what a test sees is what was committed.

#include <QString>
#include <QStringList>
#include <QTest>

#include <cstring>

#include "registry.h"
#include "store_text.h"

namespace StoreFixture {

// What the system says for an errno, in the test's language, as the store quotes it
// to the user: the tests pass under any locale and still see the quote.
inline QString systemMessage(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

inline void makeKeys(const QStringList &paths)
{
    TRegistry reg;
    for (const QString &path : paths)
        reg.CreateKey(path);
    reg.commit();
}

// Writes a key with the given values; an entry "name=text" makes a string value,
// "name#" a DWORD.
inline void writeKey(const QString &path, const QStringList &values)
{
    TRegistry reg;
    QVERIFY(reg.OpenKey(path, true));
    for (const QString &entry : values) {
        if (entry.endsWith(QLatin1Char('#')))
            reg.writeValue(entry.chopped(1), RegType::DWord, QByteArray("\x05\x00\x00\x00", 4));
        else
            reg.WriteString(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    }
    reg.commit();
}

// The key's values in the form writeKey takes; {"<no key>"} when it is missing.
inline QStringList valueEntries(const QString &path)
{
    TRegistry reg;
    QStringList entries;
    if (!reg.OpenKey(path, false))
        return {QStringLiteral("<no key>")};
    for (const RegValue &v : reg.getValues())
        entries << (v.type == RegType::String ? v.name + QLatin1Char('=') + StoreText::fromUtf8(v.data)
                                              : v.name + QLatin1Char('#'));
    return entries;
}

inline QStringList keyNames(const QString &path)
{
    TRegistry reg;
    QStringList names;
    if (reg.OpenKey(path, false))
        reg.GetKeyNames(names);
    return names;
}

inline bool keyExists(const QString &path)
{
    TRegistry reg;
    return reg.KeyExists(path);
}

// A string value as stored, or "<no key>" / "<no value>".
inline QString storedString(const QString &key, const QString &name)
{
    TRegistry reg;
    if (!reg.OpenKey(key, false))
        return QStringLiteral("<no key>");
    if (!reg.ValueExists(name))
        return QStringLiteral("<no value>");
    return reg.ReadString(name);
}

inline QString describeValue(const RegValue &v)
{
    const QString name = v.name.isEmpty() ? QStringLiteral("@") : v.name;
    if (v.type == RegType::String)
        return QStringLiteral("%1=\"%2\"").arg(name, StoreText::fromUtf8(v.data));
    return QStringLiteral("%1=%2:%3").arg(name).arg(v.type).arg(QString::fromLatin1(v.data.toHex()));
}

inline void dumpInto(TRegistry &reg, const QString &base, const QString &path, QStringList &lines)
{
    if (!reg.OpenKey(path.isEmpty() ? base : base + QLatin1Char('\\') + path, false))
        return;
    if (!path.isEmpty())
        lines << QLatin1Char('[') + path + QLatin1Char(']');
    for (const RegValue &v : reg.getValues())
        lines << (path.isEmpty() ? QString() : path + QLatin1Char('|')) + describeValue(v);
    QStringList children;
    reg.GetKeyNames(children);
    for (const QString &child : children)
        dumpInto(reg, base, path.isEmpty() ? child : path + QLatin1Char('\\') + child, lines);
}

// Every key below `base` (the whole store by default) with its values, one line each
// in enumeration order: "[sub\key]", "sub\key|name=..." and the base's own values as
// "name=...". Nothing when `base` is missing.
inline QStringList dumpTree(const QString &base = QStringLiteral("\\"))
{
    TRegistry reg;
    QStringList lines;
    dumpInto(reg, base.endsWith(QLatin1Char('\\')) ? base.chopped(1) : base, QString(), lines);
    return lines;
}

} // namespace StoreFixture
