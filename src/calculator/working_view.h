#pragma once

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QStaticText>
#include <QStringList>
#include <QTimer>
#include <vector>

class QPainter;

namespace vielnis::calculator {

// The working, one line under another, in the details panel's yellow on
// blue; read-only, scrolled by the keys and the wheel where it is longer or
// wider than the box. A screen reader sees each line as an item of its own,
// named by its text, and is told when lines change.
class WorkingView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit WorkingView(QWidget *parent);
    ~WorkingView() override;

    // Writes the lines; the same lines again change nothing.
    void setLines(const QStringList &lines);
    const QStringList &lines() const { return m_lines; }

    // Where line n stands in the viewport now (it may lie outside it).
    QRect lineRect(int n) const;
    // The accessible item of line n, made when first asked for.
    QAccessibleInterface *lineInterface(int n);
    int lineOf(const QAccessibleInterface *item) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int padding() const;
    void updateScrollBars();
    // Line n laid out in the view's font, once after each change.
    const QStaticText &laidOut(std::size_t n);
    // Every line laid out, for the widest, which the scroll range needs.
    void measureLines();
    // Paints line n with its top left corner at the point given.
    void paintLine(QPainter &painter, std::size_t n, QPoint topLeft);

    QStringList m_lines;
    // Each line laid out once, for its width and its painting: those in
    // sight as they are painted, the others just after (m_measuring).
    struct LaidOutLine {
        QStaticText text;
        // The width laid out; until a changed line is laid out again, the
        // width it had before, so the scroll range does not jump meanwhile.
        int width = 0;
        bool current = false; // laid out since it changed
    };
    std::vector<LaidOutLine> m_laidOut;
    QTimer *m_measuring;
    // The accessible items of the lines so far asked for, by line.
    std::vector<QAccessible::Id> m_items;
};

} // namespace vielnis::calculator
