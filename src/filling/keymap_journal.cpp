#include "keymap_journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace {

QString symsToText(const std::vector<std::uint32_t> &syms)
{
    QStringList parts;
    for (std::uint32_t s : syms)
        parts << QString::number(s, 16);
    return parts.join(QLatin1Char(','));
}

bool symsFromText(const QByteArray &text, std::vector<std::uint32_t> &out)
{
    const QList<QByteArray> parts = text.split(',');
    if (parts.size() > MaxJournalSyms)
        return false;
    for (const QByteArray &part : parts) {
        bool ok = false;
        out.push_back(part.toUInt(&ok, 16));
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

QString keymapJournalPath(const QByteArray &display)
{
    return displayJournalPath(QStringLiteral("rebound-keys"), display);
}

QString displayJournalPath(const QString &stem, const QByteArray &display)
{
    QString base = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME"));
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache");
    QString name = QString::fromLocal8Bit(display.isEmpty() ? qgetenv("DISPLAY") : display);
    // Anything but letters and digits becomes an underscore, so ":0" with the stem "rebound-keys"
    // ends in "rebound-keys-_0", and a slash cannot add a folder level.
    for (QChar &ch : name)
        if (!ch.isLetterOrNumber())
            ch = QLatin1Char('_');
    return base + QStringLiteral("/vellora-manager/") + stem + QLatin1Char('-') + name;
}

bool writeKeymapJournal(const QString &path, const std::vector<JournalEntry> &entries)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const JournalEntry &e : entries)
        out << e.keycode << ' ' << symsToText(e.original) << ' ' << symsToText(e.bound) << '\n';
    out.flush();
    return file.commit();
}

std::optional<std::vector<JournalEntry>> parseKeymapJournal(const QByteArray &text)
{
    std::vector<JournalEntry> entries;
    if (text.isEmpty())
        return entries;
    if (!text.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> lines = text.chopped(1).split('\n');
    if (lines.size() > MaxJournalEntries)
        return std::nullopt;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3)
            return std::nullopt;
        bool ok = false;
        const uint kc = fields.at(0).toUInt(&ok);
        JournalEntry e;
        if (!ok || kc < 8 || kc > 255 || !symsFromText(fields.at(1), e.original) || !symsFromText(fields.at(2), e.bound))
            return std::nullopt;
        // Only keys without symbols are ever rebound, each to one symbol.
        if (std::any_of(e.original.begin(), e.original.end(), [](std::uint32_t s) { return s != 0; }))
            return std::nullopt;
        if (std::any_of(e.bound.begin(), e.bound.end(), [&](std::uint32_t s) { return s != 0 && s != e.bound.front(); }))
            return std::nullopt;
        e.keycode = std::uint8_t(kc);
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<JournalEntry> readKeymapJournal(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseKeymapJournal(file.read(MaxKeymapJournalBytes + 1)).value_or(std::vector<JournalEntry>{});
}
