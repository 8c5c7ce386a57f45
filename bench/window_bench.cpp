// Times what the user waits for in the window with large groups: switching the
// selection between two groups of 10,000 items (save the one left, load the other),
// selecting all, deleting all and moving all of a group of 100,000 items (or as
// many as the first argument says), the check of the shown group against other
// programs' writes that runs before each change, and the File menu's import of a
// .reg file of that many items beside the store tool's import of the same file;
// then a key typed into the find bar over a library of 100,000 items in 2,000
// groups, until its matches have filled; the picker over that library; and a key
// typed into the text dialog that edits an item of a megabyte.

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Real windows, dialogs and menu actions are driven from code against a store in a temporary
// directory, and the time until the screen has caught up is printed. Timed actions go through this
// helper, which handles pending events once before stopping the clock; work that fills in over
// several turns needs its own wait loop inside the action. The sections of main run in a fixed
// order on one store: large groups first, then import, then a library of 2,000 groups that the
// find bar and the picker share. Text editing and program start follow. Failed checks are reported
// on stderr and the run goes on.
double timeMs(const std::function<void()> &action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    // Include the repaint of the list the user then sees.
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the vector by value, so sorting leaves the caller's run order alone; main still reads the
// first run with front() afterwards. The vector must not be empty. An even count gives the upper
// of the two middle values: of ten times, the sixth smallest.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

#include "data_list.h"
#include "dialogs.h"
#include "reg_file.h"
#include "find_bar.h"
#include "long_text_dialog.h"
#include "picker.h"
#include "group_store.h"
#include "groups_tree.h"
#include "main_window.h"
#include "registry.h"
#include "store_database.h"
#include "input_methods/input_method.h"
#include "keymap_journal.h"
#include "x11/x11_backend.h"

#include <sqlite3.h>

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    // Has to come before QApplication, whose constructor picks the platform plugin. A value
    // already set is kept, so the bench can also be run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        // The root of the groups is committed before anything is saved below it or a window opens
        // on the store.
        TRegistry reg;
        reg.CreateKey(GroupStore::GroupsRoot);
        reg.commit();
    }
    QStringList items;
    for (int i = 0; i < 10000; ++i)
        items << QStringLiteral("Item number %1 with a typical length, e.g. a name or address").arg(i);
    GroupStore::SaveGroupData({"First"}, items);
    GroupStore::SaveGroupData({"Second"}, items);
    GroupStore::SaveGroupData({"Short"}, {QStringLiteral("one"), QStringLiteral("two")});

    TfrmMain window({});
    window.show();
    TGroupsTree *tree = window.ui().tevGroups;
    QApplication::processEvents();
    // The items are taken by position, which relies on the tree listing First, Second, Short in
    // that order; the import section later takes index 2 for Short and checks its name.
    QTreeWidgetItem *first = tree->topLevelItem(0);
    QTreeWidgetItem *second = tree->topLevelItem(1);
    std::vector<double> times;
    for (int run = 0; run < 20; ++run) {
        // Always the group that isn't current, because selecting the current item again would
        // change nothing and measure nothing.
        QTreeWidgetItem *target = tree->currentItem() == first ? second : first;
        const auto start = std::chrono::steady_clock::now();
        tree->setCurrentItem(target);
        // Include the repaint of the list the user then sees.
        QApplication::processEvents();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // A switch that didn't show the whole group would make its time meaningless.
        if (window.ui().ltvData->count() != 10000)
            std::fprintf(stderr, "the list holds %d items\n", window.ui().ltvData->count());
    }
    std::sort(times.begin(), times.end());
    // Of 20 sorted times this prints the eleventh as the median and the last as the maximum.
    std::printf("%-46s %9.2f ms (median of %zu, max %.2f ms)\n", "switch between two 10,000-item groups",
                times[times.size() / 2], times.size(), times.back());

    const int bigCount = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QStringList big;
    for (int i = 0; i < bigCount; ++i)
        big << QStringLiteral("Item number %1 with a typical length, e.g. a name or address").arg(i);
    const TfrmMainUi &w = window.ui();
    // Turned off so that the delete below doesn't stop at a question inside the timed call.
    w.mitConfirmDelete->setChecked(false);
    // Leaving a group saves the list, so the big group is written after it is left.
    auto loadBig = [&] {
        // Leaving Second is also what makes the return to it a real selection change, and so a
        // fresh load of the items just written.
        tree->setCurrentItem(first);
        QApplication::processEvents();
        GroupStore::SaveGroupData({"Second"}, big);
        tree->setCurrentItem(second);
        QApplication::processEvents();
        if (w.ltvData->count() != bigCount)
            std::fprintf(stderr, "the list holds %d items\n", w.ltvData->count());
    };
    const QString size = QLocale(QLocale::English).toString(bigCount);
    loadBig();
    const double selectAll = timeMs([&] { w.mitSelectAllData->trigger(); });
    // Works on the selection made by the line above, so the two measurements can't be swapped.
    const double deleteAll = timeMs([&] { w.mitDeleteData->trigger(); });
    if (w.ltvData->count() != 0)
        std::fprintf(stderr, "%d items left after deleting\n", w.ltvData->count());
    // The delete emptied the list, so the group is written and loaded again before the move.
    loadBig();
    w.mitSelectAllData->trigger();
    // Calls the drop handler directly with the target item, so the time holds the move itself and
    // no simulated mouse drag.
    const double moveAll = timeMs([&] { window.tevGroupsDragDrop(first); });
    if (w.ltvData->count() != 0)
        std::fprintf(stderr, "%d items left after moving\n", w.ltvData->count());
    // Edit opens on the first item after the check; the editor is closed untimed.
    loadBig();
    w.ltvData->setCurrentRow(0);
    auto editFirst = [&] {
        const double ms = timeMs([&] { w.mitEditData->trigger(); });
        if (!w.ltvData->isEditing())
            std::fprintf(stderr, "no editor opened\n");
        // The time has already been taken here. The editor must be closed before the next call,
        // which expects to open a new one.
        w.ltvData->endEdit();
        return ms;
    };
    // This time is thrown away: it lets the next edit be one with nothing written to the store
    // since the edit before it.
    editFirst();
    const double checkUnchanged = editFirst();
    // A connection of its own plays the other program. It adds a row to keys and none to the shown
    // group's values, so the store has changed while the list must stay the same, which the count
    // check below confirms.
    sqlite3 *other = nullptr;
    sqlite3_open(QFile::encodeName(StoreDatabase::defaultPath()).constData(), &other);
    sqlite3_exec(other, "INSERT INTO keys(parent, name, fold) VALUES(1, 'elsewhere', 'elsewhere')", nullptr, nullptr,
                 nullptr);
    sqlite3_close(other);
    const double checkWrittenElsewhere = editFirst();
    if (w.ltvData->count() != bigCount)
        std::fprintf(stderr, "the list holds %d items after the check\n", w.ltvData->count());
    std::printf("%-46s %9.2f ms\n", qPrintable(QStringLiteral("select all of a %1-item group").arg(size)), selectAll);
    std::printf("%-46s %9.2f ms\n", qPrintable(QStringLiteral("delete all of a %1-item group").arg(size)), deleteAll);
    std::printf("%-46s %9.2f ms\n", qPrintable(QStringLiteral("move all of a %1-item group to another").arg(size)), moveAll);
    std::printf("%-46s %9.2f ms\n", qPrintable(QStringLiteral("edit in a %1-item group, store unchanged").arg(size)),
                checkUnchanged);
    std::printf("%-46s %9.2f ms\n",
                qPrintable(QStringLiteral("edit in a %1-item group, other writer elsewhere").arg(size)),
                checkWrittenElsewhere);

    // The same file, into a store without that group, each way. The window shows a
    // short group: the import saves the shown list first, and a 100,000-item one
    // costs as much as its save does anywhere else.
    tree->setCurrentItem(tree->topLevelItem(2));
    QApplication::processEvents();
    if (tree->currentItem()->text(0) != QLatin1String("Short"))
        std::fprintf(stderr, "the window shows %s\n", qPrintable(tree->currentItem()->text(0)));
    const QString regPath = dir.filePath(QStringLiteral("import.reg"));
    {
        // The group exists just long enough to be exported. Deleting it afterwards means the
        // import has to create it again, as the tool must in its empty store.
        GroupStore::SaveGroupData({"Imported"}, big);
        QFile reg(regPath);
        if (!reg.open(QIODevice::WriteOnly) || reg.write(RegFile::exportReg(GroupStore::groupKeyPath({"Imported"}))) < 0)
            std::fprintf(stderr, "could not write %s\n", qPrintable(regPath));
        GroupStore::DeleteGroupKey({"Imported"});
    }
    // Answers the file chooser; the progress dialog is the program's own.
    class TBenchDialogs : public TDialogs {
    public:
        explicit TBenchDialogs(QString file) : m_file(std::move(file)) {}
        // Errors and messages go to stderr, since a message box would wait for a click that never
        // comes.
        void showError(QWidget *, const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
        void showMessage(QWidget *, const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
        // Agrees to whatever the import asks, so that the timed call runs through without a user.
        bool confirm(QWidget *, const QString &) override { return true; }
        std::optional<QString> askCustomCharacter(QWidget *, const QString &) override { return std::nullopt; }
        std::optional<QString> askOpenFile(QWidget *, const QString &, const QString &, const QString &) override
        {
            // The one question with a real answer; the other choosers and editors return nullopt,
            // as if the user had cancelled.
            return m_file;
        }
        std::optional<QString> askSaveFile(QWidget *, const QString &, const QString &, const QString &,
                                           const QString &) override
        {
            return std::nullopt;
        }
        std::optional<QString> editLongText(QWidget *, const QString &) override { return std::nullopt; }
        std::optional<TCsvColumnChoice> askCsvColumn(QWidget *, const QString &, qsizetype,
                                                     const QList<QStringList> &) override
        {
            return std::nullopt;
        }

    private:
        QString m_file;
    } answers(regPath);
    // The dialogs object is a local of main and is installed by pointer, so it is taken out again
    // as soon as the import is done.
    TDialogs::install(&answers);
    const double menuImport = timeMs([&] { w.mitImport->trigger(); });
    TDialogs::install(nullptr);
    QStringList imported;
    // Reads the store and not the window, which proves that the import was written and not just
    // displayed.
    GroupStore::LoadGroupData({"Imported"}, imported);
    if (imported.size() != bigCount)
        std::fprintf(stderr, "the menu's import stored %lld items\n", static_cast<long long>(imported.size()));

    // The tool gets a configuration directory of its own through its process environment. It
    // therefore imports into a fresh store and doesn't touch the one the windows use.
    QTemporaryDir toolHome;
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), toolHome.path());
    tool.setProcessEnvironment(env);
    // Covers the whole life of the process, from its start to its exit, which the menu's import
    // doesn't have to pay for.
    const double toolImport = timeMs([&] {
        tool.start(QStringLiteral(VELLORA_REG_PATH), {QStringLiteral("import"), regPath});
        // The limit is ten minutes, because waitForFinished's default of 30 seconds could cut off
        // a large import.
        if (!tool.waitForFinished(600000) || tool.exitCode() != 0)
            std::fprintf(stderr, "vellora-reg import failed: %s\n", tool.readAllStandardError().constData());
    });
    std::printf("%-46s %9.2f ms\n", qPrintable(QStringLiteral("File > Import of a %1-item .reg file").arg(size)), menuImport);
    // The last figure is the menu's time over the tool's: 3,000 ms against 2,000 ms prints 1.50.
    std::printf("%-46s %9.2f ms (menu/tool %.2f)\n",
                qPrintable(QStringLiteral("vellora-reg import of the same file")), toolImport, menuImport / toolImport);

    // The find bar: 1,000 groups with a subgroup each, 50 items in every one, and
    // nothing else in the store.
    {
        TRegistry reg;
        // Drops all groups of the earlier sections, so that the library holds exactly 1,000 x 2 x
        // 50 = 100,000 items.
        reg.DeleteKey(GroupStore::GroupsRoot);
        reg.CreateKey(GroupStore::GroupsRoot);
        const QStringList streets{"Hauptstraße", "Rue de l'Église", "Main Street", "Calle Mayor", "Müllerweg"};
        const QStringList names{"Jürgen Müller", "Zoë Lefèvre", "Ann Smith", "José Núñez", "Åsa Öberg"};
        for (int g = 0; g < 1000; ++g) {
            for (const GroupPath &path : {GroupPath{QStringLiteral("Group %1").arg(g)},
                                          GroupPath{QStringLiteral("Group %1").arg(g), QStringLiteral("Sub")}}) {
                QStringList texts;
                for (int i = 0; i < 50; ++i) {
                    // The number picks every part of the text. For group 42 and item 42, n is
                    // 4242: names[2], streets[848 % 5 = 3] and 4242 % 97 = 71 give "Ann Smith,
                    // Calle Mayor 71, customer 4242". A group and its Sub get the same texts, so
                    // each number occurs twice.
                    const int n = g * 100 + i;
                    texts << QStringLiteral("%1, %2 %3, customer %4").arg(names[n % 5], streets[n / 5 % 5]).arg(n % 97).arg(n);
                }
                GroupStore::SaveGroupData(path, texts);
            }
        }
        reg.commit();
    }
    // Gone before the picker's window starts: each reads ahead as a program would.
    {
    TfrmMain finder({});
    finder.show();
    QApplication::processEvents();
    auto *edit = finder.ui().pnlFind->edit();
    auto *matches = qobject_cast<TFindMatchesModel *>(finder.ui().lvwFound->model());
    // The longest turn of the event loop while matches fill: what the user feels as a freeze.
    QElapsedTimer sinceTick;
    double longestTurn = 0;
    QTimer ticks;
    // An interval of 0 makes the timer fire on each turn of the event loop, so the gap between two
    // ticks is the length of a turn.
    ticks.setInterval(0);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestTurn = std::max(longestTurn, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    // The index is read in slices while the window goes on answering.
    sinceTick.start();
    ticks.start();
    // The action keeps the event loop going until the model has finished, so the time covers the
    // whole read and not just the opening of the bar.
    const double open = timeMs([&] {
        finder.ui().mitFindData->trigger();
        while (matches->isFilling())
            QApplication::processEvents();
    });
    ticks.stop();
    const double longestWhileReading = longestTurn;
    // Kept apart from the figure for reading, so that the one printed at the end covers typing
    // alone.
    longestTurn = 0;
    std::vector<double> keys;
    double worst = 0;
    QString worstQuery;
    int lastCount = 0;
    // The queries mix words without their accents, such as "muller" beside the stored "Müller",
    // digits, a phrase in capitals, and "zz9", which occurs in none of the generated texts.
    for (const QString &word : {QStringLiteral("muller"), QStringLiteral("street 17"), QStringLiteral("customer 4242"),
                                QStringLiteral("zz9"), QStringLiteral("eglise"), QStringLiteral("ASA OBERG, M")}) {
        // Emptying the field is left out of the times, so each word starts from an empty query.
        edit->clear();
        QApplication::processEvents();
        // One character at a time, each timed: "zz9" yields the queries "z", "zz" and "zz9". The
        // six words together give 49 samples.
        for (QChar c : word) {
            // Restarted for each key; otherwise the time since the last tick of the previous key
            // would count as one long turn.
            sinceTick.start();
            ticks.start();
            const double ms = timeMs([&] {
                edit->insert(QString(c));
                while (matches->isFilling())
                    QApplication::processEvents();
            });
            ticks.stop();
            keys.push_back(ms);
            if (ms > worst) {
                worst = ms;
                worstQuery = edit->text();
            }
            // Overwritten after each key, so the line printed below shows the matches of the
            // complete word.
            lastCount = matches->rowCount();
        }
        std::printf("  %-44s %9d matches\n", qPrintable(QStringLiteral("\"%1\"").arg(word)), lastCount);
    }
    // Another program writes one group; the next key reads the library again.
    finder.ui().lvwFound->setFocus();
    GroupStore::SaveGroupData({"Group 500"}, {"written by another program"});
    // The field still holds the last word, so the query becomes "ASA OBERG, Mx". The wait covers
    // both reading the library again and filling the matches.
    const double reread = timeMs([&] {
        edit->insert(QStringLiteral("x"));
        while (matches->isFilling())
            QApplication::processEvents();
    });
    std::printf("%-46s %9.2f ms (longest event-loop turn %.2f ms)\n", "open the find bar, read 100,000 items", open,
                longestWhileReading);
    std::printf("%-46s %9.2f ms\n", "a key after another program wrote a group", reread);
    std::printf("%-46s %9.2f ms (median of %zu, max %.2f ms for \"%s\")\n", "a key in the find bar, 2,000 groups",
                median(keys), keys.size(), worst, qPrintable(worstQuery));
    std::printf("%-46s %9.2f ms\n", "longest event-loop turn while matches fill", longestTurn);
    }

    // The picker over the same 100,000 items: from the request to the picker shown
    // with its first rows, and from Enter to the backend's first key. The window
    // started a while before, as one that waits in the tray, and reads the library
    // ahead meanwhile; then the same right after another program wrote the store,
    // which the library must be read again for. Enter goes the way of Type into
    // Previous Window (a window brought back), which this platform has none of:
    // the backend here only notes the time.
    {
        // Each step answers at once with success, so a delivery goes straight on to typeText and
        // the measured time is the program's own. The two pointers are borrowed from main's
        // locals, which are declared before the window and so outlive it.
        struct TTimingBackend : InputBackend {
            // Atomic because the typing may run on another thread than the loop in main that polls
            // this value.
            std::atomic<qint64> *firstKey;
            const QElapsedTimer *clock;
            TTimingBackend(std::atomic<qint64> *first, const QElapsedTimer *c) : firstKey(first), clock(c) {}
            Target findTarget(QPoint) override { return {TargetKind::Window, 1, 1}; }
            bool waitUntilInputIdle() override { return true; }
            void click(QPoint) override {}
            bool waitForFocus(const Target &) override { return true; }
            Activation activateWindow(std::uint32_t) override { return Activation::Activated; }
            bool prepare(const QString &) override { return true; }
            bool typeText(const QString &) override
            {
                qint64 none = -1;
                // Stores the time only while the value is still -1, so later calls of the same
                // delivery can't replace the first one. A failed exchange writes the current value
                // into none, which is why that is a fresh local in each call.
                firstKey->compare_exchange_strong(none, clock->nsecsElapsed());
                return true;
            }
            bool pressKey(Key) override { return true; }
            void finish() override {}
            InputMethodSwitch *inputMethods() override { return nullptr; }
            void waitUntilTargetCaughtUp() override {}
        };
        QElapsedTimer clock;
        clock.start();
        std::atomic<qint64> firstKey{-1};
        // Each delivery gets a backend of its own, and all of them report to the same firstKey and
        // clock.
        TfrmMain picking([&](const DeliveryRequest &) { return std::make_unique<TTimingBackend>(&firstKey, &clock); });
        picking.show();
        QElapsedTimer idle;
        idle.start();
        // Events are handled during the two seconds, so the window's reading ahead can make
        // progress as it would in the tray.
        while (idle.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        std::vector<double> shown, filled, typed, filledAfterWrite;
        // One call records two times from the same start: into shown when ShowPicker returns, and
        // into the list passed in when the rows are complete.
        auto openPicker = [&](std::vector<double> &listed) {
            QElapsedTimer asked;
            asked.start();
            picking.ShowPicker();
            shown.push_back(double(asked.nsecsElapsed()) / 1e6);
            TFindMatchesModel *rows = picking.picker()->model();
            // Zero rows may also mean that filling hasn't begun, so an idle model alone isn't
            // enough to stop waiting.
            while (rows->isFilling() || rows->rowCount() == 0)
                QApplication::processEvents();
            listed.push_back(double(asked.nsecsElapsed()) / 1e6);
            // With no query the picker lists every group: 1,000 groups and their 1,000 subgroups.
            if (rows->rowCount() != 2000)
                std::fprintf(stderr, "the picker lists %d groups\n", rows->rowCount());
        };
        for (int run = 0; run < 5; ++run) {
            openPicker(filled);
            TPicker *picker = picking.picker();
            // Cuts all connections from the signal to the window, including the lambda of the
            // previous run, which has the window as its context. Without this, a second run would
            // type twice.
            QObject::disconnect(picker, &TPicker::picked, &picking, nullptr);
            QObject::connect(picker, &TPicker::picked, &picking,
                             [&](const QStringList &texts) { picking.TypeIntoWindow(texts, 1); });
            picker->query()->setText(QStringLiteral("customer 4242"));
            // Enter must act on the rows of this query and not on the list that was there before
            // it.
            while (picker->model()->isFilling())
                QApplication::processEvents();
            // Set back to -1 before Enter, or the backend would keep the previous run's time and
            // the loop below would end at once.
            firstKey = -1;
            // Read from the same clock that the backend uses, so the two values can be subtracted.
            const qint64 enter = clock.nsecsElapsed();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(picker->query(), &press);
            while (firstKey.load() < 0)
                QApplication::processEvents();
            typed.push_back(double(firstKey.load() - enter) / 1e6);
            // The job goes on after its first key; the next run must not open the picker while it
            // is still typing.
            while (picking.findChild<FillingJob *>()->isRunning())
                QApplication::processEvents();
        }
        for (int run = 0; run < 5; ++run) {
            // Hidden first, so that the next ShowPicker opens it again after the write.
            picking.picker()->hide();
            sqlite3 *writer = nullptr;
            sqlite3_open(QFile::encodeName(StoreDatabase::defaultPath()).constData(), &writer);
            // The run number keeps the names apart, so each run adds a new row and really changes
            // the store.
            const QByteArray insert = QStringLiteral("INSERT INTO keys(parent, name, fold) VALUES(1, 'picker %1', 'picker %1')")
                                          .arg(run).toUtf8();
            sqlite3_exec(writer, insert.constData(), nullptr, nullptr, nullptr);
            sqlite3_close(writer);
            openPicker(filledAfterWrite);
        }
        // Each openPicker call adds to shown, so this median covers ten openings: five without a
        // write and five after one.
        std::printf("%-46s %9.2f ms (first %.2f ms)\n", "picker shown over 100,000 items", median(shown), shown.front());
        std::printf("%-46s %9.2f ms (first %.2f ms, 2 s after the start)\n", "picker's groups listed", median(filled),
                    filled.front());
        std::printf("%-46s %9.2f ms (max %.2f ms)\n", "picker's groups, another program wrote",
                    median(filledAfterWrite), *std::max_element(filledAfterWrite.begin(), filledAfterWrite.end()));
        std::printf("%-46s %9.2f ms\n", "picker's Enter to the first key", median(typed));
    }

    // Three shapes of about a million characters, as they burden the layout differently: one line
    // with spaces to wrap at, many short lines, and one word without a place to break.
    QString oneLine, lines;
    for (int i = 0; oneLine.size() < 1000000; ++i)
        oneLine += QStringLiteral("word%1 ").arg(i % 1000);
    for (int i = 0; lines.size() < 1000000; ++i)
        lines += QStringLiteral("line %1 of an item of many lines\n").arg(i);
    QString oneWord(1000000, QLatin1Char('x'));
    for (const auto &[name, text] :
         {std::pair{"one line", &oneLine}, std::pair{"one word", &oneWord}, std::pair{"lines", &lines}}) {
        // A new dialog for each text, so no layout or undo history carries over from the one
        // before.
        TLongTextDialog dialog;
        const double open = timeMs([&] {
            dialog.setText(*text);
            dialog.show();
        });
        QPlainTextEdit *editor = dialog.editor();
        editor->setFocus();
        std::vector<double> typed;
        // Nine keys, so the median is the fifth smallest time.
        for (int i = 0; i < 9; ++i)
            typed.push_back(timeMs([&] {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                QApplication::sendEvent(editor, &press);
                QApplication::sendEvent(editor, &release);
            }));
        // The keys go in at the start of the text, where the cursor stands after setText, so nine
        // letters must come before the unchanged original.
        if (dialog.text() != QStringLiteral("aaaaaaaaa") + *text)
            std::fprintf(stderr, "the dialog did not keep the text\n");
        std::printf("%-46s %9.2f ms (open %.0f ms)\n",
                    qPrintable(QStringLiteral("a key editing a 1 MB item, %1").arg(QLatin1String(name))), median(typed), open);
    }

    // A start as the program makes it: leftover journals first, then the window.
    QTemporaryDir runtime;
    // Must be set before the journal paths are asked for, so that the planted files stay out of
    // the user's own runtime directory.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const QByteArray display = ":bench";
    const QByteArray keymapLines = QByteArray("200 0,0,0,0,0,0,0 eb,eb\n").repeated(300000);
    // 3 << 20 is 3,145,728 bytes in a single line, where the keymap journal is large through its
    // number of lines.
    const QByteArray longEngine = "ibus " + QByteArray(3 << 20, 'x') + '\n';
    // The start without journals comes first and gives the figure to compare the other with.
    for (const bool planted : {false, true}) {
        std::vector<double> starts;
        for (int run = 0; run < 5; ++run) {
            // Planted anew before each run, because the start is expected to remove both files, as
            // the check after it tests.
            if (planted) {
                QDir().mkpath(runtime.path() + QStringLiteral("/vellora-manager"));
                QFile::setPermissions(runtime.path() + QStringLiteral("/vellora-manager"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                // The pairs hold pointers, which avoids copying megabytes of content. Each file is
                // closed at the end of its pass, so its data is written out before the timed start
                // reads it.
                for (const auto &[path, content] : {std::pair{keymapJournalPath(display), &keymapLines},
                                                    std::pair{inputMethodJournalPath(display), &longEngine}}) {
                    QFile file(path);
                    if (!file.open(QIODevice::WriteOnly) || file.write(*content) != content->size())
                        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                }
            }
            // The window is a local of the timed action, so its destruction counts in the time as
            // well.
            starts.push_back(timeMs([&] {
                restoreLeftoverKeymap(display);
                restoreLeftoverInputMethod(display);
                TfrmMain started({});
                started.show();
                QApplication::processEvents();
            }));
            if (QFile::exists(keymapJournalPath(display)) || QFile::exists(inputMethodJournalPath(display)))
                std::fprintf(stderr, "a journal is still in its place\n");
        }
        std::printf("%-46s %9.2f ms (median of %zu, max %.2f ms)\n",
                    planted ? "start: 300,000-line (4.5 MB) + 3 MB journals" : "start: no journal", median(starts),
                    starts.size(), *std::max_element(starts.begin(), starts.end()));
    }
    return 0;
}
