/*
 * Fills the About box from the maker constants while it is constructed and shows it modally.
 * ShowAboutBox works on the global F_About and does nothing while that is null.
 */
#include "app/about.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "app/comment.h"
#include "app/maker.h"
#include "platform/application.h"
#include "platform/urlopener.h"

TF_About* F_About = nullptr;

TF_About::TF_About(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    Label2->SetCaption(QCoreApplication::translate("Maker", kVersionLine).toStdString());
    Label3->SetCaption(QCoreApplication::translate("Maker", kMakerAuthorLine).toStdString());
    L_Url->SetCaption(kMakerSite);
    Label5->SetCaption(kMakerMail);
    Label6->SetCaption(QCoreApplication::translate("Maker", kReleaseDate).toStdString());
    setFixedSize(P_Form->size());
    connect(B_Ok, &QPushButton::clicked, this, &TF_About::B_OkClick);
    L_Url->OnClick = [this](QObject*) { L_UrlClick(); };
}

void TF_About::B_OkClick() {
    done(kModalOk);
}

void TF_About::L_UrlClick() {
    OpenUrl(kMakerSite);
}

// QDialog calls this for Esc and for the title bar's close button, so both end with kModalCancel.
void TF_About::reject() {
    done(kModalCancel);
}

void ShowAboutBox() {
    if (!F_About)
        return;
    // move() takes the top left corner: a screen centre of (960, 540) less a box centre of (200,
    // 150) gives (760, 390).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        F_About->move(screen->geometry().center() - F_About->rect().center());
    F_About->exec();
}
