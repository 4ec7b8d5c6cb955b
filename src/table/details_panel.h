#pragma once

#include "catalogue/catalogue.h"

#include <QList>
#include <QObject>
#include <array>

class QColor;
class QLabel;
class QWidget;

namespace vielnis {

class FieldBox;
class FieldMemo;
class ModificationPicker;
struct Twips;

// The periodic table's details panel on the window's client area: the
// captions and fields, the name's origin, the oxidation and oxide cells on
// their backdrop, the modification picker and the formula. It holds the
// element-click protocol and the modification dispatch, and says what it
// shows as text. A part, not a widget: its controls lie around the grid's on
// the one client area.
class DetailsPanel : public QObject {
    Q_OBJECT
public:
    // The one-line fields the record fills, each numbered as its design name
    // Textn says (Text15 is the name's origin, a field of its own kind).
    enum class Field {
        Name = 1,          // Text1
        State,             // Text2
        Mass,              // Text3
        Boiling,           // Text4
        Melting,           // Text5
        Density,           // Text6
        Body,              // Text7
        Colour,            // Text8
        Radius,            // Text9
        Discovery,         // Text10
        Electronegativity, // Text11
        Crust,             // Text12
        Configuration,     // Text13
        Number,            // Text14
    };
    static constexpr std::size_t kFieldCount = 14;

    // Makes the backdrop first, so the oxidation block lies on it, then
    // the fields, cells, picker and formula.
    DetailsPanel(QWidget *client, QObject *parent);

    // Empties the panel and locks the picker.
    void ClearDetails();
    // Makes the picker choosable.
    void EnablePicker();
    // Empties the modification-dependent fields and restores their rows.
    void ResetModificationFields();

    // The element-click protocol for one record.
    void show(const catalogue::ElementRecord &record);
    // Every field, cell and box of the panel in the order of the keyboard.
    QList<QWidget *> focusOrder() const;
    // One "caption: value" line per field that shows something, in the
    // order of the keyboard; empty while the panel is empty.
    QString shownAsText() const;

    // The element shown, or nullptr while the panel is empty.
    const catalogue::ElementRecord *shownElement() const { return m_shown; }

    FieldBox *field(Field which) const { return m_fields[std::size_t(which) - 1]; }

private:
    QLabel *caption(Field which) const { return m_fieldCaptions[std::size_t(which) - 1]; }
    FieldBox *makeField(const char *name, const Twips &rect, const QColor &background);
    // The melting and boiling rows shown, under their design captions.
    void restoreTemperatureRows();
    // Runs on every change of the picker's value.
    void dispatchModification();

    QWidget *m_client;
    std::array<FieldBox *, kFieldCount> m_fields{};           // by Field
    std::array<QLabel *, kFieldCount> m_fieldCaptions{};      // by Field
    FieldMemo *m_origin = nullptr;                            // Text15
    QLabel *m_originCaption = nullptr;                        // Label47
    FieldBox *m_symbol = nullptr;                             // txtFru1
    FieldBox *m_subscript = nullptr;                          // txtFru2
    QLabel *m_formulaCaption = nullptr;                       // Label45
    std::array<FieldBox *, catalogue::kCellCount> m_states{}; // Pakape1 ... Pakape6
    std::array<FieldBox *, catalogue::kCellCount> m_oxides{}; // Apz1 ... Apz6
    QLabel *m_statesCaption = nullptr;                        // Label9
    QLabel *m_oxidesCaption = nullptr;                        // Label43
    ModificationPicker *m_picker = nullptr;                   // Combo1
    QLabel *m_pickerCaption = nullptr;                        // Label44
    // The element the panel shows; modifications apply only to their own element.
    const catalogue::ElementRecord *m_shown = nullptr;
};

} // namespace vielnis
