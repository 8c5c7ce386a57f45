// vellora-reg: the store to and from Windows Registry Editor (.reg) files.

#include "reg_file.h"
#include "reg_file_io.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace {

const char Usage[] =
    "Usage: vellora-reg export [--utf16] [KEY] [FILE|-]\n"
    "       vellora-reg import FILE|-\n"
    "       vellora-reg --help\n"
    "\n"
    "export  writes KEY and everything below it as a \"Windows Registry Editor\n"
    "        Version 5.00\" file to FILE, or to standard output when FILE is \"-\"\n"
    "        or missing. Without KEY, or with KEY \"\" or \"HKCU\", the whole store\n"
    "        is written. KEY may be given as Software\\X, \\Software\\X, HKCU\\Software\\X\n"
    "        or HKEY_CURRENT_USER\\Software\\X. A single argument is KEY, except\n"
    "        \"-\", which is standard output. FILE may be a FIFO or a device, which\n"
    "        is written into; a regular file is replaced whole, with mode 0600.\n"
    "        The file is UTF-8 without byte order mark; with --utf16 it is\n"
    "        UTF-16LE with byte order mark, as Windows writes it.\n"
    "import  merges a .reg file (version 5.00 in UTF-16LE or UTF-8, or REGEDIT4)\n"
    "        read from FILE, or from standard input when FILE is \"-\". A file with\n"
    "        an error changes nothing.\n"
    "\n"
    "Examples:\n"
    "  vellora-reg export > backup.reg           the whole store, to standard output\n"
    "  vellora-reg export 'Software\\Halvernsoft\\Vellora Manager\\Groups' - | gzip > groups.reg.gz\n"
    "  vellora-reg import backup.reg\n"
    "  gunzip -c groups.reg.gz | vellora-reg import -\n"
    "\n"
    "The store is the one of the current user, found through XDG_CONFIG_HOME.\n"
    "Exit status: 0 on success, 1 on an error, 2 on wrong usage.\n";

// Wrong usage, kept as a type of its own so that main() can answer it with status 2 and a pointer
// to --help.
struct EUsage {
    QString message;
};

// Line breaks inside the message become blanks before the final one is added, so each error is
// exactly one line on standard error.
void printError(const QString &message)
{
    QByteArray line = QByteArray("vellora-reg: ") + message.toUtf8();
    line.replace('\n', ' ');
    std::fputs(line.append('\n').constData(), stderr);
}

// Marked noreturn so that callers can use it as the last word of a branch. main() turns the
// exception into status 1.
[[noreturn]] void failWith(const QString &message)
{
    throw ERegistryException(message);
}

// The whole input is in memory before the import starts, so a read error can't leave a half-read
// file to be merged.
QByteArray readInput(const QString &name)
{
    if (name != QLatin1String("-"))
        return RegFileIo::read(name);
    QFile file;
    if (!file.open(stdin, QIODevice::ReadOnly))
        failWith(QStringLiteral("%1: %2").arg(name, file.errorString()));
    QByteArray data = file.readAll();
    // readAll() also returns what it got before an error, so only this check tells a broken read
    // from the end of the input.
    if (file.error() != QFileDevice::NoError)
        failWith(QStringLiteral("%1: %2").arg(name, file.errorString()));
    return data;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Output goes straight to the descriptor when the name means standard output, and through
// RegFileIo::write() otherwise. The difference matters because a regular file is replaced whole
// there: a file the shell opened with ">>" would lose its earlier content.
void writeOutput(const QString &name, const QByteArray &data)
{
    struct stat st;
    struct stat out;
    const QByteArray path = QFile::encodeName(name);
    // Also guards the comparison below, which may read st only when stat filled it.
    const bool exists = ::stat(path.constData(), &st) == 0;
    // /dev/stdout on a file opened by the shell (">>" too) is that descriptor.
    const bool isStdout = exists && ::fstat(STDOUT_FILENO, &out) == 0 && st.st_dev == out.st_dev
        && st.st_ino == out.st_ino;
    if (name == QLatin1String("-") || isStdout) {
        // errno must still be the one of the failed write here, so nothing may come between the
        // call and the message.
        if (!RegFileIo::writeAll(STDOUT_FILENO, data))
            failWith(QStringLiteral("standard output: %1").arg(systemError(errno)));
        return;
    }
    RegFileIo::write(name, data);
}

int runExport(const QStringList &args)
{
    RegFile::Encoding encoding = RegFile::Encoding::Utf8;
    QStringList positional;
    // --utf16 may stand before, between or after the positional arguments. A single "-" doesn't
    // start with "--" and so counts as positional.
    for (const QString &arg : args) {
        if (arg == QLatin1String("--utf16"))
            encoding = RegFile::Encoding::Utf16;
        else if (arg.startsWith(QLatin1String("--")))
            throw EUsage{QStringLiteral("unknown option \"%1\"").arg(arg)};
        else
            positional.append(arg);
    }
    if (positional.size() > 2)
        throw EUsage{QStringLiteral("too many arguments for export")};
    // "-" alone is the file, as every tool reads it; a key of that name is given as "\-".
    if (positional.size() == 1 && positional[0] == QLatin1String("-"))
        positional.prepend(QString());
    // value(0) gives an empty string when there is no argument, and an empty KEY stands for the
    // whole store. So "export" means "" and "-", "export -" the same after the prepend above, and
    // "export KEY" writes KEY to standard output.
    const QString key = positional.value(0);
    const QString target = positional.size() > 1 ? positional[1] : QStringLiteral("-");
    // Exported in full before the file is touched.
    writeOutput(target, RegFile::exportReg(key, encoding));
    return 0;
}

int runImport(const QStringList &args)
{
    if (args.size() != 1)
        throw EUsage{QStringLiteral("import takes one FILE or \"-\"")};
    const QString &source = args[0];
    const QByteArray data = readInput(source);
    try {
        // Errors in the file's content come without its name, which is added here. Other
        // exceptions pass through to main() as they are.
        RegFile::importReg(data);
    } catch (const RegFileError &e) {
        failWith(QStringLiteral("%1: %2").arg(source == QLatin1String("-") ? QStringLiteral("standard input") : source,
                                             e.message()));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before arguments() is called. mid(1) drops the program's own name.
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    try {
        // Looked for before the command is, anywhere on the line, so "export --help" prints the
        // help and exports nothing.
        if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (args.isEmpty())
            throw EUsage{QStringLiteral("missing command")};
        // Takes the command off the list, so the handlers see only what follows it.
        const QString command = args.takeFirst();
        if (command == QLatin1String("export"))
            return runExport(args);
        if (command == QLatin1String("import"))
            return runImport(args);
        throw EUsage{QStringLiteral("unknown command \"%1\"").arg(command)};
    } catch (const EUsage &e) {
        // Each kind of failure ends here as one printed line and an exit status: 2 for wrong
        // usage, 1 for the rest. The last handler reads what() as text in the local encoding.
        printError(e.message + QStringLiteral(" (see vellora-reg --help)"));
        return 2;
    } catch (const ERegistryException &e) {
        printError(e.message());
        return 1;
    } catch (const std::exception &e) {
        printError(QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
