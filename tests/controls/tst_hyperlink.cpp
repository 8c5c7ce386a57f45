/*
 * Tests a link label widget through its public interface: the targets it opens, its events,
 * colours, sizing, hint, popup and clipboard copy. Launches go to a recording launcher, which
 * writes into the same string list as the event handlers, so one comparison checks both what
 * happened and in which order. Before each test function, and before each data row, the list is
 * emptied and a new temporary home and launcher are built; both are dropped afterwards. Tests with
 * a `_data` partner run once per row. Tests that look at pixels, sizes after painting or the hint
 * first grab the widget into an image, which makes it paint.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <memory>

#include "cls_HyperLink.h"
#include "recording_launcher.h"
#include "temp_home.h"

namespace {

// Writes the launches into the log the events write to, so that their order shows.
class TLoggingLauncher : public TRecordingLauncher {
public:
    // The log is borrowed, not owned, so the list has to outlive the launcher.
    explicit TLoggingLauncher(QStringList *log) : m_log(log) {}
    int open(const QString &target) override
    {
        // Logged before the base class answers, so a refused launch leaves an entry too.
        m_log->append(QStringLiteral("launch ") + target);
        return TRecordingLauncher::open(target);
    }

private:
    QStringList *m_log;
};

// A clipboard that records instead of writing. It installs itself when built and calls
// install(nullptr) when destroyed, without putting an earlier one back, so a test should hold only
// one at a time, as a local variable.
class TRecordingClipboard : public TLinkClipboard {
public:
    TRecordingClipboard() { TLinkClipboard::install(this); }
    ~TRecordingClipboard() override { TLinkClipboard::install(nullptr); }
    bool setText(const QString &text) override
    {
        // The text is kept even when the answer is going to be false, so a test can check the
        // attempt as well as the failure message.
        written.append(text);
        return accepts;
    }
    void showFailure(QWidget *, const QString &text) override { failures.append(text); }

    // Set to false to make every following setText() report failure.
    bool accepts = true;
    QStringList written;
    QStringList failures;
};

// Counts exact matches only. Pixels at the edges of letters, where antialiasing blends the text
// with the background, are not counted, so a count of 0 means that the pure colour is absent, not
// that nothing was drawn.
int pixelsOf(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

// A white form that the label is painted on, as the About box's is.
struct TForm {
    TForm()
    {
        form.resize(300, 100);
        QPalette white = form.palette();
        // A fixed white keeps the desktop's theme out of the pixel counts; none of the colours
        // that the tests count is white.
        white.setColor(QPalette::Window, Qt::white);
        form.setPalette(white);
        form.setAutoFillBackground(true);
    }
    // Rendering works on a form that was never shown, so tests that need no mouse or window can
    // skip show().
    QImage grab(THyperLink &label) { return label.grab().toImage(); }
    // Labels are created with plain new as children of this widget, which deletes them when the
    // TForm goes out of scope.
    QWidget form;
};

} // namespace

class TstHyperLink : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // make_unique builds the new object before the assignment drops the old one. Only because
        // cleanup() has already emptied the pointers do two homes or two launchers never exist
        // side by side.
        m_home = std::make_unique<TTempHome>();
        m_log.clear();
        m_launcher = std::make_unique<TLoggingLauncher>(&m_log);
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(), so the home is there for the launcher's whole
        // life.
        m_launcher.reset();
        m_home.reset();
    }

    void defaults()
    {
        THyperLink label;
        QCOMPARE(label.geometry(), QRect(20, 20, 100, 13));
        QCOMPARE(label.Alias(), QString());
        QCOMPARE(label.AutoSize(), true);
        // failedCopyIsReported() depends on this default: it sets no link type and expects a
        // mailto: link.
        QCOMPARE(label.LinkType(), TLinkType::ltEmail);
        QCOMPARE(label.Transparent(), true);
        QCOMPARE(label.LinkColor(), QColor(0, 0, 255));
        QCOMPARE(label.VisitedColor(), QColor(128, 0, 128));
        QCOMPARE(label.Visited(), false);
        QCOMPARE(label.CustomPrefix(), QString());
        QCOMPARE(label.Caption(), QString());
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label.ShowHint(), true);
        // Each handler tests as false while nothing is assigned to it.
        QVERIFY(!label.OnBeforeExecuted && !label.OnExecute && !label.OnAfterExecuted);
        QVERIFY(label.PopupMenu());
        // As a child of the label, the menu is deleted together with it.
        QCOMPARE(label.PopupMenu()->parent(), &label);
    }

    // What a click opens: the type's prefix, then the caption, alias or not.
    void clickOpensPrefixAndCaption_data()
    {
        // The enum travels as its int value and is cast back in the test, so the column needs no
        // meta type for TLinkType.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("target");
        QTest::newRow("ltEmail") << int(TLinkType::ltEmail) << "" << "mailto:www.example.org/a";
        QTest::newRow("ltFile") << int(TLinkType::ltFile) << "" << "file://www.example.org/a";
        QTest::newRow("ltGopher") << int(TLinkType::ltGopher) << "" << "gopher://www.example.org/a";
        QTest::newRow("ltHttp") << int(TLinkType::ltHttp) << "" << "http://www.example.org/a";
        // Same target as the row above: the alias changes the text on show, not what is opened.
        QTest::newRow("ltHttp with alias") << int(TLinkType::ltHttp) << "Example" << "http://www.example.org/a";
        QTest::newRow("ltNews") << int(TLinkType::ltNews) << "" << "news:www.example.org/a";
        QTest::newRow("ltWais") << int(TLinkType::ltWais) << "" << "wais:www.example.org/a";
        QTest::newRow("ltTelnet") << int(TLinkType::ltTelnet) << "" << "telnet:www.example.org/a";
        QTest::newRow("ltCustom") << int(TLinkType::ltCustom) << "" << "irc://www.example.org/a";
    }
    void clickOpensPrefixAndCaption()
    {
        QFETCH(int, type);
        QFETCH(QString, alias);
        QFETCH(QString, target);
        TForm form;
        auto *label = new THyperLink(&form.form);
        // Set on every row, so the rows other than ltCustom also show that it is ignored there. It
        // has to follow the constructor, because each new label clears the shared prefix.
        label->SetCustomPrefix(QStringLiteral("irc://"));
        label->SetLinkType(TLinkType(type));
        label->SetCaption(QStringLiteral("www.example.org/a"));
        label->SetAlias(alias);
        form.form.show();
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        // Comparing the whole list also proves that one click launches exactly once.
        QCOMPARE(m_log, QStringList{"launch " + target});
    }

    // The events in their order, and what each answer leaves behind.
    void eventsInTheirOrder_data()
    {
        QTest::addColumn<QString>("before");  // "", "keep" or "clear"
        QTest::addColumn<QString>("execute"); // the same
        QTest::addColumn<bool>("after");
        // What the launcher returns from open(). In these rows 42 leaves the label visited, while
        // 31 and 2 count as refusals and do not mark it.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("wasVisited");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("visited");
        const QString launch = QStringLiteral("launch http://www.example.org/");
        QTest::newRow("no events") << "" << "" << false << 42 << false << QStringList{launch} << true;
        QTest::newRow("all three") << "keep" << "keep" << true << 42 << false
                                   << QStringList{"before", "execute", launch, "after 42"} << true;
        // A veto ends everything: no execute event, no launch, no after event and no visit.
        QTest::newRow("before vetoes") << "clear" << "keep" << true << 42 << false << QStringList{"before"} << false;
        // The execute handler has done the work itself, so the launcher is not called and its 42
        // is never seen. The after event gets 33 instead, and the label still becomes visited.
        QTest::newRow("execute takes over") << "keep" << "clear" << true << 42 << false
                                            << QStringList{"before", "execute", "after 33"} << true;
        QTest::newRow("refused") << "keep" << "keep" << true << 31 << false
                                 << QStringList{"before", "execute", launch, "after 31"} << false;
        // A refusal does not take back an earlier visit: the flag was true before the click and
        // stays true.
        QTest::newRow("refused after a visit") << "" << "" << true << 2 << true << QStringList{launch, "after 2"}
                                               << true;
    }
    void eventsInTheirOrder()
    {
        QFETCH(QString, before);
        QFETCH(QString, execute);
        QFETCH(bool, after);
        QFETCH(int, answer);
        QFETCH(bool, wasVisited);
        QFETCH(QStringList, log);
        QFETCH(bool, visited);
        m_launcher->answer = answer;
        THyperLink label;
        label.SetLinkType(TLinkType::ltHttp);
        label.SetCaption(QStringLiteral("www.example.org/"));
        // Must come after the type and the caption, since setting either of them here would clear
        // the flag again.
        label.SetVisited(wasVisited);
        // What a handler was handed that it should not have been; checked once Click() returned.
        QStringList faults;
        // QVERIFY and QCOMPARE leave the function they stand in when they fail. Inside a handler
        // that would only end the handler and let Click() run on, so the handlers collect their
        // complaints here instead.
        const auto expect = [&](bool holds, const char *what) {
            if (!holds)
                faults << QString::fromLatin1(what);
        };
        // An empty string in the row means that no handler is assigned at all, which is a
        // different case from a handler that keeps the flag.
        if (!before.isEmpty())
            label.OnBeforeExecuted = [&](QObject *sender, bool &executeIt) {
                expect(sender == &label, "before: another sender");
                expect(executeIt, "before: told not to execute");
                m_log << "before";
                // The flag arrives as true, so "keep" leaves it as it was and "clear" turns it to
                // false.
                executeIt = before == "keep";
            };
        if (!execute.isEmpty())
            label.OnExecute = [&](QObject *sender, bool &executeIt) {
                expect(sender == &label, "execute: another sender");
                expect(executeIt, "execute: told not to execute");
                m_log << "execute";
                executeIt = execute == "keep";
            };
        if (after)
            label.OnAfterExecuted = [&](QObject *sender, int result) {
                expect(sender == &label, "after: another sender");
                m_log << "after " + QString::number(result);
            };
        // The handlers capture local variables by reference and run inside this call, so
        // everything they write is there when it returns.
        label.Click();
        QCOMPARE(faults, QStringList());
        QCOMPARE(m_log, log);
        QCOMPARE(label.Visited(), visited);
    }

    // The text in the link colour until the link is visited, then in the visited one.
    void colours_data()
    {
        QTest::addColumn<QColor>("link");
        QTest::addColumn<QColor>("visitedColour");
        QTest::addColumn<bool>("visited");
        // The two colours differ in every row; otherwise the check that the other colour is absent
        // could not hold.
        QTest::newRow("unvisited") << QColor(0, 0, 255) << QColor(128, 0, 128) << false;
        QTest::newRow("visited") << QColor(0, 0, 255) << QColor(128, 0, 128) << true;
        QTest::newRow("own colours, unvisited") << QColor(0, 128, 0) << QColor(200, 0, 0) << false;
        QTest::newRow("own colours, visited") << QColor(0, 128, 0) << QColor(200, 0, 0) << true;
    }
    void colours()
    {
        QFETCH(QColor, link);
        QFETCH(QColor, visitedColour);
        QFETCH(bool, visited);
        TForm form;
        auto *label = new THyperLink(&form.form);
        label->SetLinkType(TLinkType::ltHttp);
        label->SetCaption(QStringLiteral("www.example.org"));
        label->SetLinkColor(link);
        label->SetVisitedColor(visitedColour);
        // Set after the type and the caption, which would both reset it.
        label->SetVisited(visited);
        const QImage image = form.grab(*label);
        // The underline is drawn in the pen's colour, unblended.
        QVERIFY(pixelsOf(image, visited ? visitedColour : link) > image.width() / 2);
        // Antialiased pixels are mixtures with the white background and do not match the other
        // colour exactly.
        QCOMPARE(pixelsOf(image, visited ? link : visitedColour), 0);
    }

    void clickTurnsTheLabelVisited()
    {
        TForm form;
        auto *label = new THyperLink(&form.form);
        label->SetLinkType(TLinkType::ltHttp);
        label->SetCaption(QStringLiteral("www.example.org"));
        form.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form.form));
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(label->Visited());
        QVERIFY(pixelsOf(form.grab(*label), QColor(128, 0, 128)) > 0);
        // Pressed on the label, released beside it: no click.
        label->SetVisited(false);
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
        // The point is 5 pixels past the right edge. The log keeps its single entry from the first
        // click, so this press and release launched nothing.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 5, 5));
        QCOMPARE(m_log.size(), 1);
        QVERIFY(!label->Visited());
    }

    void visitedIsClearedByTypeAndCaption_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("visited");
        QTest::newRow("another link type") << "type" << false;
        // Assigning the caption clears the flag even when the text is unchanged, whereas the next
        // row shows that the same link type leaves it alone.
        QTest::newRow("the same caption again") << "caption" << false;
        QTest::newRow("the same link type") << "same type" << true;
        QTest::newRow("an alias") << "alias" << true;
    }
    void visitedIsClearedByTypeAndCaption()
    {
        QFETCH(QString, change);
        QFETCH(bool, visited);
        THyperLink label;
        label.SetLinkType(TLinkType::ltHttp);
        label.SetCaption(QStringLiteral("www.example.org"));
        // Marked only after the setup, so that the change below is the one thing that can clear
        // the flag.
        label.SetVisited(true);
        if (change == "type")
            label.SetLinkType(TLinkType::ltFile);
        else if (change == "caption")
            label.SetCaption(label.Caption());
        else if (change == "same type")
            label.SetLinkType(TLinkType::ltHttp);
        else
            label.SetAlias(QStringLiteral("Example"));
        QCOMPARE(label.Visited(), visited);
    }

    // One custom prefix for all labels, cut to 20 characters, cleared by each new label.
    void customPrefixIsShared()
    {
        // Both labels have to exist before the prefix is set, because building one afterwards
        // would clear it.
        THyperLink first;
        THyperLink second;
        second.SetLinkType(TLinkType::ltCustom);
        second.SetCaption(QStringLiteral("x"));
        // 25 characters, a to y; the first 20, a to t, are kept, and the second label sees the
        // same cut value.
        first.SetCustomPrefix(QStringLiteral("abcdefghijklmnopqrstuvwxy"));
        QCOMPARE(first.CustomPrefix(), QStringLiteral("abcdefghijklmnopqrst"));
        QCOMPARE(second.CustomPrefix(), QStringLiteral("abcdefghijklmnopqrst"));
        QCOMPARE(second.Link(), QStringLiteral("abcdefghijklmnopqrstx"));
        // Built only for its side effect on the shared prefix. The second label's link shrinks to
        // its caption "x", so the link follows the prefix as it is now, not as it was when the
        // caption was set.
        THyperLink third;
        QCOMPARE(first.CustomPrefix(), QString());
        QCOMPARE(second.Link(), QStringLiteral("x"));
    }

    // Auto size along the sides the alignment leaves free: width of the text
    // with 8 (alias) or 10 pixels, height of the text with 4.
    void autoSizeByAlignment_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<QString>("alias");
        // For width and height, true means that the side is fitted to the text, false that it
        // keeps the 250 or 40 pixels the test gives it.
        QTest::addColumn<bool>("width");
        QTest::addColumn<bool>("height");
        QTest::newRow("none") << int(TAlign::alNone) << true << "" << true << true;
        QTest::newRow("none, alias") << int(TAlign::alNone) << true << "Example" << true << true;
        QTest::newRow("top") << int(TAlign::alTop) << true << "" << false << true;
        QTest::newRow("bottom") << int(TAlign::alBottom) << true << "" << false << true;
        QTest::newRow("left") << int(TAlign::alLeft) << true << "" << true << false;
        QTest::newRow("right") << int(TAlign::alRight) << true << "Example" << true << false;
        QTest::newRow("client") << int(TAlign::alClient) << true << "" << false << false;
        QTest::newRow("no auto size") << int(TAlign::alNone) << false << "" << false << false;
    }
    void autoSizeByAlignment()
    {
        QFETCH(int, align);
        QFETCH(bool, autoSize);
        QFETCH(QString, alias);
        QFETCH(bool, width);
        QFETCH(bool, height);
        TForm form;
        auto *label = new THyperLink(&form.form);
        label->SetAutoSize(autoSize);
        label->SetAlign(TAlign(align));
        // A starting size unlike the fitted one, so a side that was left alone can be told from
        // one that was resized.
        label->resize(250, 40);
        label->SetLinkType(TLinkType::ltHttp);
        label->SetCaption(QStringLiteral("www.example.org"));
        label->SetAlias(alias);
        // The image is thrown away; the call is here to make the label paint before its size is
        // read.
        form.grab(*label);
        QFont underlined = label->font();
        underlined.setUnderline(true);
        const QFontMetrics metrics(underlined);
        // Without an alias the label shows the whole link, prefix included, not just the caption.
        // If that measures 130 pixels, the width must be 140; an alias of 50 pixels gives 58.
        const int textWidth = alias.isEmpty() ? metrics.horizontalAdvance("http://www.example.org") + 10
                                              : metrics.horizontalAdvance(alias) + 8;
        QCOMPARE(label->width(), width ? textWidth : 250);
        QCOMPARE(label->height(), height ? metrics.height() + 4 : 40);
    }

    // A transparent label shows the parent between its letters; one that is not
    // fills its rectangle with its colour.
    void transparency_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::newRow("transparent") << true;
        QTest::newRow("opaque") << false;
    }
    void transparency()
    {
        QFETCH(bool, transparent);
        TForm form;
        QPalette picture = form.form.palette();
        // Red behind and green for the label, so each background is recognisable and neither is
        // the blue of the text.
        picture.setColor(QPalette::Window, QColor(255, 0, 0));
        form.form.setPalette(picture);
        auto *label = new THyperLink(&form.form);
        label->SetTransparent(transparent);
        // Given in both rows: the transparent label has to ignore it, which the last check proves
        // by finding no green.
        label->SetColor(QColor(0, 255, 0));
        label->SetLinkType(TLinkType::ltHttp);
        label->SetCaption(QStringLiteral("www.example.org"));
        form.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form.form));
        // Grabs the form over the label's rectangle rather than the label alone, so that what the
        // parent paints behind it is in the picture.
        const QImage image = form.form.grab(label->geometry()).toImage();
        const QColor background = transparent ? QColor(255, 0, 0) : QColor(0, 255, 0);
        QCOMPARE(image.pixelColor(1, 1), background);
        // Letters and underline cover less than half of the area: in a picture of 100 by 20
        // pixels, over 1000 must show the background.
        QVERIFY(pixelsOf(image, background) > image.width() * image.height() / 2);
        QCOMPARE(pixelsOf(image, transparent ? QColor(0, 255, 0) : QColor(255, 0, 0)), 0);
    }

    // The full link is the hint while the text is cut; the saved blank while it fits.
    void hintShowsTheCutLink_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("hint");
        QTest::newRow("cut") << 40 << "http://www.example.org/a/long/path";
        QTest::newRow("fits") << 400 << " ";
    }
    void hintShowsTheCutLink()
    {
        QFETCH(int, width);
        QFETCH(QString, hint);
        TForm form;
        auto *label = new THyperLink(&form.form);
        // With auto size on, the label would take the width of its text and the link would never
        // be cut.
        label->SetAutoSize(false);
        label->resize(width, 20);
        label->SetLinkType(TLinkType::ltHttp);
        label->SetCaption(QStringLiteral("www.example.org/a/long/path"));
        // Makes the label paint; the hint is read only after that.
        form.grab(*label);
        QCOMPARE(label->Hint(), hint);
    }

    // A loaded label's right button opens its popup with the one copy item;
    // a label made at run time has neither.
    void rightButtonPopup_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("loaded, right") << true << int(Qt::RightButton) << true;
        QTest::newRow("loaded, middle") << true << int(Qt::MiddleButton) << false;
        QTest::newRow("made at run time, right") << false << int(Qt::RightButton) << false;
    }
    void rightButtonPopup()
    {
        QFETCH(bool, loaded);
        QFETCH(int, button);
        QFETCH(bool, opens);
        TForm form;
        auto *label = new THyperLink(&form.form);
        if (loaded) {
            // BeginLoading() and Loaded() stand for a form reading its label from a resource; the
            // copy item is in the menu once they have run.
            label->BeginLoading();
            label->SetCaption(QStringLiteral("author@example.org"));
            label->Loaded();
        }
        form.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form.form));
        // Only a press, no release: the menu has to open on the press already, and without
        // blocking, as the test goes on while it is open.
        QTest::mousePress(label, Qt::MouseButton(button), {}, QPoint(5, 5));
        QCOMPARE(label->PopupMenu()->isVisible(), opens);
        QStringList items;
        for (QAction *item : label->PopupMenu()->actions())
            items << item->text();
        // The item depends on loading alone, so the middle button row finds it in a menu that
        // stays closed.
        QCOMPARE(items, loaded ? QStringList{"Copy URL to Clipboard"} : QStringList());
        // An open popup would hold the mouse for the tests that follow; closing one that never
        // opened does no harm.
        label->PopupMenu()->close();
        QVERIFY(m_log.isEmpty());
    }

    void copyPutsTheLinkOnTheClipboard()
    {
        THyperLink label;
        label.BeginLoading();
        label.SetLinkType(TLinkType::ltHttp);
        label.SetCaption(QStringLiteral("www.example.org/ä"));
        label.SetAlias(QStringLiteral("Example"));
        label.Loaded();
        // value(0) gives a null pointer for an empty list, so Loaded() must have added the item
        // before this.
        label.PopupMenu()->actions().value(0)->trigger();
        // No recording clipboard is installed here, so the text goes through the application's
        // own. It is the full link rather than the alias, and the ä is not percent-encoded.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("http://www.example.org/ä"));
        // Copying a link does not count as visiting it.
        QVERIFY(!label.Visited());
    }

    void failedCopyIsReported()
    {
        // Declared before the label, so it is installed before the label is built and removed
        // after the label is gone.
        TRecordingClipboard clipboard;
        clipboard.accepts = false;
        THyperLink label;
        label.BeginLoading();
        label.SetCaption(QStringLiteral("author@example.org"));
        label.Loaded();
        label.PopupMenu()->actions().value(0)->trigger();
        // One attempt with the full link, and no second try after the refusal.
        QCOMPARE(clipboard.written, QStringList{"mailto:author@example.org"});
        QCOMPARE(clipboard.failures, QStringList{"Could not write to clipboard"});
    }

    // While its form reads it, the label neither paints nor opens its link.
    void loadingLabelDoesNothing()
    {
        TForm form;
        auto *label = new THyperLink(&form.form);
        label->BeginLoading();
        label->SetLinkType(TLinkType::ltHttp);
        label->SetCaption(QStringLiteral("www.example.org"));
        label->Click();
        QVERIFY(m_log.isEmpty());
        QCOMPARE(pixelsOf(form.grab(*label), QColor(0, 0, 255)), 0);
        // Auto size is on, yet the default size survives the grab: the label is not fitted to its
        // text while loading.
        QCOMPARE(label->size(), QSize(100, 13));
        label->Loaded();
        label->Click();
        // A single entry: the click made during loading was dropped, not kept until Loaded().
        QCOMPARE(m_log, QStringList{"launch http://www.example.org"});
    }

private:
    std::unique_ptr<TTempHome> m_home;
    // Declared before the launcher that points to it, so it is destroyed after it.
    QStringList m_log;
    std::unique_ptr<TLoggingLauncher> m_launcher;
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TstHyperLink)
#include "tst_hyperlink.moc"
