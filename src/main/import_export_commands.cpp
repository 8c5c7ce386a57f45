// Backups in the File menu: the library or one group out to a .reg file in the
// store tool's format, and a .reg file merged back into the store. Besides, a group
// out to a CSV file, and a group made of a CSV file or a text expander's snippets.

#include "main_window.h"

#include "csv_file.h"
#include "data_list.h"
#include "dialogs.h"
#include "group_import.h"
#include "groups_tree.h"
#include "reg_file.h"
#include "reg_file_io.h"
#include "snippet_file.h"
#include "status_bar.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStandardPaths>

namespace {

QString regFilter()
{
    return TfrmMain::tr("Registry files (*.reg);;All files (*)");
}

QString csvFilter()
{
    return TfrmMain::tr("CSV files (*.csv);;All files (*)");
}

QString importFilter()
{
    return TfrmMain::tr("Importable files (*.reg *.csv *.yml *.yaml);;Registry files (*.reg);;CSV files (*.csv);;"
                        "Snippet files (*.yml *.yaml);;All files (*)");
}

// A group's name as a file name: no directory separators.
QString fileNameFor(const QString &name, const QString &suffix = QStringLiteral("reg"))
{
    QString file = name;
    file.replace(QLatin1Char('/'), QLatin1Char('_'));
    return file + QLatin1Char('.') + suffix;
}

enum class TImportKind { Reg, Csv, Snippets };

// By the file's suffix; any other file is taken for a .reg file, as before.
TImportKind importKindOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return TImportKind::Csv;
    if (suffix == QLatin1String("yml") || suffix == QLatin1String("yaml"))
        return TImportKind::Snippets;
    return TImportKind::Reg;
}

QString itemCount(qsizetype count)
{
    return count == 1 ? TfrmMain::tr("1 item") : TfrmMain::tr("%n items", nullptr, int(count));
}

// Rows to show a CSV file's columns by.
constexpr qsizetype CsvPreviewRows = 3;

// The texts as the items of the group named after the file; the group's name.
QString importGroup(QWidget *parent, const QString &path, const QList<ImportItem> &items)
{
    const std::unique_ptr<TProgressBox> progress =
        TDialogs::current().openProgress(parent, TfrmMain::tr("Importing \"%1\"...").arg(QFileInfo(path).fileName()));
    return GroupImport::write(GroupImport::groupName(path), items,
                              [&](qsizetype done, qsizetype total) { return progress->advance(done, total); });
}

} // namespace

QString TfrmMain::FileFolder() const
{
    // Where the last file was, else the user's documents, never the folder the
    // program happened to be started in.
    if (!m_fileFolder.isEmpty() && QFileInfo(m_fileFolder).isDir())
        return m_fileFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void TfrmMain::mitFileClick()
{
    m_ui.mitExportGroup->setEnabled(m_ui.tevGroups->currentItem() != nullptr);
    m_ui.mitExportGroupCsv->setEnabled(m_ui.tevGroups->currentItem() != nullptr);
}

void TfrmMain::SaveShownGroup()
{
    // An edit open in the list, and the list itself, are what the file must hold.
    tevGroupsChanging(m_ui.tevGroups->currentItem());
}

void TfrmMain::mitExportLibraryClick()
{
    SaveShownGroup();
    ExportKey(GroupStore::GroupsRoot, tr("Export Library"), fileNameFor(QStringLiteral("Vellora Manager")));
}

void TfrmMain::mitExportGroupClick()
{
    const QTreeWidgetItem *node = m_ui.tevGroups->currentItem();
    if (!node)
        return;
    SaveShownGroup();
    // Its subgroups are keys below its own, and go with it.
    ExportKey(GroupStore::groupKeyPath(groupPath(node)), tr("Export Group"), fileNameFor(node->text(0)));
}

void TfrmMain::ExportKey(const QString &key, const QString &caption, const QString &suggested)
{
    const std::optional<QString> path = TDialogs::current().askSaveFile(this, caption, FileFolder(), suggested, regFilter());
    if (!path)
        return;
    m_fileFolder = QFileInfo(*path).absolutePath();
    // Made whole before the file is touched: a store error leaves the file as it was.
    RegFileIo::write(*path, RegFile::exportReg(key));
    m_ui.stbManager->setPanelText(0, tr("Exported to \"%1\".").arg(*path));
}

void TfrmMain::mitExportGroupCsvClick()
{
    const QTreeWidgetItem *node = m_ui.tevGroups->currentItem();
    if (!node)
        return;
    SaveShownGroup();
    const std::optional<QString> path = TDialogs::current().askSaveFile(
        this, tr("Export Group as CSV"), FileFolder(), fileNameFor(node->text(0), QStringLiteral("csv")), csvFilter());
    if (!path)
        return;
    m_fileFolder = QFileInfo(*path).absolutePath();
    // Its own items only: a CSV file holds one group.
    QStringList items;
    GroupStore::LoadGroupData(groupPath(node), items);
    QList<QStringList> records;
    records.reserve(items.size());
    for (const QString &item : std::as_const(items))
        records.append(QStringList{item});
    RegFileIo::write(*path, CsvFile::write(records));
    m_ui.stbManager->setPanelText(0, tr("Exported to \"%1\".").arg(*path));
}

void TfrmMain::mitImportClick()
{
    SaveShownGroup();
    const std::optional<QString> path = TDialogs::current().askOpenFile(this, tr("Import"), FileFolder(), importFilter());
    if (!path)
        return;
    m_fileFolder = QFileInfo(*path).absolutePath();
    const QByteArray file = RegFileIo::read(*path);
    const QString name = QFileInfo(*path).fileName();
    QString report = tr("Imported \"%1\".").arg(name);
    QString group; // the one the file made, to be shown
    try {
        switch (importKindOf(*path)) {
        case TImportKind::Reg: {
            const std::unique_ptr<TProgressBox> progress =
                TDialogs::current().openProgress(this, tr("Importing \"%1\"...").arg(name));
            RegFile::importReg(file, [&](qsizetype done, qsizetype total) { return progress->advance(done, total); });
            break;
        }
        case TImportKind::Csv: {
            const QList<CsvRecord> records = CsvFile::parse(file);
            TCsvColumnChoice choice;
            if (const qsizetype columns = CsvFile::columnCount(records); columns > 1) {
                QList<QStringList> firstRows;
                for (qsizetype i = 0; i < std::min(records.size(), CsvPreviewRows); ++i)
                    firstRows.append(records.at(i).fields);
                const std::optional<TCsvColumnChoice> chosen =
                    TDialogs::current().askCsvColumn(this, name, columns, firstRows);
                if (!chosen)
                    return;
                choice = *chosen;
            }
            const QList<ImportItem> items = CsvFile::column(records, choice.column, choice.firstRowNamesColumns);
            group = importGroup(this, *path, items);
            report = tr("Imported \"%1\" into the group \"%2\": %3.").arg(name, group, itemCount(items.size()));
            break;
        }
        case TImportKind::Snippets: {
            const Snippets snippets = SnippetFile::parse(file);
            group = importGroup(this, *path, snippets.items);
            report = tr("Imported \"%1\" into the group \"%2\": %3.").arg(name, group, itemCount(snippets.items.size()));
            if (snippets.leftOut == 1)
                report += tr(" 1 entry without a \"replace:\" text was left out.");
            else if (snippets.leftOut > 1)
                report += tr(" %n entries without a \"replace:\" text were left out.", nullptr, int(snippets.leftOut));
            break;
        }
        }
    } catch (const ImportFileError &e) {
        TDialogs::current().showError(
            this, tr("\"%1\" was not imported, as line %2 is wrong: %3. Nothing was changed.")
                      .arg(name).arg(e.line()).arg(e.reason()));
        return;
    } catch (const RegImportCancelled &e) {
        m_ui.stbManager->setPanelText(0, e.message());
        return;
    }
    ReloadTree();
    if (QTreeWidgetItem *node = group.isEmpty() ? nullptr : GroupNode(m_ui.tevGroups, {group}))
        m_ui.tevGroups->setCurrentItem(node);
    m_ui.stbManager->setPanelText(0, report);
}

void TfrmMain::ReloadTree()
{
    // The shown list was saved before the import: the store's data now replace it.
    const GroupPath shown = groupPath(m_ui.tevGroups->currentItem());
    {
        const QSignalBlocker quiet(m_ui.tevGroups);
        m_ui.tevGroups->clear();
    }
    m_ui.ltvData->clear();
    LoadTree(GroupStore::LoadGroupTree());
    m_ui.tevGroups->expandAll();
    // The group shown before, else its parent, else the first.
    QTreeWidgetItem *node = GroupNode(m_ui.tevGroups, shown);
    if (!node && shown.size() > 1)
        node = GroupNode(m_ui.tevGroups, {shown.value(0)});
    if (!node)
        node = m_ui.tevGroups->topLevelItem(0);
    {
        const QSignalBlocker quiet(m_ui.tevGroups);
        m_ui.tevGroups->setCurrentItem(node);
    }
    tevGroupsChange(node, nullptr);
}
