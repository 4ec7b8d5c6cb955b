#pragma once

#include "shell/design_fonts.h"
#include "shell/twips.h"

#include <QColor>
#include <QLabel>
#include <QList>

class QCheckBox;
class QLineEdit;

namespace vielnis {

class LineView;

// A static text of a window: transparent, in its own colour and font.
struct LabelSpec {
    const char *name;
    const char *text;
    Twips rect;
    FontSpec font;
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = true;
};

QLabel *makeLabel(QWidget *parent, const LabelSpec &look);

void setTextColour(QWidget *widget, const QColor &colour);
// A field in the details panel's colours: yellow on blue.
void setFieldColours(QWidget *widget);
// A one-line field to type into, in the handbook's look: yellow on blue, as
// in the details panel; off, its blue dimmed and its text grey.
QLineEdit *makeField(QWidget *parent, const char *name, const Twips &place, const FontSpec &font);

// A check box in the handbook's look: its caption yellow on the photograph,
// its tick black on the box's white face, as on every classic check box.
QCheckBox *makeCheckBox(QWidget *parent, const char *name, const char *text, const Twips &place,
                        const FontSpec &font);

// Lines of worked text (a LineView) in their place and design font, read by
// a screen reader under the name given.
LineView *makeLineView(QWidget *parent, const char *name, const Twips &place, const FontSpec &font,
                       const QString &accessibleName);

// The Tab key goes through the controls one after the other in the order
// given (Shift+Tab back).
void setTabOrderOf(const QList<QWidget *> &order);

// A caption whose control is off turns grey like the field's text, without
// the classic style's white etching, which blurs it on the photograph.
void greyWhenOff(QWidget *caption);

// The font to draw a one-line text in that must keep within `room` pixels:
// the design font where the text fits, otherwise the design font a few per
// cent tighter, then a pixel smaller at a time, down to three quarters of its
// size. A text fits when neither its advance nor its ink passes the room.
QFont fittedFont(const QFont &design, const QString &text, qreal room);

} // namespace vielnis
