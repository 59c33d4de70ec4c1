// The yardstick for the program's start-up: a Qt main window with a menu bar and nothing
// else, built with the same compiler, flags and Qt as the program. With --retitle it counts
// an hour down in its title once a second through Qt's setWindowTitle, and nothing else:
// what any Qt program whose title shows the seconds costs itself and the desktop.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal");
    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("E&xit", &app, &QApplication::quit);
    window.resize(476, 300);
    QTimer retitle;
    int left = 3600;
    if (argc > 1 && std::strcmp(argv[1], "--retitle") == 0) {
        retitle.setTimerType(Qt::PreciseTimer);
        QObject::connect(&retitle, &QTimer::timeout, [&] {
            char title[16];
            --left;
            std::snprintf(title, sizeof title, "%.2d:%.2d:%.2d", left / 3600, left % 3600 / 60,
                          left % 60);
            window.setWindowTitle(title);
        });
        retitle.start(1000);
    }
    window.show();
    return app.exec();
}
