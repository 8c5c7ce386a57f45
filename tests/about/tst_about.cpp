/*
 * Tests the About box by driving it with keys and mouse and comparing what it then shows. Most
 * tests reduce a page to one line of text with pageState() and compare it with the expected lines
 * in kPages. Each test gets a fresh window fixture, whose launcher records the links that were
 * opened. The box is built directly where only its own behaviour counts, and through the Help menu
 * in the last test. One test reads the packaging files and holds the box's release text against
 * them.
 */
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "about_box.h"
#include "about_texts.h"
#include "cls_HyperLink.h"
#include "main_window.h"
#include "product_pages.h"
#include "window_fixture.h"

namespace {

// A page as the user sees it: its number, both captions and which texts show.
QString pageState(const TfrmAbout &box)
{
    // isHidden() tells whether the widget itself was hidden, whatever its parents do; isVisible()
    // would also be false while the box isn't on screen.
    QStringList shown;
    for (QWidget *w : std::initializer_list<QWidget *>{box.lblProgramAuthor, box.lblReleaseVersionAndDate, box.hrlURL,
                                                       box.hrlEmail, box.pnlThanks})
        if (!w->isHidden())
            shown << w->objectName();
    // The page number and the label's text are both in the line, so a label that lags behind shows
    // up as "2 [1]". The names keep the order of the list above, which kPages has to follow.
    return QStringLiteral("%1 [%2] \"%3\" \"%4\" %5")
        .arg(box.Page())
        .arg(box.lblPage->text(), box.lblProgramNameCaption->text(), box.lblReleaseDateCaption->text(),
             shown.join(QLatin1Char(' ')));
}

// The index is the page number less one. A widget missing from a line is expected to be hidden on
// that page.
const QStringList kPages{
    "1 [1] \"Program Author\" \"Version & Release Date\" lblProgramAuthor lblReleaseVersionAndDate",
    "2 [2] \"Homepage\" \"Email\" hrlURL hrlEmail",
    "3 [3] \"Special thanks to\" \"\" pnlThanks",
};

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data supplies the rows for
// the slot it is named after.
class TstAbout : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for each data row,
    // so no opened link or window carries over to the next.
    void init() { m_fixture.emplace(); }
    void cleanup() { m_fixture.reset(); }

    // Each press turns one page, from the third back to the first: Space, or
    // any button on the pencil or on the page number.
    void pagesTurn_data()
    {
        // The texts in this column are object names, looked up below with findChild().
        QTest::addColumn<QString>("control"); // "" for the key
        QTest::addColumn<int>("button");
        QTest::newRow("Space") << "" << 0;
        QTest::newRow("left on the pencil") << "imgShiftCaptions" << int(Qt::LeftButton);
        QTest::newRow("right on the pencil") << "imgShiftCaptions" << int(Qt::RightButton);
        QTest::newRow("middle on the pencil") << "imgShiftCaptions" << int(Qt::MiddleButton);
        QTest::newRow("left on the page number") << "lblPage" << int(Qt::LeftButton);
        QTest::newRow("right on the page number") << "lblPage" << int(Qt::RightButton);
    }
    void pagesTurn()
    {
        QFETCH(QString, control);
        QFETCH(int, button);
        TfrmAbout box(nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(pageState(box), kPages[0]);
        // Four presses give the indices 1, 2, 0 and 1: once round, and one more to show that
        // turning goes on after the wrap.
        for (int press = 1; press <= 4; ++press) {
            // Only a press is sent, with no release, so the page has to turn as the button goes
            // down.
            if (control.isEmpty())
                QTest::keyClick(&box, Qt::Key_Space);
            else
                QTest::mousePress(box.findChild<QWidget *>(control), Qt::MouseButton(button), {}, QPoint(3, 3));
            QCOMPARE(pageState(box), kPages[press % 3]);
        }
    }

    void otherKeysDoNotTurn_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("a") << int(Qt::Key_A);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }
    void otherKeysDoNotTurn()
    {
        QFETCH(int, key);
        TfrmAbout box(nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(&box, Qt::Key(key));
        QCOMPARE(pageState(box), kPages[0]);
        // Return in particular must not close the box, as it can in a dialog with a default
        // button.
        QVERIFY(box.isVisible());
    }

    // Page 2's links show the bare addresses and open them with their prefixes.
    void linksOfPageTwo()
    {
        TfrmAbout box(nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(&box, Qt::Key_Space);
        QCOMPARE(box.hrlURL->Alias(), ProductPages::HomePage);
        QCOMPARE(box.hrlURL->Link(), ProductPages::HomePage);
        // The caption is the link without its first seven characters, its prefix.
        QCOMPARE(box.hrlURL->Caption(), ProductPages::HomePage.mid(7));
        QCOMPARE(box.hrlEmail->Alias(), ProductPages::AuthorEmail);
        // Unlike the homepage, the caption here is longer than the alias: it carries the subject,
        // while the alias is the address alone.
        QCOMPARE(box.hrlEmail->Caption(), ProductPages::AuthorEmail + "?subject=[VLR] <write subject here>");
        for (THyperLink *link : {box.hrlURL, box.hrlEmail}) {
            QVERIFY(!link->ShowHint());
            QVERIFY(!link->Transparent());
            QStringList items;
            for (QAction *item : link->PopupMenu()->actions())
                items << item->text();
            // Comparing the whole list also fails when the menu has further items.
            QCOMPARE(items, QStringList{"Copy URL to Clipboard"});
        }

        QTest::mouseClick(box.hrlEmail, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_fixture->launcher.opened,
                 QStringList{"mailto:" + ProductPages::AuthorEmail + "?subject=[VLR] <write subject here>"});
        // Each link keeps its own visited state: following the one must not mark the other.
        QVERIFY(box.hrlEmail->Visited());
        QVERIFY(!box.hrlURL->Visited());
        QTest::mouseClick(box.hrlURL, Qt::LeftButton, {}, QPoint(5, 5));
        // value(1) is the second link opened. It gives an empty string when there is none, so the
        // test fails with a message where an index out of range would stop it.
        QCOMPARE(m_fixture->launcher.opened.value(1), ProductPages::HomePage);
        QVERIFY(box.hrlURL->Visited());
    }

    // Page 3: the names can be read but not edited; the empty second caption
    // lies under the thanks panel.
    void thanksOfPageThree()
    {
        TfrmAbout box(nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Two turns from page 1 lead to page 3.
        QTest::keyClick(&box, Qt::Key_Space);
        QTest::keyClick(&box, Qt::Key_Space);
        QCOMPARE(box.Memo1->toPlainText().split('\n'), AboutTexts::Thanked);
        QCOMPARE(AboutTexts::Thanked.size(), 3);
        QVERIFY(!box.Memo1->isEnabled());
        // Being disabled would normally grey the text, so the colour is checked in the palette's
        // Disabled group.
        QCOMPARE(box.Memo1->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));
        // The click goes to the viewport, the child widget that receives the mouse in a text edit.
        // Together with the typed letter it tries to gain focus and to change the text; neither
        // may happen.
        QTest::mouseClick(box.Memo1->viewport(), Qt::LeftButton);
        QTest::keyClicks(box.Memo1, "x");
        QCOMPARE(box.Memo1->toPlainText().split('\n'), AboutTexts::Thanked);
        QVERIFY(!box.Memo1->hasFocus());
        // Sibling widgets are stacked in the order of children(), later ones on top, so a higher
        // index means that the panel covers the caption.
        QVERIFY(box.children().indexOf(box.pnlThanks) > box.children().indexOf(box.lblReleaseDateCaption));
    }

    // The box names the version and the date of the release the package ships,
    // as each of the package's files states them.
    void versionIsThePackages_data()
    {
        // Each row names a file below the packaging folder and a pattern for it. The changelog
        // pattern has one group, the other two have a date as well.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern"); // captures the version, then the date if it has one
        QTest::newRow("Debian changelog") << "debian/changelog" << "^vellora-manager \\(([^)]+)\\)";
        QTest::newRow("metainfo") << "net.halvernsoft.VelloraManager.metainfo.xml"
                                  << "<release version=\"([^\"]+)\" date=\"([0-9-]+)\"";
        QTest::newRow("manual page") << "vellora-manager.1" << "^\\.TH \\S+ 1 ([0-9-]+) \"Vellora Manager ([^\"]+)\"";
    }
    void versionIsThePackages()
    {
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        QFile in(QStringLiteral(VELLORA_PACKAGING_DIR "/") + file);
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(in.fileName()));
        // MultilineOption lets "^" match at the start of each line, not just of the file. The
        // first match counts, which in a Debian changelog is the newest entry.
        const QRegularExpressionMatch m =
            QRegularExpression(pattern, QRegularExpression::MultilineOption).match(QString::fromUtf8(in.readAll()));
        QVERIFY2(m.hasMatch(), qPrintable(pattern));
        // The manual page gives the date first.
        const bool dateFirst = file.endsWith(QLatin1String(".1"));
        const QString version = m.captured(dateFirst ? 2 : 1);
        // With only one group captured there is no date, and the comparison further down is left
        // out.
        const QString date = m.lastCapturedIndex() == 2 ? m.captured(dateFirst ? 1 : 2) : QString();

        // What Help, About shows (see aboutOpensFromTheHelpMenu).
        const QString shown = AboutTexts::ReleaseVersionAndDate;
        // The " - " after the version is part of the check: without it, 1.2 would also pass for a
        // text that says 1.2.1.
        QVERIFY2(shown.startsWith(QStringLiteral("Version %1 - ").arg(version)), qPrintable(shown));
        if (!date.isEmpty()) {
            const QDate released = QDate::fromString(date, Qt::ISODate);
            QVERIFY2(released.isValid(), qPrintable(date));
            // section() with start 1 gives everything after the first " - ". The C locale keeps
            // the month names English whatever the locale of the test run.
            QCOMPARE(shown.section(QStringLiteral(" - "), 1), QLocale::c().toString(released, QStringLiteral("MMMM d, yyyy")));
        }
    }

    // Help, About opens the box on its first page with the author and the
    // release; closed on page 3 and opened again, it is back on page 1.
    void aboutOpensFromTheHelpMenu()
    {
        TfrmMain &frm = m_fixture->window();
        QStringList seen;
        // Looks at the box once it is open, turns it and closes it.
        auto inspect = [&](int turns) {
            // The timer is started before the menu item is chosen, and ticks until the active
            // modal widget is an About box. seen is captured by reference and outlives the timer's
            // work; turns is a parameter of inspect() and has to be copied.
            auto *poll = new QTimer(&frm);
            poll->setInterval(10);
            connect(poll, &QTimer::timeout, poll, [&seen, poll, turns] {
                auto *box = qobject_cast<TfrmAbout *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                // Stopped before anything is recorded, so no further tick can add the same box
                // twice. deleteLater() keeps the timer alive until this handler has returned.
                poll->deleteLater();
                poll->stop();
                seen << pageState(*box) << box->lblProgramAuthor->text() << box->lblReleaseVersionAndDate->text()
                     << box->windowTitle() << QString::number(box->width()) + "x" + QString::number(box->height())
                     << QString::number(bool(box->windowFlags() & Qt::WindowStaysOnTopHint));
                // Two turns leave the first box on page 3; the second box must still start on page
                // 1.
                for (int i = 0; i < turns; ++i)
                    box->imgShiftCaptionsMouseDown();
                box->close();
            });
            poll->start();
        };
        inspect(2);
        QVERIFY(choose(frm.ui().mitAbout));
        inspect(0);
        QVERIFY(choose(frm.ui().mitAbout));
        const QStringList opening{kPages[0],
                                  AboutTexts::ProgramAuthor,
                                  AboutTexts::ReleaseVersionAndDate,
                                  "About Vellora Manager",
                                  "269x250",
                                  "1"};
        // Six texts for each opening, twelve in all. A box that never came up leaves the list
        // short, and one that remembered its page differs in the seventh text.
        QCOMPARE(seen, opening + opening);
        // A closed box must be gone, not just hidden, or each use of the menu item would leave one
        // more below the main window.
        QVERIFY(frm.findChildren<TfrmAbout *>().isEmpty());
    }

private:
    // Optional, so that it can be built and destroyed around each test while the test object
    // itself lives through the whole run.
    std::optional<TWindowFixture> m_fixture;
};

// Provides main() with the application object that widgets need. The moc file is included because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstAbout)
#include "tst_about.moc"
