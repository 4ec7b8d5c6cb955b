#pragma once

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QStaticText>
#include <QStringList>
#include <vector>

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
    // Lays out the lines anew in the view's font.
    void prepareLines(qsizetype from);

    QStringList m_lines;
    // Each line laid out once, for its width and its painting.
    std::vector<QStaticText> m_laidOut;
    // The accessible items of the lines so far asked for, by line.
    std::vector<QAccessible::Id> m_items;
};

} // namespace vielnis::calculator
