#pragma once

// The caption strip above a view ("Groups", "Data in ..."), with an optional
// button at its right end.

#include <QFrame>

class QLabel;
class QToolButton;

class TCaptionPanel : public QFrame {
    Q_OBJECT

public:
    TCaptionPanel(const QString &name, const QString &caption, QWidget *parent);

    void setCaption(const QString &caption);
    QString caption() const;
    // Kept 2 pixels from the right edge.
    void setButton(QToolButton *button);
    QToolButton *button() const { return m_button; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_label;
    QToolButton *m_button = nullptr;
};
