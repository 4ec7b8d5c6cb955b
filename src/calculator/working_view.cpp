#include "calculator/working_view.h"

#include "shell/accessible_factory.h"
#include "shell/controls.h"
#include "shell/twips.h"
#include "shell/zoom.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QWindow>

#include <cmath>

namespace vielnis::calculator {

namespace {

constexpr int kPadding = 4; // design pixels between the edge and the text

// One line of the working as a screen reader sees it: a list item named by
// its text. It has no widget of its own; it reads the view each time.
class LineItem : public QAccessibleInterface {
public:
    LineItem(WorkingView *view, int line) : m_view(view), m_line(line) {}

    bool isValid() const override { return m_view && m_line < m_view->lines().size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override {
        return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return {};
        return m_view->lines().at(m_line);
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect line = m_view->lineRect(m_line);
        return QRect(m_view->viewport()->mapToGlobal(line.topLeft()), line.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (isValid() && !m_view->viewport()->rect().intersects(m_view->lineRect(m_line)))
            state.offscreen = true;
        if (m_view && !m_view->isVisible())
            state.invisible = true;
        return state;
    }

private:
    QPointer<WorkingView> m_view;
    int m_line;
};

// The view as a list of its lines, rather than a scroll area of its bars.
class WorkingViewAccessible : public QAccessibleWidget {
public:
    explicit WorkingViewAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::List) {}

    int childCount() const override { return view()->lines().size(); }
    QAccessibleInterface *child(int index) const override {
        return index >= 0 && index < childCount() ? view()->lineInterface(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return view()->lineOf(child);
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
        for (int n = 0; n < childCount(); ++n)
            if (view()->lineRect(n).contains(at))
                return child(n);
        return nullptr;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

private:
    WorkingView *view() const { return static_cast<WorkingView *>(widget()); }
};

} // namespace

WorkingView::WorkingView(QWidget *parent)
    : QAbstractScrollArea(parent), m_measuring(new QTimer(this)) {
    m_measuring->setSingleShot(true);
    m_measuring->setInterval(0);
    connect(m_measuring, &QTimer::timeout, this, &WorkingView::measureLines);
    useAccessibleInterface<WorkingView, WorkingViewAccessible>();
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFieldColours(this);
    setFieldColours(viewport());
}

WorkingView::~WorkingView() {
    for (QAccessible::Id id : m_items)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

void WorkingView::setLines(const QStringList &lines) {
    if (lines == m_lines)
        return;
    const QStringList before = m_lines;
    // Items of lines that go are said gone first, then forgotten.
    for (qsizetype n = lines.size(); n < qsizetype(m_items.size()); ++n) {
        if (!m_items[std::size_t(n)])
            continue;
        QAccessibleEvent gone(QAccessible::accessibleInterface(m_items[std::size_t(n)]),
                              QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(m_items[std::size_t(n)]);
    }
    if (qsizetype(m_items.size()) > lines.size())
        m_items.resize(std::size_t(lines.size()));
    m_lines = lines;
    // Only the lines that changed are laid out again: those in sight as
    // they are painted, the rest once the key's repaint is done.
    m_laidOut.resize(std::size_t(lines.size()));
    for (qsizetype n = 0; n < lines.size(); ++n)
        if (n >= before.size() || before.at(n) != lines.at(n)) {
            LaidOutLine &line = m_laidOut[std::size_t(n)];
            line.text.setTextFormat(Qt::PlainText);
            line.text.setText(lines.at(n));
            line.current = false;
        }
    m_measuring->start();
    updateScrollBars();
    viewport()->update();
    if (!QAccessible::isActive())
        return;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (n >= before.size()) {
            QAccessibleEvent made(lineInterface(int(n)), QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&made);
        } else if (before.at(n) != lines.at(n)) {
            QAccessibleEvent renamed(lineInterface(int(n)), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
}

QAccessibleInterface *WorkingView::lineInterface(int n) {
    if (n < 0 || n >= m_lines.size())
        return nullptr;
    if (m_items.size() <= std::size_t(n))
        m_items.resize(std::size_t(n) + 1, 0);
    QAccessible::Id &id = m_items[std::size_t(n)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new LineItem(this, n));
    return QAccessible::accessibleInterface(id);
}

int WorkingView::lineOf(const QAccessibleInterface *item) const {
    for (std::size_t n = 0; n < m_items.size(); ++n)
        if (m_items[n] && QAccessible::accessibleInterface(m_items[n]) == item)
            return int(n);
    return -1;
}

int WorkingView::padding() const {
    return zoomed(kPadding, zoomOf(this));
}

QRect WorkingView::lineRect(int n) const {
    const QFontMetrics metrics(font());
    const int pad = padding();
    const int width = viewport()->width() - 2 * pad + horizontalScrollBar()->maximum();
    return QRect(pad - horizontalScrollBar()->value(),
                 pad + n * metrics.lineSpacing() - verticalScrollBar()->value(), width,
                 metrics.lineSpacing());
}

const QStaticText &WorkingView::laidOut(std::size_t n) {
    LaidOutLine &line = m_laidOut[n];
    if (!line.current) {
        line.text.prepare(QTransform(), font());
        line.width = int(std::ceil(line.text.size().width()));
        line.current = true;
    }
    return line.text;
}

void WorkingView::measureLines() {
    for (std::size_t n = 0; n < m_laidOut.size(); ++n)
        laidOut(n);
    updateScrollBars();
}

void WorkingView::updateScrollBars() {
    const QFontMetrics metrics(font());
    const int pad = padding();
    int widest = 0;
    for (const LaidOutLine &line : m_laidOut)
        widest = std::max(widest, line.width);
    const QSize content(widest + 2 * pad, int(m_lines.size()) * metrics.lineSpacing() + 2 * pad);
    const QSize room = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    horizontalScrollBar()->setSingleStep(metrics.averageCharWidth() * 4);
    verticalScrollBar()->setRange(0, std::max(0, content.height() - room.height()));
    verticalScrollBar()->setPageStep(room.height());
    verticalScrollBar()->setSingleStep(metrics.lineSpacing());
}

void WorkingView::paintEvent(QPaintEvent *event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font());
    const QFontMetrics metrics(font());
    // Only the lines the part to paint shows.
    const int first = std::max(0, (event->rect().top() + verticalScrollBar()->value() - padding()) /
                                      metrics.lineSpacing());
    for (int n = first; n < m_lines.size(); ++n) {
        const QRect line = lineRect(n);
        if (line.top() > event->rect().bottom())
            break;
        paintLine(painter, std::size_t(n), line.topLeft());
    }
}

void WorkingView::paintLine(QPainter &painter, std::size_t n, QPoint topLeft) {
    const LaidOutLine &line = m_laidOut[n];
    const QString &text = m_lines.at(qsizetype(n));
    if (line.current) {
        painter.drawStaticText(topLeft, line.text);
        return;
    }
    // A line just changed is painted before it is laid out whole: a long
    // one (the Mr of a long formula runs to hundreds of characters) only as
    // far as the view shows it, since laying text out is most of what a key
    // costs. The whole line follows just after the repaint (m_measuring).
    // Where the part ends is found from each character's advance, which
    // laying out the part then matches, a few characters to spare for
    // kerning across the cut.
    constexpr qsizetype kSpare = 4;
    const QFontMetricsF metrics(font());
    const qreal edge = viewport()->width() - topLeft.x();
    qreal reach = 0;
    qsizetype end = 0;
    while (end < text.size() && reach <= edge) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size();
        reach += pair ? metrics.horizontalAdvance(text.mid(end, 2))
                      : metrics.horizontalAdvance(text.at(end));
        end += pair ? 2 : 1;
    }
    end = std::min(text.size(), end + kSpare);
    if (end == text.size()) {
        painter.drawStaticText(topLeft, laidOut(n));
        return;
    }
    QStaticText part(text.left(end));
    part.setTextFormat(Qt::PlainText);
    part.prepare(QTransform(), font());
    painter.drawStaticText(topLeft, part);
}

void WorkingView::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void WorkingView::changeEvent(QEvent *event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        for (LaidOutLine &line : m_laidOut)
            line.current = false;
        measureLines();
        viewport()->update();
    }
}

} // namespace vielnis::calculator
