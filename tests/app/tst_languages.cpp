// The program in each of its languages: the catalogues hold every text of the
// sources, translated, with its placeholders and one mnemonic where the English
// has one; the window and the boxes show each caption whole at their first size,
// with mnemonics apart in every menu; a drop types the same texts; the typing's
// failures and the store's errors reach the status bar and the boxes translated;
// and what the store keeps does not depend on the language it was written in.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "about_box.h"
#include "captions.h"
#include "custom_dialog.h"
#include "data_list.h"
#include "form_storage.h"
#include "groups_tree.h"
#include "help_book.h"
#include "long_text_dialog.h"
#include "picker.h"
#include "recording_backend.h"
#include "signal_wait.h"
#include "status_bar.h"
#include "translations.h"
#include "window_fixture.h"

namespace {

// The macro must expand to a string literal, because QStringLiteral pastes an encoding prefix onto
// it; the same holds for the other VELLORA_ macros used this way below.
const QString CatalogueDir = QStringLiteral(VELLORA_TS_DIR);

// "&&" is an "&", and one before a space ("Version & Release Date") marks nothing.
int mnemonicCount(const QString &caption)
{
    // An ampersand counts when a character other than an ampersand or white space follows it, so
    // "&File" gives 1 and "Version & Release Date" gives 0.
    static const QRegularExpression mnemonic(QStringLiteral("&[^&\\s]"));
    QString bare = caption;
    // The pairs must go before the count: in "A&&B" the second ampersand stands right before the B
    // and would count as a mnemonic.
    bare.remove(QStringLiteral("&&"));
    return int(bare.count(mnemonic));
}

QStringList placeholders(const QString &text)
{
    // One digit is taken after the percent sign, or the n that Qt's plural forms use for the
    // count.
    static const QRegularExpression marker(QStringLiteral("%(\\d|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found << m.captured(0);
    // Sorting and dropping repeats makes the result a set, so a translation may reorder or repeat
    // its markers: "%2 of %1" and "%1: %2" both give %1, %2.
    found.sort();
    found.removeDuplicates();
    return found;
}

// One message element of a .ts file. The type is the attribute of its translation element and
// stays empty where the element has none, which is how a finished translation looks.
struct TMessage {
    QString context, source, type;
    QStringList translations; // one, or the numerus forms
};

// Walks the file once and remembers the latest context name for the messages below it. *error is
// written only on failure, so the caller must pass in an empty string; after an XML error the list
// holds what was read up to there.
QList<TMessage> readCatalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<TMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    TMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starting from a fresh message keeps the previous one's translations from running
            // into this one, since the forms are appended.
            message = {context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Either text of its own or numerus forms.
            QString text;
            // The loop runs to the closing translation tag. readElementText() swallows a numerus
            // form together with its end tag, so the text gathered beside the forms is just the
            // white space between them and is dropped below. The atEnd() test ends the loop in a
            // truncated file.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations << xml.readElementText();
            }
            // An empty translation element still yields one entry, an empty string, so the
            // completeness test has something to report as empty.
            if (message.translations.isEmpty())
                message.translations << text;
            messages << message;
        }
    }
    // atEnd() also turns true when the reader meets an error, so the end of the loop alone does
    // not tell a whole file from a broken one.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Whatever of a window or box shows a caption cut short: a label, a button or a
// line edit's placeholder narrower than its text, or a control reaching out of the
// window.
QStringList cutCaptions(QWidget *root)
{
    // Every finding is collected as a line of text instead of failing at the first, so one run of
    // a language lists all captions that have to be shortened. An empty list means that nothing is
    // cut.
    QStringList cut;
    // The widget's rectangle is moved into the root's coordinates, as its own position is relative
    // to its direct parent; reaching out by a single pixel counts.
    auto outside = [root](QWidget *w) {
        const QRect r(w->mapTo(root, QPoint(0, 0)), w->size());
        return !root->rect().contains(r);
    };
    for (QLabel *label : root->findChildren<QLabel *>()) {
        // isVisibleTo() asks whether the label would show with the root shown, so controls hidden
        // at the moment are left out and need a second call once they appear. A label that wraps
        // its words has no fixed width to compare.
        if (!label->isVisibleTo(root) || label->text().isEmpty() || label->wordWrap())
            continue;
        // A label with line breaks needs the width of its widest line, not the sum: lines of 80
        // and 120 pixels need 120.
        int need = 0;
        for (const QString &line : noMnemonic(label->text()).split(QLatin1Char('\n')))
            need = std::max(need, label->fontMetrics().horizontalAdvance(line));
        if (need + label->indent() > label->contentsRect().width() || outside(label))
            cut << QStringLiteral("label %1 \"%2\": %3 of %4 pixels")
                       .arg(label->objectName(), label->text())
                       .arg(need)
                       .arg(label->contentsRect().width());
    }
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        // The size hint already includes the button's frame and padding, so it is compared with
        // the full width and not with the contents.
        if (button->sizeHint().width() > button->width() || outside(button))
            cut << QStringLiteral("button \"%1\": %2 of %3 pixels")
                       .arg(button->text())
                       .arg(button->sizeHint().width())
                       .arg(button->width());
    }
    for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
        if (!edit->isVisibleTo(root) || edit->placeholderText().isEmpty())
            continue;
        const int need = edit->fontMetrics().horizontalAdvance(edit->placeholderText());
        // Text margins set on the edit take room from the placeholder too. With a contents width
        // of 200 and margins of 20 on the right, 200 - 20 - 4 leaves 176 pixels for the text.
        const QMargins margins = edit->textMargins();
        // The frame and the line edit's own 2-pixel margin each side.
        const int room = edit->contentsRect().width() - margins.left() - margins.right() - 4;
        if (need > room)
            cut << QStringLiteral("placeholder \"%1\": %2 of %3 pixels").arg(edit->placeholderText()).arg(need).arg(room);
    }
    // Memos that wrap their lines are passed over, since a long line simply goes on below; without
    // wrapping, its end lies beyond the viewport until the user scrolls.
    for (QPlainTextEdit *memo : root->findChildren<QPlainTextEdit *>()) {
        if (!memo->isVisibleTo(root) || memo->lineWrapMode() != QPlainTextEdit::NoWrap)
            continue;
        for (const QString &line : memo->toPlainText().split(QLatin1Char('\n')))
            if (memo->fontMetrics().horizontalAdvance(line) > memo->viewport()->width())
                cut << QStringLiteral("memo line \"%1\"").arg(line);
    }
    return cut;
}

// The items of a menu that share a mnemonic with another of its visible items.
QStringList sharedMnemonics(const QString &where, const QList<QAction *> &actions)
{
    // Groups the captions by mnemonic. A caption without one is left out, so several of those do
    // not count as sharing.
    QHash<QString, QStringList> byKey;
    for (const QAction *a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        // For "&File" and "&Find" this gives Alt+F both times, so the two land in the same list
        // and are reported together.
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        if (!key.isEmpty())
            byKey[key.toString()] << a->text();
    }
    QStringList shared;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it->size() > 1)
            shared << QStringLiteral("%1: %2 in %3").arg(where, it.key(), it->join(QLatin1String(", ")));
    return shared;
}

// One row for each language the program has a catalogue for, tagged with its name. Tests that take
// their rows from here cover a new language without being edited.
void languageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Translations::Languages())
        QTest::newRow(qPrintable(language)) << language;
}

// As QLocale::uiLanguages() names it: "zh-CN".
QString uiName(const QString &language)
{
    // The catalogues are named with an underscore, as in "zh_CN", and Translations::load() returns
    // that form; the tests pass the hyphenated one in and compare the result with the original.
    return QString(language).replace(QLatin1Char('_'), QLatin1Char('-'));
}

} // namespace

// Each test loads its language first and then makes its windows, so that their captions are built
// from the loaded catalogue. The loaded language is state of the whole process, shared by all
// tests here; cleanup() sets it back.
class TstLanguages : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Runs after every data row. The fixture goes before the language changes, so no window of
        // the finished row lives through the switch, and the next row starts in English without a
        // fixture.
        m_fixture.reset();
        Translations::load({QStringLiteral("en")});
    }

    void catalogueIsComplete_data() { languageRows(); }
    void catalogueIsComplete()
    {
        QFETCH(QString, language);
        // lupdate on a copy: what the sources say and the catalogue lacks comes in
        // unfinished, what it holds and they no longer say goes.
        QTemporaryDir dir;
        const QString name = QStringLiteral("vellora_manager_%1.ts").arg(language);
        const QString copy = dir.filePath(name);
        // lupdate rewrites the file it is given, so it works in the temporary directory and the
        // catalogue in the source tree stays as it is.
        QVERIFY(QFile::copy(CatalogueDir + QLatin1Char('/') + name, copy));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(VELLORA_SOURCE_DIR));
        QStringList arguments{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none")};
        // The list of sources arrives as one string with "|" between the paths, which are resolved
        // against the working directory set above.
        arguments << QStringLiteral(VELLORA_TRANSLATED_SOURCES).split(QLatin1Char('|')) << QStringLiteral("-ts") << copy;
        lupdate.start(QStringLiteral(VELLORA_LUPDATE), arguments);
        // This is also false when the program could not be started at all, so a wrong path to
        // lupdate fails here.
        QVERIFY(lupdate.waitForFinished(120000));
        // The exit code has a meaning only after a normal exit, hence both checks; on failure the
        // tool's own error output becomes the message.
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());

        QString error;
        const QList<TMessage> messages = readCatalogue(copy, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Guards against an empty pass: a catalogue read as nothing, or nearly so, would leave the
        // list of wrong entries empty and look complete.
        QVERIFY(messages.size() > 150);
        QStringList wrong;
        for (const TMessage &m : messages) {
            const QString what = m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"');
            // A type left after lupdate, such as "unfinished", is reported once and the text
            // itself is not examined further.
            if (!m.type.isEmpty()) {
                wrong << what + QStringLiteral(": ") + m.type;
                continue;
            }
            // Each numerus form is checked by itself, so every form must carry the same markers as
            // the source, %n included. The tests are chained, so a form is reported for its first
            // problem only. A source with two mnemonics asks for one in the translation, a source
            // with none asks for none.
            for (const QString &translation : m.translations) {
                if (translation.trimmed().isEmpty())
                    wrong << what + QStringLiteral(": empty");
                else if (placeholders(translation) != placeholders(m.source))
                    wrong << what + QStringLiteral(": placeholders ") + placeholders(translation).join(QLatin1Char(' '));
                else if (mnemonicCount(translation) != std::min(mnemonicCount(m.source), 1))
                    wrong << what + QStringLiteral(": mnemonics in \"") + translation + QLatin1Char('"');
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void userLanguageIsChosen_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        // An empty string stands for the English of the sources, with no catalogue loaded.
        QTest::addColumn<QString>("loaded");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN";
        QTest::newRow("Traditional Chinese is not Simplified") << QStringList{"zh-Hant-TW", "zh-TW"} << "";
        // English ends the search although it has no catalogue: the German after it must not be
        // taken. A language such as Dutch in the next row does not end it.
        QTest::newRow("LANGUAGE lists English first") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("a language without a catalogue is passed over") << QStringList{"nl-NL", "fr-FR"} << "fr";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("none") << QStringList{} << "";
    }
    void userLanguageIsChosen()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, loaded);
        QCOMPARE(Translations::load(uiLanguages), loaded);
        const QString file = QCoreApplication::translate("TfrmMain", "&File");
        // Comparing two booleans checks both directions: the caption must stay English when
        // nothing was loaded and must differ from it when something was.
        QCOMPARE(file == QLatin1String("&File"), loaded.isEmpty());
        // Qt's own boxes speak the same language.
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        // The box is made after the load, so its standard button takes its text from the
        // translation in force at that moment.
        QCOMPARE(box.button(QMessageBox::Yes)->text() == QLatin1String("&Yes"), loaded.isEmpty());
    }

    // The locale's variables as the program sees them at its start.
    void environmentChoosesTheLanguage_data()
    {
        // Each entry is a NAME=value pair put into the probe's environment; the order within a row
        // has no effect.
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
        QTest::newRow("LANG without a territory") << QStringList{"LANG=ja"} << "ja";
        QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=zh_CN.UTF-8"} << "zh_CN";
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << QStringList{"LC_ALL=es_ES.UTF-8", "LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"} << "es";
        QTest::newRow("LANGUAGE over LANG") << QStringList{"LANGUAGE=ja:ru", "LANG=ru_RU.UTF-8"} << "ja";
        QTest::newRow("LANGUAGE passing over a language without a catalogue")
            << QStringList{"LANGUAGE=pt_BR:fr", "LANG=de_DE.UTF-8"} << "fr";
        QTest::newRow("LANGUAGE English first") << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << "";
        QTest::newRow("C") << QStringList{"LANG=C.UTF-8"} << "";
        QTest::newRow("nothing set") << QStringList{} << "";
    }
    void environmentChoosesTheLanguage()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, loaded);
        // The rest of the environment is kept, as the probe may need it to start; just the
        // variables that name a language are replaced.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without this the tester's own locale would leak in: with LANG=de_DE.UTF-8 on the
        // machine, the row "nothing set" would yield "de" instead of an empty string.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        // The split is at the first equals sign: "LANGUAGE=ja:ru" gives the name LANGUAGE and the
        // value "ja:ru".
        for (const QString &variable : variables)
            env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        // A process of its own is needed because the variables have to be in place before the
        // program starts; changing them in the running test would not show that.
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(VELLORA_LANGUAGE_PROBE), QStringList());
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        // The probe prints the name of the language it loaded; trimming removes the line end, so
        // an empty answer compares equal to "".
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), loaded);
    }

    // Help › Contents opens the contents page of the language, which links the
    // English pages; in English the English one.
    void helpOpensInTheLanguage_data() { languageRows(); }
    void helpOpensInTheLanguage()
    {
        QFETCH(QString, language);
        const QString book = QStringLiteral(VELLORA_SOURCE_DIR "/src/resources/help/");
        QCOMPARE(Translations::load({uiName(language)}), language);
        // The directory carries the catalogue's name with the underscore, so Simplified Chinese is
        // looked for under zh_CN/index.html.
        QCOMPARE(HelpBook::Find(), book + language + QStringLiteral("/index.html"));
        Translations::load({QStringLiteral("en")});
        QCOMPARE(HelpBook::Find(), book + QStringLiteral("index.html"));
    }

    void windowShowsCaptionsWhole_data() { languageRows(); }
    void windowShowsCaptionsWhole()
    {
        QFETCH(QString, language);
        QCOMPARE(Translations::load({uiName(language)}), language);
        TfrmMain &frm = makeWindow();
        QCOMPARE(frm.menuBar()->actions().first()->text(), QCoreApplication::translate("TfrmMain", "&File"));
        // The line above would also hold if both sides were still English; this one proves that
        // the translation has reached the window.
        QVERIFY(frm.menuBar()->actions().first()->text() != QLatin1String("&File"));
        // The menu bar shows every menu, none pushed behind its extension.
        QVERIFY2(frm.menuBar()->sizeHint().width() <= frm.width(),
                 qPrintable(QStringLiteral("%1 of %2 pixels").arg(frm.menuBar()->sizeHint().width()).arg(frm.width())));
        // Measured before the find bar opens and again after it, as hidden controls are skipped
        // and the opened bar may take room from others.
        QStringList cut = cutCaptions(&frm);
        // The find bar's placeholder and count, shown.
        QVERIFY(choose(frm.ui().mitFindData));
        cut << cutCaptions(&frm);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void boxesShowCaptionsWhole_data() { languageRows(); }
    void boxesShowCaptionsWhole()
    {
        QFETCH(QString, language);
        QCOMPARE(Translations::load({uiName(language)}), language);
        QStringList cut;
        TfrmCustom custom;
        // Shown before measuring, so that the layout has given the controls their real sizes; the
        // other boxes follow the same order.
        custom.show();
        QVERIFY(custom.btnOkay->text() != QLatin1String("&Accept"));
        cut << cutCaptions(&custom);
        cut << sharedMnemonics(QStringLiteral("custom character"), custom.findChildren<QAction *>());
        // The buttons are no actions, so the menu check above does not see them. Two captions
        // without any mnemonic also compare equal and are reported.
        if (QKeySequence::mnemonic(custom.btnOkay->text()) == QKeySequence::mnemonic(custom.btnCancel->text()))
            cut << QStringLiteral("custom character: one mnemonic for both buttons");
        TfrmAbout about(nullptr);
        about.show();
        QVERIFY(about.windowTitle() != QLatin1String("About Vellora Manager"));
        // Each page is measured before the click that turns to the next; a page added to the box
        // needs a higher bound here.
        for (int page = 1; page <= 3; ++page) {
            cut << cutCaptions(&about);
            about.imgShiftCaptionsMouseDown();
        }
        TLongTextDialog longText;
        longText.show();
        cut << cutCaptions(&longText);
        TPicker picker;
        picker.show();
        QVERIFY(picker.windowTitle() != QLatin1String("Vellora Manager Picker"));
        cut << cutCaptions(&picker);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void mnemonicsDifferInEachMenu_data() { languageRows(); }
    void mnemonicsDifferInEachMenu()
    {
        QFETCH(QString, language);
        QCOMPARE(Translations::load({uiName(language)}), language);
        TfrmMain &frm = makeWindow();
        const TfrmMainUi &w = frm.ui();
        QStringList shared = sharedMnemonics(QStringLiteral("menu bar"), frm.menuBar()->actions());
        QStringList menusWithout;
        // findChildren() descends through the whole window, so submenus are checked as menus of
        // their own. Equal mnemonics in two different menus do not clash, as each menu is compared
        // within itself.
        for (const QMenu *menu : frm.findChildren<QMenu *>()) {
            shared << sharedMnemonics(menu->objectName(), menu->actions());
            // Hidden menus and those without a title, such as popups, are not reached by a key, so
            // a missing mnemonic is no finding there.
            if (menu->menuAction()->isVisible() && !menu->title().isEmpty()
                && QKeySequence::mnemonic(menu->title()).isEmpty())
                menusWithout << menu->title();
        }
        // The group commands carry the group's name once one is selected.
        w.tevGroups->setCurrentItem(w.tevGroups->topLevelItem(0));
        // Confirms that the captions have really changed with the selection; otherwise the check
        // below would just repeat the one in the loop. The window must have at least one group for
        // this.
        QVERIFY(frm.ui().mitRenameGroup->text().contains(w.tevGroups->topLevelItem(0)->text(0)));
        shared << sharedMnemonics(QStringLiteral("mitGroups with a group"), w.mitGroups->actions());
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
        QVERIFY2(menusWithout.isEmpty(), qPrintable(menusWithout.join(QLatin1String(", "))));
        // Shortcuts stay those of the English program.
        QCOMPARE(w.mitExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(w.mitFindData->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    }

    void dropTypesTheSame_data() { languageRows(); }
    void dropTypesTheSame()
    {
        QFETCH(QString, language);
        QCOMPARE(Translations::load({uiName(language)}), language);
        m_fixture.emplace();
        TWindowFixture::emptyStore();
        // Besides letters beyond ASCII, the texts hold an ampersand and a percent sign, which
        // captions and QString::arg() treat specially; neither may be altered on the way to the
        // typing.
        const QStringList texts{QStringLiteral("Straße 5"), QStringLiteral("Ünïcödé №1"), QStringLiteral("東京 & 100%")};
        // Written before the window is made, so that its tree has the "Letters" node selected
        // below.
        writeGroup(texts);
        TfrmMain &frm = m_fixture->window(TWindowFixture::TShown::Exposed);
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Letters"}));
        // The answer has to be in place before the command runs, because the command asks for the
        // character while it is being triggered.
        m_fixture->dialogs.customAnswer = QStringLiteral("§");
        w.mitSeparatorChangeCustom->trigger();
        w.mitSeparatorCustom->trigger();
        w.ltvData->selectAll();
        // The spy is connected before the drop, so a job that ends quickly cannot finish
        // unnoticed.
        QSignalSpy finished(frm.fillingJob(), &FillingJob::finished);
        frm.ltvDataEndDrag(w.ltvData, QPoint(900, 700));
        QVERIFY(waitForSignals(finished, 1, 10000));
        // Three texts give two separators, none after the last one. The click comes first, at the
        // point of the drop, and the log must match entry for entry.
        QCOMPARE(m_fixture->recording->log,
                 (QStringList{"click 900,700", "text Straße 5", "text §", "text Ünïcödé №1", "text §",
                              "text 東京 & 100%", "finish"}));
    }

    // What the typing engine says of a refused delivery, in the status bar.
    void refusedDropSaysWhyInTheLanguage_data()
    {
        // A keyword that the test's backend factory understands, not a text of the program. The
        // expected sentences are written out in full, so rewording the German catalogue means
        // changing them here as well.
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("status");
        QTest::newRow("the window does not take the focus")
            << "focus"
            << "Es wurde nichts eingegeben: Das Fenster unter dem Mauszeiger hat den Tastaturfokus nicht übernommen.";
        QTest::newRow("keys still held")
            << "busy" << "Es wurde nichts eingegeben: Tasten oder Maustasten waren noch gedrückt.";
        QTest::newRow("the desktop lets no program type")
            << "no typing"
            << "Es wurde nichts eingegeben: Diese Wayland-Arbeitsumgebung bietet Programmen keine Möglichkeit, in "
               "andere Fenster einzugeben; die Hilfeseite „Wayland and X11“ erklärt, was sie dafür braucht.";
    }
    void refusedDropSaysWhyInTheLanguage()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, status);
        QCOMPARE(Translations::load({QStringLiteral("de-DE")}), QStringLiteral("de"));
        m_fixture.emplace();
        TWindowFixture::emptyStore();
        writeGroup({QStringLiteral("one"), QStringLiteral("two")});
        std::shared_ptr<TRecording> recording = m_fixture->recording;
        // The backend receives the bare address of the log; the shared pointer captured by the
        // lambda keeps that log alive as long as the factory exists.
        const auto factory = [recording, refusal](const DeliveryRequest &) {
            auto backend = std::make_unique<TRecordingBackend>(&recording->log);
            // Each row upsets one condition and leaves the others favourable: "focus" makes
            // takesFocus false while inputIdle stays true, and "no typing" leaves both true and
            // changes the kind of target.
            backend->takesFocus = refusal != QLatin1String("focus");
            backend->inputIdle = refusal != QLatin1String("busy");
            if (refusal == QLatin1String("no typing"))
                backend->targetKind = TargetKind::NoTyping;
            return backend;
        };
        TfrmMain &frm = m_fixture->window(factory, TWindowFixture::TShown::Exposed);
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Letters"}));
        w.ltvData->selectAll();
        QSignalSpy finished(frm.fillingJob(), &FillingJob::finished);
        frm.ltvDataEndDrag(w.ltvData, QPoint(900, 700));
        QVERIFY(waitForSignals(finished, 1, 10000));
        // Lets events still queued when the job finished be handled before the status bar is read.
        QCoreApplication::processEvents();
        QVERIFY(!m_fixture->recording->log.contains(QStringLiteral("text one")));
        QCOMPARE(w.stbManager->panelText(0), status);
    }

    // What the store says of a file it can't import, in the box the import shows.
    void badImportSaysWhyInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        const QByteArray reg = "Windows Registry Editor Version 5.00\r\n\r\n"
                               "[HKEY_CURRENT_USER\\Software\\Halvernsoft\\Vellora Manager\\Groups\\Fresh]\r\n";
        QTest::newRow(".reg: bad hex byte")
            << "de" << "bad.reg" << reg + "\"Data0\"=hex:zz\r\n"
            << "„bad.reg“ wurde nicht importiert, da Zeile 4 fehlerhaft ist: ungültiges Hex-Byte „zz“. "
               "Es wurde nichts geändert.";
        QTest::newRow(".reg: unterminated string")
            << "de" << "bad.reg" << reg + "\"Data0\"=\"no end\r\n"
            << "„bad.reg“ wurde nicht importiert, da Zeile 4 fehlerhaft ist: nicht abgeschlossene Zeichenfolge. "
               "Es wurde nichts geändert.";
        QTest::newRow("csv: quote never closed")
            << "de" << "bad.csv" << QByteArray("a\r\nb\r\n\"c,d\r\ne\r\n")
            << "„bad.csv“ wurde nicht importiert, da Zeile 3 fehlerhaft ist: Das in dieser Zeile geöffnete "
               "Anführungszeichen wird nie geschlossen. Es wurde nichts geändert.";
        QTest::newRow("yaml: no matches")
            << "de" << "bad.yml" << QByteArray("global_vars: []\n")
            << "„bad.yml“ wurde nicht importiert, da Zeile 1 fehlerhaft ist: keine Liste „matches:“, wie sie eine "
               "Textbaustein-Datei hat. Es wurde nichts geändert.";
        // 16777216 takes the form of five and more.
        QTest::newRow("csv: a text longer than the store takes, in Russian")
            << "ru" << "big.csv" << QByteArray("fits\n") + QByteArray(TRegistry::MaxValueSize + 1, 'x') + "\n"
            << "«big.csv» не импортирован: ошибка в строке 2: текст длиннее предела хранилища в 16777216 байт. "
               "Ничего не изменено.";
    }
    void badImportSaysWhyInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        QCOMPARE(Translations::load({language}), language);
        m_fixture.emplace();
        TWindowFixture::emptyStore();
        QTemporaryDir dir;
        QFile bad(dir.filePath(name));
        // Opened without text mode, so the line ends reach the file exactly as the row gives them.
        QVERIFY(bad.open(QIODevice::WriteOnly));
        QCOMPARE(bad.write(file), file.size());
        // Closing flushes the data, so the import reads the whole file.
        bad.close();
        TfrmMain &frm = makeWindow();
        // Taken once the window exists, so that anything its start writes to the groups is part of
        // the state before the import.
        const QStringList groups = StoreFixture::dumpTree(GroupStore::GroupsRoot);
        m_fixture->dialogs.openAnswer = bad.fileName();
        m_fixture->dialogs.csvColumnAnswer = TCsvColumnChoice{0, false};
        QVERIFY(choose(frm.ui().mitImport));
        // Comparing the whole list demands exactly one box: a second error or a missing one fails
        // as well.
        QCOMPARE(m_fixture->dialogs.errors, QStringList{error});
        // Holds the message to its word that nothing was changed.
        QCOMPARE(StoreFixture::dumpTree(GroupStore::GroupsRoot), groups);
    }

    // Written under one language and read under English, then the other way: the
    // separator comes back, and the store holds the same, value for value.
    void storeIsTheSameInEveryLanguage_data() { languageRows(); }
    void storeIsTheSameInEveryLanguage()
    {
        QFETCH(QString, language);
        m_fixture.emplace();
        QCOMPARE(Translations::load({uiName(language)}), language);
        {
            TfrmMain &frm = makeWindow();
            const TfrmMainUi &w = frm.ui();
            // An ampersand is the hard case, as a caption must show it doubled, "&&", to keep it
            // from marking a mnemonic, and reading it back must yield a single one.
            m_fixture->dialogs.customAnswer = QStringLiteral("&");
            w.mitSeparatorChangeCustom->trigger();
            w.mitSeparatorCustom->trigger();
            // The commands from here on move the settings to the states the loop below expects:
            // the slower speed checked, the other three unchecked.
            w.mitTypingSpeedSlower->trigger();
            w.mitConfirmDelete->trigger();
            w.mitLaunchURL->trigger();
            w.mitViewOptionsToolbar->trigger();
            QCOMPARE(w.mitSeparatorCustom->text(),
                     QCoreApplication::translate("TfrmMain", "Use &Custom Char [ %1 ]").arg(QStringLiteral("&&")));
            m_fixture->closeWindow();
        }
        // The window showed this caption translated, but the stored value is the English one; that
        // makes it readable under any other language.
        QCOMPARE(StoreFixture::storedString(FormStorage::SettingsKey, QStringLiteral("mitSeparatorCustom_Caption")),
                 QStringLiteral("Use &Custom Char [ && ]"));
        const QStringList written = StoreFixture::dumpTree(FormStorage::SettingsKey);
        QVERIFY(!written.isEmpty());

        // English comes first and then the language of the row, so the settings are read back both
        // across a change of language and in the one they were written in.
        for (const QString &next : {QStringLiteral("en"), uiName(language)}) {
            Translations::load({next});
            TfrmMain &frm = makeWindow();
            const TfrmMainUi &w = frm.ui();
            const Separator separator = frm.CurrentSeparator();
            QCOMPARE(separator.kind, Separator::Kind::Custom);
            QCOMPARE(separator.custom, QStringLiteral("&"));
            QCOMPARE(w.mitSeparatorCustom->text(),
                     QCoreApplication::translate("TfrmMain", "Use &Custom Char [ %1 ]").arg(QStringLiteral("&&")));
            QVERIFY(w.mitTypingSpeedSlower->isChecked());
            QVERIFY(!w.mitConfirmDelete->isChecked());
            QVERIFY(!w.mitLaunchURL->isChecked());
            QVERIFY(!w.mitViewOptionsToolbar->isChecked());
            m_fixture->closeWindow();
            // Compared after closing, at the same stage as the first dump, so a value rewritten in
            // the current language during this round would show.
            QCOMPARE(StoreFixture::dumpTree(FormStorage::SettingsKey), written);
        }
    }

private:
    // Keeps a fixture the test has already made, along with the store prepared in it, and makes
    // one otherwise. The reference is good until the window is closed or the fixture reset.
    TfrmMain &makeWindow()
    {
        if (!m_fixture)
            m_fixture.emplace();
        return m_fixture->window(TWindowFixture::TShown::Exposed);
    }
    static void writeGroup(const QStringList &texts)
    {
        QStringList values;
        // The index goes in first, so a marker inside a text is not replaced. {"one", "two"}
        // becomes "Data0=one" and "Data1=two".
        for (int i = 0; i < texts.size(); ++i)
            values << QStringLiteral("Data%1=%2").arg(i).arg(texts.at(i));
        StoreFixture::writeKey(GroupStore::groupKeyPath({QStringLiteral("Letters")}), values);
    }

    // Optional, because the tests of language choice, help and catalogues need no window, and
    // those that do decide when it is made; cleanup() empties it after each row.
    std::optional<TWindowFixture> m_fixture;
};

// The class with Q_OBJECT is declared in a source file and not in a header, so the generated moc
// code has to be included below it.
QTEST_MAIN(TstLanguages)
#include "tst_languages.moc"
