/*
 * Keeps the main window together with the program's title and name, and puts up its message boxes.
 * A title may be set before there is a window: it is stored, and handing over the window shows it.
 * Window operations do nothing without a main window, and the guarded pointer turns null when that
 * window is destroyed. Message boxes go to a replacement function if one is set, otherwise to a
 * modal Qt box.
 */
#include "platform/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>

#include "platform/resources.h"

#include "platform/restorewindow.h"
#include "platform/windowname.h"

TApplication Application;

void TApplication::SetTitle(const std::string& title) {
    // An equal stored title does not prove that the window has it, so the title last given to the
    // window is compared too.
    if (title == title_ && mainForm_ && shownTitle_ == title_)
        return; // a title unchanged sends the desktop nothing
    title_ = title;
    showTitle();
}

void TApplication::SetMainForm(QWidget* form) {
    mainForm_ = form;
    // The new form has not been given the title yet, whatever the previous one showed.
    shownTitle_.reset();
    showTitle();
}

void TApplication::showTitle() {
    if (!mainForm_)
        return;
    if (!CanShowWindowName(*mainForm_)) {
        mainForm_->setWindowTitle(QString::fromStdString(title_));
    } else {
        // Qt's own title of the window (WM_NAME, the window's name for a screen reader) is
        // the program's name, set once; only the shown name changes with the seconds.
        const QString own = QString::fromStdString(name_.empty() ? title_ : name_);
        if (mainForm_->windowTitle() != own)
            mainForm_->setWindowTitle(own); // and the shown name right behind it
        ShowWindowName(*mainForm_, title_);
    }
    shownTitle_ = title_;
}

void TApplication::Restore() {
    if (mainForm_ && mainForm_->isMinimized())
        RestoreWithoutFocus(*mainForm_);
}

void TApplication::BringToFront() {
    if (!mainForm_)
        return;
    mainForm_->raise();
    // With no duration given, the alert lasts until the window becomes active.
    QApplication::alert(mainForm_);
}

void TApplication::Activate() {
    if (mainForm_)
        mainForm_->activateWindow();
}

std::string TApplication::ExeName() const {
    return QApplication::applicationFilePath().toStdString();
}

// The first call needs an existing QApplication, because it creates pixmaps. Data that does not
// decode as PNG is skipped, so the icon can hold fewer sizes than there are resources.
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
        // Escape and the box's close button now count as No, so exec() returns a definite answer.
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
    // A std::function that was moved from has unspecified content, so the slot is assigned before
    // it is used again.
    TMessageBoxFunction previous = std::move(Replacement());
    Replacement() = std::move(box);
    return previous;
}
