/*
 * Turns rebound keys into a small text file and back, and works out where such files live. Each
 * key takes one line of three fields split by single spaces: the keycode in decimal, then the
 * original and the bound keysyms as comma-separated hex. Writer and reader must keep to the same
 * shape.
 */
#include "keymap_journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace {

QString symsToText(const std::vector<std::uint32_t> &syms)
{
    QStringList parts;
    for (std::uint32_t s : syms)
        parts << QString::number(s, 16);
    return parts.join(QLatin1Char(','));
}

std::vector<std::uint32_t> symsFromText(const QString &text)
{
    std::vector<std::uint32_t> out;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.push_back(part.toUInt(nullptr, 16));
    return out;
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

bool writeKeymapJournal(const QString &path, const std::vector<TJournalEntry> &entries)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const TJournalEntry &e : entries)
        out << e.keycode << ' ' << symsToText(e.original) << ' ' << symsToText(e.bound) << '\n';
    // The stream buffers its text: without this, commit() could put a file in place that lacks
    // lines.
    out.flush();
    return file.commit();
}

std::vector<TJournalEntry> readKeymapJournal(const QString &path)
{
    std::vector<TJournalEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromLatin1(file.readLine()).trimmed().split(QLatin1Char(' '));
        if (fields.size() != 3)
            continue;
        const uint kc = fields.at(0).toUInt();
        // toUInt() gives 0 for text that is no number, so this drops such lines too and keeps the
        // value within eight bits.
        if (kc < 8 || kc > 255)
            continue;
        entries.push_back({std::uint8_t(kc), symsFromText(fields.at(1)), symsFromText(fields.at(2))});
    }
    return entries;
}
