// The picker on a private X server with openbox, typing with the real X11 backend
// into a zenity form the user was in: a query and Enter type into the form exactly,
// Escape types nothing, and a form gone before Enter gets nothing, nor does the
// form behind it.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <X11/keysym.h>

#include <memory>

#include "delivery.h"
#include "find_bar.h"
#include "main_window.h"
#include "picker.h"
#include "status_bar.h"
#include "window_fixture.h"
#include "x11/x11_backend.h"
#include "x_session.h"

namespace {

TXSession *session = nullptr;
const QString kPicker = QStringLiteral("Vellora Manager Picker");
const QString kForm = QStringLiteral("Signing up");
const QString kOther = QStringLiteral("Another form");
constexpr int kWait = 15000;

void tap(quint32 keysym)
{
    session->fakeKey(keysym, true);
    session->fakeKey(keysym, false);
}

} // namespace

class TstPicker : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY2(session && session->isRunning(), session ? qPrintable(session->error()) : "no X session");
        QVERIFY(session->setLayout(QStringLiteral("us")));
        m_fixture.emplace();
        TWindowFixture::emptyStore();
        writeGroup({"Signup"}, {"Jane", "Doe", "jane@example.org"});
        writeGroup({"Notes"}, {"Zoë Ünique, 東京"});
        writeGroup({"Empty"}, {});
    }
    void cleanup() { m_fixture.reset(); }

    void picksIntoTheFormYouWereIn_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("ending"); // enter, escape, gone
        QTest::addColumn<QString>("form");
        QTest::newRow("a group: every item, Tab between") << "signup" << "enter" << "Jane|Doe|jane@example.org";
        QTest::newRow("one item, found without its accents") << "zoe unique" << "enter" << "Zoë Ünique, 東京||";
        QTest::newRow("the highlighted row, moved to with Down") << "a" << "down" << "jane@example.org||";
        QTest::newRow("a group with no data") << "empty" << "enter" << "||";
        QTest::newRow("Escape types nothing") << "signup" << "escape" << "||";
        QTest::newRow("the form gone before Enter") << "signup" << "gone" << "";
    }
    void picksIntoTheFormYouWereIn()
    {
        QFETCH(QString, query);
        QFETCH(QString, ending);
        QFETCH(QString, form);
        TfrmMain &window = m_fixture->window(x11BackendFactory(), TWindowFixture::TShown::No);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto *job = window.findChild<TFillingJob *>();
        // A form behind the one typed into: it must never get what was meant for that one.
        TZenityForm other(*session, kOther, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        QVERIFY(other.isReady());
        TZenityForm target(*session, kForm, {QStringLiteral("First"), QStringLiteral("Last"), QStringLiteral("Mail")});
        QVERIFY(target.isReady());
        TXPointer pointer(session->display());
        pointer.click(target.firstEntry());
        QTRY_VERIFY_WITH_TIMEOUT(session->hasFocus(kForm) && session->isActive(kForm), kWait);

        window.ShowPicker();
        TPicker *picker = window.picker();
        QVERIFY(picker && picker->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(session->hasFocus(kPicker), kWait);
        for (const QChar c : query)
            tap(c.unicode());
        QTRY_COMPARE_WITH_TIMEOUT(picker->query()->text(), query, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!picker->model()->isFilling() && picker->model()->rowCount() > 0, kWait);
        if (ending == QLatin1String("down")) {
            // "a": Jane first, then the address.
            QCOMPARE(picker->model()->data(picker->model()->index(0, 0)).toString(), QStringLiteral("Jane"));
            tap(XK_Down);
            QTRY_COMPARE_WITH_TIMEOUT(picker->rows()->currentIndex().row(), 1, kWait);
        }
        if (ending == QLatin1String("gone")) {
            target.kill();
            QTRY_VERIFY_WITH_TIMEOUT(!session->isClient(kForm), kWait);
            QVERIFY(session->focusWindow(kPicker));
            QTRY_VERIFY_WITH_TIMEOUT(session->hasFocus(kPicker), kWait);
        }
        tap(ending == QLatin1String("escape") ? XK_Escape : XK_Return);
        // The picker hides as it picks, and the delivery starts in the same turn.
        QTRY_VERIFY_WITH_TIMEOUT(!picker->isVisible(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!job->isRunning(), 60000);
        if (ending != QLatin1String("gone")) {
            if (ending == QLatin1String("escape"))
                QTest::qWait(300); // nothing may come later either
            pointer.click(target.okButton());
            QVERIFY2(target.result() == form, qPrintable(window.ui().stbManager->panelText(0) + QLatin1String(" / ")
                                                         + window.ui().stbManager->reason()));
        }
        pointer.click(other.okButton());
        QCOMPARE(other.result(), QStringLiteral("||"));
    }

private:
    std::optional<TWindowFixture> m_fixture;
};

int main(int argc, char *argv[])
{
    // The session comes first: the application connects to its display.
    TXSession x;
    session = &x;
    x.hostThisProcess();
    QApplication app(argc, argv);
    TstPicker test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picker.moc"
