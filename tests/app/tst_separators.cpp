/*
 * Checks the choice of separator in the main window and the dialog that sets the custom character.
 * The tests trigger menu and toolbar actions, then compare what is checked, what the captions show
 * and what CurrentSeparator() returns. Each test row gets a new fixture, whose dialogs object
 * gives prepared answers in place of the custom dialog. One test takes that object out and types
 * into the real dialog from a timer, and the last ones build the dialog directly to check its
 * layout and keys.
 */
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include "custom_dialog.h"
#include "dockable_toolbar.h"
#include "main_window.h"
#include "window_fixture.h"

namespace {

// Lists the checked actions of both groups, the menu's first, as in "mitSeparatorTab
// tbbSeparatorTab". Comparing this one string catches a menu and toolbar that disagree, a second
// checked action in a group, and a group with none.
QString choice(const TfrmMainUi &w)
{
    QStringList checked;
    for (QAction *a : w.separatorGroup->actions() + w.separatorButtonGroup->actions())
        if (a->isChecked())
            checked << a->objectName();
    return checked.join(QLatin1Char(' '));
}

// Types text one character (code point) at a time, as a keyboard or an input
// method hands it over.
void typeInto(QWidget *widget, const QString &text)
{
    // The step is the length of the character just sent: "😀x" has three UTF-16 units, so i goes 0,
    // 2, 3 and two key events are sent.
    for (qsizetype i = 0; i < text.size();) {
        const QString c = firstCodePoint(text.mid(i));
        // The widget gets the character as the event's text, with no key code to match.
        // QTest::keyClicks goes through a string unit by unit and would not hand over a surrogate
        // pair whole.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, c, Qt::NoModifier);
        i += c.size();
    }
}

// Answers the custom dialog the window opens next: clears the box, types into it
// and accepts with Return.
void answerCustomDialog(const QString &typed)
{
    // To be called before the dialog is opened: a modal dialog runs its own event loop while the
    // caller waits, and the timer fires inside that loop.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, typed] {
        auto *dialog = qobject_cast<TfrmCustom *>(QApplication::activeModalWidget());
        // Not open yet, or another modal window is in front: the next tick looks again.
        if (!dialog || !dialog->isVisible())
            return;
        poll->deleteLater();
        // deleteLater() takes effect only once control is back in an event loop; stopping the
        // timer makes sure no further tick types a second time.
        poll->stop();
        dialog->ediCustomChar->clear();
        typeInto(dialog->ediCustomChar, typed);
        QTest::keyClick(dialog->ediCustomChar, Qt::Key_Return);
    });
    poll->start(10);
}

// A caption as a menu or a button draws it: "&&" is an "&", a lone "&" marks
// the next character.
QString shownText(const QString &caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The ++i steps over the "&", so the character after it is appended whatever it is: "&&"
        // gives "&" and "&C" gives "C". A lone "&" at the very end has nothing to mark and is
        // dropped.
        if (caption.at(i) == QLatin1Char('&') && ++i == caption.size())
            break;
        shown += caption.at(i);
    }
    return shown;
}

} // namespace

class TstSeparators : public QObject {
    Q_OBJECT

private slots:
    // Runs before every data row, not just every test function, so no row sees a separator chosen
    // by an earlier one.
    void init() { m_fixture.emplace(); }
    void cleanup() { m_fixture.reset(); }

    void menuAndButtonsAgree_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("checked");
        QTest::newRow("Return in the menu") << "mitSeparatorReturn" << "mitSeparatorReturn tbbSeparatorReturn";
        QTest::newRow("Space on the toolbar") << "tbbSeparatorSpace" << "mitSeparatorSpace tbbSeparatorSpace";
        QTest::newRow("Custom in the menu") << "mitSeparatorCustom" << "mitSeparatorCustom tbbSeparatorCustom";
        // This row and the next trigger what is already checked: the choice has to stay, not
        // toggle off.
        QTest::newRow("the checked item") << "mitSeparatorTab" << "mitSeparatorTab tbbSeparatorTab";
        QTest::newRow("the button that is down") << "tbbSeparatorTab" << "mitSeparatorTab tbbSeparatorTab";
    }
    void menuAndButtonsAgree()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, checked);
        TfrmMain &frm = m_fixture->window(TWindowFixture::TShown::No);
        const TfrmMainUi &w = frm.ui();
        // Toolbar buttons are actions as well, so one lookup by object name serves both kinds of
        // row.
        QAction *control = frm.findChild<QAction *>(clicked);
        QVERIFY(control);
        control->trigger();
        QCOMPARE(choice(w), checked);
        // And back from the other side.
        w.tbbSeparatorReturn->trigger();
        QCOMPARE(choice(w), QStringLiteral("mitSeparatorReturn tbbSeparatorReturn"));
    }

    // The character column becomes the custom button's text, which is where the window takes the
    // custom character from. With Tab, Return or Space the expected custom text is empty although
    // the button shows ";".
    void currentSeparator_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("custom");
        QTest::newRow("Tab") << "mitSeparatorTab" << ";" << int(Separator::Kind::Tab) << "";
        QTest::newRow("Return") << "mitSeparatorReturn" << ";" << int(Separator::Kind::Return) << "";
        QTest::newRow("Space") << "mitSeparatorSpace" << ";" << int(Separator::Kind::Space) << "";
        QTest::newRow("Custom") << "mitSeparatorCustom" << "#" << int(Separator::Kind::Custom) << "#";
        // Only the first code point counts: "😀x" is cut to the emoji, two UTF-16 units, not to
        // half a surrogate pair.
        QTest::newRow("Custom, emoji") << "mitSeparatorCustom" << "😀x" << int(Separator::Kind::Custom) << "😀";
        // An empty character doesn't change the kind: it stays Custom, with nothing to type.
        QTest::newRow("Custom, empty") << "mitSeparatorCustom" << "" << int(Separator::Kind::Custom) << "";
        QTest::newRow("none checked") << "" << ";" << int(Separator::Kind::None) << "";
    }
    void currentSeparator()
    {
        QFETCH(QString, item);
        QFETCH(QString, character);
        QFETCH(int, kind);
        QFETCH(QString, custom);
        TfrmMain &frm = m_fixture->window(TWindowFixture::TShown::No);
        const TfrmMainUi &w = frm.ui();
        w.tbbSeparatorCustom->setText(character);
        // A new window starts with Tab checked. Triggering it again would leave it checked, so the
        // state without any choice is set directly.
        if (item.isEmpty())
            w.mitSeparatorTab->setChecked(false);
        else
            frm.findChild<QAction *>(item)->trigger();
        const Separator separator = frm.CurrentSeparator();
        QCOMPARE(int(separator.kind), kind);
        QCOMPARE(separator.custom, custom);
    }

    void customCharacter_data()
    {
        // The optional keeps two answers apart: no value means cancelled, an empty string means
        // accepted with an empty box. Both must leave the old ";" in place.
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("menuCaption");
        QTest::addColumn<QString>("character");
        QTest::newRow("accepted") << std::optional<QString>("#") << "Use &Custom Char [ # ]" << "#";
        QTest::newRow("ampersand doubled, so it shows") << std::optional<QString>("&") << "Use &Custom Char [ && ]" << "&";
        QTest::newRow("cancelled") << std::optional<QString>() << "Use &Custom Char [ ; ]" << ";";
        QTest::newRow("accepted empty") << std::optional<QString>("") << "Use &Custom Char [ ; ]" << ";";
    }
    void customCharacter()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, menuCaption);
        QFETCH(QString, character);
        TfrmMain &frm = m_fixture->window(TWindowFixture::TShown::No);
        const TfrmMainUi &w = frm.ui();
        m_fixture->dialogs.customAnswer = answer;
        w.mitSeparatorChangeCustom->trigger();
        // One entry means the dialog was asked for once, and ";" that it was offered the current
        // character.
        QCOMPARE(m_fixture->dialogs.customShown, QStringList{";"});
        QCOMPARE(w.mitSeparatorCustom->text(), menuCaption);
        QCOMPARE(w.tbbSeparatorCustom->text(), character);
        // Choosing a character doesn't choose the custom separator.
        QCOMPARE(choice(w), QStringLiteral("mitSeparatorTab tbbSeparatorTab"));
    }

    // What the menu item and the button show is what is typed, and all three are
    // the same after a restart: the store trims its texts, and "&" marks mnemonics.
    void customCharacterShownAsTypedAfterARestart_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("a space") << " ";
        QTest::newRow("an ampersand") << "&";
        QTest::newRow("two ampersands' worth") << "&&";
        QTest::newRow("a tab") << "\t";
        QTest::newRow("a plain one") << "#";
        QTest::newRow("outside the BMP") << "😀";
    }
    void customCharacterShownAsTypedAfterARestart()
    {
        QFETCH(QString, character);
        // The expected character is the first code point of the answer: "&&" gives "&", and the
        // emoji keeps both its units. A row must not be empty, since at(0) needs a character.
        const QString typed = character.left(character.at(0).isHighSurrogate() ? 2 : 1);
        m_fixture->dialogs.customAnswer = character;
        // The second round is the restart: it asks the fixture for a window again and chooses
        // nothing, so what it finds must come from the store.
        for (int start = 0; start < 2; ++start) {
            TfrmMain &frm = m_fixture->window(TWindowFixture::TShown::Exposed);
            const TfrmMainUi &w = frm.ui();
            if (start == 0) {
                w.mitSeparatorChangeCustom->trigger();
                QVERIFY(choose(w.mitSeparatorCustom));
            }
            const auto *button = qobject_cast<QToolButton *>(w.tbrOptions->widgetForAction(w.tbbSeparatorCustom));
            QVERIFY(button);
            QCOMPARE(shownText(w.mitSeparatorCustom->text()), QStringLiteral("Use Custom Char [ %1 ]").arg(typed));
            // Looks at the button widget, not its action. For "&" the action's text is a single
            // "&", as customCharacter checks, but the button has to hold "&&": a lone one would
            // come out of shownText() as nothing.
            QCOMPARE(shownText(button->text()), typed);
            QVERIFY(w.mitSeparatorCustom->isChecked());
            QCOMPARE(frm.CurrentSeparator().custom, typed);
        }
    }

    // Through the real dialog: one character is one code point, also outside the BMP.
    void customCharacterThroughTheDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("character");
        QTest::newRow("semicolon") << ";" << ";";
        QTest::newRow("Latin-1") << "é" << "é";
        QTest::newRow("BMP beyond Latin-1") << "€" << "€";
        QTest::newRow("outside the BMP") << "😀" << "😀";
        QTest::newRow("a second character is dropped") << "😀x" << "😀";
        QTest::newRow("after a plain one too") << "x😀" << "x";
    }
    void customCharacterThroughTheDialog()
    {
        QFETCH(QString, typed);
        QFETCH(QString, character);
        TfrmMain &frm = m_fixture->window(TWindowFixture::TShown::Exposed);
        const TfrmMainUi &w = frm.ui();
        // With the prepared answers taken out, the real dialog opens. The timer has to be running
        // before choose() opens it, and the fixture's answers go back in afterwards.
        TDialogs::install(nullptr);
        answerCustomDialog(typed);
        QVERIFY(choose(w.mitSeparatorChangeCustom));
        TDialogs::install(&m_fixture->dialogs);
        QCOMPARE(w.tbbSeparatorCustom->text(), character);
        QCOMPARE(w.mitSeparatorCustom->text(), QStringLiteral("Use &Custom Char [ %1 ]").arg(character));
        // Setting a character leaves Tab chosen, and CurrentSeparator() gives a custom text only
        // for Custom, so that item is chosen first.
        QVERIFY(choose(w.mitSeparatorCustom));
        QCOMPARE(frm.CurrentSeparator().custom, character);
    }

    void dialogLayout()
    {
        TfrmCustom dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("frmCustom"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom character"));
        // Lower bounds, not exact sizes, because the dialog may need more room in a larger font.
        QVERIFY(dialog.width() >= 216 && dialog.height() >= 127);
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        // A dialog with a title and a close box, nothing to minimise or maximise.
        QCOMPARE(dialog.windowType(), Qt::Dialog);
        QVERIFY(dialog.windowFlags() & Qt::CustomizeWindowHint);
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog.ediCustomChar->text(), QStringLiteral(";"));
        QCOMPARE(dialog.btnOkay->text(), QStringLiteral("&Accept"));
        QVERIFY(dialog.btnOkay->isDefault());
        QCOMPARE(dialog.btnCancel->text(), QStringLiteral("&Cancel"));
        // The line breaks, and the spaces before them, belong to the text itself.
        // dialogFitsItsTexts measures these same lines one by one.
        QCOMPARE(dialog.memCustomTip->toPlainText().split(QLatin1Char('\n')),
                 (QStringList{"Tip: A semicolon (;) as a ", "separator is especially useful ",
                              "when dropping multiple email ", "addresses into a To-field in ", "your email-client."}));
        QVERIFY(dialog.memCustomTip->isReadOnly());
        QVERIFY(!dialog.pnlCustomTip->isEnabled());
    }

    // Every text has the room it needs in the desktop's font, also a large one, and
    // no control covers another.
    void dialogFitsItsTexts_data() { TApplicationFont::addRows({0, 8, 12, 16}); }
    void dialogFitsItsTexts()
    {
        QFETCH(int, points);
        // Made before the dialog, so that the dialog is built and laid out in this font.
        const TApplicationFont font(points);
        TfrmCustom dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (QWidget *control : std::initializer_list<QWidget *>{dialog.lblCustomCaption, dialog.btnOkay, dialog.btnCancel}) {
            QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(control->objectName()));
            QVERIFY2(control->height() >= control->sizeHint().height(), qPrintable(control->objectName()));
        }
        QCOMPARE(dialog.btnOkay->size(), dialog.btnCancel->size());
        const QFontMetrics tip(dialog.memCustomTip->font());
        // The width left for text: the visible area less the document's margin on both sides, so
        // 200 pixels with a margin of 4 leave 192. A wider line would wrap and spoil the fixed
        // breaks.
        const int room = dialog.memCustomTip->viewport()->width() - 2 * int(dialog.memCustomTip->document()->documentMargin());
        for (const QString &line : dialog.memCustomTip->toPlainText().split(QLatin1Char('\n')))
            QVERIFY2(tip.horizontalAdvance(line) <= room, qPrintable(QStringLiteral("%1: %2 in %3").arg(line).arg(tip.horizontalAdvance(line)).arg(room)));
        const QList<QWidget *> controls{dialog.lblCustomCaption, dialog.ediCustomChar, dialog.pnlCustomTip,
                                        dialog.findChild<QWidget *>(QStringLiteral("Bevel1")), dialog.btnOkay,
                                        dialog.btnCancel};
        // Each pair is compared once, since j starts after i. geometry() is relative to a widget's
        // parent, so the comparison holds for controls placed directly on the dialog, and one
        // inside a panel doesn't belong in the list.
        for (int i = 0; i < controls.size(); ++i) {
            QVERIFY2(dialog.rect().contains(controls[i]->geometry()), qPrintable(controls[i]->objectName()));
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + " " + controls[j]->objectName()));
        }
    }

    void dialogKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Return accepts") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void dialogKeys()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        TfrmCustom dialog;
        // open() returns at once, where exec() would block the test until the dialog is closed.
        dialog.open();
        // The focus widget is known only once the window is active, so the check of it has to wait
        // for that.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.ediCustomChar);
        dialog.ediCustomChar->clear();
        // The box takes one character, so the "y" is dropped; plain ASCII needs no typeInto().
        QTest::keyClicks(dialog.ediCustomChar, QStringLiteral("xy"));
        QCOMPARE(dialog.ediCustomChar->text(), QStringLiteral("x"));
        QTest::keyClick(dialog.ediCustomChar, Qt::Key(key));
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }

private:
    // Optional, so that init() can build it and cleanup() destroy it around each row, while the
    // test object itself lives through the whole run.
    std::optional<TWindowFixture> m_fixture;
};

// The tests create widgets, so they need the full QApplication this macro sets up.
QTEST_MAIN(TstSeparators)
#include "tst_separators.moc"
