// The About box, opened from the Help menu: made for one showing, so every
// opening starts on its first page with unvisited links.

#include "main_window.h"

#include "about_box.h"
#include "about_texts.h"

#include <QLabel>

void TfrmMain::mitAboutClick()
{
    TfrmAbout frmAbout(this);
    frmAbout.lblProgramAuthor->setText(AboutTexts::ProgramAuthor);
    frmAbout.lblProgramAuthor->adjustSize();
    frmAbout.lblReleaseVersionAndDate->setText(AboutTexts::ReleaseVersionAndDate);
    frmAbout.lblReleaseVersionAndDate->adjustSize();
    frmAbout.exec();
}
