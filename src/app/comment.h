// TF_Comment, the note dialog: shows a timer's set time and lets the user type its note,
// at most 18 characters. Enter or OK accepts, Esc or Cancel discards.
//
// The window reaches it through EditNote, which tests replace with an answer of their own.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "ui_comment.h"

// Modal results of the dialogs.
constexpr int kModalOk = 1;
constexpr int kModalCancel = 2;

class TF_Comment : public QDialog, public Ui_TF_Comment {
    Q_OBJECT

  public:
    explicit TF_Comment(QWidget* parent = nullptr);

    void B_OkClick();
    void B_CancelClick();
    void reject() override; // Esc and the close box cancel

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormActivate();
};

extern TF_Comment* F_Comment;

// Answers the note as typed when the user accepts, nothing when they cancel.
using TNoteEditor =
    std::function<std::optional<std::string>(const std::string& setText, const std::string& note)>;

// Shows F_Comment with the slot's set text and note.
std::optional<std::string> EditNote(const std::string& setText, const std::string& note);

// Puts editor in place of the dialog and answers the one it replaced (empty for the
// dialog); an empty editor puts the dialog back.
TNoteEditor ReplaceNoteEditor(TNoteEditor editor);
