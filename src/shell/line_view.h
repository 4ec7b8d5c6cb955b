#pragma once

#include <QList>
#include <QListView>
#include <QString>
#include <string_view>

class QFont;
class QPagedPaintDevice;
class QPainter;

namespace vielnis {

// Lines of worked text, one under another, read-only, in the fields' yellow
// on blue: the calculator's working, a reaction's steps. A plain QListView
// over a list of lines, so Qt gives it all a list has: each line an item a
// screen reader reads by itself, selection by the mouse and the keys (Shift
// with the arrows, Ctrl+A), scrolling by the keys and the wheel, the zoom's
// font. Ctrl+C copies the lines selected, or every line when none is.
//
//     auto *view = new LineView(client());
//     view->setObjectName("working");
//     view->setLines({{"M(H₂O) = 18 g/mol"}, {"N = n · NA = …", "N = n · N<sub>A</sub> = …"}});
class LineView : public QListView {
    Q_OBJECT
public:
    struct Line {
        QString plain; // copied, read by a screen reader; drawn when rich is empty
        QString rich;  // an HTML fragment drawn instead (subscripts), or empty
        friend bool operator==(const Line &, const Line &) = default;

        // A line as the chemistry library writes it, plain and as HTML: the
        // HTML drawn only where it differs (a constant's subscript).
        static Line of(std::string_view plain, std::string_view html);
    };

    explicit LineView(QWidget *parent);

    // Writes the lines; a line that stays the same is left alone, so a
    // screen reader hears only what changed.
    void setLines(const QList<Line> &lines);
    QList<Line> lines() const;

    // The width a line may take without the view scrolling sideways, with
    // or without a scroll bar beside the lines, in pixels.
    int lineRoom() const;

    bool hasSelectedLines() const;
    // The lines selected, or all when none is, each ended by a line break.
    QString copiedText() const;

    // Draws a line as the view does, its top left corner at the point given,
    // in the painter's font and pen: for a printout of the lines.
    static void drawLine(QPainter &painter, QPointF topLeft, const Line &line);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Prints lines one under another on a page under the title, in the font
// given (a window's design font, whatever its zoom) and the print ink: as
// wide as the longest line, at least `leastWidth` pixels, so that the lines
// of a narrow answer are not drawn huge. False if the printer could not start.
bool printLines(QPagedPaintDevice &page, const QString &title, const QFont &font, qreal leastWidth,
                const QList<LineView::Line> &lines);

// Whether a one-line field or a LineView holds selected text, which Ctrl+C
// then copies by itself rather than the window's whole answer.
bool holdsSelection(const QWidget *control);

} // namespace vielnis
