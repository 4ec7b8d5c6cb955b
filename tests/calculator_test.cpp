// The calculator as a pupil uses it: opened from the table window's menu and
// by Ctrl+M, from a solubility cell and from the command line; formulas typed
// key by key with their working, the exact masses, bad input and its
// message, the amounts both ways, copying, printing and zooming.

#include "expected_working.h"
#include "window_reading.h"
#include "window_suite.h"

#include "app/command_line.h"
#include "calculator/calculator_window.h"
#include "catalogue/catalogue.h"
#include "catalogue/simple_substances.h"
#include "chemistry/formula.h"
#include "shell/design_button.h"
#include "shell/design_palette.h"
#include "shell/zoom.h"
#include "solubility/solubility_data.h"
#include "table/table_window.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace vielnis;
using namespace vielnis::testing;
using calculator::CalculatorWindow;

namespace {

constexpr WindowId kCalculator = WindowId::Calculator;

} // namespace

class CalculatorTest : public QObject, WindowSuite<CalculatorWindow, kCalculator> {
    Q_OBJECT

    CalculatorWindow *calculator() const { return window(); }
    QLineEdit *field(const char *name) const { return control<QLineEdit>(name); }
    static QSet<QRgb> coloursOf(const QImage &image) {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y) | 0xFF000000u);
        return colours;
    }

    // The working as a screen reader reads it: one item per line.
    QStringList workingRead() const { return linesRead(control("working")); }

    // The calculator open from the table window, with the formula field
    // emptied as a pupil empties it.
    void openEmpty() {
        openFromTable(Qt::Key_M);
        QLineEdit *formula = field("txtFormula");
        formula->setFocus();
        formula->selectAll();
        QTest::keyClick(formula, Qt::Key_Backspace);
        QCOMPARE(formula->text(), QString());
    }

    void typeFormula(const QString &text) { retype(field("txtFormula"), text); }

    void typeAmount(const char *name, const QString &text) { retype(field(name), text); }

    void selectElement(const char *symbol) {
        auto *table = qobject_cast<TableWindow *>(book->windows.window(WindowId::Form2));
        table->selectElement(*catalogue::findElement(symbol));
        Handbook::settle();
    }

private slots:
    void init() { freshHandbook(); }
    void cleanup() { closeHandbook(); }

    void openedFromTheTable_data() { menuOrKeyRows("Ctrl+M"); }
    void openedFromTheTable() {
        HandbookWindow *table = book->open(WindowId::Form2);
        QVERIFY(QTest::qWaitForWindowActive(table));
        selectElement("S");
        const QString sulfur = book->find<QLineEdit>(WindowId::Form2, "Text1")->text();
        QVERIFY(!sulfur.isEmpty());
        auto *item = table->findChild<QAction *>("cmdAprekini");
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Aprēķini pēc &formulas"));
        openAsTheRowAsks(table, item, Qt::Key_M);
        QCOMPARE(calculator()->windowTitle(), QStringLiteral("Aprēķini pēc formulas"));
        // Sulfur's simple substance is offered, selected: typing replaces it.
        QLineEdit *formula = field("txtFormula");
        QCOMPARE(formula->text(), QStringLiteral("S8"));
        QCOMPARE(formula->selectedText(), QStringLiteral("S8"));
        QCOMPARE(QApplication::focusWidget(), formula);
        QCOMPARE(label("lblFormulaShown"), QStringLiteral("S₈"));
        QCOMPARE(workingRead().value(0), QStringLiteral("Mr(S₈) = 8 · Ar(S) = 8 · 32 = 256"));
        typeText(formula, QStringLiteral("NaCl"));
        QCOMPARE(formula->text(), QStringLiteral("NaCl"));

        // Escape goes back to the table, its element as it was.
        escapeBackTo(formula, WindowId::Form2);
        QCOMPARE(book->find<QLineEdit>(WindowId::Form2, "Text1")->text(), sulfur);

        // And the back button does the same.
        QTest::keyClick(table, Qt::Key_M, Qt::ControlModifier);
        Handbook::settle();
        backToTheTable();
        QCOMPARE(book->find<QLineEdit>(WindowId::Form2, "Text1")->text(), sulfur);
    }

    void simpleSubstanceOffered_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("formula");
        QTest::newRow("oxygen") << "O"
                                << "O2";
        QTest::newRow("sulfur") << "S"
                                << "S8";
        QTest::newRow("phosphorus") << "P"
                                    << "P4";
        QTest::newRow("chlorine") << "Cl"
                                  << "Cl2";
        QTest::newRow("hydrogen") << "H"
                                  << "H2";
        QTest::newRow("iron") << "Fe"
                              << "Fe";
        QTest::newRow("helium") << "He"
                                << "He";
        QTest::newRow("carbon") << "C"
                                << "C";
    }
    void simpleSubstanceOffered() {
        QFETCH(QString, symbol);
        QFETCH(QString, formula);
        const catalogue::ElementRecord *element = catalogue::findElement(symbol.toStdString());
        QCOMPARE(QString::fromStdString(catalogue::simpleSubstanceFormula(*element)), formula);
        book->open(WindowId::Form2);
        selectElement(element->symbol.data());
        QTest::keyClick(book->windows.window(WindowId::Form2), Qt::Key_M, Qt::ControlModifier);
        Handbook::settle();
        QCOMPARE(field("txtFormula")->text(), formula);
        QCOMPARE(field("txtFormula")->selectedText(), formula);
        QCOMPARE(label("lblMessage"), QString());
    }

    void nothingOfferedWithoutAnElement() {
        book->open(WindowId::Form2);
        QTest::keyClick(book->windows.window(WindowId::Form2), Qt::Key_M, Qt::ControlModifier);
        Handbook::settle();
        QCOMPARE(field("txtFormula")->text(), QString());
        QCOMPARE(label("lblMessage"), QString());
        QCOMPARE(workingRead(), QStringList());
    }

    void working_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("working");
        using namespace testing::working;
        QTest::newRow("H2SO4") << "H2SO4" << false << "H₂SO₄" << kSulfuricAcid;
        QTest::newRow("H₂SO₄ pasted with subscripts")
            << "H₂SO₄" << false << "H₂SO₄" << kSulfuricAcid;
        QTest::newRow("exact H2SO4") << "H2SO4" << true << "H₂SO₄" << kSulfuricAcidExact;
        QTest::newRow("hydrate with a middle dot")
            << "CuSO4·5H2O" << false << "CuSO₄·5H₂O" << kBlueVitriol;
        QTest::newRow("hydrate with a star")
            << "CuSO4*5H2O" << false << "CuSO₄·5H₂O" << kBlueVitriol;
        QTest::newRow("NaCl") << "NaCl" << false << "NaCl" << kSalt;
        QTest::newRow("Ca(OH)2 with blanks") << "Ca (OH) 2" << false << "Ca(OH)₂" << kSlakedLime;
        QTest::newRow("AgNO3") << "AgNO3" << false << "AgNO₃" << kSilverNitrate;
        QTest::newRow("NH4Cl") << "NH4Cl" << false << "NH₄Cl" << kSalAmmoniac;
        QTest::newRow("Al(OH)3") << "Al(OH)3" << false << "Al(OH)₃" << kAluminiumHydroxide;
        QTest::newRow("exact H2O") << "H2O" << true << "H₂O" << kExactWater;
        QTest::newRow("an ion's charge") << "SO4^2-" << false << "SO₄²⁻" << kSulfate;
        QTest::newRow("iron") << "Fe" << false << "Fe" << kIron;
    }
    void working() {
        QFETCH(QString, typed);
        QFETCH(bool, exact);
        QFETCH(QString, shown);
        QFETCH(QStringList, working);
        openEmpty();
        if (exact)
            click(control("chkExact"));
        QCOMPARE(control<QCheckBox>("chkExact")->isChecked(), exact);
        typeFormula(typed);
        QCOMPARE(field("txtFormula")->text(), typed);
        QCOMPARE(label("lblFormulaShown"), shown);
        QCOMPARE(label("lblMessage"), QString());
        QCOMPARE(workingRead(), working);
        QCOMPARE(QString::fromStdString(calculator()->calculation().text()),
                 working.join('\n') + '\n');
    }

    void exactCheckBox() {
        openEmpty();
        auto *exact = control<QCheckBox>("chkExact");
        QCOMPARE(exact->text(), QStringLiteral("&Precīzās atommasas"));
        QVERIFY(!exact->isChecked());
        typeFormula(QStringLiteral("H2SO4"));
        QCOMPARE(workingRead().value(1), QStringLiteral("M(H₂SO₄) = 98 g/mol"));
        // By the keyboard, as by the mouse.
        exact->setFocus();
        QTest::keyClick(exact, Qt::Key_Space);
        QVERIFY(exact->isChecked());
        QCOMPARE(workingRead().value(1), QStringLiteral("M(H₂SO₄) = 98,08 g/mol"));
        click(exact);
        QCOMPARE(workingRead().value(1), QStringLiteral("M(H₂SO₄) = 98 g/mol"));
    }

    // The volume only for a gas at normal conditions; the field says why not.
    void volumeOnlyForAGas_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("gas");
        QTest::newRow("CO2") << "CO2" << true;
        QTest::newRow("O2") << "O2" << true;
        QTest::newRow("CuSO4·5H2O") << "CuSO4·5H2O" << false;
        QTest::newRow("H2O") << "H2O" << false;
        QTest::newRow("no formula yet") << "" << true;
    }
    void volumeOnlyForAGas() {
        QFETCH(QString, formula);
        QFETCH(bool, gas);
        openEmpty();
        typeFormula(formula);
        typeAmount("txtMass", QStringLiteral("11"));
        QLineEdit *volume = field("txtVolume");
        QCOMPARE(volume->isEnabled(), gas);
        // Off looks off at a glance: the field's blue dimmed and its caption
        // grey; on, the blue and the yellow of the other fields.
        const QImage face = volume->grab().toImage();
        const QPoint bare(face.width() - 8, face.height() / 2); // right of any text
        QCOMPARE(face.pixelColor(bare), gas ? palette::kElementFields : palette::kFieldOff);
        QCOMPARE(field("txtMass")->grab().toImage().pixelColor(bare), palette::kElementFields);
        const QSet<QRgb> caption = coloursOf(control<QLabel>("lblVolume")->grab().toImage());
        QCOMPARE(caption.contains(palette::kYellow.rgb()), gas);
        QCOMPARE(caption.contains(palette::kFieldOffText.rgb()), !gas);
        QCOMPARE(label("lblVolumeNote"), gas ? QStringLiteral("n. a. – 0 °C, 101,3 kPa")
                                             : QStringLiteral("n. a. nav gāze"));
        if (!gas) {
            QCOMPARE(volume->text(), QString());
            QCOMPARE(volume->accessibleDescription(),
                     label("lblFormulaShown") +
                         QStringLiteral(" normālos apstākļos nav gāze: tilpumu V neaprēķina."));
            for (const QString &line : workingRead())
                QVERIFY2(!line.startsWith(QStringLiteral("V = ")), qPrintable(line));
        } else if (!formula.isEmpty()) {
            QVERIFY(!volume->text().isEmpty());
            QVERIFY(workingRead().constLast().startsWith(QStringLiteral("V = n · Vm = ")));
        }
    }

    void badInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("case: h2o")
            << "h2o"
            << "Formulas 1. zīmē ir nezināms ķīmiskā elementa simbols „h”. Varbūt H2O?";
        QTest::newRow("two substances")
            << "H2 + O2"
            << "Šeit raksta vienas vielas formulu, piemēram, H2SO4. Reakcijas vienādojumu ar "
               "vairākām vielām izskata logā „Vai reakcija notiek?” (Ctrl+R).";
        QTest::newRow("an equation")
            << "Zn + HCl = ZnCl2 + H2"
            << "Šeit raksta vienas vielas formulu, piemēram, H2SO4. Reakcijas vienādojumu ar "
               "vairākām vielām izskata logā „Vai reakcija notiek?” (Ctrl+R).";
        QTest::newRow("an arrow")
            << "CaCO3 → CaO + CO2"
            << "Šeit raksta vienas vielas formulu, piemēram, H2SO4. Reakcijas vienādojumu ar "
               "vairākām vielām izskata logā „Vai reakcija notiek?” (Ctrl+R).";
        QTest::newRow("case: co")
            << "co"
            << "Formulas 1. zīmē ir nezināms ķīmiskā elementa simbols „co”. Varbūt Co vai CO?";
        QTest::newRow("unknown symbol")
            << "H2Xy"
            << "Formulas 3. zīmē ir nezināms ķīmiskā elementa simbols „Xy”.";
        QTest::newRow("unclosed") << "Ca(OH2"
                                  << "Formulas 3. zīmē atverošā iekava „(” nav aizvērta.";
        QTest::newRow("stray")
            << "CaOH)2"
            << "Formulas 5. zīmē aizverošajai iekavai „)” nav atverošās iekavas.";
        QTest::newRow("zero count")
            << "H0"
            << "Formulas 2. zīmē indekss ir 0, bet mazākais ir 1, un to neraksta.";
        QTest::newRow("leading coefficient")
            << "2H2O"
            << "Formulas sākumā ir koeficients 2, bet relatīvo molekulmasu Mr aprēķina vienai "
               "formulas vienībai. Raksti formulu bez koeficienta: H2O.";
        QTest::newRow("no mass")
            << "Uuh"
            << "Formulas 1. zīmē ir elements Uuh, kura relatīvā atommasa Ar rokasgrāmatā "
               "nav dota.";
    }
    void badInput() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        openEmpty();
        typeFormula(typed);
        QCOMPARE(field("txtFormula")->text(), typed); // kept as typed
        QCOMPARE(label("lblMessage"), message);
        auto *shownMessage = control<QLabel>("lblMessage");
        QCOMPARE(shownMessage->accessibleName(), message);
        QVERIFY(shownMessage->isVisible());
        QVERIFY(shownMessage->autoFillBackground());
        QCOMPARE(workingRead(), QStringList()); // nothing rather than something wrong
        QCOMPARE(label("lblFormulaShown"), QString());
        // Mended, the message goes and the working comes.
        typeFormula(QStringLiteral("H2O"));
        QCOMPARE(label("lblMessage"), QString());
        QCOMPARE(shownMessage->accessibleName(), QString());
        QCOMPARE(workingRead().size(), 4);
    }

    void amounts_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("given"); // the field typed into
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("fields"); // m, n, N, V as shown
        QTest::addColumn<QStringList>("lines");  // the amount lines of the working
        // Sulfuric acid and water are no gases: no volume.
        QTest::newRow("mass") << "H2SO4"
                              << "txtMass"
                              << "49" << QStringList{"49", "0,5", "3,01 · 10²³", ""}
                              << QStringList{
                                     "n = m / M = 49 g / 98 g/mol = 0,5 mol",
                                     "N = n · NA = 0,5 mol · 6,02 · 10²³ mol⁻¹ = 3,01 · 10²³"};
        QTest::newRow("amount") << "H2O"
                                << "txtAmount"
                                << "2" << QStringList{"36", "2", "1,2 · 10²⁴", ""}
                                << QStringList{
                                       "m = n · M = 2 mol · 18 g/mol = 36 g",
                                       "N = n · NA = 2 mol · 6,02 · 10²³ mol⁻¹ = 1,2 · 10²⁴"};
        QTest::newRow("a large amount of a gas")
            << "N2"
            << "txtAmount"
            << "20000" << QStringList{"560 000", "20000", "1,2 · 10²⁸", "448 000"}
            << QStringList{"m = n · M = 20 000 mol · 28 g/mol = 560 000 g",
                           "N = n · NA = 20 000 mol · 6,02 · 10²³ mol⁻¹ = 1,2 · 10²⁸",
                           "V = n · Vm = 20 000 mol · 22,4 l/mol = 448 000 l"};
        QTest::newRow("particles as a pupil writes them")
            << "O2"
            << "txtParticles"
            << "3,01·10^23" << QStringList{"16", "0,5", "3,01·10^23", "11,2"}
            << QStringList{"n = N / NA = 3,01 · 10²³ / (6,02 · 10²³ mol⁻¹) = 0,5 mol",
                           "m = n · M = 0,5 mol · 32 g/mol = 16 g",
                           "V = n · Vm = 0,5 mol · 22,4 l/mol = 11,2 l"};
        QTest::newRow("volume with a decimal point")
            << "CO2"
            << "txtVolume"
            << "5.6" << QStringList{"11", "0,25", "1,51 · 10²³", "5.6"}
            << QStringList{"n = V / Vm = 5,6 l / 22,4 l/mol = 0,25 mol",
                           "m = n · M = 0,25 mol · 44 g/mol = 11 g",
                           "N = n · NA = 0,25 mol · 6,02 · 10²³ mol⁻¹ = 1,51 · 10²³"};
    }
    void amounts() {
        QFETCH(QString, formula);
        QFETCH(QString, given);
        QFETCH(QString, typed);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, lines);
        openEmpty();
        typeFormula(formula);
        const int massLines = int(workingRead().size());
        typeAmount(given.toLatin1().constData(), typed);
        const QStringList shown{field("txtMass")->text(), field("txtAmount")->text(),
                                field("txtParticles")->text(), field("txtVolume")->text()};
        QCOMPARE(shown, fields);
        QCOMPARE(label("lblMessage"), QString());
        const QStringList read = workingRead();
        QCOMPARE(read.mid(massLines), lines);
        // Another formula works the same amount out anew.
        typeFormula(formula + QStringLiteral("·H2O"));
        QCOMPARE(field(given.toLatin1().constData())->text(), typed);
        QVERIFY(read.mid(massLines) != workingRead().mid(int(workingRead().size()) - 3));
    }

    void badAmount_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("typed");
        QTest::newRow("negative") << "txtMass"
                                  << "-5";
        QTest::newRow("not a number") << "txtAmount"
                                      << "abc";
        QTest::newRow("a comma too many") << "txtParticles"
                                          << "1,2,3";
    }
    void badAmount() {
        QFETCH(QString, given);
        QFETCH(QString, typed);
        openEmpty();
        typeFormula(QStringLiteral("H2O"));
        typeAmount("txtMass", QStringLiteral("9"));
        QCOMPARE(field("txtAmount")->text(), QStringLiteral("0,5"));
        typeAmount(given.toLatin1().constData(), typed);
        QCOMPARE(field(given.toLatin1().constData())->text(), typed);
        const QString message = label("lblMessage");
        QVERIFY2(!message.isEmpty(), qPrintable(typed));
        QCOMPARE(control<QLabel>("lblMessage")->accessibleName(), message);
        // The other fields and the working say nothing wrong.
        for (const char *name : {"txtMass", "txtAmount", "txtParticles", "txtVolume"})
            if (given != QLatin1String(name))
                QCOMPARE(field(name)->text(), QString());
        QCOMPARE(workingRead().size(), 4);
    }

    void copy() {
        openEmpty();
        typeFormula(QStringLiteral("H2SO4"));
        typeAmount("txtMass", QStringLiteral("49"));
        const QString copied = copiedBy(field("txtMass"));
        QVERIFY(copied.startsWith(
            QStringLiteral("Mr(H₂SO₄) = 2 · Ar(H) + Ar(S) + 4 · Ar(O) = 2 · 1 + 32 + 4 · 16 = 98\n"
                           "M(H₂SO₄) = 98 g/mol\n")));
        QVERIFY(copied.contains(QStringLiteral("n = m / M = 49 g / 98 g/mol = 0,5 mol\n")));
        QCOMPARE(copied, workingRead().join('\n') + '\n');
        // From the working itself too.
        QCOMPARE(copiedBy(control("working")), copied);
        // Lines selected in the working copy just those lines.
        QCOMPARE(
            copiedLines(control("working"), 1, 2),
            QStringLiteral("M(H₂SO₄) = 98 g/mol\n"
                           "w(H) = 2 · Ar(H) / Mr(H₂SO₄) · 100 % = 2 · 1 / 98 · 100 % = 2,0 %\n"));
        // A selection in a field copies the selection only.
        QLineEdit *formula = field("txtFormula");
        formula->setFocus();
        formula->setSelection(0, 2);
        QCOMPARE(copiedBy(formula), QStringLiteral("H2"));
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("zoom");
        QTest::newRow("--formula value")
            << QStringList{"--formula", "CuSO4·5H2O"} << "CuSO4·5H2O" << 100;
        QTest::newRow("--formula=value")
            << QStringList{"--formula=K4[Fe(CN)6]"} << "K4[Fe(CN)6]" << 100;
        QTest::newRow("with --zoom")
            << QStringList{"--zoom", "200", "--formula", "H2O"} << "H2O" << 200;
        QTest::newRow("empty") << QStringList{"--formula="} << "" << 100;
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, formula);
        QFETCH(int, zoom);
        StartRequest request;
        startFromCommandLine(arguments, zoom, request);
        QVERIFY(request.calculator);
        QCOMPARE(request.formula, formula);
        QCOMPARE(field("txtFormula")->text(), formula);
        QCOMPARE(field("txtFormula")->selectedText(), QString());
        QCOMPARE(label("lblMessage"), QString());
        backToTheTable();
    }

    void compoundFormulas_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("formula");
        QTest::newRow("AgBr") << "AgBr"
                              << "AgBr";
        QTest::newRow("Fe2(SO4)3") << "FeSO42"
                                   << "Fe2(SO4)3";
        QTest::newRow("FeSO4") << "FeSO41"
                               << "FeSO4";
        QTest::newRow("Ca(OH)2") << "CaOH"
                                 << "Ca(OH)2";
        QTest::newRow("(NH4)2SO4") << "NHSO4"
                                   << "(NH4)2SO4";
        QTest::newRow("NH4OH") << "NHOH"
                               << "NH4OH";
        QTest::newRow("Ca3(PO4)2") << "CaPO"
                                   << "Ca3(PO4)2";
        QTest::newRow("H2SO4") << "HSO4"
                               << "H2SO4";
        QTest::newRow("H3PO4") << "HPO"
                               << "H3PO4";
        QTest::newRow("water") << "HOH"
                               << "H2O";
        QTest::newRow("acetic acid") << "HCH3COO"
                                     << "CH3COOH";
        QTest::newRow("Al(CH3COO)3") << "AlCH3COO"
                                     << "Al(CH3COO)3";
        QTest::newRow("Al2(SiO3)3") << "AlSiO1"
                                    << "Al2(SiO3)3";
        QTest::newRow("Fe2S3") << "FeS2"
                               << "Fe2S3";
        QTest::newRow("AlPO4") << "AlPO"
                               << "AlPO4";
        QTest::newRow("Pb(NO3)2") << "PbNO"
                                  << "Pb(NO3)2";
        QTest::newRow("Na2CO3") << "NaCO"
                                << "Na2CO3";
    }
    void compoundFormulas() {
        QFETCH(QString, cell);
        QFETCH(QString, formula);
        int found = 0;
        for (int row = 0; row < solubility::kRows; ++row)
            for (int column = 0; column < solubility::kColumns; ++column)
                if (solubility::cellName(row, column) == cell) {
                    QCOMPARE(solubility::compoundFormula(row, column), formula);
                    ++found;
                }
        QCOMPARE(found, 1);
    }

    void fromTheSolubilityTable_data() {
        QTest::addColumn<bool>("pointed");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("formula");
        QTest::newRow("focused AgBr") << false << "AgBr"
                                      << "AgBr";
        QTest::newRow("focused Fe2(SO4)3") << false << "FeSO42"
                                           << "Fe2(SO4)3";
        QTest::newRow("pointed Ca3(PO4)2") << true << "CaPO"
                                           << "Ca3(PO4)2";
        QTest::newRow("pointed AgBr") << true << "AgBr"
                                      << "AgBr";
    }
    void fromTheSolubilityTable() {
        QFETCH(bool, pointed);
        QFETCH(QString, cell);
        QFETCH(QString, formula);
        // The focus on one cell, the pointer maybe over another.
        QWidget *focused = nullptr;
        openFromSolubilityCell(cell, pointed, Qt::Key_M, focused);
        QCOMPARE(field("txtFormula")->text(), formula);
        QCOMPARE(label("lblMessage"), QString());
        QVERIFY(!workingRead().isEmpty());
        // Back to the solubility table, its focus where it was.
        escapeBackTo(field("txtFormula"), WindowId::Form9, focused);
    }

    void tabOrderAndNames() {
        openEmpty();
        const QStringList order = focusOrder(field("txtFormula"));
        QCOMPARE(order,
                 (QStringList{"txtFormula", "chkExact", "txtMass", "txtAmount", "txtParticles",
                              "txtVolume", "working", "Command1", "Command2", "Command3"}));
        QCOMPARE(field("txtFormula")->accessibleName(), QStringLiteral("Formula"));
        QCOMPARE(field("txtMass")->accessibleName(), QStringLiteral("Masa m, g"));
        QCOMPARE(field("txtAmount")->accessibleName(), QStringLiteral("Vielas daudzums n, mol"));
        QCOMPARE(field("txtParticles")->accessibleName(), QStringLiteral("Daļiņu skaits N"));
        QCOMPARE(field("txtVolume")->accessibleName(),
                 QStringLiteral("Gāzes tilpums V (n. a.), l"));
        QAccessibleInterface *working = QAccessible::queryAccessibleInterface(control("working"));
        QCOMPARE(working->role(), QAccessible::List);
        QCOMPARE(working->text(QAccessible::Name), QStringLiteral("Aprēķins"));
    }

    void longFormula() {
        // 200 characters, the most a formula may have: worked out, scrolled.
        openEmpty();
        const QStringList salts{"K4[Fe(CN)6]", "Ca3(PO4)2", "(NH4)2SO4", "CuCl2",
                                "MgBr2",       "NaHCO3",    "Ba(NO3)2",  "KMnO4"};
        QString formula;
        for (int n = 0; formula.size() + 11 <= 200; ++n)
            formula += salts[n % salts.size()];
        formula += QString(200 - formula.size(), QLatin1Char('H'));
        QApplication::clipboard()->setText(formula);
        field("txtFormula")->setFocus();
        QTest::keyClick(field("txtFormula"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field("txtFormula")->text(), formula);
        QCOMPARE(label("lblMessage"), QString());
        QVERIFY(workingRead().size() >= 5);
        // The working scrolls from the keyboard.
        auto *working = control<QAbstractScrollArea>("working");
        working->setFocus();
        QCOMPARE(working->verticalScrollBar()->value(), 0);
        QTest::keyClick(working, Qt::Key_PageDown);
        QVERIFY(working->verticalScrollBar()->value() > 0);
        QTest::keyClick(working, Qt::Key_Down);
        QTest::keyClick(working, Qt::Key_Up);
        QTest::keyClick(working, Qt::Key_PageUp);
        QCOMPARE(working->verticalScrollBar()->value(), 0);
        // One more character is too many: the field takes no more.
        QTest::keyClick(field("txtFormula"), Qt::Key_H);
        QCOMPARE(field("txtFormula")->text().size(), 200);
    }

    void longLinesPaintedAsLaidOut_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("100 %") << 100;
        QTest::newRow("200 %") << 200;
    }
    void longLinesPaintedAsLaidOut() {
        // A line just changed is painted before it is laid out whole, a long
        // one only as far as the view shows it: the view must look the same
        // once every line is laid out, scrolled sideways or not.
        QFETCH(int, zoom);
        Zoom::instance().setPercent(zoom);
        openEmpty();
        auto *working = control<QAbstractScrollArea>("working");
        QLineEdit *formula = field("txtFormula");
        const auto paintedNowAndLater = [&](const char *where) {
            const QImage now = working->viewport()->grab().toImage();
            Handbook::settle();
            const QImage later = working->viewport()->grab().toImage();
            QVERIFY2(now == later, where);
        };
        QApplication::clipboard()->setText(QStringLiteral(
            "K4[Fe(CN)6]Ca3(PO4)2(NH4)2SO4Al2(SO4)3CuCl2MgBr2NaHCO3C6H12O6Ba(NO3)2ZnI2KMnO4"
            "K4[Fe(CN)6]Ca3(PO4)2(NH4)2SO4HHHH·12H2O"));
        formula->setFocus();
        QTest::keyClick(formula, Qt::Key_V, Qt::ControlModifier);
        // Laid out whole: both scroll bars are there.
        QTRY_VERIFY(working->horizontalScrollBar()->isVisible());
        const auto oneHydrogenLess = [&] { // every Mr changes
            formula->setCursorPosition(int(formula->text().indexOf(QChar(0xB7))));
            QTest::keyClick(formula, Qt::Key_Backspace);
        };
        oneHydrogenLess();
        paintedNowAndLater("from the left");
        working->horizontalScrollBar()->setValue(working->horizontalScrollBar()->maximum() / 2);
        Handbook::settle();
        oneHydrogenLess();
        paintedNowAndLater("scrolled sideways");
    }

    void zoomKeepsEverythingInside() {
        openEmpty();
        typeFormula(QStringLiteral("CuSO4·5H2O"));
        atEveryZoomStep([this](int) { QCOMPARE(workingRead().size(), 9); });
    }

    // Whatever is typed into the formula and an amount field, the window is
    // told either what to show or what is wrong, never both, never nothing.
    void anyInputGetsAnAnswer() {
        QRandomGenerator random(20261213);
        const QStringList pieces{"H", "He", "Co",  "CO",   "co", "(",   ")",    "[",
                                 "]", "2",  "0",   "12",   "·",  "*",   ".",    "^2-",
                                 "+", "₂",  "²⁻",  " ",    "Xy", "SO4", "5H2O", "e",
                                 "-", ",",  "10^", "🙂", "\t", "9999"};
        for (int round = 0; round < 20000; ++round) {
            std::string formula, typed;
            for (int n = int(random.bounded(8u)); n > 0; --n)
                formula += pieces[int(random.bounded(quint32(pieces.size())))].toStdString();
            for (int n = int(random.bounded(5u)); n > 0; --n)
                typed += pieces[int(random.bounded(quint32(pieces.size())))].toStdString();
            calculator::CalculationInput input{formula,
                                               random.bounded(2u) ? calculator::MassSet::Exact
                                                                  : calculator::MassSet::School,
                                               calculator::kQuantities[random.bounded(4u)], typed};
            const calculator::Calculation result = calculator::calculate(input);
            const QString what = QString::fromStdString("'" + formula + "', '" + typed + "'");
            const bool formulaRead = !result.shownFormula.empty();
            QVERIFY2(formulaRead == !result.lines.empty(), qPrintable(what));
            if (!formulaRead)
                QVERIFY2(!result.message.empty() || chemistry::readFormula(formula).error.kind ==
                                                        chemistry::InputErrorKind::Empty,
                         qPrintable(what));
            // Worked-out amounts only with no message.
            int filled = 0;
            for (const std::string &amount : result.amounts)
                filled += !amount.empty();
            if (!result.message.empty())
                QVERIFY2(filled <= 1, qPrintable(what));
        }
    }

    void printedToPdf() {
        openEmpty();
        typeFormula(QStringLiteral("H2SO4"));
        printedOnOnePage([this](QPrinter &printer) { calculator()->printWorking(printer); },
                         {"Aprēķini pēc formulas", "98 g/mol", "65,3 %"});
    }
};

VIELNIS_TEST_MAIN(CalculatorTest)
#include "calculator_test.moc"
