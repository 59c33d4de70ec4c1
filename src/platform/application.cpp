#include "platform/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>

#include "platform/resources.h"

#include "platform/restorewindow.h"

TApplication Application;

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    if (mainForm_)
        mainForm_->setWindowTitle(QString::fromStdString(title_));
}

void TApplication::SetMainForm(QWidget* form) {
    mainForm_ = form;
    if (mainForm_)
        mainForm_->setWindowTitle(QString::fromStdString(title_));
}

void TApplication::Restore() {
    if (mainForm_ && mainForm_->isMinimized())
        RestoreWithoutFocus(*mainForm_);
}

void TApplication::BringToFront() {
    if (!mainForm_)
        return;
    mainForm_->raise();
    QApplication::alert(mainForm_);
}

void TApplication::Activate() {
    if (mainForm_)
        mainForm_->activateWindow();
}

std::string TApplication::ExeName() const {
    return QApplication::applicationFilePath().toStdString();
}

QIcon ProgramIcon() {
    // Decoded once; every window shares the one icon.
    static const QIcon icon = [] {
        QIcon sizes;
        for (const TResource* resource : ProgramResources().OfType("ICON")) {
            QPixmap pixmap;
            if (pixmap.loadFromData(resource->Data.data(), uint(resource->Data.size()), "PNG"))
                sizes.addPixmap(pixmap);
        }
        return sizes;
    }();
    return icon;
}

namespace {

TMessageBoxFunction& Replacement() {
    static TMessageBoxFunction box;
    return box;
}

int QtMessageBox(const TMessageRequest& request) {
    QMessageBox box(Application.MainForm());
    box.setWindowIcon(ProgramIcon()); // also for an error shown before the main window
    box.setWindowTitle(QString::fromStdString(request.Caption));
    box.setText(QString::fromStdString(request.Text));
    switch (request.Icon) {
    case TMessageIcon::miNone:
        break;
    case TMessageIcon::miQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case TMessageIcon::miError:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    if (request.Buttons == TMessageButtons::mbYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? kIdYes : kIdNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return kIdOk;
}

} // namespace

int ShowMessageBox(const TMessageRequest& request) {
    if (Replacement())
        return Replacement()(request);
    return QtMessageBox(request);
}

void ShowMessage(const std::string& text) {
    ShowMessageBox({text, Application.Name()});
}

void ShowError(const std::string& text) {
    ShowMessageBox({text, Application.Name(), TMessageButtons::mbOk, TMessageIcon::miError});
}

TMessageBoxFunction ReplaceMessageBox(TMessageBoxFunction box) {
    TMessageBoxFunction previous = std::move(Replacement());
    Replacement() = std::move(box);
    return previous;
}
