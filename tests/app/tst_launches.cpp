/*
 * Checks what the main window hands to the launcher, and what its boxes report, when a menu, popup
 * or button command opens a page, a mail, the text editor or the help book, or when a list item is
 * double-clicked. Each test runs on a new fixture with an emptied store and two help book paths in
 * a temporary folder. A test first sets up files, store and launcher answer, and only then asks
 * for the window. Launches and errors are compared as whole lists, so a second launch or an
 * unexpected box fails as well.
 */
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "data_list.h"
#include "help_book.h"
#include "main_window.h"
#include "product_pages.h"
#include "window_fixture.h"

namespace {

// Blanks and angle brackets stand unencoded here, and the launcher's record must hold them just
// so.
const QString kMailSubject = QStringLiteral("?subject=[VLR] <Write subject here>");

// Makes the missing folders first, since opening a QFile does not create them. The result is true
// only when bytes were written, so callers wrap it in QVERIFY to stop a test that has no book to
// find.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("<html></html>\n") > 0;
}

} // namespace

class TstLaunches : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture.emplace();
        // Comes before any test asks for the window, which then starts without groups.
        TWindowFixture::emptyStore();
        m_books = std::make_unique<QTemporaryDir>();
        QVERIFY(m_books->isValid());
        // A blank in the folder shows that the book's address is encoded.
        m_installedBook = m_books->path() + QStringLiteral("/installed help/index.html");
        // This path has no blank, so its address under the folder reads the same encoded or not.
        m_sourceBook = m_books->path() + QStringLiteral("/source/index.html");
        // The order counts: the installed book is looked for before the source tree's. Only the
        // paths are set here; a test creates the files it needs with touch().
        HelpBook::install({m_installedBook, m_sourceBook});
    }
    void cleanup()
    {
        // The places outlive a test, so they are taken back here rather than left pointing into a
        // folder that is about to go.
        HelpBook::install({});
        m_fixture.reset();
        // Deletes the folder with its books, after the window that may have used them is gone.
        m_books.reset();
    }

    // Every control of a launch command opens its target, and an accepted launch
    // shows nothing.
    void everyControlOpensItsTarget_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("target");
        const QString mail = QStringLiteral("mailto:") + ProductPages::AuthorEmail + kMailSubject;
        QTest::newRow("mitHomepage") << "mitHomepage" << ProductPages::HomePage;
        QTest::newRow("pitHomepage") << "pitHomepage" << ProductPages::HomePage;
        QTest::newRow("mitEmail") << "mitEmail" << mail;
        QTest::newRow("pitEMail") << "pitEMail" << mail;
        QTest::newRow("mitOpenNotepad") << "mitOpenNotepad" << "org.example.Editor.desktop";
        QTest::newRow("pitRunNotepad") << "pitRunNotepad" << "org.example.Editor.desktop";
        QTest::newRow("tbbOpenNotepad") << "tbbOpenNotepad" << "org.example.Editor.desktop";
        // The folder's path is a placeholder because Qt Test builds the table before init() runs,
        // when m_books is still unset.
        QTest::newRow("mitContents") << "mitContents" << "file://<books>/installed%20help/index.html";
    }
    void everyControlOpensItsTarget()
    {
        QFETCH(QString, control);
        QFETCH(QString, target);
        // The folder's own path goes in as it is, so it must hold nothing that needs encoding;
        // only the blank in "installed help" is expected as %20.
        target.replace("<books>", m_books->path());
        QVERIFY(touch(m_installedBook));
        TfrmMain &frm = m_fixture->window();
        auto *item = frm.findChild<QAction *>(control);
        // Stops the row with a failure when no action has that object name, before the null
        // pointer is used.
        QVERIFY(item);
        QVERIFY(choose(item));
        QCOMPARE(m_fixture->launcher.opened, QStringList{target});
        QCOMPARE(m_fixture->dialogs.errors, QStringList());
    }

    // A refused launch is reported in an error box, its lines as given.
    void refusalIsReported_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("hasEditor");
        QTest::addColumn<QString>("text");
        QTest::newRow("home page") << "mitHomepage" << 31 << true
                                   << "Could not execute default browser.\nError: 31\n" + ProductPages::HomePage;
        QTest::newRow("mail") << "pitEMail" << 2 << true
                              << "Could not execute mail client.\nError: 2\n" + ProductPages::AuthorEmail;
        QTest::newRow("text editor") << "tbbOpenNotepad" << 5 << true
                                     << "Could not execute \"example-editor\".\nError: 5";
        // The launcher would answer 42, yet the box must say 31: without an editor the number does
        // not come from the launcher, and a general name stands in for the editor's.
        QTest::newRow("no text editor") << "mitOpenNotepad" << 42 << false
                                        << "Could not execute \"text editor\".\nError: 31";
        // The box shows the book as a plain path with its blank, while a launch gets the encoded
        // address.
        QTest::newRow("help book") << "mitContents" << 31 << true
                                   << "Could not execute default browser.\nError: 31\n<books>/installed help/index.html";
    }
    void refusalIsReported()
    {
        QFETCH(QString, control);
        QFETCH(int, code);
        QFETCH(bool, hasEditor);
        QFETCH(QString, text);
        text.replace("<books>", m_books->path());
        QVERIFY(touch(m_installedBook));
        // Set before the command is chosen; the answer is the number the box shows after "Error:".
        m_fixture->launcher.answer = code;
        if (!hasEditor)
            m_fixture->launcher.editor = {};
        TfrmMain &frm = m_fixture->window();
        QVERIFY(choose(frm.findChild<QAction *>(control)));
        QCOMPARE(m_fixture->dialogs.errors, QStringList{text});
    }

    // The book installed with the program comes first; a build tree has only the
    // source tree's; with neither, the box says where it looked.
    void helpBookIsLookedFor_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("source");
        // The address relative to the books folder, in its encoded form.
        QTest::addColumn<QString>("opened");
        QTest::newRow("both") << true << true << "installed%20help/index.html";
        QTest::newRow("only the source tree's") << false << true << "source/index.html";
        QTest::newRow("neither") << false << false << "";
    }
    void helpBookIsLookedFor()
    {
        QFETCH(bool, installed);
        QFETCH(bool, source);
        QFETCH(QString, opened);
        if (installed)
            QVERIFY(touch(m_installedBook));
        if (source)
            QVERIFY(touch(m_sourceBook));
        TfrmMain &frm = m_fixture->window();
        QVERIFY(choose(frm.ui().mitContents));
        if (opened.isEmpty()) {
            QCOMPARE(m_fixture->launcher.opened, QStringList());
            // Both paths appear in the order they were searched, one to a line and not encoded.
            QCOMPARE(m_fixture->dialogs.errors, QStringList{"Could not find the help book.\nLooked for:\n"
                                                            + m_installedBook + "\n" + m_sourceBook});
        } else {
            QCOMPARE(m_fixture->launcher.opened, QStringList{"file://" + m_books->path() + "/" + opened});
            QCOMPARE(m_fixture->dialogs.errors, QStringList());
        }
    }

    void helpBookPlacesOfTheProgram()
    {
        // Drops the two places that init() installed, so that Places() gives the program's own.
        HelpBook::install({});
        const QString bin = QCoreApplication::applicationDirPath();
        // With the program in /opt/v/bin the first place is
        // /opt/v/share/vellora-manager/help/index.html, as cleanPath folds the "..". The second is
        // fixed when the test is compiled.
        QCOMPARE(HelpBook::Places(),
                 (QStringList{QDir::cleanPath(bin + "/../share/vellora-manager/help/index.html"),
                              QStringLiteral(VELLORA_SOURCE_DIR "/src/resources/help/index.html")}));
    }

    // A double click opens the first selected item in list order when it is a web
    // address exactly beginning with "http://" or "https://" and Browse on URLs is checked.
    void doubleClickOpensWebAddress_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("clicked"); // -1: beside the items
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("browse");
        QTest::addColumn<QStringList>("opened");
        const int none = Qt::NoModifier;
        // Row 0 is no address and rows 1 and 2 are, so a result tells which row was taken.
        const QStringList web{"Jane", "http://first.example/", "http://second.example/"};
        QTest::newRow("web address") << web << QList<int>{} << 1 << none << true
                                     << QStringList{"http://first.example/"};
        QTest::newRow("browsing off") << web << QList<int>{} << 1 << none << false << QStringList();
        QTest::newRow("not an address") << web << QList<int>{} << 0 << none << true << QStringList();
        QTest::newRow("capitals") << QStringList{"HTTP://a.example/"} << QList<int>{} << 0 << none << true
                                  << QStringList();
        QTest::newRow("secure web") << QStringList{"https://a.example/"} << QList<int>{} << 0 << none << true
                                    << QStringList{"https://a.example/"};
        QTest::newRow("secure capitals") << QStringList{"HTTPS://a.example/"} << QList<int>{} << 0 << none << true
                                         << QStringList();
        QTest::newRow("secure, browsing off") << QStringList{"https://a.example/"} << QList<int>{} << 0 << none
                                              << false << QStringList();
        QTest::newRow("secure prefix, one slash") << QStringList{"https:/a.example/"} << QList<int>{} << 0 << none
                                                  << true << QStringList();
        QTest::newRow("blank before secure") << QStringList{" https://a.example/"} << QList<int>{} << 0 << none
                                             << true << QStringList();
        QTest::newRow("blank before") << QStringList{" http://a.example/"} << QList<int>{} << 0 << none << true
                                      << QStringList();
        QTest::newRow("only the prefix") << QStringList{"http://"} << QList<int>{} << 0 << none << true
                                         << QStringList{"http://"};
        // A plain double click selects the item it is on, and only that one.
        QTest::newRow("plain click selects") << web << QList<int>{1} << 2 << none << true
                                             << QStringList{"http://second.example/"};
        // Selected last to first: list order, not the order of selecting, decides.
        QTest::newRow("beside the items, several selected")
            << web << QList<int>{2, 1} << -1 << int(Qt::ControlModifier) << true
            << QStringList{"http://first.example/"};
        QTest::newRow("beside the items, none selected") << web << QList<int>{} << -1 << none << true
                                                         << QStringList();
    }
    void doubleClickOpensWebAddress()
    {
        QFETCH(QStringList, items);
        QFETCH(QList<int>, selected);
        QFETCH(int, clicked);
        QFETCH(int, modifiers);
        QFETCH(bool, browse);
        QFETCH(QStringList, opened);
        // Written before the window is made, so that the window finds the group when it loads the
        // store.
        writeGroup({"Links"}, items);
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.mitLaunchURL->setChecked(browse);
        // Selects in the order given: {2, 1} selects row 2 before row 1, and the address of row 1
        // must still be the one opened.
        for (int row : selected)
            w.ltvData->item(row)->setSelected(true);
        QWidget *viewport = w.ltvData->viewport();
        // For -1 the point lies 10 pixels from the left and 5 above the bottom edge, below a short
        // list.
        const QPoint at = clicked >= 0 ? w.ltvData->visualItemRect(w.ltvData->item(clicked)).center()
                                       : QPoint(10, viewport->height() - 5);
        // Guards the rows that click beside the items: if the list grew down to that point, they
        // would test something else.
        QVERIFY(clicked >= 0 || !w.ltvData->itemAt(at));
        // Qt Test sends a full click before the double click, so a plain one has already moved the
        // selection when the item is opened. The row with Ctrl is there to keep its two items
        // selected.
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::KeyboardModifiers(modifiers), at);
        QCOMPARE(m_fixture->launcher.opened, opened);
        // An item that is not opened is passed over silently, without a box.
        QCOMPARE(m_fixture->dialogs.errors, QStringList());
    }

    void doubleClickRefusalIsReported()
    {
        writeGroup({"Links"}, {"http://a.example/"});
        m_fixture->launcher.answer = 31;
        TfrmMain &frm = m_fixture->window();
        QListWidget *list = frm.ui().ltvData;
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        // The launcher records an address even when it refuses it, so this shows that the launch
        // was tried.
        QCOMPARE(m_fixture->launcher.opened, QStringList{"http://a.example/"});
        // Unlike the home page command, this box has no third line with the address.
        QCOMPARE(m_fixture->dialogs.errors, QStringList{"Could not execute default browser.\nError: 31"});
    }

private:
    // Optional, so that init() and cleanup() decide when the fixture is built and destroyed.
    std::optional<TWindowFixture> m_fixture;
    std::unique_ptr<QTemporaryDir> m_books;
    QString m_installedBook;
    QString m_sourceBook;
};

QTEST_MAIN(TstLaunches)
#include "tst_launches.moc"
