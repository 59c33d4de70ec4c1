// Accessible interfaces for widgets whose name and value the program tells at the moment
// a screen reader asks, such as a clock face that shows a state in pictures only, and the
// events that tell a screen reader that they changed or that something needs attention.
//
// Events are sent only while an assistive technology listens; tests put a sink of their
// own in place of the platform's to see them.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <functional>

struct TAccessibleTexts {
    QAccessible::Role Role = QAccessible::Client;
    std::function<QString()> Name;
    std::function<QString()> Value;
};

// Gives widget an interface that answers texts; call before anything asks for one.
void SetAccessibleTexts(QWidget* widget, TAccessibleTexts texts);

void NotifyAccessibleValue(QWidget* widget);
void NotifyAccessibleName(QWidget* widget);
void NotifyAccessibleAlert(QWidget* widget);

using TAccessibleEventSink = std::function<void(QAccessibleEvent* event)>;

// Puts sink in place of the platform's, which sends events only while an assistive
// technology listens; answers the one it replaced; an empty sink puts the platform's back.
TAccessibleEventSink ReplaceAccessibleEventSink(TAccessibleEventSink sink);
