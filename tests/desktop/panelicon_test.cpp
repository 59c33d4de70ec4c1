// The panel icon's menu as Qt holds it: a menu made anew on every change keeps no earlier
// submenus, and the icon leaves no menu behind when it goes.
#include "desktop/panelicon.h"

#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

int32_t MenusAlive() {
    int32_t menus = 0;
    for (QWidget* widget : QApplication::allWidgets())
        menus += qobject_cast<QMenu*>(widget) != nullptr;
    return menus;
}

std::vector<TPanelMenuTimer> Timers(int32_t count) {
    std::vector<TPanelMenuTimer> timers;
    for (int32_t i = 0; i < count; ++i)
        timers.push_back({"Timer " + std::to_string(i + 1), true, false, i % 2 == 1});
    return timers;
}

struct TRebuildCase {
    int32_t Timers;
    int32_t Changes;
};

std::ostream& operator<<(std::ostream& out, const TRebuildCase& c) {
    return out << c.Timers << " timers, " << c.Changes << " changes";
}

class PanelIconMenuTest : public ::testing::TestWithParam<TRebuildCase> {};

TEST_P(PanelIconMenuTest, HoldsOneSubmenuPerTimerAfterEveryChange) {
    const int32_t before = MenusAlive();
    {
        TQtPanelIcon icon;
        icon.Show({});
        for (int32_t change = 0; change < GetParam().Changes; ++change)
            icon.SetMenu(Timers(GetParam().Timers));
        EXPECT_EQ(MenusAlive() - before, 1 + GetParam().Timers);
    }
    EXPECT_EQ(MenusAlive(), before);
}

INSTANTIATE_TEST_SUITE_P(Changes, PanelIconMenuTest,
                         ::testing::Values(TRebuildCase{0, 3}, TRebuildCase{1, 1},
                                           TRebuildCase{2, 10}, TRebuildCase{5, 4}));

} // namespace
