#include "shell/line_view.h"

#include "shell/controls.h"
#include "shell/page_print.h"
#include "shell/twips.h"
#include "shell/zoom.h"

#include <QAbstractListModel>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace vielnis {

namespace {

constexpr int kPadding = 4; // design pixels between the frame and the text
constexpr int kRichRole = Qt::UserRole;

// A line laid out on one line, never wrapped (rich text would be, to a
// width of its own choosing).
QStaticText staticLine(const LineView::Line &line, const QTransform &transform, const QFont &font) {
    QStaticText text(line.rich.isEmpty() ? line.plain : line.rich);
    text.setTextFormat(line.rich.isEmpty() ? Qt::PlainText : Qt::RichText);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    text.setTextOption(option);
    text.prepare(transform, font);
    return text;
}

// The lines, each as plain text (shown, copied, read aloud) and rich text.
class LineModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent) const override {
        return parent.isValid() ? 0 : int(m_lines.size());
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= m_lines.size())
            return {};
        const LineView::Line &line = m_lines.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return line.plain;
        case kRichRole:
            return line.rich;
        default:
            return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    const QList<LineView::Line> &lines() const { return m_lines; }

    // Rows that change are said changed; rows that come or go, inserted or
    // removed at the end.
    void setLines(const QList<LineView::Line> &lines) {
        const qsizetype kept = std::min(lines.size(), m_lines.size());
        for (qsizetype n = 0; n < kept; ++n)
            if (!(m_lines.at(n) == lines.at(n))) {
                m_lines[n] = lines.at(n);
                emit dataChanged(index(int(n)), index(int(n)));
            }
        if (lines.size() < m_lines.size()) {
            beginRemoveRows({}, int(lines.size()), int(m_lines.size()) - 1);
            m_lines.resize(lines.size());
            endRemoveRows();
        } else if (lines.size() > m_lines.size()) {
            beginInsertRows({}, int(m_lines.size()), int(lines.size()) - 1);
            m_lines.append(lines.mid(m_lines.size()));
            endInsertRows();
        }
    }

private:
    QList<LineView::Line> m_lines;
};

// Each line laid out once and kept, for its size and its painting.
class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        const QRect line = lineRect(option, index);
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(line, option.palette.color(QPalette::Highlight));
        painter->save();
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawStaticText(line.topLeft(), laidOut(index, option.font));
        painter->restore();
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = line;
            focus.backgroundColor = option.palette.color(QPalette::Base);
            option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter,
                                                  option.widget);
        }
    }

    // A line's item holds the padding beside it, and the first and the last
    // line's the padding above and below them: so the lines scroll right up
    // to the frame, and a line cut by the foot of the view shows as far as
    // the frame, as in a text box.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const QSizeF size = laidOut(index, option.font).size();
        const int pad = padding(option);
        const int rows = index.model()->rowCount();
        const int above = index.row() == 0 ? pad : 0;
        const int below = index.row() == rows - 1 ? pad : 0;
        return {int(std::ceil(size.width())) + 2 * pad,
                above + QFontMetrics(option.font).lineSpacing() + below};
    }

    // Forgets the lines no longer shown.
    void keepOnly(const QList<LineView::Line> &lines) {
        QHash<QString, QStaticText> kept;
        for (const LineView::Line &line : lines) {
            const QString key = keyOf(line.plain, line.rich);
            if (const auto found = m_laidOut.constFind(key); found != m_laidOut.cend())
                kept.insert(key, found.value());
        }
        m_laidOut.swap(kept);
    }

private:
    static int padding(const QStyleOptionViewItem &option) {
        return zoomed(kPadding, zoomOf(option.widget));
    }

    // Where the line itself stands in its item, padding left out.
    static QRect lineRect(const QStyleOptionViewItem &option, const QModelIndex &index) {
        const int pad = padding(option);
        const int above = index.row() == 0 ? pad : 0;
        return {option.rect.left() + pad, option.rect.top() + above, option.rect.width() - 2 * pad,
                QFontMetrics(option.font).lineSpacing()};
    }

    static QString keyOf(const QString &plain, const QString &rich) {
        return rich.isEmpty() ? QLatin1Char('p') + plain : QLatin1Char('r') + rich;
    }

    const QStaticText &laidOut(const QModelIndex &index, const QFont &font) const {
        if (font != m_font) {
            m_laidOut.clear();
            m_font = font;
        }
        const QString plain = index.data(Qt::DisplayRole).toString();
        const QString rich = index.data(kRichRole).toString();
        const QString key = keyOf(plain, rich);
        auto found = m_laidOut.find(key);
        if (found == m_laidOut.end()) {
            found = m_laidOut.insert(key, staticLine({plain, rich}, QTransform(), font));
        }
        return found.value();
    }

    mutable QHash<QString, QStaticText> m_laidOut;
    mutable QFont m_font;
};

} // namespace

LineView::Line LineView::Line::of(std::string_view plain, std::string_view html) {
    const QString text = QString::fromUtf8(plain.data(), qsizetype(plain.size()));
    if (html == plain)
        return {text, {}};
    return {text, QString::fromUtf8(html.data(), qsizetype(html.size()))};
}

LineView::LineView(QWidget *parent) : QListView(parent) {
    setModel(new LineModel(this));
    setItemDelegate(new LineDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ExtendedSelection);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Only the lines' area is blue: the scroll bars keep the window's greys.
    setFieldColours(this);
}

void LineView::setLines(const QList<Line> &lines) {
    auto *model = static_cast<LineModel *>(this->model());
    if (model->lines() == lines)
        return;
    static_cast<LineDelegate *>(itemDelegate())->keepOnly(lines);
    model->setLines(lines);
    // Laid out now rather than from a timer: the scroll range is right at
    // once, for the next key as for the repaint.
    executeDelayedItemsLayout();
}

QList<LineView::Line> LineView::lines() const {
    return static_cast<const LineModel *>(model())->lines();
}

int LineView::lineRoom() const {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return contentsRect().width() - 2 * zoomed(kPadding, zoomOf(this)) - scrollBar;
}

bool LineView::hasSelectedLines() const {
    return selectionModel()->hasSelection();
}

QString LineView::copiedText() const {
    const QList<Line> all = lines();
    QString text;
    for (qsizetype n = 0; n < all.size(); ++n)
        if (!hasSelectedLines() || selectionModel()->isRowSelected(int(n)))
            text += all.at(n).plain + QLatin1Char('\n');
    return text;
}

void LineView::drawLine(QPainter &painter, QPointF topLeft, const Line &line) {
    painter.drawStaticText(topLeft, staticLine(line, painter.transform(), painter.font()));
}

void LineView::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Copy)) {
        const QString text = copiedText();
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
        event->accept();
        return;
    }
    // Page Up and Page Down turn a page, as in a text, rather than first
    // going to the page's last line as a list's keys do; the current line
    // goes with the page.
    const bool pageUp = event->key() == Qt::Key_PageUp;
    if ((pageUp || event->key() == Qt::Key_PageDown) && event->modifiers() == Qt::NoModifier) {
        verticalScrollBar()->triggerAction(pageUp ? QAbstractSlider::SliderPageStepSub
                                                  : QAbstractSlider::SliderPageStepAdd);
        const QModelIndex top = indexAt(QPoint(0, 0));
        if (top.isValid())
            selectionModel()->setCurrentIndex(top, QItemSelectionModel::NoUpdate);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

bool printLines(QPagedPaintDevice &page, const QString &title, const QFont &font, qreal leastWidth,
                const QList<LineView::Line> &lines) {
    const QFontMetricsF metrics(font);
    qreal width = leastWidth;
    for (const LineView::Line &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line.plain));
    const QRectF area(0, 0, width, metrics.lineSpacing() * qreal(lines.size() + 1));
    return printPage(page, title, area, [&](QPainter &painter) {
        painter.setFont(font);
        painter.setPen(kPrintInk);
        for (qsizetype n = 0; n < lines.size(); ++n)
            LineView::drawLine(painter, QPointF(0, metrics.lineSpacing() * qreal(n)), lines.at(n));
    });
}

bool holdsSelection(const QWidget *control) {
    if (auto *field = qobject_cast<const QLineEdit *>(control))
        return field->hasSelectedText();
    if (auto *lines = qobject_cast<const LineView *>(control))
        return lines->hasSelectedLines();
    return false;
}

} // namespace vielnis
