/*
 * Asks for a timer's note, through the dialog F_Comment or an editor put in its place. EditNote
 * prefers the replacement, else fills the dialog, runs it modally and reads the text back only
 * after kModalOk. The buttons, Enter and the close box all end in done() with one of the two modal
 * results.
 */
#include "app/comment.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/application.h"

TF_Comment* F_Comment = nullptr;

namespace {

// Empty means that the dialog is used.
TNoteEditor& Replacement() {
    static TNoteEditor editor;
    return editor;
}

} // namespace

TF_Comment::TF_Comment(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    connect(B_Ok, &QPushButton::clicked, this, &TF_Comment::B_OkClick);
    connect(B_Cancel, &QPushButton::clicked, this, &TF_Comment::B_CancelClick);
    connect(E_Text, &QLineEdit::returnPressed, this, &TF_Comment::B_OkClick);
}

void TF_Comment::B_OkClick() {
    done(kModalOk);
}

void TF_Comment::B_CancelClick() {
    done(kModalCancel);
}

// The base class would end with QDialog::Rejected, which is 0; this gives the Cancel button's
// result instead.
void TF_Comment::reject() {
    done(kModalCancel);
}

void TF_Comment::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Fits the dialog to its panel, centres it on the screen and selects the whole note, so
// typing replaces it.
void TF_Comment::FormActivate() {
    setFixedSize(P_Form->size());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    E_Text->setFocus();
    E_Text->selectAll();
}

std::optional<std::string> EditNote(const std::string& setText, const std::string& note) {
    if (Replacement())
        return Replacement()(setText, note);
    // Without a dialog the answer is the same as for a cancel.
    if (!F_Comment)
        return std::nullopt;
    F_Comment->L_Set->SetCaption(setText);
    F_Comment->E_Text->setText(QString::fromStdString(note));
    if (F_Comment->exec() != kModalOk)
        return std::nullopt;
    return F_Comment->E_Text->text().toStdString();
}

TNoteEditor ReplaceNoteEditor(TNoteEditor editor) {
    // Taken out before the assignment, which would otherwise destroy the editor to be returned.
    TNoteEditor previous = std::move(Replacement());
    Replacement() = std::move(editor);
    return previous;
}
