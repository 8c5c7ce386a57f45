/*
 * Saves a window's properties and placement through one WindowSettings and restores them through a
 * second one, so that what comes back must have passed through the store. Each test owns its
 * State; propertiesOf turns it into named pairs of read and write functions, and a lambda hands
 * that list to WindowSettings.
 */
#include <QTest>
#include <QWidget>

#include "store_test_case.h"
#include "window_settings.h"

namespace {

// Two settings of a window that stand for any: one word, one number.
struct State {
    QString word = QStringLiteral("first");
    int number = 1;
};

QList<StoredProperty> propertiesOf(State &state)
{
    // Both functions of a pair hold the State by reference, so it must outlive the list. The
    // number travels as text: 42 is read as "42" and toInt makes it 42 again, while text that is
    // no number would give 0.
    return {
        {QStringLiteral("Word"), [&state] { return state.word; }, [&state](const QString &t) { state.word = t; }},
        {QStringLiteral("Number"), [&state] { return QString::number(state.number); },
         [&state](const QString &t) { state.number = t.toInt(); }},
    };
}

} // namespace

class TstStoredSettings : public TStoreTestCase {
    Q_OBJECT

private slots:
    void propertiesComeBackInAnotherWindow()
    {
        State saved{QStringLiteral("kept"), 42};
        QWidget window;
        WindowSettings settings(&window, [&] { return propertiesOf(saved); }, {});
        QVERIFY(!settings.saved());
        settings.save(false);
        QVERIFY(settings.saved());

        State restored;
        QWidget other;
        WindowSettings again(&other, [&] { return propertiesOf(restored); }, {});
        QVERIFY(again.restore());
        QCOMPARE(restored.word, QStringLiteral("kept"));
        QCOMPARE(restored.number, 42);
    }

    // The list is read as the save happens, not as the settings were made.
    void saveReadsTheWindowAsItIsThen()
    {
        State state;
        QWidget window;
        WindowSettings settings(&window, [&] { return propertiesOf(state); }, {});
        state.word = QStringLiteral("later");
        settings.save(false);
        State restored;
        WindowSettings again(&window, [&] { return propertiesOf(restored); }, {});
        QVERIFY(again.restore());
        QCOMPARE(restored.word, QStringLiteral("later"));
    }

    // Nothing saved yet: every property keeps what the window gave it.
    void emptyStoreKeepsDefaults()
    {
        State state{QStringLiteral("default"), 7};
        QWidget window;
        window.resize(321, 123);
        WindowSettings settings(&window, [&] { return propertiesOf(state); }, {});
        // With nothing stored, restore still reports success.
        QVERIFY(settings.restore());
        QCOMPARE(state.word, QStringLiteral("default"));
        QCOMPARE(state.number, 7);
        QCOMPARE(window.size(), QSize(321, 123));
    }

    void placementComesBack()
    {
        State state;
        QWidget window;
        window.setGeometry(40, 50, 300, 200);
        WindowSettings settings(&window, [&] { return propertiesOf(state); }, {});
        settings.save(false);

        QWidget other;
        // A different place and size to start from, so that a restore that did nothing would fail
        // the checks below.
        other.setGeometry(0, 0, 100, 100);
        WindowSettings again(&other, [&] { return propertiesOf(state); }, {});
        QVERIFY(again.restore());
        QCOMPARE(other.size(), QSize(300, 200));
        // pos includes the window frame, so it is compared with the frame's corner and not with
        // the 40, 50 given to setGeometry, which places the area inside the frame.
        QCOMPARE(other.pos(), window.frameGeometry().topLeft());
    }
};

QTEST_MAIN(TstStoredSettings)
#include "tst_stored_settings.moc"
