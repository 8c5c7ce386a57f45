/*
 * Exposes the dialog's controls as public pointers that the constructor fills in; the dialog owns
 * them through Qt's parent links.
 */
#pragma once

// The dialog that picks the custom separator character.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfrmCustom : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCustom(QWidget *parent = nullptr);

    QLabel *lblCustomCaption = nullptr;
    QLineEdit *ediCustomChar = nullptr;
    QWidget *pnlCustomTip = nullptr;
    QPlainTextEdit *memCustomTip = nullptr;
    QPushButton *btnOkay = nullptr;
    QPushButton *btnCancel = nullptr;
};
