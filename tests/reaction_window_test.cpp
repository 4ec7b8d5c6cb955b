// The reaction helper as a pupil uses it: opened from the table window's
// menu and by Ctrl+R from the table window, the solubility table, the metal
// series and the calculator, and from the command line; reactions typed key
// by key with their verdict, reason and equations read line by line as a
// screen reader reads them, bad input and its message, copying, printing and
// zooming. Which reactions go and their equations are the library's own
// suite's (reaction_test); here, that the window shows exactly what the
// library decides, and how.

#include "window_reading.h"
#include "window_suite.h"

#include "app/command_line.h"
#include "app/page_address.h"
#include "chemistry/reaction.h"
#include "reaction/reaction_window.h"
#include "shell/design_button.h"
#include "shell/design_palette.h"
#include "shell/zoom.h"
#include "solubility/solubility_data.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

using namespace vielnis;
using namespace vielnis::testing;
using reaction::ReactionWindow;

namespace {

constexpr WindowId kHelper = WindowId::Reaction;

// What the library decides for the text, as the list shows it: every line
// but the reactants (shown large above it) and a message (in its band).
QStringList decidedLines(const QString &typed) {
    QStringList lines;
    for (const chemistry::ReactionLine &line : chemistry::decideReaction(typed.toStdString()).lines)
        if (line.kind != chemistry::LineKind::Reactants &&
            line.kind != chemistry::LineKind::Message)
            lines << qs(chemistry::linesText({line})).chopped(1);
    return lines;
}

} // namespace

class ReactionWindowTest : public QObject, WindowSuite<ReactionWindow, kHelper> {
    Q_OBJECT

    ReactionWindow *helper() const { return window(); }
    QLineEdit *field() const { return control<QLineEdit>("txtReaction"); }

    // The lines as a screen reader reads them: one item per line.
    QStringList linesRead() const { return testing::linesRead(control("lines")); }

    // The lines as the library writes them: a line carried on in the list
    // (indented) joined to the one above it.
    QStringList answerRead() const { return carriedOnJoined(linesRead()); }

    // The helper open from the table window by its key.
    void openFromTable() { WindowSuite::openFromTable(Qt::Key_R); }

    void typeReaction(const QString &text) { retype(field(), text); }

private slots:
    void init() { freshHandbook(); }
    void cleanup() { closeHandbook(); }

    void openedFromTheTable_data() { menuOrKeyRows("Ctrl+R"); }
    void openedFromTheTable() {
        HandbookWindow *table = book->open(WindowId::Form2);
        QVERIFY(QTest::qWaitForWindowActive(table));
        // The menu's second item, after the calculator's.
        auto *menu = table->findChild<QMenu *>("mnuAprekini");
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 2);
        QAction *item = menu->actions().at(1);
        QCOMPARE(item->objectName(), QStringLiteral("cmdReakcija"));
        QCOMPARE(item->text(), QStringLiteral("Vai &reakcija notiek?"));
        QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
        openAsTheRowAsks(table, item, Qt::Key_R);
        QCOMPARE(helper()->windowTitle(), QStringLiteral("Vai reakcija notiek?"));
        QCOMPARE(label("lblTitle"), QStringLiteral("VAI REAKCIJA NOTIEK?"));
        QCOMPARE(field()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), field());
        // Nothing typed, nothing said.
        QCOMPARE(label("lblMessage"), QString());
        QCOMPARE(label("lblReactionShown"), QString());
        QCOMPARE(linesRead(), QStringList());
        typeText(field(), QStringLiteral("NaOH + HCl"));
        QCOMPARE(linesRead().value(0), QStringLiteral("Reakcija notiek: rodas ūdens."));

        // Escape goes back to the table.
        escapeBackTo(field(), WindowId::Form2);

        // And the back button does the same; the helper starts afresh.
        QTest::keyClick(table, Qt::Key_R, Qt::ControlModifier);
        Handbook::settle();
        QCOMPARE(field()->text(), QString());
        backToTheTable();
    }

    // The example a teacher would start from, every line as the exercise
    // book writes it.
    void copperSulfateWithSodiumHydroxide() {
        openFromTable();
        typeText(field(), QStringLiteral("CuSO4 + NaOH"));
        QCOMPARE(field()->text(), QStringLiteral("CuSO4 + NaOH"));
        QCOMPARE(label("lblReactionShown"), QStringLiteral("CuSO₄ + NaOH"));
        QCOMPARE(control<QLabel>("lblReactionShown")->accessibleName(),
                 QStringLiteral("CuSO₄ + NaOH"));
        QCOMPARE(label("lblMessage"), QString());
        QCOMPARE(linesRead(),
                 (QStringList{"Reakcija notiek: veidojas Cu(OH)₂ nogulsnes.",
                              "Kāpēc? Šķīdības tabulā Cu²⁺ un OH⁻: N – nešķīstoša viela.",
                              "Molekulārais vienādojums: CuSO₄ + 2NaOH → Cu(OH)₂↓ + Na₂SO₄",
                              "Pilnais jonu vienādojums: Cu²⁺ + SO₄²⁻ + 2Na⁺ + 2OH⁻ → Cu(OH)₂↓ + "
                              "2Na⁺ + SO₄²⁻",
                              "Saīsinātais jonu vienādojums: Cu²⁺ + 2OH⁻ → Cu(OH)₂↓"}));
    }

    // Each kind of answer shows exactly the library's lines, typed key by
    // key as a pupil types them, subscripts and marks included.
    void linesAsDecided_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("verdict");    // the first line
        QTest::addColumn<QStringList>("labels"); // lines that must be there, by their start
        QTest::newRow("a metal and its electron lines")
            << "Zn + CuSO4"
            << "Zn + CuSO₄"
            << "Reakcija notiek"
            << QStringList{"Molekulārais vienādojums: Zn + CuSO₄ → ZnSO₄ + Cu",
                           "Saīsinātais jonu vienādojums: ", "Zn⁰ − 2e⁻ → Zn²⁺",
                           "Cu²⁺ + 2e⁻ → Cu⁰"};
        QTest::newRow("an acid marked dilute, typed with subscripts")
            << "Fe + H₂SO₄ (atšķ.)"
            << "Fe + H₂SO₄ (atšķ.)"
            << "Reakcija notiek"
            << QStringList{"Molekulārais vienādojums: Fe + H₂SO₄ → FeSO₄ + H₂↑"};
        QTest::newRow("two steps") << "Na + CuSO4"
                                   << "Na + CuSO₄"
                                   << "Reakcija notiek" << QStringList{"1. posms", "2. posms"};
        QTest::newRow("no reaction") << "KNO3 + NaCl"
                                     << "KNO₃ + NaCl"
                                     << "Reakcija nenotiek" << QStringList{"Kāpēc? "};
        QTest::newRow("practically none")
            << "Pb + HCl"
            << "Pb + HCl"
            << "Reakcija praktiski nenotiek" << QStringList{"Kāpēc? "};
        QTest::newRow("refused: nitric acid with a metal") << "Zn + HNO3"
                                                           << "Zn + HNO₃"
                                                           << "" << QStringList{"Kāpēc? "};
        QTest::newRow("refused: the \"–\" cell") << "AgNO3 + NaOH"
                                                 << "AgNO₃ + NaOH"
                                                 << "" << QStringList{"Kāpēc? "};
        QTest::newRow("limewater") << "CO2 + Ca(OH)2"
                                   << "CO₂ + Ca(OH)₂"
                                   << "Reakcija notiek"
                                   << QStringList{"Molekulārais vienādojums: CO₂ + Ca(OH)₂ → "
                                                  "CaCO₃↓ + H₂O"};
    }
    void linesAsDecided() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, verdict);
        QFETCH(QStringList, labels);
        openFromTable();
        typeText(field(), typed);
        QCOMPARE(field()->text(), typed);
        QCOMPARE(label("lblReactionShown"), shown);
        QCOMPARE(label("lblMessage"), QString());
        const QStringList read = answerRead();
        QCOMPARE(read, decidedLines(typed));
        QVERIFY2(read.value(0).startsWith(verdict), qPrintable(read.value(0)));
        for (const QString &wanted : labels) {
            bool found = false;
            for (const QString &line : read)
                found = found || line.startsWith(wanted) || line.endsWith(wanted);
            QVERIFY2(found, qPrintable(wanted + " not in:\n" + read.join('\n')));
        }
        // What is not decided shows no equation.
        const chemistry::Reaction decided = chemistry::decideReaction(typed.toStdString());
        if (decided.verdict == chemistry::Verdict::Undecided)
            for (const QString &line : read)
                QVERIFY2(!line.contains(QStringLiteral("vienādojums")), qPrintable(line));
        QCOMPARE(qs(helper()->reaction().text()), qs(decided.text()));
    }

    void badInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("one substance")
            << "CuSO4" << qs(chemistry::decideReaction("CuSO4").error.message);
        QTest::newRow("unknown symbol")
            << "CuSO4 + NaOx" << qs(chemistry::decideReaction("CuSO4 + NaOx").error.message);
        QTest::newRow("a mark after no acid")
            << "NaOH (konc.) + HCl"
            << qs(chemistry::decideReaction("NaOH (konc.) + HCl").error.message);
        QTest::newRow("an equation without its products")
            << "Zn + HCl ="
            << "Pieraksta beigās trūkst vielas formulas.";
    }
    void badInput() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QVERIFY(!message.isEmpty());
        openFromTable();
        typeText(field(), typed);
        QCOMPARE(field()->text(), typed); // kept as typed
        auto *band = control<QLabel>("lblMessage");
        QCOMPARE(band->text(), message);
        QCOMPARE(band->accessibleName(), message);
        QVERIFY(band->isVisible());
        // Yellow on maroon, where the band shows.
        // Where the band shows, its maroon; gone, the photograph.
        const auto bandCorner = [&] {
            return helper()->client()->grab(band->geometry()).toImage().pixelColor(1, 1);
        };
        QCOMPARE(bandCorner(), palette::kMaroon);
        QVERIFY(showsColour(band, palette::kYellow, 60));
        QCOMPARE(linesRead(), QStringList()); // nothing rather than something wrong
        QCOMPARE(label("lblReactionShown"), QString());
        // Mended, the message goes and the answer comes.
        typeReaction(QStringLiteral("BaCl2 + Na2SO4"));
        QCOMPARE(band->text(), QString());
        QCOMPARE(band->accessibleName(), QString());
        QVERIFY(!band->autoFillBackground());
        QVERIFY(bandCorner() != palette::kMaroon);
        QCOMPARE(linesRead().value(0),
                 QStringLiteral("Reakcija notiek: veidojas BaSO₄ nogulsnes."));
    }

    // The message names the place of the fault, counted in what was typed.
    void messageNamesThePlace() {
        openFromTable();
        typeText(field(), QStringLiteral("CuSO4 + Xy"));
        QVERIFY2(label("lblMessage").contains(QStringLiteral("9. zīmē")),
                 qPrintable(label("lblMessage")));
        QVERIFY(label("lblMessage").contains(QStringLiteral("„Xy”")));
    }

    void looks() {
        openFromTable();
        typeText(field(), QStringLiteral("AgNO3 + NaCl"));
        // The field and the lines are yellow on the fields' blue, the title green.
        QImage face = field()->grab().toImage();
        QCOMPARE(face.pixelColor(face.width() - 8, face.height() / 2), palette::kElementFields);
        QVERIFY(showsColour(field(), palette::kYellow, 60));
        auto *lines = control<QAbstractScrollArea>("lines");
        const QImage list = lines->grab().toImage();
        QCOMPARE(list.pixelColor(list.width() - 30, list.height() - 8), palette::kElementFields);
        QVERIFY(showsColour(lines, palette::kYellow, 60));
        QVERIFY(showsColour(control("lblTitle"), palette::kGreen, 30));
        // Long sentences go on over lines, an equation too wide beside its
        // label goes under it: nothing to scroll sideways to, in answers of
        // every kind with the longest lines.
        for (const char *typed : {"Na + CuSO4", "Sr + CuSO4", "Al2(SO4)3 + BaCl2", "Zn + HNO3",
                                  "Zn + Cr(NO3)2", "Ca3(PO4)2 + H2SO4", "CaCl2 + Na3PO4"}) {
            typeReaction(QString::fromUtf8(typed));
            Handbook::settle();
            QVERIFY2(lines->horizontalScrollBar()->maximum() == 0, typed);
            QCOMPARE(answerRead(), decidedLines(QString::fromUtf8(typed)));
        }
    }

    void tabOrderAndNames() {
        openFromTable();
        const QStringList order = focusOrder(field());
        QCOMPARE(order, (QStringList{"txtReaction", "cboGivenSubstance", "cboGivenQuantity",
                                     "txtGiven", "cboSoughtSubstance", "cboSoughtQuantity",
                                     "chkExact", "lines", "Command1", "Command2", "Command3"}));
        QCOMPARE(field()->accessibleName(), QStringLiteral("Izejvielas"));
        QCOMPARE(field()->accessibleDescription(), label("lblExamples"));
        // The caption's access key, Alt+I, takes the focus to the field.
        control("lines")->setFocus();
        QTest::keyClick(helper(), Qt::Key_I, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), field());
        QAccessibleInterface *lines = QAccessible::queryAccessibleInterface(control("lines"));
        QCOMPARE(lines->role(), QAccessible::List);
        QCOMPARE(lines->text(QAccessible::Name), QStringLiteral("Atbilde"));
    }

    void copy() {
        openFromTable();
        typeText(field(), QStringLiteral("CuSO4 + NaOH"));
        const QString whole = QStringLiteral("CuSO₄ + NaOH\n") +
                              decidedLines(QStringLiteral("CuSO4 + NaOH")).join('\n') + '\n';
        QCOMPARE(copiedBy(field()), whole);
        QVERIFY(whole.contains(QStringLiteral("Saīsinātais jonu vienādojums: Cu²⁺ + 2OH⁻ → "
                                              "Cu(OH)₂↓\n")));
        // From the list too.
        QCOMPARE(copiedBy(control("lines")), whole);
        // Lines selected in the list copy just those lines.
        QCOMPARE(copiedLines(control("lines"), 1, 2),
                 QStringLiteral("Kāpēc? Šķīdības tabulā Cu²⁺ un OH⁻: N – nešķīstoša viela.\n"
                                "Molekulārais vienādojums: CuSO₄ + 2NaOH → Cu(OH)₂↓ + Na₂SO₄\n"));
        // A selection in the field copies the selection only.
        field()->setFocus();
        field()->setSelection(0, 5);
        QCOMPARE(copiedBy(field()), QStringLiteral("CuSO4"));
        // A message is copied as it is said.
        typeReaction(QStringLiteral("CuSO4 +"));
        QCOMPARE(copiedBy(field()), label("lblMessage") + '\n');
    }

    void fromTheSolubilityTable_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("pointed");
        QTest::addColumn<QString>("precipitate"); // empty: the cell is none
        QTest::newRow("BaSO4, focused") << "BaSO4" << false << "BaSO₄";
        QTest::newRow("AgCl, pointed") << "AgCl" << true << "AgCl";
        QTest::newRow("Cu(OH)2, focused") << "CuOH" << false << "Cu(OH)₂";
        QTest::newRow("NaCl dissolves") << "NaCl" << false << "";
    }
    void fromTheSolubilityTable() {
        QFETCH(QString, cell);
        QFETCH(bool, pointed);
        QFETCH(QString, precipitate);
        QWidget *focused = nullptr;
        openFromSolubilityCell(cell, pointed, Qt::Key_R, focused);
        int row = -1, column = -1;
        for (int r = 0; r < solubility::kRows; ++r)
            for (int c = 0; c < solubility::kColumns; ++c)
                if (solubility::cellName(r, c) == cell)
                    row = r, column = c;
        const std::optional<std::string> giving = chemistry::reactionGiving(row, column);
        QCOMPARE(giving.has_value(), !precipitate.isEmpty());
        QCOMPARE(field()->text(), giving ? qs(*giving) : QString());
        QCOMPARE(label("lblMessage"), QString());
        if (giving)
            QCOMPARE(linesRead().value(0),
                     QStringLiteral("Reakcija notiek: veidojas %1 nogulsnes.").arg(precipitate));
        // Back to the solubility table, its focus where it was.
        escapeBackTo(field(), WindowId::Form9, focused);
    }

    void fromTheMetalSeries_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("clicked"); // else focused
        QTest::addColumn<QString>("typed");
        QTest::newRow("zinc clicked") << "Zn" << true << "Zn + HCl";
        QTest::newRow("iron focused") << "Fe" << false << "Fe + HCl";
        QTest::newRow("copper clicked") << "Cu" << true << "Cu + HCl";
        QTest::newRow("hydrogen") << "H" << true << "";
    }
    void fromTheMetalSeries() {
        QFETCH(QString, symbol);
        QFETCH(bool, clicked);
        QFETCH(QString, typed);
        HandbookWindow *series = book->open(WindowId::Form3);
        QVERIFY(QTest::qWaitForWindowActive(series));
        QWidget *metal = book->find(WindowId::Form3, symbol.toLatin1().constData());
        if (clicked)
            click(metal);
        else
            metal->setFocus();
        QTest::mouseMove(series, QPoint(2, 2)); // the pointer off every symbol
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : series,
                        Qt::Key_R, Qt::ControlModifier);
        Handbook::settle();
        QVERIFY(helper() && helper()->isVisible());
        QVERIFY(!series->isVisible());
        QCOMPARE(field()->text(), typed);
        QCOMPARE(label("lblMessage"), QString());
        if (!typed.isEmpty())
            QCOMPARE(answerRead(), decidedLines(typed));
        click(helper()->backButton());
        QVERIFY(series->isVisible());
        QVERIFY(!book->windows.exists(kHelper));
    }

    // The calculator sends two substances here; Ctrl+R takes them along,
    // and back leads to the calculator, then to the table.
    void fromTheCalculator() {
        HandbookWindow *table = book->open(WindowId::Form2);
        QVERIFY(QTest::qWaitForWindowActive(table));
        QTest::keyClick(table, Qt::Key_M, Qt::ControlModifier);
        Handbook::settle();
        HandbookWindow *calculator = book->windows.window(WindowId::Calculator);
        QVERIFY(calculator && calculator->isVisible());
        auto *formula = book->find<QLineEdit>(WindowId::Calculator, "txtFormula");
        formula->selectAll();
        typeText(formula, QStringLiteral("Zn + HCl"));
        const QString said = book->find<QLabel>(WindowId::Calculator, "lblMessage")->text();
        QVERIFY2(said.contains(QStringLiteral("„Vai reakcija notiek?” (Ctrl+R)")),
                 qPrintable(said));
        QTest::keyClick(formula, Qt::Key_R, Qt::ControlModifier);
        Handbook::settle();
        QVERIFY(helper() && helper()->isVisible());
        QVERIFY(!calculator->isVisible());
        QCOMPARE(field()->text(), QStringLiteral("Zn + HCl"));
        QCOMPARE(answerRead(), decidedLines(QStringLiteral("Zn + HCl")));
        QTest::keyClick(field(), Qt::Key_Escape);
        Handbook::settle();
        QVERIFY(calculator->isVisible());
        QCOMPARE(formula->text(), QStringLiteral("Zn + HCl"));
        QTest::keyClick(formula, Qt::Key_Escape);
        Handbook::settle();
        QVERIFY(table->isVisible());
        // A single formula is no reaction: the helper opens empty.
        QTest::keyClick(table, Qt::Key_M, Qt::ControlModifier);
        Handbook::settle();
        formula = book->find<QLineEdit>(WindowId::Calculator, "txtFormula");
        typeText(formula, QStringLiteral("H2O"));
        QTest::keyClick(formula, Qt::Key_R, Qt::ControlModifier);
        Handbook::settle();
        QCOMPARE(field()->text(), QString());
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("zoom");
        QTest::newRow("--reaction value")
            << QStringList{"--reaction", "CuSO4 + NaOH"} << "CuSO4 + NaOH" << 100;
        QTest::newRow("--reaction=value")
            << QStringList{"--reaction=Zn + H2SO4 (atšķ.)"} << "Zn + H2SO4 (atšķ.)" << 100;
        QTest::newRow("with --zoom")
            << QStringList{"--zoom", "200", "--reaction", "Na + H2O"} << "Na + H2O" << 200;
        QTest::newRow("empty") << QStringList{"--reaction="} << "" << 100;
        QTest::newRow("what cannot be read")
            << QStringList{"--reaction", "CuSO4 + "} << "CuSO4 + " << 100;
    }
    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, typed);
        QFETCH(int, zoom);
        StartRequest request;
        startFromCommandLine(arguments, zoom, request);
        QVERIFY(request.reactionHelper);
        QCOMPARE(request.reaction, typed);
        QCOMPARE(field()->text(), typed);
        QCOMPARE(field()->selectedText(), QString());
        QCOMPARE(answerRead(), decidedLines(typed));
        QCOMPARE(label("lblMessage"),
                 typed.isEmpty()
                     ? QString()
                     : qs(chemistry::decideReaction(typed.toStdString()).error.message));
        backToTheTable();
    }

    // --reaction with no value is a wrong argument, as --formula's is;
    // --help names the option.
    void commandLineWithoutAReaction() {
        const CommandLine wrong =
            parseCommandLine({QStringLiteral("vielnis"), QStringLiteral("--reaction")});
        QVERIFY(!wrong.starts());
        QCOMPARE(wrong.error.kind, CommandLineErrorKind::MissingValue);
        QCOMPARE(wrong.error.argument, QStringLiteral("--reaction"));
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        QCOMPARE(answerCommandLine(wrong, outStream, errStream), 2);
        QVERIFY2(err.contains(QStringLiteral("--reaction")), qPrintable(err));
        const CommandLine help =
            parseCommandLine({QStringLiteral("vielnis"), QStringLiteral("--help")});
        QCOMPARE(answerCommandLine(help, outStream, errStream), 0);
        QVERIFY2(out.contains(QStringLiteral("--reaction <reakcija>")), qPrintable(out));
    }

    // The browser edition's page address asks as the command line does.
    void pageAddress_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("zoom");
        QTest::newRow("encoded") << "?reaction=CuSO4%20%2B%20NaOH"
                                 << "CuSO4 + NaOH" << 100;
        QTest::newRow("a plus left as it is, with the zoom") << "?zoom=150&reaction=Zn+HCl"
                                                             << "Zn+HCl" << 150;
        QTest::newRow("a mark with its letters") << "?reaction=Zn%20%2B%20H2SO4%20(at%C5%A1%C4%B7.)"
                                                 << "Zn + H2SO4 (atšķ.)" << 100;
        QTest::newRow("empty") << "?reaction="
                               << "" << 100;
    }
    void pageAddress() {
        QFETCH(QString, query);
        QFETCH(QString, typed);
        QFETCH(int, zoom);
        const PageRequest request = readPageAddress(query);
        QCOMPARE(request.problem, QString());
        QVERIFY(request.start.reactionHelper);
        QCOMPARE(request.start.reaction, typed);
        QCOMPARE(request.start.zoom, zoom);
        startHandbook(book->windows, request.start);
        Handbook::settle();
        QVERIFY(helper() && helper()->isVisible());
        QCOMPARE(field()->text(), typed);
        QCOMPARE(answerRead(), decidedLines(typed));
    }

    void longInput() {
        // 200 characters, the most the field takes.
        openFromTable();
        QString typed = QStringLiteral("Na + CuSO4");
        typed += QString(200 - typed.size(), QLatin1Char(' '));
        QApplication::clipboard()->setText(typed);
        field()->setFocus();
        QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field()->text(), typed);
        QCOMPARE(label("lblMessage"), QString());
        QCOMPARE(answerRead(), decidedLines(typed));
        QTest::keyClick(field(), Qt::Key_X);
        QCOMPARE(field()->text().size(), 200);
    }

    void zoomKeepsEverythingInside() {
        openFromTable();
        typeText(field(), QStringLiteral("Al2(SO4)3 + BaCl2"));
        const QStringList read = answerRead();
        atEveryZoomStep([&](int) {
            QCOMPARE(answerRead(), read);
            // Nothing to scroll sideways to: long sentences go on over lines.
            QCOMPARE(control<QAbstractScrollArea>("lines")->horizontalScrollBar()->maximum(), 0);
            // The list's font grows with the window.
            QCOMPARE(control("lines")->font().pixelSize(),
                     control("txtReaction")->font().pixelSize());
        });
    }

    void printedToPdf() {
        openFromTable();
        typeText(field(), QStringLiteral("CuSO4 + NaOH"));
        printedOnOnePage([this](QPrinter &printer) { helper()->printReaction(printer); },
                         {"Vai reakcija notiek?", "Reakcija notiek: veidojas Cu(OH)",
                          "Saīsinātais jonu vienādojums"});
    }
};

VIELNIS_TEST_MAIN(ReactionWindowTest)
#include "reaction_window_test.moc"
