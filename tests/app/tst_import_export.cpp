// Export and import of .reg, CSV and snippet files from the File menu: the chosen
// files answered through the recording dialogs, the store read back after each command.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <thread>

#include "csv_file.h"
#include "data_list.h"
#include "groups_tree.h"
#include "main_window.h"
#include "reg_file.h"
#include "status_bar.h"
#include "window_fixture.h"

namespace {

// Names and texts a backup must carry exactly.
const QString kOddGroup = QStringLiteral("\uFEFFZoë's \"quotes\" ; = %1");
// Key headers in a .reg file stand in square brackets, so this name checks that a header isn't cut
// off at the first closing one.
const QString kOddSub = QStringLiteral("sub [with] brackets");
// The long text has 1048576 characters of two bytes each in UTF-8, which makes 2097152 bytes, well
// below the store's limit of 16777216. The last text begins with a character outside the 16-bit
// range, stored as two QChars.
QStringList oddItems()
{
    return {QStringLiteral("\uFEFFstarts with a BOM"), QStringLiteral("a lone\rCR"), QStringLiteral("tab\there, \"quoted\""),
            QString(1024 * 1024, QChar(u'ж')), QStringLiteral("😀 last")};
}

} // namespace

// Each test sets the file names the recording dialogs will answer with, runs a menu command
// through choose(), and compares store, tree and list afterwards. The fixture is new for every
// data row, but the temporary folder lasts as long as the test object. Files of earlier tests are
// therefore still there: plain files get overwritten, while a FIFO needs a name not used before.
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
    void importCsvOfSeveralColumns();
    void exportGroupAsCsvAndImportItBack();
    void columnDialogOffersEveryColumn();
    void importSnippetsCountsWhatIsLeftOut();
    void badCsvOrSnippetFileWritesNothing_data();
    void badCsvOrSnippetFileWritesNothing();

private:
    // Asks for the window already there. A test has to call m_fixture->window() first to start it,
    // after the store is filled the way the test needs it.
    TfrmMain &window() const { return m_fixture->current(); }
    const TfrmMainUi &ui() const { return window().ui(); }
    QString panel0() const { return ui().stbManager->panelText(0); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // A file that adds a group of count items, as a .reg file of the store writes it.
    QByteArray groupFile(const QString &group, int count);
    QString writeFile(const QString &name, const QByteArray &data);

    // Holds the recording dialogs as well as the window, so answers set in one row don't carry
    // over to the next.
    std::optional<TWindowFixture> m_fixture;
    QTemporaryDir m_dir;
};

void TstImportExport::init()
{
    m_fixture.emplace();
    // Drops the groups the fixture comes with, so the tests can count on exactly two at the top
    // level: the odd one with its subgroup, and Plain.
    TWindowFixture::emptyStore();
    writeGroup({kOddGroup}, oddItems());
    writeGroup({kOddGroup, kOddSub}, {QStringLiteral("inner")});
    writeGroup({"Plain"}, {QStringLiteral("one"), QStringLiteral("two")});
}

void TstImportExport::cleanup()
{
    m_fixture.reset();
}

// Lets the real export write the file: the group is put into the store, exported and deleted
// again. The name must not belong to a group the test still needs, as its data would be
// overwritten and then removed.
QByteArray TstImportExport::groupFile(const QString &group, int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("item %1").arg(i);
    writeGroup({group}, items);
    // Has to run while the key is still there; the deletion after it makes the group new to the
    // library when the file is imported.
    const QByteArray file = RegFile::exportReg(GroupStore::groupKeyPath({group}));
    GroupStore::DeleteGroupKey({group});
    return file;
}

QString TstImportExport::writeFile(const QString &name, const QByteArray &data)
{
    QFile file(path(name));
    // Ends the whole run, as QVERIFY can't be used here: on failure it returns without a value,
    // and this function has to return a string.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("can't write %s", qPrintable(file.fileName()));
    return file.fileName();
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
    // Noted before the groups are deleted. Exporting the selected group must bring back that one
    // alone, so Plain has to stay away in the second row.
    const QStringList groupsBack = everything ? storedGroups() : QStringList{kOddGroup};
    // Makes sure the two rows really expect different results, two groups and one.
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
    // Masks out the file type and keeps the permission bits: the owner may read and write, nobody
    // else anything.
    QCOMPARE(st.st_mode & 0777, mode_t(0600));

    // Everything gone from the library, then the file brings back what it holds.
    for (const QString &group : storedGroups())
        GroupStore::DeleteGroupKey({group});
    // The groups were deleted in the store directly, so the window still shows the old tree and
    // list. The import must not save that list as if it were current.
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
    // The nodes were built anew from the store, so the selection has to be found again by the
    // group's name.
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
    // Changes the editor only; the text gets into the store because the export command finishes
    // the edit and saves first.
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
    // groupFile() writes and deletes the key Other while the edit in Plain is still open, and
    // doesn't touch Plain.
    other.write(groupFile(QStringLiteral("Other"), 2));
    other.close();
    m_fixture->dialogs.openAnswer = other.fileName();
    QVERIFY(choose(ui().mitImport));
    // The file says nothing about Plain, so "kept" can only be there if the open edit was saved
    // before the list was reloaded.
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
    // Exports the three texts while the store holds them; the next writeGroup() puts the old two
    // back, so file and store differ for the same group.
    file.write(RegFile::exportReg(GroupStore::groupKeyPath({"Plain"})));
    file.close();
    writeGroup({"Plain"}, {"one", "two"});
    m_fixture->window();
    ui().tevGroups->setCurrentItem(findNode(ui().tevGroups, {"Plain"}));
    // Confirms that the window has loaded the old list, for without that there would be nothing to
    // save over the imported data.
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
    // Each tail is a single line with its own fault, added to a file that is correct up to there.
    QTest::addColumn<QByteArray>("tail"); // after a good key with values
    QTest::newRow("bad hex byte") << QByteArray("\"Data9\"=hex:zz\r\n");
    QTest::newRow("unterminated string") << QByteArray("\"Data9\"=\"no end\r\n");
    QTest::newRow("key header without bracket") << QByteArray("[HKEY_CURRENT_USER\\Software\r\n");
}

void TstImportExport::badFileNamesItsLineAndWritesNothing()
{
    QFETCH(QByteArray, tail);
    QByteArray file = groupFile(QStringLiteral("Fresh"), 3);
    // The exported file ends with a line break, so the tail starts on the line after the last one
    // counted: with 8 line breaks in the file, the bad line is number 9.
    const int badLine = int(file.count('\n')) + 1;
    file += tail;
    QFile bad(path(QStringLiteral("bad.reg")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(file);
    bad.close();
    m_fixture->window();
    // Taken after groupFile() has deleted Fresh again, so the list doesn't contain it.
    const QStringList groups = storedGroups();
    m_fixture->dialogs.openAnswer = bad.fileName();
    QVERIFY(choose(ui().mitImport));
    QCOMPARE(m_fixture->dialogs.errors.size(), 1);
    const QString error = m_fixture->dialogs.errors.constFirst();
    // Checks the file name without its folder, the line number and the closing sentence; the
    // reason in between is left open.
    QVERIFY2(error.startsWith(QStringLiteral("\"bad.reg\" was not imported, as line %1 is wrong: ").arg(badLine)),
             qPrintable(error));
    QVERIFY(error.endsWith(QStringLiteral("Nothing was changed.")));
    // Fresh stands complete in the file before the bad line, so an import that wrote while it read
    // would have left it here.
    QCOMPARE(storedGroups(), groups);
    QCOMPARE(nodeTexts(ui().tevGroups), groups);
}

void TstImportExport::cancelRollsBack()
{
    QFile file(path(QStringLiteral("big.reg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 5000 items against a stop at 2000 mean the import is cut off in the middle, with a good part
    // of the group already gone through.
    file.write(groupFile(QStringLiteral("Big"), 5000));
    file.close();
    m_fixture->window();
    const QStringList groups = storedGroups();
    m_fixture->dialogs.openAnswer = file.fileName();
    // The recording dialogs say stop when the progress gets to 2000. For the last check to hold,
    // the import has to report at exactly that count.
    m_fixture->dialogs.cancelProgressAt = 2000;
    QVERIFY(choose(ui().mitImport));
    QCOMPARE(panel0(), QStringLiteral("The import was cancelled; nothing was changed."));
    // Cancelling is the user's choice, so it is told in the status bar and not as an error.
    QVERIFY(m_fixture->dialogs.errors.isEmpty());
    QCOMPARE(storedGroups(), groups);
    QCOMPARE(nodeTexts(ui().tevGroups), groups);
    // Asked as it went, and not again once it said stop.
    QCOMPARE(m_fixture->dialogs.progressTexts, QStringList{"Importing \"big.reg\"..."});
    // The first number of a step is how far the import has come. The last one recorded is the one
    // that was told to stop, so no further report followed it.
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
    // At least a start, one report on the way and the end, so the bar moves while 2500 items are
    // imported.
    QVERIFY(steps.size() >= 3);
    QCOMPARE(steps.constFirst().first, qsizetype(0));
    // The second number of a step is the total, so the last report has to say that all is done.
    QCOMPARE(steps.constLast().first, steps.constLast().second);
    // Starts at 1, as each step is compared with the one before it; the count has to grow every
    // time, so no report is repeated.
    for (qsizetype i = 1; i < steps.size(); ++i)
        QVERIFY(steps.at(i).first > steps.at(i - 1).first);
}

void TstImportExport::exportIntoFifo()
{
    const QString fifo = path(QStringLiteral("pipe.reg"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    // Opening a FIFO waits until the other end is opened too. With the reader on the same thread
    // as the export, one would wait for the other for ever.
    std::thread reader([&] {
        QFile in(fifo);
        if (in.open(QIODevice::ReadOnly))
            received = in.readAll();
    });
    m_fixture->window();
    m_fixture->dialogs.saveAnswer = fifo;
    // Kept in a variable and checked only after the join: a failing QVERIFY returns at once, and
    // destroying a thread that wasn't joined ends the program.
    const bool chosen = choose(ui().mitExportLibrary);
    // From here on the other thread no longer writes to "received", so it can be read without a
    // lock.
    reader.join();
    QVERIFY(chosen);
    QVERIFY(m_fixture->dialogs.errors.isEmpty());
    // Nothing has changed in the store since the command, so a second export has to give the same
    // bytes.
    QCOMPARE(received, RegFile::exportReg(GroupStore::GroupsRoot));
    // Written into, not replaced by a plain file.
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    // Writing to a temporary file and renaming it over the target would have left a plain file
    // under this name.
    QVERIFY(S_ISFIFO(st.st_mode));
}

void TstImportExport::importFromFifo()
{
    const QByteArray file = groupFile(QStringLiteral("Piped"), 3);
    const QString fifo = path(QStringLiteral("in-pipe.reg"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Waits in open() until the import opens the file for reading. It uses "file" by reference,
    // which the join below keeps valid long enough.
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
    // A pipe has no size to ask for and can't be read twice, so the import has to take the data in
    // one pass up to the end.
    QCOMPARE(storedItems({"Piped"}), (QStringList{"item 0", "item 1", "item 2"}));
    QVERIFY(findNode(ui().tevGroups, {"Piped"}));
}

void TstImportExport::emptyLibrary()
{
    for (const QString &group : storedGroups())
        GroupStore::DeleteGroupKey({group});
    m_fixture->window();
    // Starting with an empty store leaves the tree empty, so there is no selected group for the
    // commands to work on.
    QCOMPARE(ui().tevGroups->topLevelItemCount(), 0);
    // No group to export alone; the library still goes out, and comes back as nothing.
    QVERIFY(openMenu(ui().mitFile));
    ui().mitFile->close();
    QVERIFY(!ui().mitExportGroup->isEnabled());
    QVERIFY(!ui().mitExportGroupCsv->isEnabled());
    QVERIFY(ui().mitExportLibrary->isEnabled());
    // One path serves both choosers, so the import reads just what the export has written.
    m_fixture->dialogs.saveAnswer = m_fixture->dialogs.openAnswer = path(QStringLiteral("empty.reg"));
    QVERIFY(choose(ui().mitExportLibrary));
    QVERIFY(choose(ui().mitImport));
    QVERIFY(m_fixture->dialogs.errors.isEmpty());
    // An import without any groups is no error, and it doesn't make a group of its own either.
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
    // Qt takes the documents folder on Linux from this file, so writing it points the program at
    // the test's own folder.
    QFile dirs(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
    QVERIFY(QDir().mkpath(QFileInfo(dirs).path()));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    dirs.close();
    // If the two were the same, a chooser that simply opened in the current folder would pass
    // unnoticed.
    QVERIFY(QDir::current().absolutePath() != documents);

    m_fixture->window();
    TRecordingDialogs &dialogs = m_fixture->dialogs;
    // A cancelled chooser leaves the next one where it was.
    QVERIFY(choose(ui().mitImport));
    dialogs.saveAnswer = out + QStringLiteral("/library.reg");
    QVERIFY(choose(ui().mitExportLibrary));
    dialogs.openAnswer = in + QStringLiteral("/library.reg");
    // The copy gives the import a folder of its own, so the results tell whether the export or the
    // import was the last to leave its mark.
    QVERIFY(QFile::copy(*dialogs.saveAnswer, *dialogs.openAnswer));
    QVERIFY(choose(ui().mitImport));
    // No answer means a cancelled chooser, but the folder it was opened in is recorded all the
    // same.
    dialogs.saveAnswer = std::nullopt;
    QVERIFY(choose(ui().mitExportGroup));
    // Neither the last folder nor the documents are there any more.
    QVERIFY(QDir(in).removeRecursively());
    QVERIFY(QDir(documents).removeRecursively());
    dialogs.openAnswer = std::nullopt;
    QVERIFY(choose(ui().mitImport));
    QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join('\n')));
    // Five choosers in order: the cancelled import and the library export start in the documents,
    // the second import where the export went, the group export where the import came from. With
    // both folders removed, the last import falls back to the home folder.
    QCOMPARE(dialogs.fileFolders, (QStringList{documents, documents, out, in, QDir::homePath()}));
}

void TstImportExport::importCsvOfSeveralColumns()
{
    // Rows of unequal length, a comma and a doubled quote inside quoted fields, and a quoted field
    // that runs over two lines.
    const QString file = writeFile(QStringLiteral("contacts.csv"),
                                   "Name,E-mail,Phone\r\n"
                                   "Ann,ann@example.org,555 1\r\n"
                                   "\"Smith, Bo\",\"bo@example.org\"\r\n"
                                   "Cy,\"cy\"\"@example.org\",\"555\r\n2\"\r\n");
    m_fixture->window();
    TRecordingDialogs &dialogs = m_fixture->dialogs;
    const QStringList groups = storedGroups();
    dialogs.openAnswer = file;
    // Cancelled at the column: nothing is written.
    QVERIFY(choose(ui().mitImport));
    // The column was asked for once and, with no answer set, that counts as a cancel.
    QCOMPARE(dialogs.csvColumnsAsked.size(), 1);
    QCOMPARE(storedGroups(), groups);
    QVERIFY(dialogs.errors.isEmpty());
    // Looks only at the first filter, the part before the first ";;", which has to offer all the
    // kinds at once.
    for (const char *kind : {"*.reg", "*.csv", "*.yml", "*.yaml"})
        QVERIFY2(dialogs.fileFilters.constLast().section(QStringLiteral(";;"), 0, 0).contains(QLatin1String(kind)),
                 qPrintable(dialogs.fileFilters.constLast()));

    // Columns count from 0, so this picks E-mail; true says that the first row holds names and is
    // no item.
    dialogs.csvColumnAnswer = TCsvColumnChoice{1, true};
    QVERIFY(choose(ui().mitImport));
    QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join('\n')));
    QCOMPARE(dialogs.csvColumnsAsked.size(), 2);
    const TRecordingDialogs::TCsvColumnQuestion &asked = dialogs.csvColumnsAsked.constLast();
    QCOMPARE(asked.fileName, QStringLiteral("contacts.csv"));
    // The widest row sets the number, although the row of "Smith, Bo" has only two fields.
    QCOMPARE(asked.columns, qsizetype(3));
    // The question gets three of the file's four rows, and the short row comes as it is, without
    // an empty field added.
    QCOMPARE(asked.firstRows, (QList<QStringList>{{"Name", "E-mail", "Phone"},
                                                  {"Ann", "ann@example.org", "555 1"},
                                                  {"Smith, Bo", "bo@example.org"}}));
    // The heading is left out, and the doubled quote in the last row stands for a single one.
    const QStringList mails{"ann@example.org", "bo@example.org", "cy\"@example.org"};
    QCOMPARE(storedItems({"contacts"}), mails);
    QCOMPARE(panel0(), QStringLiteral("Imported \"contacts.csv\" into the group \"contacts\": 3 items."));
    // The new group is shown.
    QCOMPARE(nodeTexts(ui().tevGroups), storedGroups());
    QCOMPARE(ui().tevGroups->currentItem()->text(0), QStringLiteral("contacts"));
    QCOMPARE(window().DataItems(), mails);

    // Another column, the first row an item too, into the same group.
    dialogs.csvColumnAnswer = TCsvColumnChoice{2, false};
    QVERIFY(choose(ui().mitImport));
    // The row without a phone number gives an empty item, so the items still match the rows. The
    // four texts replace the three from before and aren't added to them.
    QCOMPARE(storedItems({"contacts"}), (QStringList{"Phone", "555 1", "", "555\r\n2"}));
    QCOMPARE(window().DataItems(), storedItems({"contacts"}));
}

void TstImportExport::exportGroupAsCsvAndImportItBack()
{
    // 20 characters repeated 53248 times make 1064960, a little over one megabyte. None of them
    // needs quoting, so the file has to carry this text bare.
    const QString big = QStringLiteral("[1 MB of plain text]").repeated(52 * 1024);
    // One text for each case of quoting: a leading byte order mark, quotes with a comma, line
    // breaks of all kinds, nothing at all, and blanks at the ends.
    const QStringList texts{QStringLiteral("\uFEFFfirst"), QStringLiteral("a \"quote\", a comma"),
                            QStringLiteral("two\r\nlines"), QString(), QStringLiteral(" blank "),
                            QStringLiteral("lone\rCR, lone\nLF"), big, QStringLiteral("plain")};
    writeGroup({"Tricky"}, texts);
    // Only the group's own list fits into a CSV file, so this text must neither be exported nor be
    // lost in the import.
    writeGroup({"Tricky", "Inner"}, {QStringLiteral("not in the file")});
    m_fixture->window();
    TRecordingDialogs &dialogs = m_fixture->dialogs;
    // The ampersand marks the shortcut letter in the menu; it is taken out so that its place
    // doesn't matter here.
    QCOMPARE(ui().mitExportGroupCsv->text().remove(QLatin1Char('&')), QStringLiteral("Export Group as CSV..."));
    const QList<QAction *> fileItems = ui().mitFile->actions();
    QCOMPARE(fileItems.indexOf(ui().mitExportGroupCsv), fileItems.indexOf(ui().mitExportGroup) + 1);
    ui().tevGroups->setCurrentItem(findNode(ui().tevGroups, {"Tricky"}));
    QCOMPARE(window().DataItems(), texts);

    dialogs.saveAnswer = path(QStringLiteral("Tricky.csv"));
    QVERIFY(choose(ui().mitExportGroupCsv));
    QVERIFY(dialogs.errors.isEmpty());
    QCOMPARE(dialogs.suggestedNames.constLast(), QStringLiteral("Tricky.csv"));
    QCOMPARE(dialogs.fileCaptions.constLast(), QStringLiteral("Export Group as CSV"));
    QCOMPARE(panel0(), QStringLiteral("Exported to \"%1\".").arg(path("Tricky.csv")));
    QFile file(path(QStringLiteral("Tricky.csv")));
    // The first text starts with the same three bytes as a byte order mark. In quotes they come
    // after the file's first byte, so a reader takes them as text.
    QVERIFY(file.open(QIODevice::ReadOnly));
    // UTF-8 without a byte order mark, quoted where needed, CR LF after each row.
    QCOMPARE(file.readAll(), QByteArray("\"\xEF\xBB\xBF" "first\"\r\n"
                                        "\"a \"\"quote\"\", a comma\"\r\n"
                                        "\"two\r\nlines\"\r\n"
                                        "\"\"\r\n"
                                        "\" blank \"\r\n"
                                        "\"lone\rCR, lone\nLF\"\r\n")
                                 + big.toUtf8() + "\r\nplain\r\n");
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(file.fileName()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0600));

    // The group changed since; the file brings it back as it was, and leaves its subgroup.
    writeGroup({"Tricky"}, {"changed", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    dialogs.openAnswer = file.fileName();
    QVERIFY(choose(ui().mitImport));
    QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join('\n')));
    // One column: nothing to ask.
    QVERIFY(dialogs.csvColumnsAsked.isEmpty());
    // The store held ten items just before and the file has eight, so the two surplus ones must be
    // gone as well.
    QCOMPARE(storedItems({"Tricky"}), texts);
    QCOMPARE(storedItems({"Tricky", "Inner"}), QStringList{"not in the file"});
    QCOMPARE(window().DataItems(), texts);
    QCOMPARE(panel0(), QStringLiteral("Imported \"Tricky.csv\" into the group \"Tricky\": 8 items."));
}

void TstImportExport::columnDialogOffersEveryColumn()
{
    // The later calls pass this window as the parent of the dialog, so it has to be there first.
    m_fixture->window();
    // The program's own dialog, answered as a person would.
    TDialogs::install(nullptr);
    QStringList offered;
    bool firstRowNamesByDefault = false;
    // Prepares one answer and has to be called before the dialog is opened, as askCsvColumn()
    // doesn't return until the dialog is closed.
    const auto answer = [&](bool accept) {
        // The timer fires inside the dialog's own event loop. "accept" is copied, as the parameter
        // is gone by then; the other variables live as long as the test.
        QTimer::singleShot(0, [&, accept] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto *column = dialog->findChild<QComboBox *>();
            auto *header = dialog->findChild<QCheckBox *>();
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            // Rejecting the dialog lets askCsvColumn() return, so a missing control shows up in
            // the checks below and not as a test that hangs.
            if (!column || !header || !buttons) {
                dialog->reject();
                return;
            }
            // The answer runs twice, and without this the second dialog's entries would be added
            // to the first one's.
            offered.clear();
            for (int i = 0; i < column->count(); ++i)
                offered << column->itemText(i);
            // Read before the box is cleared below, to catch the state in which the dialog opens.
            firstRowNamesByDefault = header->isChecked();
            column->setCurrentIndex(1);
            header->setChecked(false);
            buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
    };
    // Never left waiting by a dialog the answer did not find.
    QTimer guard;
    guard.callOnTimeout([] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    // Ten seconds, and again every ten after that, so the second dialog is covered too; the timer
    // ends with the function.
    guard.start(10000);
    // Two rows of two fields, while the calls speak of three columns, so the third has no text to
    // show.
    const QList<QStringList> rows{{"Name", "E-mail"}, {"Ann", "ann@example.org\nhome"}};
    answer(true);
    const std::optional<TCsvColumnChoice> chosen = TDialogs::current().askCsvColumn(&window(), "c.csv", 3, rows);
    answer(false);
    const std::optional<TCsvColumnChoice> cancelled = TDialogs::current().askCsvColumn(&window(), "c.csv", 3, rows);
    // The recording dialogs are put back before the first check, as a failing one would return and
    // leave the program's own in place.
    TDialogs::install(&m_fixture->dialogs);
    // Entries count from 1 and show the texts of the rows given, joined by a bar. The line break
    // inside a text is replaced so that the entry stays on one line; a column without texts shows
    // its number alone.
    QCOMPARE(offered, (QStringList{"1: Name | Ann", "2: E-mail | ann@example.org?home", "3: "}));
    QVERIFY(firstRowNamesByDefault);
    QVERIFY(chosen);
    // The dialog was set to its second entry, labelled "2:", and the result counts from 0.
    QCOMPARE(chosen->column, qsizetype(1));
    QVERIFY(!chosen->firstRowNamesColumns);
    QVERIFY(!cancelled);
}

void TstImportExport::importSnippetsCountsWhatIsLeftOut()
{
    // Four entries: two with a "replace:" text, one with a form and one with an image.
    const QString file = writeFile(QStringLiteral("base.yml"), "matches:\n"
                                                               "  - trigger: \":sig\"\n"
                                                               "    replace: |\n"
                                                               "      Best regards,\n"
                                                               "      Ann\n"
                                                               "  - trigger: \":form\"\n"
                                                               "    form: \"Hi [[name]]\"\n"
                                                               "  - triggers: [\":a\", \":addr\"]\n"
                                                               "    replace: \"Street 1\"\n"
                                                               "  - trigger: \":cat\"\n"
                                                               "    image_path: cat.png\n");
    m_fixture->window();
    m_fixture->dialogs.openAnswer = file;
    QVERIFY(choose(ui().mitImport));
    QVERIFY(m_fixture->dialogs.errors.isEmpty());
    // The entry with two triggers gives one item, not two. The block text keeps its line breaks,
    // the last one included.
    QCOMPARE(storedItems({"base"}), (QStringList{"Best regards,\nAnn\n", "Street 1"}));
    QCOMPARE(panel0(), QStringLiteral("Imported \"base.yml\" into the group \"base\": 2 items. 2 entries without a "
                                      "\"replace:\" text were left out."));
    QCOMPARE(ui().tevGroups->currentItem()->text(0), QStringLiteral("base"));
}

void TstImportExport::badCsvOrSnippetFileWritesNothing_data()
{
    QTest::addColumn<QString>("name"); // a group of this name is in the library
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");

    QTest::newRow("csv: quote never closed") << "Plain.csv" << QByteArray("a\r\nb\r\n\"c,d\r\ne\r\n") << 3
                                             << "the quote opened on this line is never closed";
    // The extension is written in capitals, so the kind of file has to be recognised without
    // regard to case.
    QTest::newRow("csv: quote inside a field") << "plain.CSV" << QByteArray("a\nb\"c\n") << 2
                                               << "a quote inside a field that doesn't begin with one: \"b\"\"";
    QTest::newRow("csv: invalid utf-8") << "Plain.csv" << QByteArray("a\n\"b\n\xFF\"\n") << 3 << "invalid UTF-8 text";
    // One byte more than the store takes. The first row would fit, but it must not be written
    // either.
    QTest::newRow("csv: a text longer than the store takes")
        << "Plain.csv" << QByteArray("fits\n") + QByteArray(TRegistry::MaxValueSize + 1, 'x') + "\n" << 2
        << "text longer than the store's limit of 16777216 bytes";
    QTest::newRow("yaml: indentation out of place")
        << "Plain.yml" << QByteArray("matches:\n  - trigger: a\n    replace: b\n   bad: c\n") << 4
        << "bad YAML: end of sequence not found";
    QTest::newRow("yaml: no matches") << "Plain.yaml" << QByteArray("global_vars: []\n") << 1
                                      << "no \"matches:\" list, as a match file has";
}

void TstImportExport::badCsvOrSnippetFileWritesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, reason);
    m_fixture->window();
    const QStringList groups = storedGroups();
    m_fixture->dialogs.openAnswer = writeFile(name, file);
    // An answer is ready in case the column is asked for, as without one the import would end as
    // cancelled and the error would never show.
    m_fixture->dialogs.csvColumnAnswer = TCsvColumnChoice{0, false};
    QVERIFY(choose(ui().mitImport));
    // The whole list is compared, so there has to be exactly one error, with this wording.
    QCOMPARE(m_fixture->dialogs.errors,
             QStringList{QStringLiteral("\"%1\" was not imported, as line %2 is wrong: %3. Nothing was changed.")
                             .arg(name).arg(line).arg(reason)});
    QCOMPARE(storedGroups(), groups);
    // The file names lead to the group Plain, so this is the list that a half-done import would
    // have damaged.
    QCOMPARE(storedItems({"Plain"}), (QStringList{"one", "two"}));
    QCOMPARE(nodeTexts(ui().tevGroups), groups);
}

QTEST_MAIN(TstImportExport)
#include "tst_import_export.moc"
