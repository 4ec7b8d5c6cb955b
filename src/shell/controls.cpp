#include "shell/controls.h"

#include "shell/design_palette.h"
#include "shell/line_view.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLineEdit>

namespace vielnis {

namespace {
constexpr int kTightestSpacing = 95; // per cent of the design letter spacing

bool fits(const QFont &font, const QString &text, qreal room) {
    const QFontMetricsF metrics(font);
    return qMax(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right()) <= room;
}
} // namespace

LineView *makeLineView(QWidget *parent, const char *name, const Twips &place, const FontSpec &font,
                       const QString &accessibleName) {
    auto *view = new LineView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setGeometry(place.toPixels());
    view->setFont(designFont(font));
    view->setAccessibleName(accessibleName);
    return view;
}

void setTabOrderOf(const QList<QWidget *> &order) {
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QLabel *makeLabel(QWidget *parent, const LabelSpec &look) {
    auto *label = new QLabel(QString::fromUtf8(look.text), parent);
    label->setObjectName(QString::fromLatin1(look.name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(look.rect.toPixels());
    label->setFont(designFont(look.font));
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wordWrap);
    setTextColour(label, look.colour);
    // Static texts show the normal pointer, not the window's own cursor.
    label->setCursor(Qt::ArrowCursor);
    return label;
}

void setTextColour(QWidget *widget, const QColor &colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void setFieldColours(QWidget *widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, palette::kElementFields);
    palette.setColor(QPalette::Text, palette::kYellow);
    widget->setPalette(palette);
}

QLineEdit *makeField(QWidget *parent, const char *name, const Twips &place, const FontSpec &font) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    // The field paints every pixel itself; the photograph behind need not.
    field->setAttribute(Qt::WA_OpaquePaintEvent);
    field->setGeometry(place.toPixels());
    field->setFont(designFont(font));
    setFieldColours(field);
    // A field that is off looks off at a glance: its blue dimmed, its text grey.
    QPalette off = field->palette();
    off.setColor(QPalette::Disabled, QPalette::Base, palette::kFieldOff);
    off.setColor(QPalette::Disabled, QPalette::Text, palette::kFieldOffText);
    field->setPalette(off);
    return field;
}

QCheckBox *makeCheckBox(QWidget *parent, const char *name, const char *text, const Twips &place,
                        const FontSpec &font) {
    auto *box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place.toPixels());
    box->setFont(designFont(font));
    setTextColour(box, palette::kYellow);
    // The tick is drawn in the text colour: black on the white face, only
    // the caption yellow.
    QPalette tick = box->palette();
    tick.setColor(QPalette::Text, palette::kBlack);
    box->setPalette(tick);
    return box;
}

void greyWhenOff(QWidget *caption) {
    QPalette off = caption->palette();
    off.setColor(QPalette::Disabled, QPalette::WindowText, palette::kFieldOffText);
    off.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    caption->setPalette(off);
}

QFont fittedFont(const QFont &design, const QString &text, qreal room) {
    if (fits(design, text, room))
        return design;
    const int size = design.pixelSize();
    QFont candidate = design;
    for (int pixels = size; pixels > 0 && pixels * 4 >= size * 3; --pixels)
        for (int spacing = 100; spacing >= kTightestSpacing; --spacing) {
            candidate = design;
            candidate.setPixelSize(pixels);
            candidate.setLetterSpacing(QFont::PercentageSpacing, spacing);
            if (fits(candidate, text, room))
                return candidate;
        }
    return candidate;
}

} // namespace vielnis
