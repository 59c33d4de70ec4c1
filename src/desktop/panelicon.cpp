#include "desktop/panelicon.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QString>
#include <QSystemTrayIcon>

#include <utility>

namespace {

TPanelIcon* CurrentIcon = nullptr;

} // namespace

struct TQtPanelIcon::TParts {
    TPanelHandlers handlers;
    std::unique_ptr<QMenu> menu;
    std::unique_ptr<QSystemTrayIcon> tray;
    QIcon picture;
    QString toolTip;
    std::vector<TPanelMenuTimer> timers;
    ~TParts() { clearMenu(); }
    void buildMenu();
    void clearMenu();
};

// Qt lets go of an item's entry in the bus's copy of a menu only when the item is taken
// out of its menu, not when the menu is destroyed with its items still in it; and a
// cleared menu keeps its submenus, which it owns, until it is destroyed itself. So every
// item is taken out, and the submenus go with the items that opened them.
void TQtPanelIcon::TParts::clearMenu() {
    if (!menu)
        return;
    const QList<QMenu*> subs = menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    for (QMenu* sub : subs)
        sub->clear();
    menu->clear();
    qDeleteAll(subs);
}

// The menu is made anew from the records: it changes only when a timer's state or note does.
void TQtPanelIcon::TParts::buildMenu() {
    if (!menu)
        return;
    clearMenu();
    for (size_t i = 0; i < timers.size(); ++i) {
        const TPanelMenuTimer& timer = timers[i];
        const int32_t index = int32_t(i);
        // A note's "&" would otherwise mark a shortcut key.
        QMenu* sub = menu->addMenu(QString::fromStdString(timer.Title).replace("&", "&&"));
        QAction* run = sub->addAction(QCoreApplication::translate("PanelIcon", "Run"),
                                      [this, index] { handlers.Run(index); });
        run->setEnabled(timer.CanRun);
        QAction* pause = sub->addAction(QCoreApplication::translate("PanelIcon", "Pause"),
                                        [this, index] { handlers.Pause(index); });
        pause->setEnabled(timer.CanPause);
        QAction* reset = sub->addAction(QCoreApplication::translate("PanelIcon", "Reset"),
                                        [this, index] { handlers.Reset(index); });
        reset->setEnabled(timer.CanReset);
    }
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("PanelIcon", "Show window"),
                    [this] { handlers.ShowWindow(); });
    menu->addAction(QCoreApplication::translate("PanelIcon", "Exit"), [this] { handlers.Exit(); });
}

TQtPanelIcon::TQtPanelIcon() : parts_(std::make_unique<TParts>()) {}

TQtPanelIcon::~TQtPanelIcon() = default;

bool TQtPanelIcon::Available() const {
    return parts_->tray && parts_->tray->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void TQtPanelIcon::Show(const TPanelHandlers& handlers) {
    parts_->handlers = handlers;
    if (!parts_->tray) {
        parts_->menu = std::make_unique<QMenu>();
        parts_->tray = std::make_unique<QSystemTrayIcon>();
        parts_->tray->setContextMenu(parts_->menu.get());
        // A click on the icon itself brings the window, as Show window does.
        QObject::connect(parts_->tray.get(), &QSystemTrayIcon::activated,
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Trigger ||
                                 reason == QSystemTrayIcon::DoubleClick)
                                 parts_->handlers.ShowWindow();
                         });
    }
    parts_->tray->setIcon(parts_->picture);
    parts_->tray->setToolTip(parts_->toolTip);
    parts_->buildMenu();
    parts_->tray->show();
}

void TQtPanelIcon::Hide() {
    if (parts_->tray)
        parts_->tray->hide();
}

void TQtPanelIcon::SetPicture(const QImage& picture) {
    parts_->picture = QIcon(QPixmap::fromImage(picture));
    if (parts_->tray)
        parts_->tray->setIcon(parts_->picture);
}

void TQtPanelIcon::SetToolTip(const std::string& text) {
    parts_->toolTip = QString::fromStdString(text);
    if (parts_->tray)
        parts_->tray->setToolTip(parts_->toolTip);
}

void TQtPanelIcon::SetMenu(const std::vector<TPanelMenuTimer>& timers) {
    parts_->timers = timers;
    parts_->buildMenu();
}

TPanelIcon* ReplacePanelIcon(TPanelIcon* icon) {
    return std::exchange(CurrentIcon, icon);
}

TPanelIcon* PanelIcon() {
    return CurrentIcon;
}
