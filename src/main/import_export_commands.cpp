// Backups in the File menu: the library or one group out to a .reg file in the
// store tool's format, and a .reg file merged back into the store.

#include "main_window.h"

#include "data_list.h"
#include "dialogs.h"
#include "groups_tree.h"
#include "reg_file.h"
#include "reg_file_io.h"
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

// A group's name as a file name: no directory separators.
QString fileNameFor(const QString &name)
{
    QString file = name;
    file.replace(QLatin1Char('/'), QLatin1Char('_'));
    return file + QStringLiteral(".reg");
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
    ExportKey(GroupStore::GroupKeyPath(GroupPath(node)), tr("Export Group"), fileNameFor(node->text(0)));
}

void TfrmMain::ExportKey(const QString &key, const QString &caption, const QString &suggested)
{
    const std::optional<QString> path = TDialogs::current().askSaveFile(this, caption, FileFolder(), suggested, regFilter());
    if (!path)
        return;
    m_fileFolder = QFileInfo(*path).absolutePath();
    // Made whole before the file is touched: a store error leaves the file as it was.
    RegFileIo::Write(*path, RegFile::Export(key));
    m_ui.stbManager->setPanelText(0, tr("Exported to \"%1\".").arg(*path));
}

void TfrmMain::mitImportClick()
{
    SaveShownGroup();
    const std::optional<QString> path = TDialogs::current().askOpenFile(this, tr("Import"), FileFolder(), regFilter());
    if (!path)
        return;
    m_fileFolder = QFileInfo(*path).absolutePath();
    const QByteArray file = RegFileIo::Read(*path);
    const QString name = QFileInfo(*path).fileName();
    try {
        const std::unique_ptr<TProgressBox> progress =
            TDialogs::current().openProgress(this, tr("Importing \"%1\"...").arg(name));
        RegFile::Import(file, [&](qsizetype done, qsizetype total) { return progress->advance(done, total); });
    } catch (const ERegFileError &e) {
        TDialogs::current().showError(
            this, tr("\"%1\" was not imported, as line %2 is wrong: %3. Nothing was changed.")
                      .arg(name).arg(e.line()).arg(e.reason()));
        return;
    } catch (const ERegImportCancelled &e) {
        m_ui.stbManager->setPanelText(0, e.message());
        return;
    }
    ReloadTree();
    m_ui.stbManager->setPanelText(0, tr("Imported \"%1\".").arg(name));
}

void TfrmMain::ReloadTree()
{
    // The shown list was saved before the import: the store's data now replace it.
    const TGroupPath shown = GroupPath(m_ui.tevGroups->currentItem());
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
