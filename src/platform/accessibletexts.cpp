/*
 * Gives chosen widgets an accessible interface that works out its texts when asked, and sends the
 * events that report changes. A widget's texts are stored in a registry keyed by its address; when
 * Qt wants an interface for an object, the factory looks it up there and builds one with its own
 * copy of the texts. Events take a separate path: to the replacement sink if one is set, otherwise
 * to Qt.
 */
#include "platform/accessibletexts.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QMenu>

#include <algorithm>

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
        // An empty function leaves the answer to Qt, while a set one decides it even when it
        // returns an empty string.
        if (kind == QAccessible::Name && texts_.Name)
            return texts_.Name();
        if (kind == QAccessible::Description && texts_.Description)
            return texts_.Description();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Shown overrides Qt's answer in both directions, since a widget kept hidden would
        // otherwise be reported as invisible.
        if (texts_.Shown)
            state.invisible = !texts_.Shown();
        return state;
    }

    int childCount() const override {
        // Count, child and index all draw on shown() once something is left out, so that they
        // agree: of A, B and C without B the count is 2, child(1) is C and the index of B is -1.
        return texts_.LeftOut.empty() ? QAccessibleWidget::childCount() : int(shown().size());
    }

    QAccessibleInterface* child(int index) const override {
        if (texts_.LeftOut.empty())
            return QAccessibleWidget::child(index);
        const std::vector<QWidget*> children = shown();
        return index >= 0 && index < int(children.size())
                   ? QAccessible::queryAccessibleInterface(children[size_t(index)])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (texts_.LeftOut.empty())
            return QAccessibleWidget::indexOfChild(child);
        const std::vector<QWidget*> children = shown();
        const auto it =
            std::find(children.begin(), children.end(), child ? child->object() : nullptr);
        return it == children.end() ? -1 : int(it - children.begin());
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (texts_.Press)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name == pressAction() && texts_.Press) {
            // On a disabled widget the press ends here without effect; it is not handed on to Qt
            // either.
            if (widget()->isEnabled())
                texts_.Press();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

  private:
    // The child widgets as Qt's own interface lists them, less those left out.
    std::vector<QWidget*> shown() const {
        std::vector<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !qobject_cast<QMenu*>(child) &&
                std::find(texts_.LeftOut.begin(), texts_.LeftOut.end(), child) ==
                    texts_.LeftOut.end())
                children.push_back(child);
        }
        return children;
    }

    TAccessibleTexts texts_;
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    const auto it = Registry().constFind(object);
    // Returning nullptr lets Qt go on looking for an interface elsewhere, so unregistered objects
    // keep their usual one.
    if (it == Registry().constEnd() || !object->isWidgetType())
        return nullptr;
    return new TAccessibleTextWidget(static_cast<QWidget*>(object), *it);
}

void Send(QWidget* widget, QAccessible::Event type) {
    if (!Sink() && !QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, type);
    if (Sink())
        Sink()(&event);
    else
        QAccessible::updateAccessibility(&event);
}

} // namespace

void SetAccessibleTexts(QWidget* widget, TAccessibleTexts texts) {
    QAccessible::installFactory(Factory); // installing it again changes nothing
    Registry().insert(widget, std::move(texts));
    // A later object may get the same address and must not inherit these texts. The pointer serves
    // only as a key here, as the widget is already being destroyed.
    QObject::connect(widget, &QObject::destroyed, [widget] { Registry().remove(widget); });
}

void NotifyAccessibleName(QWidget* widget) {
    Send(widget, QAccessible::NameChanged);
}

void NotifyAccessibleDescription(QWidget* widget) {
    Send(widget, QAccessible::DescriptionChanged);
}

void NotifyAccessibleShown(QWidget* widget) {
    Send(widget, QAccessible::ObjectShow);
}

void NotifyAccessibleAlert(QWidget* widget) {
    Send(widget, QAccessible::Alert);
}

TAccessibleEventSink ReplaceAccessibleEventSink(TAccessibleEventSink sink) {
    TAccessibleEventSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}
