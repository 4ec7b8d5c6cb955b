// A pupil's own equation typed into the reaction helper, as a pupil types it
// key by key: what the window shows (the equation read, large; the findings
// one a line; the right equation), read as a screen reader reads it, copied
// and printed. Then the amounts under an equation the helper shows: a
// quantity given, the one sought chosen by the keys and the mouse, and the
// task written out after the answer; what makes a task impossible said.
// Which findings an equation gets and how a task is worked are the library's
// own suite's (equation_test); here, that the window shows exactly those,
// and how.

#include "expected_findings.h"
#include "window_reading.h"
#include "window_suite.h"

#include "app/command_line.h"
#include "app/page_address.h"
#include "chemistry/amount_task.h"
#include "chemistry/equation_check.h"
#include "reaction/reaction_window.h"
#include "shell/design_palette.h"
#include "shell/zoom.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace vielnis;
using namespace vielnis::testing;
using reaction::ReactionWindow;

namespace {

constexpr WindowId kHelper = WindowId::Reaction;

} // namespace

Q_DECLARE_METATYPE(vielnis::CommandLineErrorKind)

class EquationWindowTest : public QObject, WindowSuite<ReactionWindow, kHelper> {
    Q_OBJECT

    ReactionWindow *helper() const { return window(); }
    QLineEdit *field() const { return control<QLineEdit>("txtReaction"); }
    QLabel *heading() const { return control<QLabel>("lblReactionShown"); }
    QString message() const { return label("lblMessage"); }

    // The list's lines as a screen reader reads them: one item a line.
    QStringList linesRead(const char *list = "lines") const {
        return testing::linesRead(control(list));
    }
    // The lines as the library writes them: a line carried on in the list
    // (indented) joined to the one above it.
    QStringList answerRead() const { return carriedOnJoined(linesRead()); }

    QComboBox *list(const char *name) const { return control<QComboBox>(name); }
    QLineEdit *value() const { return control<QLineEdit>("txtGiven"); }

    // The task's lines as the list shows them, from "Dots:" to its answer.
    QStringList taskRead() const {
        const QStringList all = answerRead();
        for (qsizetype n = 0; n < all.size(); ++n)
            if (all.at(n).startsWith(QStringLiteral("Dots: "))) {
                QStringList task;
                for (const QString &line : all.mid(n)) {
                    task << line;
                    if (line.startsWith(QStringLiteral("Atbilde: ")))
                        break;
                }
                return task;
            }
        return {};
    }
    // The lines after the task's answer: every substance's quantities.
    QStringList substancesRead() const {
        const QStringList all = answerRead();
        const QStringList task = taskRead();
        if (task.isEmpty())
            return {};
        return all.mid(all.indexOf(task.last()) + 1);
    }

    // An entry chosen by the keys: the list focused, Home, then Down until
    // it is there.
    static void chooseByKeys(QComboBox *box, const QString &entry) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int n = 0; n < box->count() && box->currentText() != entry; ++n)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), entry);
    }

    void typeValue(const QString &text) { testing::retype(value(), text); }

    // The page address asking what the command line's options ask (given as
    // "--name value" or "--name=value"): each name with its value, every value
    // encoded.
    static QString pageQueryOf(const QStringList &arguments) {
        QStringList parts;
        for (qsizetype n = 0; n < arguments.size(); ++n) {
            QString name = arguments.at(n).mid(2), text;
            if (name.contains('=')) {
                text = name.section('=', 1);
                name = name.section('=', 0, 0);
            } else {
                text = arguments.value(++n);
            }
            parts << name + '=' + QString::fromLatin1(QUrl::toPercentEncoding(text));
        }
        return '?' + parts.join('&');
    }

    void openHelper() {
        openFromTable(Qt::Key_R);
        QCOMPARE(QApplication::focusWidget(), field());
    }

    void retype(const QString &text) { testing::retype(field(), text); }

private slots:
    void init() { freshHandbook(); }
    void cleanup() { closeHandbook(); }

    // Pupils' equations of every kind the check tells apart, typed key by
    // key: the equation as the helper read it, large, then the lines as a
    // screen reader reads them (a long sentence carried on over lines is
    // joined again here).
    void findingsShown_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QStringList>("lines");
        const auto row = [](const char *name, const char *typed, const char *read,
                            QStringList lines) {
            QTest::newRow(name) << QString::fromUtf8(typed) << QString::fromUtf8(read) << lines;
        };
        row("right, with marks and subscripts", "Zn + 2HCl → ZnCl₂ + H₂↑",
            "Zn + 2HCl → ZnCl₂ + H₂↑", {"Vienādojums ir pareizs."});
        row("right in another order, \"->\", no mark", "2HCl+Zn->H2+ZnCl2",
            "2HCl + Zn → H₂ + ZnCl₂", findings::kRightInAnotherOrder);
        row("unbalanced", "Zn + HCl = ZnCl2 + H2", "Zn + HCl → ZnCl₂ + H₂",
            {"Ūdeņraža atomu skaits: kreisajā pusē 1, labajā pusē 2.",
             "Hlora atomu skaits: kreisajā pusē 1, labajā pusē 2.",
             "Piezīme: aiz H₂ var rakstīt ↑ (gāzveida viela).",
             "Pareizais vienādojums: Zn + 2HCl → ZnCl₂ + H₂↑"});
        row("a wrong valency", "Zn + 2HCl = ZnCl + H2↑", "Zn + 2HCl → ZnCl + H₂↑",
            {"Formula ZnCl nav pareiza: pēc jonu lādiņiem (Zn²⁺ un Cl⁻) jāraksta ZnCl₂.",
             "Pareizais vienādojums: Zn + 2HCl → ZnCl₂ + H₂↑"});
        row("not the smallest", "2CuSO4 + 4NaOH = 2Cu(OH)2↓ + 2Na2SO4",
            "2CuSO₄ + 4NaOH → 2Cu(OH)₂↓ + 2Na₂SO₄", findings::kNotTheSmallest);
        row("a wrong product", "Zn + 2HCl = ZnCl2 + H2O", "Zn + 2HCl → ZnCl₂ + H₂O",
            findings::kWrongProduct);
        row("no reaction", "Cu + 2HCl = CuCl2 + H2", "Cu + 2HCl → CuCl₂ + H₂",
            findings::kNoReaction);
        row("two steps", "2Na + CuSO4 = Na2SO4 + Cu", "2Na + CuSO₄ → Na₂SO₄ + Cu",
            findings::kTwoSteps);
        row("products not checked, offered balanced", "Al + O2 -> Al2O3", "Al + O₂ → Al₂O₃",
            findings::kProductsNotChecked);
        row("atoms alone do not decide", "KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O",
            "KMnO₄ + H₂O₂ + H₂SO₄ → K₂SO₄ + MnSO₄ + O₂ + H₂O", findings::kAtomsAloneDoNotDecide);
    }
    void findingsShown() {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        QFETCH(QStringList, lines);
        openHelper();
        typeText(field(), typed);
        QCOMPARE(field()->text(), typed);
        QCOMPARE(heading()->text(), read);
        QCOMPARE(heading()->accessibleName(), read);
        QCOMPARE(message(), QString());
        QCOMPARE(answerRead(), lines);
        // The window shows the library's check, nothing of a reaction decided.
        QVERIFY(helper()->answer().isCheck());
        QCOMPARE(qs(helper()->answer().text()),
                 read + '\n' +
                     qs(chemistry::checkEquation(typed.toStdString()).text()).section('\n', 1));
        // Nothing to scroll sideways to.
        QCOMPARE(control<QAbstractScrollArea>("lines")->horizontalScrollBar()->maximum(), 0);
    }

    // From substances to an equation and back, each answer wholly replacing
    // the one before; what cannot be read is said with its place, and
    // nothing else is shown.
    void substancesAndEquations() {
        openHelper();
        typeText(field(), QStringLiteral("Zn + HCl"));
        QCOMPARE(answerRead().value(0), QStringLiteral("Reakcija notiek: izdalās ūdeņradis."));
        QVERIFY(!helper()->answer().isCheck());
        // Going on to the products makes it an equation at the "=".
        typeText(field(), QStringLiteral(" = ZnCl2 + H2"));
        QVERIFY(helper()->answer().isCheck());
        QCOMPARE(heading()->text(), QStringLiteral("Zn + HCl → ZnCl₂ + H₂"));
        QCOMPARE(answerRead().value(0),
                 QStringLiteral("Ūdeņraža atomu skaits: kreisajā pusē 1, labajā pusē 2."));
        // An arrow with nothing after it.
        retype(QStringLiteral("Zn + 2HCl ="));
        QCOMPARE(message(), QStringLiteral("Pieraksta beigās trūkst vielas formulas."));
        QCOMPARE(heading()->text(), QString());
        QCOMPARE(linesRead(), QStringList());
        // Two arrows: the second named by its place, counted from 1.
        retype(QStringLiteral("Zn + HCl = ZnCl2 = H2"));
        QVERIFY2(message().contains(QStringLiteral("18. zīmē")), qPrintable(message()));
        QCOMPARE(linesRead(), QStringList());
        // Mended, the message goes.
        QTest::keyClick(field(), Qt::Key_Left);
        QTest::keyClick(field(), Qt::Key_Left);
        QTest::keyClick(field(), Qt::Key_Left);
        QTest::keyClick(field(), Qt::Key_Backspace);
        QTest::keyClick(field(), Qt::Key_Plus);
        QCOMPARE(field()->text(), QStringLiteral("Zn + HCl = ZnCl2 + H2"));
        QCOMPARE(message(), QString());
        QCOMPARE(answerRead().last(),
                 QStringLiteral("Pareizais vienādojums: Zn + 2HCl → ZnCl₂ + H₂↑"));
        // Back to two substances: the reaction again, nothing of the check.
        retype(QStringLiteral("CuSO4 + NaOH"));
        QVERIFY(!helper()->answer().isCheck());
        QCOMPARE(heading()->text(), QStringLiteral("CuSO₄ + NaOH"));
        for (const QString &line : linesRead())
            QVERIFY2(!line.startsWith(QStringLiteral("Pareizais")), qPrintable(line));
        QCOMPARE(linesRead().size(), 5);
    }

    // A long equation keeps to its line above the list: set tighter and
    // smaller, and ended by "…" where even that is not enough, its whole
    // text in the accessible name.
    void longEquationKeepsToItsLine() {
        openHelper();
        const QFont design = heading()->font();
        const auto fits = [&] {
            return QFontMetrics(heading()->font()).horizontalAdvance(heading()->text()) <=
                   heading()->contentsRect().width();
        };
        typeText(field(), QStringLiteral("2KMnO4 + 5H2O2 + 3H2SO4 = K2SO4 + 2MnSO4 + 5O2 + 8H2O"));
        const QString read =
            QStringLiteral("2KMnO₄ + 5H₂O₂ + 3H₂SO₄ → K₂SO₄ + 2MnSO₄ + 5O₂ + 8H₂O");
        QCOMPARE(heading()->text(), read);
        QVERIFY(fits());
        typeText(field(), QStringLiteral(" + K2SO4 + 2MnSO4 + 5O2 + 8H2O"));
        QVERIFY(heading()->text().endsWith(QChar(0x2026)));
        QVERIFY(fits());
        QVERIFY(heading()->font().pixelSize() * 4 >= design.pixelSize() * 3);
        QCOMPARE(heading()->accessibleName(),
                 read + QStringLiteral(" + K₂SO₄ + 2MnSO₄ + 5O₂ + 8H₂O"));
        // A short one takes the design's font again.
        retype(QStringLiteral("Zn + 2HCl = ZnCl2 + H2"));
        QCOMPARE(heading()->font(), design);
        // At 200 % the same, from the font grown with the window.
        retype(QStringLiteral("2KMnO4 + 5H2O2 + 3H2SO4 = K2SO4 + 2MnSO4 + 5O2 + 8H2O"));
        Zoom::instance().setPercent(200);
        helper()->followZoom();
        Handbook::settle();
        QCOMPARE(helper()->zoomPercent(), 200);
        QCOMPARE(heading()->text(), read);
        QVERIFY(fits());
        QVERIFY(heading()->font().pixelSize() > design.pixelSize() * 3 / 2);
    }

    // Ctrl+C copies the equation read, the findings and the right equation,
    // one to a line, from the field and from the list; Ctrl+P prints them.
    void copiedAndPrinted() {
        openHelper();
        typeText(field(), QStringLiteral("Zn + HCl = ZnCl + H2"));
        const QString whole = QStringLiteral(
            "Zn + HCl → ZnCl + H₂\n"
            "Formula ZnCl nav pareiza: pēc jonu lādiņiem (Zn²⁺ un Cl⁻) jāraksta ZnCl₂.\n"
            "Pareizais vienādojums: Zn + 2HCl → ZnCl₂ + H₂↑\n");
        QCOMPARE(copiedBy(field()), whole);
        QCOMPARE(copiedBy(control("lines")), whole);
        printedOnOnePage([this](QPrinter &printer) { helper()->printReaction(printer); },
                         {"Formula ZnCl nav pareiza", "Pareizais vienādojums: Zn + 2HCl"});
    }

    // Tasks of the kinds exercise books set, chosen as a pupil chooses:
    // the given substance and quantity by the keys, the sought ones by the
    // mouse, the value typed; the task written out whole after the answer,
    // each line worked by hand (equation_test has them all).
    void taskWritten_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("givenQuantity");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("sought");
        QTest::addColumn<QString>("soughtQuantity");
        QTest::addColumn<QStringList>("task");
        const QString mass = QStringLiteral("Masa m, g");
        const QString amount = QStringLiteral("Vielas daudzums n, mol");
        const QString particles = QStringLiteral("Daļiņu skaits N");
        const QString volume = QStringLiteral("Gāzes tilpums V (n. a.), l");
        QTest::newRow("m(Zn) → V(H₂)")
            << "Zn + HCl"
            << "Zn" << mass << "13"
            << "H₂" << volume
            << QStringList{"Dots: m(Zn) = 13 g",
                           "Jāaprēķina: V(H₂)",
                           "Zn + 2HCl → ZnCl₂ + H₂↑",
                           "n(Zn) = m(Zn) / M(Zn) = 13 g / 65 g/mol = 0,2 mol",
                           "n(H₂) = n(Zn) = 0,2 mol  (pēc vienādojuma n(Zn) : n(H₂) = 1 : 1)",
                           "V(H₂) = n(H₂) · Vm = 0,2 mol · 22,4 l/mol = 4,48 l",
                           "Atbilde: V(H₂) = 4,48 l"};
        QTest::newRow("m(NaOH) → m(Cu(OH)₂), 2 : 1")
            << "CuSO4 + NaOH"
            << "NaOH" << mass << "8"
            << "Cu(OH)₂" << mass
            << QStringList{"Dots: m(NaOH) = 8 g",
                           "Jāaprēķina: m(Cu(OH)₂)",
                           "CuSO₄ + 2NaOH → Cu(OH)₂↓ + Na₂SO₄",
                           "n(NaOH) = m(NaOH) / M(NaOH) = 8 g / 40 g/mol = 0,2 mol",
                           "n(Cu(OH)₂) = n(NaOH) / 2 = 0,2 mol / 2 = 0,1 mol  (pēc vienādojuma "
                           "n(NaOH) : n(Cu(OH)₂) = 2 : 1)",
                           "m(Cu(OH)₂) = n(Cu(OH)₂) · M(Cu(OH)₂) = 0,1 mol · 98 g/mol = 9,8 g",
                           "Atbilde: m(Cu(OH)₂) = 9,8 g"};
        QTest::newRow("V(CO₂) → m(CaCO₃)")
            << "CaCO3 + HCl"
            << "CO₂" << volume << "2,24"
            << "CaCO₃" << mass
            << QStringList{"Dots: V(CO₂) = 2,24 l",
                           "Jāaprēķina: m(CaCO₃)",
                           "CaCO₃ + 2HCl → CaCl₂ + CO₂↑ + H₂O",
                           "n(CO₂) = V(CO₂) / Vm = 2,24 l / 22,4 l/mol = 0,1 mol",
                           "n(CaCO₃) = n(CO₂) = 0,1 mol  (pēc vienādojuma n(CO₂) : n(CaCO₃) = 1 : "
                           "1)",
                           "m(CaCO₃) = n(CaCO₃) · M(CaCO₃) = 0,1 mol · 100 g/mol = 10 g",
                           "Atbilde: m(CaCO₃) = 10 g"};
        QTest::newRow("n(HCl) → N(H₂), from a pupil's unbalanced equation")
            << "Zn + HCl = ZnCl2 + H2"
            << "HCl" << amount << "0,6"
            << "H₂" << particles
            << QStringList{"Dots: n(HCl) = 0,6 mol",
                           "Jāaprēķina: N(H₂)",
                           "Zn + 2HCl → ZnCl₂ + H₂↑",
                           "n(H₂) = n(HCl) / 2 = 0,6 mol / 2 = 0,3 mol  (pēc vienādojuma n(HCl) : "
                           "n(H₂) = 2 : 1)",
                           "N(H₂) = n(H₂) · NA = 0,3 mol · 6,02 · 10²³ mol⁻¹ = 1,81 · 10²³",
                           "Atbilde: N(H₂) = 1,81 · 10²³"};
        QTest::newRow("m(Al) → m(Al₂O₃), from the pupil's substances balanced")
            << "Al + O2 -> Al2O3"
            << "Al" << mass << "5,4"
            << "Al₂O₃" << mass
            << QStringList{"Dots: m(Al) = 5,4 g",
                           "Jāaprēķina: m(Al₂O₃)",
                           "4Al + 3O₂ → 2Al₂O₃",
                           "n(Al) = m(Al) / M(Al) = 5,4 g / 27 g/mol = 0,2 mol",
                           "n(Al₂O₃) = n(Al) / 2 = 0,2 mol / 2 = 0,1 mol  (pēc vienādojuma n(Al) "
                           ": n(Al₂O₃) = 4 : 2)",
                           "m(Al₂O₃) = n(Al₂O₃) · M(Al₂O₃) = 0,1 mol · 102 g/mol = 10,2 g",
                           "Atbilde: m(Al₂O₃) = 10,2 g"};
    }
    void taskWritten() {
        QFETCH(QString, typed);
        QFETCH(QString, given);
        QFETCH(QString, givenQuantity);
        QFETCH(QString, number);
        QFETCH(QString, sought);
        QFETCH(QString, soughtQuantity);
        QFETCH(QStringList, task);
        openHelper();
        typeText(field(), typed);
        const QStringList answer = answerRead();
        QVERIFY(!answer.isEmpty());
        QCOMPARE(taskRead(), QStringList()); // nothing until a value is typed
        chooseByKeys(list("cboGivenSubstance"), given);
        chooseByKeys(list("cboGivenQuantity"), givenQuantity);
        QCOMPARE(value()->accessibleName(), givenQuantity);
        chooseFromList(list("cboSoughtSubstance"), sought);
        chooseFromList(list("cboSoughtQuantity"), soughtQuantity);
        typeValue(number);
        QCOMPARE(message(), QString());
        QCOMPARE(taskRead(), task);
        // After the answer, which stays as it was, and before every
        // substance's quantities (everySubstanceShown).
        QCOMPARE(answerRead(), answer + task + substancesRead());
        QCOMPARE(substancesRead().value(0), QStringLiteral("Visām vienādojuma vielām:"));
        // The list scrolled to the task's end: its answer line in sight.
        auto *lines = control<QAbstractItemView>("lines");
        const QModelIndex last = lines->model()->index(int(linesRead().indexOf(task.last())), 0);
        QVERIFY(last.isValid());
        QVERIFY(lines->viewport()->rect().contains(lines->visualRect(last)));
        QCOMPARE(lines->horizontalScrollBar()->maximum(), 0);
    }

    // After the task, the same quantities of every substance of the
    // equation, one line each, a volume only of a gas; the given one as it
    // was typed. Worked by hand with the school masses (Zn 65, HCl 36,5,
    // ZnCl₂ 136, H₂ 2; CuSO₄ 160, NaOH 40, Cu(OH)₂ 98, Na₂SO₄ 142) and
    // NA = 6,02 · 10²³ mol⁻¹, Vm = 22,4 l/mol, three significant figures.
    void everySubstanceShown_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("substances");
        QTest::newRow("13 g of Zn with HCl")
            << "Zn + HCl"
            << "Zn"
            << "13"
            << QStringList{"Visām vienādojuma vielām:", "Zn: m = 13 g; n = 0,2 mol; N = 1,2 · 10²³",
                           "HCl: m = 14,6 g; n = 0,4 mol; V = 8,96 l; N = 2,41 · 10²³",
                           "ZnCl₂: m = 27,2 g; n = 0,2 mol; N = 1,2 · 10²³",
                           "H₂: m = 0,4 g; n = 0,2 mol; V = 4,48 l; N = 1,2 · 10²³"};
        QTest::newRow("a precipitate from 8,0 g of NaOH")
            << "CuSO4 + NaOH"
            << "NaOH"
            << "8,0"
            << QStringList{
                   "Visām vienādojuma vielām:", "CuSO₄: m = 16 g; n = 0,1 mol; N = 6,02 · 10²²",
                   "NaOH: m = 8,0 g; n = 0,2 mol; N = 1,2 · 10²³",
                   "Cu(OH)₂: m = 9,8 g; n = 0,1 mol; N = 6,02 · 10²²",
                   "Na₂SO₄: m = 14,2 g; n = 0,1 mol; N = 6,02 · 10²²"};
    }
    void everySubstanceShown() {
        QFETCH(QString, typed);
        QFETCH(QString, given);
        QFETCH(QString, number);
        QFETCH(QStringList, substances);
        openHelper();
        typeText(field(), typed);
        QCOMPARE(substancesRead(), QStringList()); // nothing until a value is typed
        chooseByKeys(list("cboGivenSubstance"), given);
        chooseByKeys(list("cboGivenQuantity"), QStringLiteral("Masa m, g"));
        typeValue(number);
        QCOMPARE(message(), QString());
        QCOMPARE(substancesRead(), substances);
        // Ctrl+C copies them after the task.
        QVERIFY(copiedBy(value()).endsWith(QStringLiteral("Atbilde: ") + taskRead().last().mid(9) +
                                           QLatin1Char('\n') + substances.join(QLatin1Char('\n')) +
                                           QLatin1Char('\n')));
        // A value that cannot be worked takes them away with the task.
        typeValue(QStringLiteral("-1"));
        QCOMPARE(substancesRead(), QStringList());
        QCOMPARE(answerRead().filter(QStringLiteral(": m = ")), QStringList());
    }

    // What makes a task impossible is said in the band, by what is wrong;
    // no task is shown then, the answer stays.
    void impossibleTasks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("given"); // substance, quantity and value, "|" between
        QTest::addColumn<QString>("said");
        QTest::newRow("zero") << "Zn + HCl"
                              << "Zn|Masa m, g|0"
                              << "m(Zn) ir 0: ja vielas nav, nekas nereaģē. Ieraksti skaitli, kas "
                                 "lielāks par 0.";
        QTest::newRow("negative") << "Zn + HCl"
                                  << "Zn|Masa m, g|-13"
                                  << "Masa m nevar būt negatīva.";
        QTest::newRow("not a number")
            << "Zn + HCl"
            << "HCl|Vielas daudzums n, mol|0,2x"
            << "Vielas daudzuma n laukā 4. zīme „x” neiederas skaitlī: raksti, piemēram, 49, "
               "0,5 vai 3,01·10^23.";
        QTest::newRow("no reaction") << "Cu + HCl"
                                     << "||13"
                                     << "Uzdevumu nevar aprēķināt: palīgs šai reakcijai "
                                        "vienādojumu nedod.";
        QTest::newRow("two steps") << "Na + CuSO4"
                                   << "||13"
                                   << "Uzdevumu nevar aprēķināt: reakcija notiek divos posmos. "
                                      "Ieraksti viena posma vienādojumu.";
        QTest::newRow("atoms alone do not decide")
            << "KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O"
            << "||13"
            << "Uzdevumu nevar aprēķināt: palīgs šai reakcijai vienādojumu nedod.";
    }
    void impossibleTasks() {
        QFETCH(QString, typed);
        QFETCH(QString, given);
        QFETCH(QString, said);
        openHelper();
        // A value typed for a task that works first.
        typeText(field(), QStringLiteral("Zn + HCl"));
        typeValue(QStringLiteral("13"));
        QVERIFY(!taskRead().isEmpty());
        const QStringList parts = given.split('|');
        if (!parts.at(0).isEmpty()) {
            typeValue(QString());
            retype(typed);
            chooseByKeys(list("cboGivenSubstance"), parts.at(0));
            chooseByKeys(list("cboGivenQuantity"), parts.at(1));
            typeValue(parts.at(2));
        } else {
            retype(typed); // the value stays, its field off
        }
        const QStringList answer = answerRead();
        QCOMPARE(message(), said);
        QCOMPARE(control<QLabel>("lblMessage")->accessibleName(), said);
        QCOMPARE(taskRead(), QStringList());
        QCOMPARE(answerRead(), answer);
        // Where there is no equation, the amounts are off, the value kept.
        const bool equation = helper()->answer().equation().has_value();
        QCOMPARE(control("amounts")->isEnabled(), equation);
        QCOMPARE(value()->text(), parts.at(2));
        if (equation) {
            // Emptied, nothing is said.
            typeValue(QString());
            QCOMPARE(message(), QString());
            QCOMPARE(answerRead(), answer);
        } else {
            // Another reaction, and the task is back.
            retype(QStringLiteral("Zn + HCl"));
            QCOMPARE(message(), QString());
            QCOMPARE(taskRead().value(0), QStringLiteral("Dots: m(Zn) = 13 g"));
        }
    }

    // A volume is offered only of a gas: its entry is off for any other
    // substance and the keys pass it by; a volume chosen before the
    // substance changed to a solid is said to be none.
    void volumeOnlyOfAGas() {
        openHelper();
        typeText(field(), QStringLiteral("Zn + HCl"));
        QComboBox *substance = list("cboGivenSubstance");
        QComboBox *quantity = list("cboGivenQuantity");
        const auto volumeOffered = [&] {
            auto *model = qobject_cast<QStandardItemModel *>(quantity->model());
            return model->item(3)->isEnabled();
        };
        QCOMPARE(substance->currentText(), QStringLiteral("Zn"));
        QVERIFY(!volumeOffered());
        chooseByKeys(quantity, QStringLiteral("Daļiņu skaits N"));
        QTest::keyClick(quantity, Qt::Key_Down);
        QCOMPARE(quantity->currentText(), QStringLiteral("Daļiņu skaits N"));
        chooseFromList(substance, QStringLiteral("H₂"));
        QVERIFY(volumeOffered());
        chooseByKeys(quantity, QStringLiteral("Gāzes tilpums V (n. a.), l"));
        typeValue(QStringLiteral("4,48"));
        QCOMPARE(message(), QString());
        QCOMPARE(taskRead().value(0), QStringLiteral("Dots: V(H₂) = 4,48 l"));
        // Back to zinc: the volume chosen is said to be none.
        chooseByKeys(substance, QStringLiteral("Zn"));
        QCOMPARE(message(),
                 QStringLiteral("Zn normālos apstākļos nav gāze: tilpumu V neaprēķina."));
        QCOMPARE(taskRead(), QStringList());
        // The sought likewise: HCl is a gas, ZnCl₂ is not.
        chooseByKeys(quantity, QStringLiteral("Masa m, g"));
        QCOMPARE(message(), QString());
        chooseFromList(list("cboSoughtSubstance"), QStringLiteral("ZnCl₂"));
        QCOMPARE(list("cboSoughtQuantity")->currentText(), QStringLiteral("Masa m, g"));
        QCOMPARE(qobject_cast<QStandardItemModel *>(list("cboSoughtQuantity")->model())
                     ->item(3)
                     ->isEnabled(),
                 false);
    }

    // The choices and the value stay while the equation changes where its
    // substances allow; the exact masses give the task anew.
    void choicesKeptAndExactMasses() {
        openHelper();
        typeText(field(), QStringLiteral("Zn + HCl"));
        // The first product is sought at first: its mass, or a gas's volume.
        QCOMPARE(list("cboGivenSubstance")->currentText(), QStringLiteral("Zn"));
        QCOMPARE(list("cboGivenQuantity")->currentText(), QStringLiteral("Masa m, g"));
        QCOMPARE(list("cboSoughtSubstance")->currentText(), QStringLiteral("ZnCl₂"));
        QCOMPARE(list("cboSoughtQuantity")->currentText(), QStringLiteral("Masa m, g"));
        QCOMPARE(list("cboSoughtSubstance")->count(), 4);
        chooseFromList(list("cboSoughtSubstance"), QStringLiteral("H₂"));
        chooseFromList(list("cboSoughtQuantity"), QStringLiteral("Gāzes tilpums V (n. a.), l"));
        typeValue(QStringLiteral("13"));
        QCOMPARE(taskRead().last(), QStringLiteral("Atbilde: V(H₂) = 4,48 l"));
        // Another acid: zinc and hydrogen are still there.
        retype(QStringLiteral("Zn + H2SO4"));
        QCOMPARE(taskRead().value(2), QStringLiteral("Zn + H₂SO₄ → ZnSO₄ + H₂↑"));
        QCOMPARE(taskRead().last(), QStringLiteral("Atbilde: V(H₂) = 4,48 l"));
        QCOMPARE(value()->text(), QStringLiteral("13"));
        // The exact masses (the handbook's own, Zn 65,39), by the check box's key.
        QTest::keyClick(helper(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(control<QCheckBox>("chkExact")->isChecked()); // clicked as it shows
        QCOMPARE(taskRead().value(3),
                 QStringLiteral("n(Zn) = m(Zn) / M(Zn) = 13 g / 65,39 g/mol = 0,199 mol"));
        QCOMPARE(taskRead().last(), QStringLiteral("Atbilde: V(H₂) = 4,46 l"));
        // A pupil's equation of other substances: the first ones again, the
        // volume given up for the mass of a product that is no gas.
        retype(QStringLiteral("CuSO4 + 2NaOH = Cu(OH)2 + Na2SO4"));
        QCOMPARE(list("cboGivenSubstance")->currentText(), QStringLiteral("CuSO₄"));
        QCOMPARE(list("cboSoughtSubstance")->currentText(), QStringLiteral("Cu(OH)₂"));
        QCOMPARE(list("cboSoughtQuantity")->currentText(), QStringLiteral("Masa m, g"));
        QCOMPARE(message(), QString());
        QCOMPARE(taskRead().value(0), QStringLiteral("Dots: m(CuSO₄) = 13 g"));
    }

    void tabOrderKeysAndNames() {
        openHelper();
        typeText(field(), QStringLiteral("Zn + HCl"));
        QStringList order;
        for (int n = 0; n < 8; ++n) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order,
                 (QStringList{"txtReaction", "cboGivenSubstance", "cboGivenQuantity", "txtGiven",
                              "cboSoughtSubstance", "cboSoughtQuantity", "chkExact", "lines"}));
        // The captions' keys.
        QTest::keyClick(helper(), Qt::Key_J, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), list("cboSoughtSubstance"));
        QTest::keyClick(helper(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), list("cboGivenSubstance"));
        // What a screen reader says of each: the value field by its
        // quantity, the substance lists labelled by their captions and (as
        // the quantity lists) read by the entry chosen.
        const auto spoken = [](QWidget *control) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
            return face ? face->text(QAccessible::Name).remove('&') : QStringLiteral("none");
        };
        QCOMPARE(spoken(value()), QStringLiteral("Masa m, g"));
        QCOMPARE(spoken(control("chkExact")), QStringLiteral("Precīzās atommasas"));
        for (const auto &[name, caption] : {std::pair{"cboGivenSubstance", "lblGiven"},
                                            std::pair{"cboSoughtSubstance", "lblSought"}}) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control(name));
            QCOMPARE(face->text(QAccessible::Value), list(name)->currentText());
            QStringList labels;
            for (const auto &[other, relation] : face->relations(QAccessible::Label))
                labels << other->object()->objectName();
            QCOMPARE(labels, QStringList{caption});
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(control("cboSoughtQuantity"))
                     ->text(QAccessible::Value),
                 QStringLiteral("Masa m, g"));
        // Without an equation the amounts are off and Tab passes them by.
        retype(QStringLiteral("Cu + HCl"));
        QVERIFY(!control("amounts")->isEnabled());
        QTest::keyClick(field(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lines"));
    }

    // The amounts in the handbook's look: yellow on the fields' blue,
    // grey on a dimmed blue while off.
    void looks() {
        openHelper();
        typeText(field(), QStringLiteral("Zn + HCl"));
        typeValue(QStringLiteral("13"));
        for (const char *name : {"cboGivenSubstance", "cboGivenQuantity", "cboSoughtSubstance",
                                 "cboSoughtQuantity", "txtGiven"}) {
            QWidget *shown = control(name);
            QVERIFY2(showsColour(shown, palette::kYellow, 60), name);
            QCOMPARE(pixel(shown, QPoint(shown->width() / 3, 4)), palette::kElementFields);
        }
        QVERIFY(showsColour(control("lblGiven"), palette::kYellow, 60));
        retype(QStringLiteral("Cu + HCl"));
        QComboBox *quantity = list("cboGivenQuantity");
        QCOMPARE(pixel(quantity, QPoint(quantity->width() / 3, 4)), palette::kFieldOff);
        QVERIFY(!showsColour(quantity, palette::kYellow, 60));
    }

    // Ctrl+C copies the answer and the task, Ctrl+P prints them.
    void taskCopiedAndPrinted() {
        openHelper();
        typeText(field(), QStringLiteral("Zn + HCl"));
        chooseFromList(list("cboSoughtSubstance"), QStringLiteral("H₂"));
        chooseFromList(list("cboSoughtQuantity"), QStringLiteral("Gāzes tilpums V (n. a.), l"));
        typeValue(QStringLiteral("13"));
        const chemistry::Reaction reaction = chemistry::decideReaction("Zn + HCl");
        const QString task = QStringLiteral("Dots: m(Zn) = 13 g\n"
                                            "Jāaprēķina: V(H₂)\n"
                                            "Zn + 2HCl → ZnCl₂ + H₂↑\n"
                                            "n(Zn) = m(Zn) / M(Zn) = 13 g / 65 g/mol = 0,2 mol\n"
                                            "n(H₂) = n(Zn) = 0,2 mol  (pēc vienādojuma n(Zn) : "
                                            "n(H₂) = 1 : 1)\n"
                                            "V(H₂) = n(H₂) · Vm = 0,2 mol · 22,4 l/mol = 4,48 l\n"
                                            "Atbilde: V(H₂) = 4,48 l\n"
                                            "Visām vienādojuma vielām:\n"
                                            "Zn: m = 13 g; n = 0,2 mol; N = 1,2 · 10²³\n"
                                            "HCl: m = 14,6 g; n = 0,4 mol; V = 8,96 l; N = 2,41 "
                                            "· 10²³\n"
                                            "ZnCl₂: m = 27,2 g; n = 0,2 mol; N = 1,2 · 10²³\n"
                                            "H₂: m = 0,4 g; n = 0,2 mol; V = 4,48 l; N = 1,2 · "
                                            "10²³\n");
        QCOMPARE(copiedBy(value()), qs(reaction.text()) + task);
        // From a list of the amounts too.
        QCOMPARE(copiedBy(list("cboSoughtQuantity")), qs(reaction.text()) + task);
        printedOnOnePage(
            [this](QPrinter &printer) { helper()->printReaction(printer); },
            {"Molekulārais vienādojums", "Dots: m(Zn) = 13 g",
             "n(Zn) = m(Zn) / M(Zn) = 13 g / 65 g/mol = 0,2 mol", "Atbilde: V(H₂) = 4,48 l",
             "Visām vienādojuma vielām:", "ZnCl₂: m = 27,2 g; n = 0,2 mol; N = 1,2 · 10²³"});
    }

    // At every zoom step the amounts grow with the window, keep inside it,
    // and the task reads the same.
    void zoomed() {
        openHelper();
        typeText(field(), QStringLiteral("Al + HCl"));
        chooseFromList(list("cboSoughtSubstance"), QStringLiteral("H₂"));
        chooseFromList(list("cboSoughtQuantity"), QStringLiteral("Gāzes tilpums V (n. a.), l"));
        typeValue(QStringLiteral("5,4"));
        const QStringList read = answerRead();
        QCOMPARE(taskRead().last(), QStringLiteral("Atbilde: V(H₂) = 6,72 l"));
        QCOMPARE(read.last(),
                 QStringLiteral("H₂: m = 0,6 g; n = 0,3 mol; V = 6,72 l; N = 1,81 · 10²³"));
        const QRect design = control("amounts")->geometry();
        const int designFont = value()->font().pixelSize();
        atEveryZoomStep([&](int step) {
            const qreal zoom = step / 100.0;
            QVERIFY(helper()->client()->rect().contains(control("amounts")->geometry()));
            QVERIFY(qAbs(control("amounts")->width() - design.width() * zoom) <= 2);
            for (QWidget *child :
                 control("amounts")->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                QVERIFY2(control("amounts")->rect().contains(child->geometry()),
                         qPrintable(child->objectName()));
            QVERIFY(qAbs(list("cboGivenQuantity")->font().pixelSize() - designFont * zoom) <= 1);
            QCOMPARE(answerRead(), read);
            QCOMPARE(control<QAbstractScrollArea>("lines")->horizontalScrollBar()->maximum(), 0);
        });
    }

    // A task asked on the command line with the reaction: the given
    // quantity's substance, quantity and value chosen and typed, the sought
    // one chosen, the task written out; and the same from the page address.
    void taskFromTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("answer"); // the task's last line, or the band's message
        QTest::newRow("--given and --find")
            << QStringList{"--reaction", "Zn + HCl", "--given", "m(Zn)=13", "--find", "V(H2)"}
            << "13"
            << "Atbilde: V(H₂) = 4,48 l";
        QTest::newRow("the =-forms, a unit and subscripts")
            << QStringList{"--reaction=Al + HCl", "--given=V(H₂) = 6,72 l", "--find=m(Al)"}
            << "6,72"
            << "Atbilde: m(Al) = 5,4 g";
        QTest::newRow("a pupil's equation, its right form worked")
            << QStringList{"--reaction", "Zn + HCl = ZnCl2 + H2", "--given", "n(HCl)=0,6", "--find",
                           "n(H2)"}
            << "0,6"
            << "Atbilde: n(H₂) = 0,3 mol";
        QTest::newRow("--given alone: the first product sought")
            << QStringList{"--reaction", "CuSO4 + NaOH", "--given", "m(NaOH)=8"} << "8"
            << "Atbilde: m(Cu(OH)₂) = 9,8 g";
        QTest::newRow("a value the field says is wrong")
            << QStringList{"--reaction", "Zn + HCl", "--given", "m(Zn)=0"} << "0"
            << "m(Zn) ir 0: ja vielas nav, nekas nereaģē. Ieraksti skaitli, kas lielāks par 0.";
        QTest::newRow("the volume of what is no gas")
            << QStringList{"--reaction", "Zn + HCl", "--given", "m(Zn)=13", "--find", "V(ZnCl2)"}
            << "13"
            << "ZnCl₂ normālos apstākļos nav gāze: tilpumu V neaprēķina.";
        QTest::newRow("no equation: kept for the next")
            << QStringList{"--reaction", "Cu + HCl", "--given", "m(Cu)=13"} << "13"
            << "Uzdevumu nevar aprēķināt: palīgs šai reakcijai vienādojumu nedod.";
    }
    void taskFromTheCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, value);
        QFETCH(QString, answer);
        StartRequest request;
        startFromCommandLine(arguments, 100, request);
        QVERIFY(request.reactionHelper);
        QCOMPARE(this->value()->text(), value);
        const QStringList task = taskRead();
        if (answer.startsWith(QStringLiteral("Atbilde"))) {
            QCOMPARE(message(), QString());
            QCOMPARE(task.value(task.size() - 1), answer);
        } else {
            QCOMPARE(message(), answer);
            QCOMPARE(task, QStringList());
        }
        // The same from the page address, every part of it encoded.
        const PageRequest page = readPageAddress(pageQueryOf(arguments));
        QCOMPARE(page.problem, QString());
        QCOMPARE(page.start.reaction, request.reaction);
        QCOMPARE(page.start.given, request.given);
        QCOMPARE(page.start.find, request.find);
    }

    // What the command line cannot take is said, with the usage, and the
    // handbook does not start.
    void wrongTaskOnTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLineErrorKind>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("without --reaction")
            << QStringList{"--given", "m(Zn)=13"} << CommandLineErrorKind::TaskWithoutReaction
            << "--given lieto kopā ar --reaction, piemēram, --reaction \"Zn + HCl\" --given "
               "\"m(Zn)=13\" --find \"V(H2)\"";
        QTest::newRow("a substance not in the equation")
            << QStringList{"--reaction", "Zn + HCl", "--find", "m(CuO)"}
            << CommandLineErrorKind::SubstanceNotInEquation
            << "--find „m(CuO)”: vienādojumā Zn + 2HCl → ZnCl₂ + H₂↑ nav vielas CuO";
        QTest::newRow("no value given")
            << QStringList{"--reaction", "Zn + HCl", "--given", "m(Zn)"}
            << CommandLineErrorKind::UnreadableQuantity
            << "--given „m(Zn)”: aiz vielas formulas raksta „=” un vērtību, piemēram, m(Zn)=13";
        QTest::newRow("an unknown symbol")
            << QStringList{"--reaction", "Zn + HCl", "--given", "m(Zx)=1"}
            << CommandLineErrorKind::UnreadableQuantity
            << "--given „m(Zx)=1”: formulu „Zx” nevar nolasīt: Formulas 1. zīmē ir nezināms "
               "ķīmiskā elementa simbols „Zx”.";
    }
    void wrongTaskOnTheCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLineErrorKind, kind);
        QFETCH(QString, said);
        const CommandLine line =
            parseCommandLine(QStringList{QStringLiteral("vielnis")} + arguments);
        QVERIFY(!line.starts());
        QCOMPARE(line.error.kind, kind);
        QCOMPARE(line.error.message, said);
        // The page address says it and opens at the start.
        const PageRequest page = readPageAddress(pageQueryOf(arguments));
        QCOMPARE(page.problem,
                 QStringLiteral("Lapas adresē: %1. Rokasgrāmata atvērta no sākuma.").arg(said));
        QCOMPARE(page.error.kind, kind);
        QVERIFY(!page.start.reactionHelper);
    }
};

VIELNIS_TEST_MAIN(EquationWindowTest)
#include "equation_window_test.moc"
