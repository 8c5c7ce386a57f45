// The help book in src/resources/help: every page parses, every link and picture
// resolves inside the book, every page can be reached from the contents, and every
// caption, menu path, shortcut and message the book quotes is one the program has,
// so that the book cannot drift from the program unnoticed.
//
// The book marks what it quotes: class "ui" a caption of a menu item, button or
// dialog control; class "menu-path" a path of "ui" captions in the main menu;
// <kbd class="shortcut"> a command's shortcut; class "message" a text the program
// shows, quoted exactly.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

#include "captions.h"
#include "custom_dialog.h"
#include "translations.h"
#include "window_fixture.h"

namespace {

const QString BookDir = QStringLiteral(VELLORA_HELP_DIR);
const QString SourceDir = QStringLiteral(VELLORA_SOURCE_DIR);

// The place serves the row names and reports; the text alone is compared with the program.
struct TQuote {
    QString where; // "page.html:line"
    QString text;  // whitespace collapsed
};

struct TMenuPath {
    QString where;
    QStringList captions;
};

// The element is kept because the rules depend on it: an "a" may lead outside the book and makes a
// page reachable, while other elements may do neither.
struct TReference {
    QString where;
    QString element;
    QString value;
};

// What parsePage collected from one file. When error is set the other fields may be empty or stop
// at the point of the error, so pageIsWellFormed looks at error first.
struct TPage {
    QString file; // relative to the book
    QString error;
    QString title;
    QString lang;
    QString charset;
    QSet<QString> ids;
    QList<TReference> references; // every href and src
    QList<TQuote> captions, shortcuts, messages;
    QList<TMenuPath> menuPaths;
    QStringList forbidden; // scripts, embedded objects, event attributes
};

// An element whose text is being collected, closed at the depth it opened.
struct TCollector {
    enum class Kind { Caption, Shortcut, Message, Path } kind;
    int depth;
    QString text;
    QStringList captions; // for a path
    QString where;
};

TPage parsePage(const QString &file)
{
    TPage page;
    page.file = file;
    QFile in(BookDir + QLatin1Char('/') + file);
    if (!in.open(QIODevice::ReadOnly)) {
        page.error = in.errorString();
        return page;
    }
    const QByteArray bytes = in.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        page.error = QStringLiteral("not valid UTF-8");
        return page;
    }

    QXmlStreamReader xml(text);
    QList<TCollector> open;
    int depth = 0;
    bool inTitle = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QString where = QStringLiteral("%1:%2").arg(file).arg(xml.lineNumber());
        if (xml.isStartElement()) {
            ++depth;
            const QString name = xml.name().toString();
            const QXmlStreamAttributes attributes = xml.attributes();
            if (depth == 1 && name == QLatin1String("html"))
                page.lang = attributes.value(QLatin1String("lang")).toString();
            if (name == QLatin1String("meta") && attributes.hasAttribute(QLatin1String("charset")))
                page.charset = attributes.value(QLatin1String("charset")).toString();
            inTitle = name == QLatin1String("title");
            for (const char *banned : {"script", "iframe", "object", "embed", "applet", "base"})
                if (name == QLatin1String(banned))
                    page.forbidden << where + QStringLiteral(": <%1>").arg(name);
            for (const QXmlStreamAttribute &a : attributes) {
                const QString attribute = a.name().toString();
                if (attribute.startsWith(QLatin1String("on")))
                    page.forbidden << where + QStringLiteral(": %1=").arg(attribute);
                if (attribute == QLatin1String("id"))
                    page.ids.insert(a.value().toString());
                if (attribute == QLatin1String("href") || attribute == QLatin1String("src"))
                    page.references.append({where, name, a.value().toString()});
            }
            const QStringList classes = attributes.value(QLatin1String("class")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            using K = TCollector::Kind;
            if (classes.contains(QLatin1String("ui")))
                open.append({K::Caption, depth, {}, {}, where});
            if (classes.contains(QLatin1String("shortcut")))
                open.append({K::Shortcut, depth, {}, {}, where});
            if (classes.contains(QLatin1String("message")))
                open.append({K::Message, depth, {}, {}, where});
            if (classes.contains(QLatin1String("menu-path")))
                open.append({K::Path, depth, {}, {}, where});
        } else if (xml.isCharacters()) {
            if (inTitle)
                page.title += xml.text();
            for (TCollector &c : open)
                c.text += xml.text();
        } else if (xml.isEndElement()) {
            inTitle = false;
            while (!open.isEmpty() && open.last().depth == depth) {
                TCollector c = open.takeLast();
                const QString quoted = c.text.simplified();
                switch (c.kind) {
                case TCollector::Kind::Caption:
                    page.captions.append({c.where, quoted});
                    // A caption inside a path is also a step of that path.
                    for (qsizetype i = open.size() - 1; i >= 0; --i)
                        if (open[i].kind == TCollector::Kind::Path) {
                            open[i].captions.append(quoted);
                            break;
                        }
                    break;
                case TCollector::Kind::Shortcut: page.shortcuts.append({c.where, quoted}); break;
                case TCollector::Kind::Message: page.messages.append({c.where, quoted}); break;
                case TCollector::Kind::Path: page.menuPaths.append({c.where, c.captions}); break;
                }
            }
            --depth;
        }
    }
    if (xml.hasError())
        page.error = QStringLiteral("line %1, column %2: %3").arg(xml.lineNumber()).arg(xml.columnNumber()).arg(xml.errorString());
    return page;
}

// Names relative to the book, with forward slashes, the form resolveInBook returns. An empty
// filter lists all files. Sorting makes the order of the test rows independent of the file system.
QStringList bookFiles(const QStringList &filters = {})
{
    QStringList files;
    QDirIterator it(BookDir, filters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(BookDir).relativeFilePath(it.next());
    files.sort();
    return files;
}

bool isOutsideLink(const QString &value)
{
    const QString scheme = QUrl(value).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

// The book file a relative reference points to, or an empty string when it leaves
// the book or is not relative; fragment gets the part after "#".
QString resolveInBook(const QString &fromFile, const QString &value, QString *fragment)
{
    // A scheme, a host as in "//host/page", or a leading slash means that the reference isn't
    // relative; fragment is then left as the caller had it.
    const QUrl url(value);
    if (!url.scheme().isEmpty() || !url.host().isEmpty() || value.startsWith(QLatin1Char('/')))
        return {};
    *fragment = url.fragment();
    // The path is taken from the folder of the page that holds the reference. In "topics/a.html",
    // "../img/x.png" becomes "topics/../img/x.png" and is cleaned to "img/x.png". A bare "#top"
    // has no path and means the page itself.
    const QString path = url.path();
    const QString from = QFileInfo(fromFile).path();
    const QString target = path.isEmpty() ? fromFile : QDir::cleanPath(from + QLatin1Char('/') + path);
    // Cleaning resolves the ".." steps it can, so one left at the front climbs above the book's
    // folder: "../x.html" in index.html does, in "topics/a.html" it gives "x.html".
    if (target.startsWith(QLatin1String("../")) || target == QLatin1String(".."))
        return {};
    return target;
}

// Every string literal of the program's sources, with \" \\ \n \t undone.
QSet<QString> sourceLiterals()
{
    // A backslash is matched together with the character after it, so \" doesn't end the literal,
    // and a literal can't run over a line end.
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QSet<QString> literals;
    QDirIterator it(SourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &m : literal.globalMatch(text)) {
            QString s;
            const QString raw = m.captured(1);
            for (qsizetype i = 0; i < raw.size(); ++i) {
                if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size()) {
                    const QChar next = raw[++i];
                    // Escapes other than \n and \t give the character after the backslash, which
                    // is right for \" and \\.
                    s += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next == QLatin1Char('t') ? QChar(QLatin1Char('\t')) : next;
                } else {
                    s += raw[i];
                }
            }
            // Literals are stored one by one, and neighbours that the compiler would join stay
            // apart here. A message quoted in the book therefore has to equal a single literal of
            // the sources.
            literals.insert(s.simplified());
        }
    }
    return literals;
}

// Looks at one level of a menu and returns the first action with that caption, or null; going down
// into submenus is up to the caller.
QAction *findInMenu(const QList<QAction *> &actions, const QString &caption)
{
    for (QAction *a : actions)
        if (!a->isSeparator() && noMnemonic(a->text()) == caption)
            return a;
    return nullptr;
}

} // namespace

class TstHelpBook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pageIsWellFormed_data();
    void pageIsWellFormed();
    void referencesStayInTheBook_data();
    void referencesStayInTheBook();
    void everyPageIsReachableFromTheContents();
    void everyFileOfTheBookIsUsed();
    void languageContentsLinkEveryPage_data();
    void languageContentsLinkEveryPage();
    void quotesWereFound();
    void captionIsTheProgramsOwn_data();
    void captionIsTheProgramsOwn();
    void menuPathIsInTheMainMenu_data();
    void menuPathIsInTheMainMenu();
    void shortcutIsACommands_data();
    void shortcutIsACommands();
    void messageIsTheProgramsOwn_data();
    void messageIsTheProgramsOwn();
    void noKnownMisspelling_data();
    void noKnownMisspelling();

private:
    // Rows refer to pages by index, so the list must not change after initTestCase.
    QList<TPage> m_pages;
    TWindowFixture *m_fixture = nullptr;
    // Stored without mnemonics, as the book writes them.
    QSet<QString> m_captions;
};

void TstHelpBook::initTestCase()
{
    // Without this check a wrong folder would give an empty list of pages, and the checks that go
    // page by page would have nothing to fail on.
    QVERIFY2(QFileInfo::exists(BookDir + QStringLiteral("/index.html")), qPrintable(BookDir));
    for (const QString &file : bookFiles({QStringLiteral("*.html")}))
        m_pages.append(parsePage(file));

    // On a store with no groups, so that the group commands keep the captions the
    // book quotes (with a group selected they carry its name).
    m_fixture = new TWindowFixture;
    TWindowFixture::emptyStore();
    TfrmMain &w = m_fixture->window(TWindowFixture::TShown::No);
    // Titles of menus are actions as well, so this covers menus and submenus along with the
    // commands.
    for (const QAction *a : w.findChildren<QAction *>())
        if (!a->isSeparator() && !a->text().isEmpty())
            m_captions.insert(noMnemonic(a->text()));
    TfrmCustom custom;
    // Taken as it is: in a window title an ampersand marks no mnemonic.
    m_captions.insert(custom.windowTitle());
    for (const QLabel *label : custom.findChildren<QLabel *>())
        m_captions.insert(noMnemonic(label->text()));
    for (const QPushButton *button : custom.findChildren<QPushButton *>())
        m_captions.insert(noMnemonic(button->text()));
}

void TstHelpBook::cleanupTestCase()
{
    // If initTestCase left before making the fixture the pointer is still null, and deleting it
    // does nothing.
    delete m_fixture;
    m_fixture = nullptr;
}

void TstHelpBook::pageIsWellFormed_data()
{
    // The row carries an index, because a TPage would have to be made known to Qt's type system
    // before it could be a test column.
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_pages.size(); ++i)
        QTest::newRow(qPrintable(m_pages[i].file)) << i;
}

void TstHelpBook::pageIsWellFormed()
{
    QFETCH(int, index);
    const TPage &page = m_pages.at(index);
    QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
    QVERIFY2(!page.title.trimmed().isEmpty(), "no <title>");
    // The pages of a language's folder ("zh_CN/index.html") are in that language.
    const QString folder = QFileInfo(page.file).path();
    QCOMPARE(page.lang, folder == QLatin1String(".") ? QStringLiteral("en") : QString(folder).replace(QLatin1Char('_'), QLatin1Char('-')));
    QCOMPARE(page.charset.toLower(), QStringLiteral("utf-8"));
    QVERIFY2(page.forbidden.isEmpty(), qPrintable(page.forbidden.join(QLatin1String(", "))));
}

void TstHelpBook::referencesStayInTheBook_data()
{
    pageIsWellFormed_data();
}

// A link may leave the book only for the web or mail; a picture or style sheet
// never does. What stays in the book names a file of it, and an anchor one of
// the target page's ids.
void TstHelpBook::referencesStayInTheBook()
{
    QFETCH(int, index);
    const TPage &page = m_pages.at(index);
    // Faults are gathered and reported together at the end, so one run shows all of a page's bad
    // references.
    QStringList wrong;
    for (const TReference &ref : page.references) {
        const bool link = ref.element == QLatin1String("a");
        // This exception is for "a" alone. A style sheet or picture with a web address goes on to
        // resolveInBook, gets an empty target and is reported.
        if (link && isOutsideLink(ref.value))
            continue;
        QString fragment;
        const QString target = resolveInBook(page.file, ref.value, &fragment);
        if (target.isEmpty()) {
            wrong << QStringLiteral("%1: %2 leaves the book").arg(ref.where, ref.value);
            continue;
        }
        if (!QFileInfo(BookDir + QLatin1Char('/') + target).isFile()) {
            wrong << QStringLiteral("%1: %2 is no file of the book").arg(ref.where, ref.value);
            continue;
        }
        if (!fragment.isEmpty()) {
            // Ids are known for HTML pages only, so a fragment on any other file is reported as
            // well.
            const auto it = std::find_if(m_pages.cbegin(), m_pages.cend(), [&](const TPage &p) { return p.file == target; });
            if (it == m_pages.cend() || !it->ids.contains(fragment))
                wrong << QStringLiteral("%1: %2 names no id of %3").arg(ref.where, ref.value, target);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// Follows the links breadth-first from index.html. Pages that link to one another without a way in
// from the contents stay unreached and are listed.
void TstHelpBook::everyPageIsReachableFromTheContents()
{
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList queue{QStringLiteral("index.html")};
    while (!queue.isEmpty()) {
        const QString file = queue.takeFirst();
        const auto page = std::find_if(m_pages.cbegin(), m_pages.cend(), [&](const TPage &p) { return p.file == file; });
        // A link to a page that doesn't exist is skipped here; referencesStayInTheBook reports it.
        if (page == m_pages.cend())
            continue;
        for (const TReference &ref : page->references) {
            QString fragment;
            const QString target = resolveInBook(file, ref.value, &fragment);
            // An outside link has an empty target and fails the test for ".html".
            if (ref.element == QLatin1String("a") && target.endsWith(QLatin1String(".html")) && !reached.contains(target)) {
                // Marked when queued, not when read, so a page linked from several places is
                // queued once and links in a circle come to an end.
                reached.insert(target);
                queue.append(target);
            }
        }
    }
    QStringList unreached;
    for (const TPage &page : m_pages)
        if (!reached.contains(page.file))
            unreached << page.file;
    QVERIFY2(unreached.isEmpty(), qPrintable(QStringLiteral("not reachable: ") + unreached.join(QLatin1String(", "))));
}

void TstHelpBook::languageContentsLinkEveryPage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Translations::Languages())
        QTest::newRow(qPrintable(language)) << language;
}

// Each language the program speaks has a contents page of its own, which Help ›
// Contents opens in that language; it links every English page the book has, and
// every section the English contents point to (the picker, the troubles, the
// keyboard), so that a section added there is not forgotten in the languages.
void TstHelpBook::languageContentsLinkEveryPage()
{
    QFETCH(QString, language);
    const auto pageOf = [this](const QString &file) {
        return std::find_if(m_pages.cbegin(), m_pages.cend(), [&](const TPage &p) { return p.file == file; });
    };
    // "page.html" and "page.html#section" for each link of a page to the English pages.
    const auto englishLinks = [](const TPage &page) {
        QSet<QString> linked;
        for (const TReference &ref : page.references) {
            QString fragment;
            const QString target = resolveInBook(page.file, ref.value, &fragment);
            if (ref.element != QLatin1String("a") || QFileInfo(target).path() != QLatin1String(".")
                || target == page.file)
                continue;
            linked.insert(target);
            if (!fragment.isEmpty())
                linked.insert(target + QLatin1Char('#') + fragment);
        }
        return linked;
    };
    const QString file = language + QStringLiteral("/index.html");
    const auto page = pageOf(file);
    QVERIFY2(page != m_pages.cend(), qPrintable(file));
    const auto english = pageOf(QStringLiteral("index.html"));
    QVERIFY(english != m_pages.cend());
    const QSet<QString> linked = englishLinks(*page);
    QStringList missing;
    for (const TPage &other : m_pages)
        if (QFileInfo(other.file).path() == QLatin1String(".") && !linked.contains(other.file))
            missing << other.file;
    const QSet<QString> sections = englishLinks(*english);
    QVERIFY(sections.contains(QStringLiteral("filling-forms.html#picker")));
    for (const QString &section : sections)
        if (section.contains(QLatin1Char('#')) && !linked.contains(section))
            missing << section;
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not linked: ") + missing.join(QLatin1String(", "))));
    // The language's own folder holds nothing else: the book is not translated.
    QCOMPARE(QDir(BookDir + QLatin1Char('/') + language).entryList(QDir::Files), QStringList{QStringLiteral("index.html")});
}

// A picture or style sheet that no page uses is left over from a change.
void TstHelpBook::everyFileOfTheBookIsUsed()
{
    QSet<QString> used;
    for (const TPage &page : m_pages)
        for (const TReference &ref : page.references) {
            QString fragment;
            // References that leave the book add an empty string, which matches no file name.
            used.insert(resolveInBook(page.file, ref.value, &fragment));
        }
    QStringList unused;
    // Pages are left out, as everyPageIsReachableFromTheContents answers for them.
    for (const QString &file : bookFiles())
        if (!file.endsWith(QLatin1String(".html")) && !used.contains(file))
            unused << file;
    QVERIFY2(unused.isEmpty(), qPrintable(QStringLiteral("not used: ") + unused.join(QLatin1String(", "))));
}

// The checks below go through what the book marks; a book whose marks were lost
// would pass them all without checking anything.
void TstHelpBook::quotesWereFound()
{
    // Summed over the whole book, so a single page may well quote nothing.
    qsizetype captions = 0, paths = 0, shortcuts = 0, messages = 0;
    for (const TPage &page : m_pages) {
        captions += page.captions.size();
        paths += page.menuPaths.size();
        shortcuts += page.shortcuts.size();
        messages += page.messages.size();
    }
    QVERIFY(captions > 0);
    QVERIFY(paths > 0);
    QVERIFY(shortcuts > 0);
    QVERIFY(messages > 0);
}

void TstHelpBook::captionIsTheProgramsOwn_data()
{
    QTest::addColumn<QString>("caption");
    // A caption quoted in several places is tested once, under the place where it was first found.
    QSet<QString> seen;
    for (const TPage &page : m_pages)
        for (const TQuote &q : page.captions)
            if (!seen.contains(q.text)) {
                seen.insert(q.text);
                QTest::newRow(qPrintable(q.where + QStringLiteral(" ") + q.text)) << q.text;
            }
}

void TstHelpBook::captionIsTheProgramsOwn()
{
    QFETCH(QString, caption);
    // The whole caption has to match, with case and punctuation; dots after a name belong to it.
    QVERIFY2(m_captions.contains(caption), qPrintable(QStringLiteral("no item, button or control is captioned \"%1\"").arg(caption)));
}

void TstHelpBook::menuPathIsInTheMainMenu_data()
{
    QTest::addColumn<QStringList>("captions");
    for (const TPage &page : m_pages)
        for (const TMenuPath &path : page.menuPaths)
            QTest::newRow(qPrintable(path.where + QStringLiteral(" ") + path.captions.join(QLatin1String(" > "))))
                << path.captions;
}

// The first caption is a menu of the menu bar, each next one an item of the one
// before, and every item but the last opens a submenu.
void TstHelpBook::menuPathIsInTheMainMenu()
{
    QFETCH(QStringList, captions);
    // One caption alone names no item in a menu, and an empty path would go through the loop below
    // without checking anything.
    QVERIFY(captions.size() >= 2);
    // Holds the actions among which the next caption is searched: first the menu bar's, then those
    // of the menu just found. For three captions the loop goes down twice and takes the last one
    // as the item itself.
    QList<QAction *> level = m_fixture->current().menuBar()->actions();
    for (qsizetype i = 0; i < captions.size(); ++i) {
        QAction *item = findInMenu(level, captions[i]);
        QVERIFY2(item, qPrintable(QStringLiteral("\"%1\" is not in the menu").arg(captions[i])));
        // A hidden action is still found in the list, but a reader following the book would not
        // see it.
        QVERIFY2(item->isVisible(), qPrintable(QStringLiteral("\"%1\" is never shown").arg(captions[i])));
        if (i + 1 < captions.size()) {
            QVERIFY2(item->menu(), qPrintable(QStringLiteral("\"%1\" opens no menu").arg(captions[i])));
            level = item->menu()->actions();
        }
    }
}

void TstHelpBook::shortcutIsACommands_data()
{
    QTest::addColumn<QString>("shortcut");
    for (const TPage &page : m_pages)
        for (const TQuote &q : page.shortcuts)
            QTest::newRow(qPrintable(q.where + QStringLiteral(" ") + q.text)) << q.text;
}

void TstHelpBook::shortcutIsACommands()
{
    QFETCH(QString, shortcut);
    // Portable text is the form with the English key names, such as "Ctrl+S", so the outcome
    // doesn't depend on the system's language.
    const QKeySequence keys = QKeySequence::fromString(shortcut, QKeySequence::PortableText);
    // An unreadable text may give an empty sequence or an unknown key. An empty one has no first
    // key, so it is tested before keys[0].
    QVERIFY2(!keys.isEmpty() && keys[0].key() != Qt::Key_unknown, qPrintable(QStringLiteral("\"%1\" is no key").arg(shortcut)));
    QStringList given;
    for (const QAction *a : m_fixture->current().findChildren<QAction *>())
        if (!a->shortcut().isEmpty()) {
            // The whole sequence has to be equal. Just the first shortcut of an action is
            // compared, so a second one can't be quoted in the book.
            if (a->shortcut() == keys)
                return;
            // Collected for the failure report, to show what the book could have meant.
            given << a->shortcut().toString();
        }
    QFAIL(qPrintable(QStringLiteral("no command has %1; the commands have %2").arg(shortcut, given.join(QLatin1String(", ")))));
}

void TstHelpBook::messageIsTheProgramsOwn_data()
{
    QTest::addColumn<QString>("message");
    // The row is named by its place alone; the text appears in the failure message.
    for (const TPage &page : m_pages)
        for (const TQuote &q : page.messages)
            QTest::newRow(qPrintable(q.where)) << q.text;
}

void TstHelpBook::messageIsTheProgramsOwn()
{
    QFETCH(QString, message);
    // Static, because the slot runs once for each message, while reading and searching all the
    // sources is needed just the first time.
    static const QSet<QString> literals = sourceLiterals();
    QVERIFY2(literals.contains(message), qPrintable(QStringLiteral("the program never says \"%1\"").arg(message)));
}

void TstHelpBook::noKnownMisspelling_data()
{
    // Whole words; "\\w*" takes in every form of a stem.
    QTest::addColumn<QString>("wrong");
    for (const char *wrong : {"Nodepad", "seperat\\w*", "datas", "all it's", "recieve\\w*", "occured", "untill", "adress"})
        QTest::newRow(wrong) << QString::fromLatin1(wrong);
}

// What the window shows (captions, hints, tooltips), every literal of the sources
// (the messages) and every page of the book.
void TstHelpBook::noKnownMisspelling()
{
    QFETCH(QString, wrong);
    const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(wrong), QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (const QAction *a : m_fixture->current().findChildren<QAction *>())
        for (const QString &text : {a->text(), a->statusTip(), a->toolTip()})
            if (text.contains(word))
                found << a->objectName() + QStringLiteral(": ") + text;
    static const QSet<QString> literals = sourceLiterals();
    for (const QString &literal : literals)
        if (literal.contains(word))
            found << QStringLiteral("source: ") + literal;
    for (const QString &file : bookFiles({QStringLiteral("*.html")})) {
        QFile in(BookDir + QLatin1Char('/') + file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(word))
                found << QStringLiteral("%1:%2: %3").arg(file).arg(i + 1).arg(lines[i].trimmed());
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// Makes the application object that the main window and the dialog need before any widget is
// created.
QTEST_MAIN(TstHelpBook)
#include "tst_help_book.moc"
