#include "finder.h"

#include "dialogs.h"
#include "find_bar.h"
#include "find_index.h"

#include <QLineEdit>
#include <QToolButton>

Finder::Finder(TFindBar *bar, TFindMatches *view, QWidget *list, Host &host, QWidget *dialogParent,
               QObject *parent)
    : QObject(parent),
      m_bar(bar),
      m_view(view),
      m_list(list),
      m_host(host),
      m_dialogParent(dialogParent),
      m_found(new TFindMatchesModel(this))
{
    m_view->setModel(m_found);
    connect(m_found, &TFindMatchesModel::filled, this, &Finder::filled);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_host.foundSelectionChanged(); });
    connect(m_bar->edit(), &QLineEdit::textChanged, this, &Finder::textChanged);
    auto closeToList = [this] {
        close();
        m_host.focusList();
    };
    connect(m_bar->closeButton(), &QToolButton::clicked, this, closeToList);
    m_bar->onEscape = m_view->onEscape = closeToList;
    m_bar->onReturn = m_view->onGoTo = [this] { RunReportingErrors(m_dialogParent, [&] { goToFound(); }); };
    m_bar->onDown = [this] {
        if (m_found->rowCount() == 0)
            return;
        m_view->setFocus();
        if (!m_view->currentIndex().isValid())
            m_view->setCurrentIndex(m_found->index(0, 0));
    };
}

bool Finder::finding() const
{
    return !m_bar->isHidden();
}

void Finder::open()
{
    if (!finding()) {
        // What the list holds is what is searched; a failed save leaves the list shown.
        m_host.saveListInto(m_found);
        // The list is hidden before the matches show: where its focus goes on the
        // way decides whether a press on a match can start a drag out of them.
        m_list->hide();
        m_bar->show();
        m_view->show();
        m_host.findingChanged(true);
        // The store may have changed since the last search.
        textChanged();
    }
    m_bar->edit()->setFocus();
    m_bar->edit()->selectAll();
}

void Finder::textChanged()
{
    if (!finding())
        return;
    RunReportingErrors(m_dialogParent, [&] {
        const bool reloaded = m_found->refreshLibrary();
        m_bar->setCount(tr("Finding..."));
        m_found->search(m_bar->edit()->text(), reloaded);
    });
}

void Finder::filled()
{
    if (const QString error = m_found->takeError(); !error.isEmpty()) {
        m_bar->setCount(QString());
        ReportError(m_dialogParent, error);
        return;
    }
    const int count = m_found->rowCount();
    if (m_bar->edit()->text().isEmpty())
        m_bar->setCount(QString());
    else if (count == 0)
        m_bar->setCount(tr("No matches"));
    else
        m_bar->setCount(count == 1 ? tr("1 match") : tr("%n matches", nullptr, count));
}

void Finder::close()
{
    if (!finding())
        return;
    m_bar->hide();
    m_view->hide();
    m_list->show();
    m_host.findingChanged(false);
}

void Finder::groupChosen()
{
    if (finding() && !m_goingToFound)
        close();
}

void Finder::goToFound()
{
    QModelIndex at = m_view->currentIndex();
    if (!at.isValid())
        at = m_found->index(0, 0);
    if (!at.isValid())
        return;
    const FindIndex::Entry found = m_found->entry(at.row());
    const FindIndex::Group &group = m_found->library().groups()[size_t(found.group)];
    const GroupPath path = group.path;
    const QString text = found.item < 0 ? QString() : group.items.at(found.item);
    close();
    m_goingToFound = true;
    m_host.goTo(path, found.item, text);
    m_goingToFound = false;
}

QStringList Finder::foundTexts() const
{
    QStringList texts;
    const QItemSelectionModel *selection = m_view->selectionModel();
    for (int row = 0; row < m_found->rowCount(); ++row) {
        if (!selection->isRowSelected(row, {}))
            continue;
        const FindIndex::Entry &found = m_found->entry(row);
        const FindIndex::Group &group = m_found->library().groups()[size_t(found.group)];
        if (found.item < 0)
            texts += group.items;
        else
            texts.append(group.items.at(found.item));
    }
    return texts;
}
