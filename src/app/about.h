// TF_About, the About box: the program's name, version, makers, web address and release
// date. A click on the address opens it; OK or Esc closes the box.
#pragma once

#include <QDialog>

#include "ui_about.h"

class TF_About : public QDialog, public Ui_TF_About {
    Q_OBJECT

  public:
    explicit TF_About(QWidget* parent = nullptr);

    void B_OkClick();
    void L_UrlClick();
    void reject() override; // Esc closes the box, also from the OK button
};

extern TF_About* F_About;

// Shows F_About modally.
void ShowAboutBox();
