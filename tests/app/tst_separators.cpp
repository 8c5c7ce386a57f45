#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "custom_dialog.h"
#include "main_window.h"
#include "recording_dialogs.h"
#include "temp_home.h"

namespace {

QString choice(TfrmMain &w)
{
    QStringList checked;
    for (QAction *a : w.separatorGroup->actions() + w.separatorButtonGroup->actions())
        if (a->isChecked())
            checked << a->objectName();
    return checked.join(QLatin1Char(' '));
}

} // namespace

class TstSeparators : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_home = std::make_unique<TTempHome>();
        m_dialogs = std::make_unique<TRecordingDialogs>();
    }
    void cleanup()
    {
        m_dialogs.reset();
        m_home.reset();
    }

    void menuAndButtonsAgree_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("checked");
        QTest::newRow("Return in the menu") << "mitSeparatorReturn" << "mitSeparatorReturn tbbSeparatorReturn";
        QTest::newRow("Space on the toolbar") << "tbbSeparatorSpace" << "mitSeparatorSpace tbbSeparatorSpace";
        QTest::newRow("Custom in the menu") << "mitSeparatorCustom" << "mitSeparatorCustom tbbSeparatorCustom";
        QTest::newRow("the checked item") << "mitSeparatorTab" << "mitSeparatorTab tbbSeparatorTab";
        QTest::newRow("the button that is down") << "tbbSeparatorTab" << "mitSeparatorTab tbbSeparatorTab";
    }
    void menuAndButtonsAgree()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, checked);
        TfrmMain w;
        QAction *control = w.findChild<QAction *>(clicked);
        QVERIFY(control);
        control->trigger();
        QCOMPARE(choice(w), checked);
        // And back from the other side.
        w.tbbSeparatorReturn->trigger();
        QCOMPARE(choice(w), QStringLiteral("mitSeparatorReturn tbbSeparatorReturn"));
    }

    void currentSeparator_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("custom");
        QTest::newRow("Tab") << "mitSeparatorTab" << ";" << int(TSeparator::TKind::Tab) << "";
        QTest::newRow("Return") << "mitSeparatorReturn" << ";" << int(TSeparator::TKind::Return) << "";
        QTest::newRow("Space") << "mitSeparatorSpace" << ";" << int(TSeparator::TKind::Space) << "";
        QTest::newRow("Custom") << "mitSeparatorCustom" << "#" << int(TSeparator::TKind::Custom) << "#";
        QTest::newRow("Custom, emoji") << "mitSeparatorCustom" << "😀x" << int(TSeparator::TKind::Custom) << "😀";
        QTest::newRow("Custom, blank restored as empty") << "mitSeparatorCustom" << "" << int(TSeparator::TKind::Custom)
                                                         << "";
        QTest::newRow("none checked") << "" << ";" << int(TSeparator::TKind::None) << "";
    }
    void currentSeparator()
    {
        QFETCH(QString, item);
        QFETCH(QString, character);
        QFETCH(int, kind);
        QFETCH(QString, custom);
        TfrmMain w;
        w.tbbSeparatorCustom->setText(character);
        if (item.isEmpty())
            w.mitSeparatorTab->setChecked(false);
        else
            w.findChild<QAction *>(item)->trigger();
        const TSeparator separator = w.CurrentSeparator();
        QCOMPARE(int(separator.kind), kind);
        QCOMPARE(separator.custom, custom);
    }

    void customCharacter_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("menuCaption");
        QTest::addColumn<QString>("character");
        QTest::newRow("accepted") << std::optional<QString>("#") << "Use &Custom Char [ # ]" << "#";
        QTest::newRow("ampersand joined as it is") << std::optional<QString>("&") << "Use &Custom Char [ & ]" << "&";
        QTest::newRow("cancelled") << std::optional<QString>() << "Use &Custom Char [ ; ]" << ";";
        QTest::newRow("accepted empty") << std::optional<QString>("") << "Use &Custom Char [ ; ]" << ";";
    }
    void customCharacter()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, menuCaption);
        QFETCH(QString, character);
        TfrmMain w;
        m_dialogs->customAnswer = answer;
        w.mitSeparatorChangeCustom->trigger();
        QCOMPARE(m_dialogs->customShown, QStringList{";"});
        QCOMPARE(w.mitSeparatorCustom->text(), menuCaption);
        QCOMPARE(w.tbbSeparatorCustom->text(), character);
        // Choosing a character doesn't choose the custom separator.
        QCOMPARE(choice(w), QStringLiteral("mitSeparatorTab tbbSeparatorTab"));
    }

    void dialogLayout()
    {
        TfrmCustom dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("frmCustom"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom character"));
        QCOMPARE(dialog.size(), QSize(216, 127));
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(dialog.ediCustomChar->maxLength(), 1);
        QCOMPARE(dialog.ediCustomChar->text(), QStringLiteral(";"));
        QCOMPARE(dialog.btnOkay->text(), QStringLiteral("&Accept"));
        QVERIFY(dialog.btnOkay->isDefault());
        QCOMPARE(dialog.btnCancel->text(), QStringLiteral("&Cancel"));
        QCOMPARE(dialog.memCustomTip->toPlainText().split(QLatin1Char('\n')),
                 (QStringList{"Tip: A semicolon (;) as a ", "separator is especially useful ",
                              "when dropping multiple email ", "addresses into a To-field in ", "your email-client."}));
        QVERIFY(dialog.memCustomTip->isReadOnly());
        QVERIFY(!dialog.pnlCustomTip->isEnabled());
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
        dialog.open();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.ediCustomChar);
        dialog.ediCustomChar->clear();
        QTest::keyClicks(dialog.ediCustomChar, QStringLiteral("xy"));
        QCOMPARE(dialog.ediCustomChar->text(), QStringLiteral("x"));
        QTest::keyClick(dialog.ediCustomChar, Qt::Key(key));
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }

private:
    std::unique_ptr<TTempHome> m_home;
    std::unique_ptr<TRecordingDialogs> m_dialogs;
};

QTEST_MAIN(TstSeparators)
#include "tst_separators.moc"
