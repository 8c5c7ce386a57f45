// Export and import of .reg files from the File menu: the chosen files answered
// through the recording dialogs, the store read back after each command.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <thread>

#include "data_list.h"
#include "groups_tree.h"
#include "main_window.h"
#include "reg_file.h"
#include "status_bar.h"
#include "window_fixture.h"

namespace {

// Names and texts a backup must carry exactly.
const QString kOddGroup = QStringLiteral("\uFEFFZoë's \"quotes\" ; = %1");
const QString kOddSub = QStringLiteral("sub [with] brackets");
QStringList oddItems()
{
    return {QStringLiteral("\uFEFFstarts with a BOM"), QStringLiteral("a lone\rCR"), QStringLiteral("tab\there, \"quoted\""),
            QString(1024 * 1024, QChar(u'ж')), QStringLiteral("😀 last")};
}

} // namespace

class TstImportExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void openEditIsSavedFirst();
    void importReplacesTheShownList();
    void badFileNamesItsLineAndWritesNothing_data();
    void badFileNamesItsLineAndWritesNothing();
    void cancelRollsBack();
    void progressRunsToTheEnd();
    void exportIntoFifo();
    void importFromFifo();
    void emptyLibrary();
    void dialogsOpenInDocumentsThenWhereTheLastFileWas();

private:
    TfrmMain &window() const { return m_fixture->current(); }
    const TfrmMainUi &ui() const { return window().ui(); }
    QString panel0() const { return ui().stbManager->panelText(0); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // A file that adds a group of count items, as a .reg file of the store writes it.
    QByteArray groupFile(const QString &group, int count);

    std::optional<TWindowFixture> m_fixture;
    QTemporaryDir m_dir;
};

void TstImportExport::init()
{
    m_fixture.emplace();
    TWindowFixture::emptyStore();
    writeGroup({kOddGroup}, oddItems());
    writeGroup({kOddGroup, kOddSub}, {QStringLiteral("inner")});
    writeGroup({"Plain"}, {QStringLiteral("one"), QStringLiteral("two")});
}

void TstImportExport::cleanup()
{
    m_fixture.reset();
}

QByteArray TstImportExport::groupFile(const QString &group, int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("item %1").arg(i);
    writeGroup({group}, items);
    const QByteArray file = RegFile::Export(GroupStore::GroupKeyPath({group}));
    GroupStore::DeleteGroupKey({group});
    return file;
}

void TstImportExport::roundTrip_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("everything"); // else only the selected group comes back
    QTest::newRow("library") << "mitExportLibrary" << true;
    QTest::newRow("selected group with its subgroups") << "mitExportGroup" << false;
}

void TstImportExport::roundTrip()
{
    QFETCH(QString, command);
    QFETCH(bool, everything);
    const QStringList groupsBack = everything ? storedGroups() : QStringList{kOddGroup};
    QCOMPARE(groupsBack.size(), everything ? 2 : 1);
    m_fixture->window();
    ui().tevGroups->setCurrentItem(findNode(ui().tevGroups, {kOddGroup}));
    QCOMPARE(window().DataItems(), oddItems());

    m_fixture->dialogs.saveAnswer = path(QStringLiteral("backup.reg"));
    QVERIFY(choose(window().findChild<QAction *>(command)));
    QVERIFY(m_fixture->dialogs.errors.isEmpty());
    QCOMPARE(panel0(), QStringLiteral("Exported to \"%1\".").arg(path("backup.reg")));
    // Private: it holds the user's texts.
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path("backup.reg")).constData(), &st), 0);
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(st.st_mode & 0777, mode_t(0600));

    // Everything gone from the library, then the file brings back what it holds.
    for (const QString &group : storedGroups())
        GroupStore::DeleteGroupKey({group});
    m_fixture->dialogs.openAnswer = path(QStringLiteral("backup.reg"));
    QVERIFY(choose(ui().mitImport));
    QVERIFY2(m_fixture->dialogs.errors.isEmpty(), qPrintable(m_fixture->dialogs.errors.join('\n')));
    QCOMPARE(panel0(), QStringLiteral("Imported \"backup.reg\"."));
    QCOMPARE(storedGroups(), groupsBack);
    QCOMPARE(storedItems({kOddGroup}), oddItems());
    QCOMPARE(storedItems({kOddGroup, kOddSub}), QStringList{"inner"});
    // The tree is the store's again, and the group shown before shows its data.
    QCOMPARE(nodeTexts(ui().tevGroups), groupsBack);
    QVERIFY(findNode(ui().tevGroups, {kOddGroup, kOddSub}));
    QCOMPARE(ui().tevGroups->currentItem()->text(0), kOddGroup);
    QCOMPARE(window().DataItems(), oddItems());
}

void TstImportExport::openEditIsSavedFirst()
{
    m_fixture->window();
    ui().tevGroups->setCurrentItem(findNode(ui().tevGroups, {"Plain"}));
    // An edit open in the list goes into the export ...
    ui().ltvData->editAt(ui().ltvData->item(1));
    QLineEdit *edit = openEditor(ui().ltvData);
    QVERIFY(edit);
    edit->setText(QStringLiteral("edited"));
    m_fixture->dialogs.saveAnswer = path(QStringLiteral("plain.reg"));
    QVERIFY(choose(ui().mitExportGroup));
    QCOMPARE(storedItems({"Plain"}), (QStringList{"one", "edited"}));
    QVERIFY(QFile(path("plain.reg")).open(QIODevice::ReadOnly));
    // ... and before an import, which can't then lose it nor undo the file's data.
    ui().ltvData->editAt(ui().ltvData->item(0));
    openEditor(ui().ltvData)->setText(QStringLiteral("kept"));
    QFile other(path(QStringLiteral("other.reg")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write(groupFile(QStringLiteral("Other"), 2));
    other.close();
    m_fixture->dialogs.openAnswer = other.fileName();
    QVERIFY(choose(ui().mitImport));
    QCOMPARE(storedItems({"Plain"}), (QStringList{"kept", "edited"}));
    QCOMPARE(storedItems({"Other"}), (QStringList{"item 0", "item 1"}));
    QCOMPARE(window().DataItems(), (QStringList{"kept", "edited"}));
}

void TstImportExport::importReplacesTheShownList()
{
    // The file holds other data for the group the window shows.
    writeGroup({"Plain"}, {"from", "the", "file"});
    QFile file(path(QStringLiteral("plain.reg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(RegFile::Export(GroupStore::GroupKeyPath({"Plain"})));
    file.close();
    writeGroup({"Plain"}, {"one", "two"});
    m_fixture->window();
    ui().tevGroups->setCurrentItem(findNode(ui().tevGroups, {"Plain"}));
    QCOMPARE(window().DataItems(), (QStringList{"one", "two"}));
    m_fixture->dialogs.openAnswer = file.fileName();
    QVERIFY(choose(ui().mitImport));
    // The list shown before the import is not saved over what the file brought.
    QCOMPARE(storedItems({"Plain"}), (QStringList{"from", "the", "file"}));
    QCOMPARE(window().DataItems(), (QStringList{"from", "the", "file"}));
    QCOMPARE(ui().tevGroups->currentItem()->text(0), QStringLiteral("Plain"));
}

void TstImportExport::badFileNamesItsLineAndWritesNothing_data()
{
    QTest::addColumn<QByteArray>("tail"); // after a good key with values
    QTest::newRow("bad hex byte") << QByteArray("\"Data9\"=hex:zz\r\n");
    QTest::newRow("unterminated string") << QByteArray("\"Data9\"=\"no end\r\n");
    QTest::newRow("key header without bracket") << QByteArray("[HKEY_CURRENT_USER\\Software\r\n");
}

void TstImportExport::badFileNamesItsLineAndWritesNothing()
{
    QFETCH(QByteArray, tail);
    QByteArray file = groupFile(QStringLiteral("Fresh"), 3);
    const int badLine = int(file.count('\n')) + 1;
    file += tail;
    QFile bad(path(QStringLiteral("bad.reg")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(file);
    bad.close();
    m_fixture->window();
    const QStringList groups = storedGroups();
    m_fixture->dialogs.openAnswer = bad.fileName();
    QVERIFY(choose(ui().mitImport));
    QCOMPARE(m_fixture->dialogs.errors.size(), 1);
    const QString error = m_fixture->dialogs.errors.constFirst();
    QVERIFY2(error.startsWith(QStringLiteral("\"bad.reg\" was not imported, as line %1 is wrong: ").arg(badLine)),
             qPrintable(error));
    QVERIFY(error.endsWith(QStringLiteral("Nothing was changed.")));
    QCOMPARE(storedGroups(), groups);
    QCOMPARE(nodeTexts(ui().tevGroups), groups);
}

void TstImportExport::cancelRollsBack()
{
    QFile file(path(QStringLiteral("big.reg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(groupFile(QStringLiteral("Big"), 5000));
    file.close();
    m_fixture->window();
    const QStringList groups = storedGroups();
    m_fixture->dialogs.openAnswer = file.fileName();
    m_fixture->dialogs.cancelProgressAt = 2000;
    QVERIFY(choose(ui().mitImport));
    QCOMPARE(panel0(), QStringLiteral("The import was cancelled; nothing was changed."));
    QVERIFY(m_fixture->dialogs.errors.isEmpty());
    QCOMPARE(storedGroups(), groups);
    QCOMPARE(nodeTexts(ui().tevGroups), groups);
    // Asked as it went, and not again once it said stop.
    QCOMPARE(m_fixture->dialogs.progressTexts, QStringList{"Importing \"big.reg\"..."});
    QCOMPARE(m_fixture->dialogs.progressSteps.constLast().first, qsizetype(2000));
}

void TstImportExport::progressRunsToTheEnd()
{
    QFile file(path(QStringLiteral("big.reg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(groupFile(QStringLiteral("Big"), 2500));
    file.close();
    m_fixture->window();
    m_fixture->dialogs.openAnswer = file.fileName();
    QVERIFY(choose(ui().mitImport));
    QCOMPARE(storedItems({"Big"}).size(), qsizetype(2500));
    const auto &steps = m_fixture->dialogs.progressSteps;
    QVERIFY(steps.size() >= 3);
    QCOMPARE(steps.constFirst().first, qsizetype(0));
    QCOMPARE(steps.constLast().first, steps.constLast().second);
    for (qsizetype i = 1; i < steps.size(); ++i)
        QVERIFY(steps.at(i).first > steps.at(i - 1).first);
}

void TstImportExport::exportIntoFifo()
{
    const QString fifo = path(QStringLiteral("pipe.reg"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    std::thread reader([&] {
        QFile in(fifo);
        if (in.open(QIODevice::ReadOnly))
            received = in.readAll();
    });
    m_fixture->window();
    m_fixture->dialogs.saveAnswer = fifo;
    const bool chosen = choose(ui().mitExportLibrary);
    reader.join();
    QVERIFY(chosen);
    QVERIFY(m_fixture->dialogs.errors.isEmpty());
    QCOMPARE(received, RegFile::Export(GroupStore::GroupsRoot));
    // Written into, not replaced by a plain file.
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

void TstImportExport::importFromFifo()
{
    const QByteArray file = groupFile(QStringLiteral("Piped"), 3);
    const QString fifo = path(QStringLiteral("in-pipe.reg"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::thread writer([&] {
        QFile out(fifo);
        if (out.open(QIODevice::WriteOnly))
            out.write(file);
    });
    m_fixture->window();
    m_fixture->dialogs.openAnswer = fifo;
    const bool chosen = choose(ui().mitImport);
    writer.join();
    QVERIFY(chosen);
    QVERIFY(m_fixture->dialogs.errors.isEmpty());
    QCOMPARE(storedItems({"Piped"}), (QStringList{"item 0", "item 1", "item 2"}));
    QVERIFY(findNode(ui().tevGroups, {"Piped"}));
}

void TstImportExport::emptyLibrary()
{
    for (const QString &group : storedGroups())
        GroupStore::DeleteGroupKey({group});
    m_fixture->window();
    QCOMPARE(ui().tevGroups->topLevelItemCount(), 0);
    // No group to export alone; the library still goes out, and comes back as nothing.
    QVERIFY(openMenu(ui().mitFile));
    ui().mitFile->close();
    QVERIFY(!ui().mitExportGroup->isEnabled());
    QVERIFY(ui().mitExportLibrary->isEnabled());
    m_fixture->dialogs.saveAnswer = m_fixture->dialogs.openAnswer = path(QStringLiteral("empty.reg"));
    QVERIFY(choose(ui().mitExportLibrary));
    QVERIFY(choose(ui().mitImport));
    QVERIFY(m_fixture->dialogs.errors.isEmpty());
    QCOMPARE(storedGroups(), QStringList());
    QCOMPARE(ui().tevGroups->topLevelItemCount(), 0);
    QCOMPARE(window().DataItems(), QStringList());
}

void TstImportExport::dialogsOpenInDocumentsThenWhereTheLastFileWas()
{
    const QString documents = path(QStringLiteral("My Papers"));
    const QString out = path(QStringLiteral("out")), in = path(QStringLiteral("in"));
    for (const QString &folder : {documents, out, in})
        QVERIFY(QDir().mkpath(folder));
    QFile dirs(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
    QVERIFY(QDir().mkpath(QFileInfo(dirs).path()));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    dirs.close();
    QVERIFY(QDir::current().absolutePath() != documents);

    m_fixture->window();
    TRecordingDialogs &dialogs = m_fixture->dialogs;
    // A cancelled chooser leaves the next one where it was.
    QVERIFY(choose(ui().mitImport));
    dialogs.saveAnswer = out + QStringLiteral("/library.reg");
    QVERIFY(choose(ui().mitExportLibrary));
    dialogs.openAnswer = in + QStringLiteral("/library.reg");
    QVERIFY(QFile::copy(*dialogs.saveAnswer, *dialogs.openAnswer));
    QVERIFY(choose(ui().mitImport));
    dialogs.saveAnswer = std::nullopt;
    QVERIFY(choose(ui().mitExportGroup));
    // Neither the last folder nor the documents are there any more.
    QVERIFY(QDir(in).removeRecursively());
    QVERIFY(QDir(documents).removeRecursively());
    dialogs.openAnswer = std::nullopt;
    QVERIFY(choose(ui().mitImport));
    QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join('\n')));
    QCOMPARE(dialogs.fileFolders, (QStringList{documents, documents, out, in, QDir::homePath()}));
}

QTEST_MAIN(TstImportExport)
#include "tst_import_export.moc"
