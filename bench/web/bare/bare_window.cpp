// The yardstick for the browser edition's start-up: a bare Qt Widgets
// window with one button, as bench/bare_window.cpp is on the desktop, but
// left open (a page that ends at once shows nothing to measure).

#include <QApplication>
#include <QPushButton>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QPushButton button(QStringLiteral("Labi"));
    button.show();
    return app.exec();
}
