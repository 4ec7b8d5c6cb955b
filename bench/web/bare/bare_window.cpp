// The yardstick for the browser edition's start-up: a bare Qt Widgets
// window with one button, as bench/bare_window.cpp is on the desktop, but
// left open (a page that ends at once shows nothing to measure), and shown
// as the handbook shows its windows in the browser: made visible, at its own
// size with a frame (Qt 6.4's show() there fills the page without one), and
// centred, where the benchmark looks for the first paint.

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QPushButton button(QStringLiteral("Labi"));
    button.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, button.sizeHint(),
                                           button.screen()->availableGeometry()));
    button.setVisible(true);
    return app.exec();
}
