#pragma once

// Finding: a search of every group's name and data as the user types, shown in
// place of the data list. The search only reads; going to a match is the
// window's, which selects its group (saving the list left, as any group change
// does) and the item.

#include <QObject>
#include <QStringList>

#include "group_store.h"

class QWidget;
class TFindBar;
class TFindMatches;
class TFindMatchesModel;

class Finder : public QObject {
    Q_OBJECT

public:
    // What finding needs of the window it finds in.
    class Host {
    public:
        virtual ~Host() = default;
        // Saves the list shown into the store and into `index`, as leaving its group does.
        virtual void saveListInto(TFindMatchesModel *index) = 0;
        // The matches took the data list's place, or gave it back.
        virtual void findingChanged(bool finding) = 0;
        // Selects the group at `path` and in it the item `item` (none when -1),
        // which held `text` when it was found.
        virtual void goTo(const GroupPath &path, int item, const QString &text) = 0;
        // The find bar was closed by the user: the data list takes the keys.
        virtual void focusList() = 0;
        virtual void foundSelectionChanged() = 0;
    };

    // The bar and the view are the finder's to show, hide and fill, in place of
    // `list`; errors are reported over `dialogParent`.
    Finder(TFindBar *bar, TFindMatches *view, QWidget *list, Host &host, QWidget *dialogParent,
           QObject *parent = nullptr);

    bool finding() const;
    TFindMatchesModel *matches() const { return m_found; }
    // Opens the bar (searching the store as it is now), or selects its text when open.
    void open();
    void close();
    // Goes to the selected match, or the first.
    void goToFound();
    // The texts of the selected matches in the order shown; a group's row stands
    // for all of its data.
    QStringList foundTexts() const;
    // The user chose a group in the tree: the list shows it again.
    void groupChosen();

private:
    void textChanged();
    void filled();

    TFindBar *m_bar;
    TFindMatches *m_view;
    QWidget *m_list;
    Host &m_host;
    QWidget *m_dialogParent;
    TFindMatchesModel *m_found;
    // Set while a match's group is being selected, which keeps the find bar's state.
    bool m_goingToFound = false;
};
