#pragma once

// A small window over every group and item of the library, for typing without the
// main window: a find box and its matches. Enter, or a click on a row, picks the
// highlighted row (an item's text, or every item of a group); Escape closes it and
// picks nothing. An empty query lists the groups.

#include <QStringList>
#include <QWidget>

#include <optional>

class QLineEdit;
class QTreeView;
class TFindMatchesModel;

class TPicker : public QWidget {
    Q_OBJECT

public:
    explicit TPicker(QWidget *parent = nullptr);

    // Shows it with an empty query and the keyboard focus in the box: near the
    // point when one is given, else in the middle of the screen.
    void open(std::optional<QPoint> near);

    TFindMatchesModel *model() const { return m_model; }
    QLineEdit *query() const { return m_query; }
    QTreeView *rows() const { return m_rows; }

signals:
    // what: the item's text, or the group's name, for the status bar. The picker
    // stays shown: whoever types hides it once the keyboard focus is elsewhere.
    void picked(const QStringList &texts, const QString &what);
    void dismissed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void search();
    void pick(int row);
    void dismiss();

    QLineEdit *m_query;
    QTreeView *m_rows;
    TFindMatchesModel *m_model;
    bool m_done = false;
};
