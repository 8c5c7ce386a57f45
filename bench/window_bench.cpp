// Times what the user waits for in the window with large groups: switching the
// selection between two groups of 10,000 items (save the one left, load the other),
// selecting all, deleting all and moving all of a group of 100,000 items (or as
// many as the first argument says), the check of the shown group against other
// programs' writes that runs before each change, and the File menu's import of a
// .reg file of that many items beside the store tool's import of the same file.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double timeMs(const std::function<void()> &action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    // Include the repaint of the list the user then sees.
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

#include "data_list.h"
#include "dialogs.h"
#include "reg_file.h"
#include "group_store.h"
#include "groups_tree.h"
#include "main_window.h"
#include "registry.h"
#include "store_database.h"

#include <sqlite3.h>

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        TRegistry reg;
        reg.CreateKey(GroupStore::GroupsRoot);
        reg.Commit();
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
    QTreeWidgetItem *first = tree->topLevelItem(0);
    QTreeWidgetItem *second = tree->topLevelItem(1);
    std::vector<double> times;
    for (int run = 0; run < 20; ++run) {
        QTreeWidgetItem *target = tree->currentItem() == first ? second : first;
        const auto start = std::chrono::steady_clock::now();
        tree->setCurrentItem(target);
        // Include the repaint of the list the user then sees.
        QApplication::processEvents();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (window.ui().ltvData->count() != 10000)
            std::fprintf(stderr, "the list holds %d items\n", window.ui().ltvData->count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%-46s %9.2f ms (median of %zu, max %.2f ms)\n", "switch between two 10,000-item groups",
                times[times.size() / 2], times.size(), times.back());

    const int bigCount = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QStringList big;
    for (int i = 0; i < bigCount; ++i)
        big << QStringLiteral("Item number %1 with a typical length, e.g. a name or address").arg(i);
    const TfrmMainUi &w = window.ui();
    w.mitConfirmDelete->setChecked(false);
    // Leaving a group saves the list, so the big group is written after it is left.
    auto loadBig = [&] {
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
    const double deleteAll = timeMs([&] { w.mitDeleteData->trigger(); });
    if (w.ltvData->count() != 0)
        std::fprintf(stderr, "%d items left after deleting\n", w.ltvData->count());
    loadBig();
    w.mitSelectAllData->trigger();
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
        w.ltvData->endEdit();
        return ms;
    };
    editFirst();
    const double checkUnchanged = editFirst();
    sqlite3 *other = nullptr;
    sqlite3_open(QFile::encodeName(TStoreDatabase::defaultPath()).constData(), &other);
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
        GroupStore::SaveGroupData({"Imported"}, big);
        QFile reg(regPath);
        if (!reg.open(QIODevice::WriteOnly) || reg.write(RegFile::Export(GroupStore::GroupKeyPath({"Imported"}))) < 0)
            std::fprintf(stderr, "could not write %s\n", qPrintable(regPath));
        GroupStore::DeleteGroupKey({"Imported"});
    }
    // Answers the file chooser; the progress dialog is the program's own.
    class TBenchDialogs : public TDialogs {
    public:
        explicit TBenchDialogs(QString file) : m_file(std::move(file)) {}
        void showError(QWidget *, const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
        void showMessage(QWidget *, const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
        bool confirm(QWidget *, const QString &) override { return true; }
        std::optional<QString> askCustomCharacter(QWidget *, const QString &) override { return std::nullopt; }
        std::optional<QString> askOpenFile(QWidget *, const QString &, const QString &) override { return m_file; }
        std::optional<QString> askSaveFile(QWidget *, const QString &, const QString &, const QString &) override
        {
            return std::nullopt;
        }

    private:
        QString m_file;
    } answers(regPath);
    TDialogs::install(&answers);
    const double menuImport = timeMs([&] { w.mitImport->trigger(); });
    TDialogs::install(nullptr);
    QStringList imported;
    GroupStore::LoadGroupData({"Imported"}, imported);
    if (imported.size() != bigCount)
        std::fprintf(stderr, "the menu's import stored %lld items\n", static_cast<long long>(imported.size()));

    QTemporaryDir toolHome;
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), toolHome.path());
    tool.setProcessEnvironment(env);
    const double toolImport = timeMs([&] {
        tool.start(QStringLiteral(VELLORA_REG_PATH), {QStringLiteral("import"), regPath});
        if (!tool.waitForFinished(600000) || tool.exitCode() != 0)
            std::fprintf(stderr, "vellora-reg import failed: %s\n", tool.readAllStandardError().constData());
    });
    std::printf("%-46s %9.2f ms\n", qPrintable(QStringLiteral("File > Import of a %1-item .reg file").arg(size)), menuImport);
    std::printf("%-46s %9.2f ms (menu/tool %.2f)\n",
                qPrintable(QStringLiteral("vellora-reg import of the same file")), toolImport, menuImport / toolImport);
    return 0;
}
