#include "platform/accessibletexts.h"

#include <QAccessibleWidget>
#include <QHash>

namespace {

QHash<const QObject*, TAccessibleTexts>& Registry() {
    static QHash<const QObject*, TAccessibleTexts> registry;
    return registry;
}

TAccessibleEventSink& Sink() {
    static TAccessibleEventSink sink;
    return sink;
}

class TAccessibleTextWidget : public QAccessibleWidget {
  public:
    TAccessibleTextWidget(QWidget* widget, const TAccessibleTexts& texts)
        : QAccessibleWidget(widget, texts.Role), texts_(texts) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && texts_.Name)
            return texts_.Name();
        if (kind == QAccessible::Value && texts_.Value)
            return texts_.Value();
        return QAccessibleWidget::text(kind);
    }

  private:
    TAccessibleTexts texts_;
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    const auto it = Registry().constFind(object);
    if (it == Registry().constEnd() || !object->isWidgetType())
        return nullptr;
    return new TAccessibleTextWidget(static_cast<QWidget*>(object), *it);
}

void Send(QAccessibleEvent& event) {
    if (Sink())
        Sink()(&event);
    else if (QAccessible::isActive())
        QAccessible::updateAccessibility(&event);
}

} // namespace

void SetAccessibleTexts(QWidget* widget, TAccessibleTexts texts) {
    QAccessible::installFactory(Factory); // installing it again changes nothing
    Registry().insert(widget, std::move(texts));
    QObject::connect(widget, &QObject::destroyed, [widget] { Registry().remove(widget); });
}

void NotifyAccessibleValue(QWidget* widget) {
    if (!Sink() && !QAccessible::isActive())
        return; // nobody listens: the value is not even worked out
    const auto it = Registry().constFind(widget);
    const QString value = it != Registry().constEnd() && it->Value ? it->Value() : QString();
    QAccessibleValueChangeEvent event(widget, value);
    Send(event);
}

void NotifyAccessibleName(QWidget* widget) {
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    Send(event);
}

void NotifyAccessibleAlert(QWidget* widget) {
    QAccessibleEvent event(widget, QAccessible::Alert);
    Send(event);
}

TAccessibleEventSink ReplaceAccessibleEventSink(TAccessibleEventSink sink) {
    TAccessibleEventSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}
