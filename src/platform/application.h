// The application object: the title the desktop shows for the program, the main window,
// bringing that window back, the program's path, and the message boxes.
//
// The title is the text of the program's taskbar entry. Linux taskbars show the title of
// the top-level window, so the title is given to the main window as its window title.
//
// Every message box goes through one function, which tests replace to read the question
// and give the answer.
#pragma once

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class TApplication {
  public:
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);

    // The program's name: the caption of every message box, while the title may show a
    // time that runs on.
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

    // The first window made: it shows the title, closing it ends the program.
    void SetMainForm(QWidget* form);
    QWidget* MainForm() const { return mainForm_; }

    // Shows the main window again if it was minimised, without taking the keyboard focus.
    void Restore();
    // Raises the main window above the others and marks it as wanting attention (the
    // urgency hint), but leaves the keyboard focus where it is: keys typed into another
    // program must never land on a timer's buttons.
    void BringToFront();
    // Gives the main window the keyboard focus, when the user asked for the window.
    void Activate();

    // The full path of the program's executable.
    std::string ExeName() const;

  private:
    void showTitle();
    std::string title_;
    std::optional<std::string> shownTitle_; // what the main window was last given
    std::string name_;
    QPointer<QWidget> mainForm_;
};

extern TApplication Application;

// The program icon: every size the build embedded, each as drawn for that size.
QIcon ProgramIcon();

enum class TMessageButtons { mbOk, mbYesNo };
enum class TMessageIcon { miNone, miQuestion, miError };

// Answers of a message box, with the system's values.
constexpr int kIdOk = 1;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

struct TMessageRequest {
    std::string Text;
    std::string Caption;
    TMessageButtons Buttons = TMessageButtons::mbOk;
    TMessageIcon Icon = TMessageIcon::miNone;
};

// Shows a modal message box over the main window and answers the button pressed; closing
// a Yes/No box without a button answers No.
using TMessageBoxFunction = std::function<int(const TMessageRequest& request)>;

int ShowMessageBox(const TMessageRequest& request);
// A plain box captioned with the program's name.
void ShowMessage(const std::string& text);
// The standard report of an error: a box with the error icon and the program's name.
void ShowError(const std::string& text);

// Puts box in place of the real message box and answers the one it replaced (empty for the
// real one); an empty function puts the real one back.
TMessageBoxFunction ReplaceMessageBox(TMessageBoxFunction box);
