// Accessible interfaces for widgets whose texts the program works out at the moment a
// screen reader asks, such as a clock face that shows a state in pictures only, and the
// events that tell a screen reader that they changed.
//
// On Linux, Qt's AT-SPI bridge (Qt 6.4, atspiadaptor.cpp and qspiaccessiblebridge.cpp) is
// what a screen reader hears, and it reads an interface so:
// - the role through a fixed table: Clock, Indicator, Sound and a few others become
//   "unknown", which readers pass over; Graphic is "image", StaticText "label", Button
//   "push button", Notification "notification";
// - the name and the description from text(Name) and text(Description); text(Value) never
//   reaches the bus (a value interface gives a number only);
// - the children from childCount() and child(i); the Action interface's actions from
//   actionNames() and doAction(), "Press" among them;
// - events: NameChanged and DescriptionChanged become "accessible-name" and
//   "accessible-description" property changes; ObjectShow and ObjectHide "showing" state
//   changes, which make a reader (Orca) speak a notification, both of them; ValueChanged
//   without a value interface and Alert are dropped.
//
// Events are sent only while an assistive technology listens; tests put a sink of their
// own in place of the platform's to see them.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

struct TAccessibleTexts {
    QAccessible::Role Role = QAccessible::Client;
    std::function<QString()> Name{};
    std::function<QString()> Description{};
    // The widget's "Press" action, for one that acts on a click; none when empty.
    std::function<void()> Press{};
    // Children a reader does not see, because another object reads out what they show.
    std::vector<const QWidget*> LeftOut{};
    // For an object that is heard and never seen, such as a notification, whose widget
    // stays hidden: whether a reader takes it as showing.
    std::function<bool()> Shown{};
};

// Gives widget an interface that answers texts; call before anything asks for one.
void SetAccessibleTexts(QWidget* widget, TAccessibleTexts texts);

void NotifyAccessibleName(QWidget* widget);
void NotifyAccessibleDescription(QWidget* widget);
// That an object with Shown is showing now. Nothing tells when it no longer is, as a
// reader would speak a notification that goes as it speaks one that comes.
void NotifyAccessibleShown(QWidget* widget);
// Heard as a sound on some platforms; Qt's AT-SPI bridge drops it (above).
void NotifyAccessibleAlert(QWidget* widget);

using TAccessibleEventSink = std::function<void(QAccessibleEvent* event)>;

// Puts sink in place of the platform's, which sends events only while an assistive
// technology listens; answers the one it replaced; an empty sink puts the platform's back.
TAccessibleEventSink ReplaceAccessibleEventSink(TAccessibleEventSink sink);
