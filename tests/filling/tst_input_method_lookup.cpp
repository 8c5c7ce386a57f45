// Where IBus is found and which keyboard engine stands in for a composing one;
// no daemon runs.

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "input_methods/ibus_switch.h"
#include "input_methods/input_method.h"
#include "keymap_journal.h"

// QFETCH and addColumn carry a KeyboardLayout through QVariant, which needs the type declared to
// Qt, and at global scope rather than inside the namespace below.
Q_DECLARE_METATYPE(KeyboardLayout)

namespace {

// The address file's name starts with the machine id, so the test has to build the same name as
// the lookup. The first of the two files that opens wins; readLine() keeps the newline, hence
// trimmed(). With neither readable the result is empty.
QByteArray machineId()
{
    for (const char *path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            return file.readLine().trimmed();
    }
    return {};
}

} // namespace

// Calls IBusSwitch's static functions against a made-up environment: init() points the XDG folders
// at m_dir before each row, the address tests write or leave out the daemon's file there, and the
// engine test chooses from a fixed list in m_engines.
class TstInputMethodLookup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void addressFromFile_data();
    void addressFromFile();
    void environmentWins();
    void keyboardEngine_data();
    void keyboardEngine();
    void journalBesideRebound();

private:
    QTemporaryDir m_dir;
    std::vector<IBusSwitch::Engine> m_engines;
};

void TstInputMethodLookup::init()
{
    qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
    // Left set by environmentWins(), this would win over the address file in whatever runs later.
    // WAYLAND_DISPLAY is likewise left behind by the Wayland row.
    qunsetenv("IBUS_ADDRESS");
    qunsetenv("WAYLAND_DISPLAY");
    // Each row must find no address file but the one it writes itself.
    QDir(m_dir.path() + QStringLiteral("/ibus")).removeRecursively();
}

void TstInputMethodLookup::addressFromFile_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QString>("fileSuffix");
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<bool>("found");
    // The test's own pid: a process sure to be running while the row is.
    const qint64 alive = ::getpid();
    QTest::newRow("display number") << QByteArray(":5") << QByteArray() << "unix-5" << alive << true;
    // ":5.1" is display 5, screen 1; the file is named for the display alone, "unix-5".
    QTest::newRow("screen is not part of it") << QByteArray(":5.1") << QByteArray() << "unix-5" << alive << true;
    QTest::newRow("host in the display") << QByteArray("box:3") << QByteArray() << "box-3" << alive << true;
    // Both variables are set here, and the Wayland name decides: a lookup by DISPLAY would want
    // "unix-5" and find nothing.
    QTest::newRow("Wayland display's name") << QByteArray(":5") << QByteArray("wayland-1") << "unix-wayland-1" << alive
                                           << true;
    QTest::newRow("other display's file") << QByteArray(":6") << QByteArray() << "unix-5" << alive << false;
    // No process has pid 0x7ffffff0 here: a daemon that died left the file.
    QTest::newRow("daemon gone") << QByteArray(":5") << QByteArray() << "unix-5" << qint64(0x7ffffff0) << false;
}

void TstInputMethodLookup::addressFromFile()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QString, fileSuffix);
    QFETCH(qint64, pid);
    QFETCH(bool, found);
    qputenv("DISPLAY", display);
    if (!waylandDisplay.isEmpty())
        qputenv("WAYLAND_DISPLAY", waylandDisplay);
    const QString dir = m_dir.path() + QStringLiteral("/ibus/bus");
    QVERIFY(QDir().mkpath(dir));
    QFile file(dir + QLatin1Char('/') + QString::fromLatin1(machineId()) + QLatin1Char('-') + fileSuffix);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The address itself contains "=" and a comma, and a comment line comes first: the value has
    // to come back whole, from "unix:" to "guid=1".
    file.write("# written by the daemon\nIBUS_ADDRESS=unix:abstract=/tmp/ibus-test,guid=1\nIBUS_DAEMON_PID="
               + QByteArray::number(pid) + "\n");
    file.close();
    QCOMPARE(IBusSwitch::busAddress(), found ? QStringLiteral("unix:abstract=/tmp/ibus-test,guid=1") : QString());
}

void TstInputMethodLookup::environmentWins()
{
    qputenv("IBUS_ADDRESS", "unix:path=/run/elsewhere");
    // init() removed the address files, so the answer can come from the variable alone, though a
    // display is named.
    QCOMPARE(IBusSwitch::busAddress(":5"), QStringLiteral("unix:path=/run/elsewhere"));
}

void TstInputMethodLookup::keyboardEngine_data()
{
    using Engine = IBusSwitch::Engine;
    QTest::addColumn<KeyboardLayout>("layout");
    QTest::addColumn<QString>("engine");
    // Name, layout, variant, rank. The order sets traps: a variant of us stands before plain us,
    // and libpinyin claims layout us with the highest rank, 99.
    const std::vector<Engine> engines{
        {QStringLiteral("xkb:us:hbs:srp"), QStringLiteral("us"), QStringLiteral("hbs"), 1},
        {QStringLiteral("xkb:us::eng"), QStringLiteral("us"), {}, 50},
        {QStringLiteral("xkb:de::ger"), QStringLiteral("de"), {}, 50},
        {QStringLiteral("xkb:de:nodeadkeys:ger"), QStringLiteral("de"), QStringLiteral("nodeadkeys"), 1},
        {QStringLiteral("xkb:ch::ger"), QStringLiteral("ch"), {}, 1},
        {QStringLiteral("xkb:ch::fra"), QStringLiteral("ch"), {}, 50},
        {QStringLiteral("libpinyin"), QStringLiteral("us"), {}, 99},
    };
    QTest::newRow("layout") << KeyboardLayout{QStringLiteral("de"), {}} << "xkb:de::ger";
    QTest::newRow("variant") << KeyboardLayout{QStringLiteral("de"), QStringLiteral("nodeadkeys")}
                             << "xkb:de:nodeadkeys:ger";
    // Both are plain ch; 50 beats 1, although the German one is listed first.
    QTest::newRow("higher rank of two") << KeyboardLayout{QStringLiteral("ch"), {}} << "xkb:ch::fra";
    QTest::newRow("a composing engine never") << KeyboardLayout{QStringLiteral("us"), {}} << "xkb:us::eng";
    QTest::newRow("unknown layout: us") << KeyboardLayout{QStringLiteral("xx"), {}} << "xkb:us::eng";
    QTest::newRow("layout not known: us") << KeyboardLayout{} << "xkb:us::eng";
    // One list serves all rows, so it is kept in the member instead of a column; the data function
    // runs before the first row does.
    m_engines = engines;
}

void TstInputMethodLookup::keyboardEngine()
{
    QFETCH(KeyboardLayout, layout);
    QFETCH(QString, engine);
    QCOMPARE(IBusSwitch::keyboardEngineFor(m_engines, layout), engine);
}

// Compares paths only, nothing is written. Both journals share a folder but not a name, and the
// display is part of the name, so deliveries on :7 and :8 keep separate journals.
void TstInputMethodLookup::journalBesideRebound()
{
    const QString keys = keymapJournalPath(":7");
    const QString engine = inputMethodJournalPath(":7");
    QCOMPARE(QFileInfo(engine).absolutePath(), QFileInfo(keys).absolutePath());
    QVERIFY(engine != keys);
    QVERIFY(inputMethodJournalPath(":8") != engine);
}

QTEST_GUILESS_MAIN(TstInputMethodLookup)
#include "tst_input_method_lookup.moc"
