#pragma once

// The status bar with three panels: panel 0 takes what panels 1 and 2 leave and
// shows hints and progress, panel 1 hosts a child control, panel 2 is drawn here
// (a picture at its left, its text beside it).

#include <QPixmap>
#include <QStatusBar>

class QLabel;

class TUStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit TUStatusBar(QWidget *parent = nullptr);

    static constexpr int PanelCount = 3;
    static constexpr int Panel1Width = 20;
    static constexpr int Panel2Width = 85;

    void setPanelText(int panel, const QString &text);
    QString panelText(int panel) const;
    QRect panelRect(int panel) const;
    // Placed inside panel 1, 2 pixels right of panel 0's end.
    void setPanel1Control(QWidget *control);
    void setPanel2Picture(const QPixmap &picture);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutPanels();
    // A text wider than panel 0 shows whole in its tooltip.
    void updatePanel0ToolTip();

    QLabel *m_panel0;
    QWidget *m_panel1Control = nullptr;
    QString m_panel1Text;
    QString m_panel2Text;
    QPixmap m_panel2Picture;
};
