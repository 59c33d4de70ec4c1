// The yardstick for the program's start-up: a Qt main window with a menu bar and nothing
// else, built with the same compiler, flags and Qt as the program.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal");
    QMenu* file = window.menuBar()->addMenu("&File");
    file->addAction("E&xit", &app, &QApplication::quit);
    window.resize(476, 300);
    window.show();
    return app.exec();
}
