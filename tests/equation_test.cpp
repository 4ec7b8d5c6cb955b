// Working with an equation, the library alone: a pupil's own equation
// checked, with the findings a teacher would give, one a line; and tasks of
// amounts worked from an equation, each written out whole as the exercise
// book writes it. Every expected line here (and in expected_findings.h,
// which the window's suite shares) was worked by hand (school masses: whole
// numbers, Cl 35,5; results to three significant figures, each line from the
// figures shown in the line before).

#include "expected_findings.h"

#include "chemistry/amount_task.h"
#include "chemistry/asked_quantity.h"
#include "chemistry/equation_check.h"
#include "chemistry/reaction.h"

#include <QTest>

using namespace vielnis::chemistry;
namespace findings = vielnis::testing::findings;

Q_DECLARE_METATYPE(CheckResult)
Q_DECLARE_METATYPE(Quantity)

namespace {

QString qs(const std::string &text) {
    return QString::fromStdString(text);
}

QStringList linesOf(const EquationCheck &check, std::initializer_list<LineKind> kinds) {
    QStringList lines;
    for (const ReactionLine &line : check.lines)
        if (std::find(kinds.begin(), kinds.end(), line.kind) != kinds.end())
            lines << (line.label.empty() ? qs(line.text) : qs(line.label + ": " + line.text));
    return lines;
}

// The equation a task is worked from: the helper's own for two reactants
// ("Zn + HCl"), or a whole equation's right form ("CuSO4·5H2O + … = …").
Equation equationOf(const QString &typed) {
    const std::string text = typed.toStdString();
    if (typed.contains('='))
        return checkEquation(text).right.front();
    return decideReaction(text).steps.front().molecular;
}

} // namespace

class EquationTest : public QObject {
    Q_OBJECT

private slots:
    // A pupil's equations with the findings each must get, one a line, and
    // the right equation after them.
    void pupilsEquations_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<CheckResult>("result");
        QTest::addColumn<QStringList>("lines");
        const auto row = [](const char *name, const char *typed, CheckResult result,
                            QStringList lines) {
            QTest::newRow(name) << QString::fromUtf8(typed) << result << lines;
        };
        using enum CheckResult;
        row("right", "Zn + 2HCl → ZnCl₂ + H₂↑", Correct, {"Vienādojums ir pareizs."});
        row("right, in another order, typed plainly", "2HCl+Zn->H2+ZnCl2", Correct,
            findings::kRightInAnotherOrder);
        row("a missing mark is a remark", "CuSO4 + 2NaOH = Cu(OH)2 + Na2SO4", Correct,
            {"Vienādojums ir pareizs.", "Piezīme: aiz Cu(OH)₂ var rakstīt ↓ (nogulsnes).",
             "Pareizais vienādojums: CuSO₄ + 2NaOH → Cu(OH)₂↓ + Na₂SO₄"});
        row("unbalanced", "Zn + HCl = ZnCl2 + H2↑", Wrong,
            {"Ūdeņraža atomu skaits: kreisajā pusē 1, labajā pusē 2.",
             "Hlora atomu skaits: kreisajā pusē 1, labajā pusē 2.",
             "Pareizais vienādojums: Zn + 2HCl → ZnCl₂ + H₂↑"});
        row("unbalanced oxygen", "Al2(SO4)3 + BaCl2 = AlCl3 + BaSO4↓", Wrong,
            {"Alumīnija atomu skaits: kreisajā pusē 2, labajā pusē 1.",
             "Sēra atomu skaits: kreisajā pusē 3, labajā pusē 1.",
             "Skābekļa atomu skaits: kreisajā pusē 12, labajā pusē 4.",
             "Hlora atomu skaits: kreisajā pusē 2, labajā pusē 3.",
             "Pareizais vienādojums: Al₂(SO₄)₃ + 3BaCl₂ → 2AlCl₃ + 3BaSO₄↓"});
        row("not the smallest", "2CuSO4 + 4NaOH = 2Cu(OH)2↓ + 2Na2SO4", Wrong,
            findings::kNotTheSmallest);
        row("wrong valency", "Zn + 2HCl = ZnCl + H2", Wrong,
            {"Formula ZnCl nav pareiza: pēc jonu lādiņiem (Zn²⁺ un Cl⁻) jāraksta ZnCl₂.",
             "Pareizais vienādojums: Zn + 2HCl → ZnCl₂ + H₂↑"});
        row("wrong valency of a base", "FeCl3 + KOH = FeOH + KCl", Wrong,
            {"Formula FeOH nav pareiza: pēc jonu lādiņiem (Fe³⁺ un OH⁻) jāraksta Fe(OH)₃.",
             "Pareizais vienādojums: FeCl₃ + 3KOH → Fe(OH)₃↓ + 3KCl"});
        row("wrong valency of a reactant", "ZnCl + NaOH = Zn(OH)2 + NaCl", Wrong,
            {"Formula ZnCl nav pareiza: pēc jonu lādiņiem (Zn²⁺ un Cl⁻) jāraksta ZnCl₂.",
             "Pareizais vienādojums: ZnCl₂ + 2NaOH → Zn(OH)₂↓ + 2NaCl"});
        row("a wrong product", "Zn + 2HCl = ZnCl2 + H2O", Wrong, findings::kWrongProduct);
        row("a product left out", "Na2CO3 + 2HCl = 2NaCl + CO2", Wrong,
            {"Trūkst produkta H₂O.", "Pareizais vienādojums: Na₂CO₃ + 2HCl → 2NaCl + CO₂↑ + H₂O"});
        row("an unstable product", "Na2CO3 + 2HCl = 2NaCl + H2CO3", Wrong,
            {"Vielas H₂CO₃ šķīdums ir nestabils un sadalās: tās vietā raksta CO₂↑ + H₂O.",
             "Pareizais vienādojums: Na₂CO₃ + 2HCl → 2NaCl + CO₂↑ + H₂O"});
        row("a wrong mark", "AgNO3 + NaCl = AgCl↑ + NaNO3", Wrong,
            {"AgCl ir nogulsnes: aiz tām raksta ↓, nevis ↑.",
             "Pareizais vienādojums: AgNO₃ + NaCl → AgCl↓ + NaNO₃"});
        row("a mark on what dissolves", "AgNO3 + NaCl = AgCl↓ + NaNO3↓", Wrong,
            {"Aiz NaNO₃ neraksta ↓: šī viela nav nogulsnes.",
             "Pareizais vienādojums: AgNO₃ + NaCl → AgCl↓ + NaNO₃"});
        row("no reaction", "Cu + 2HCl = CuCl2 + H2", Wrong, findings::kNoReaction);
        row("two steps", "2Na + CuSO4 = Na2SO4 + Cu", Wrong, findings::kTwoSteps);
        row("products not checked, atoms balanced for them", "Al + O2 -> Al2O3", AtomsOnly,
            findings::kProductsNotChecked);
        row("a decomposition, balanced", "CaCO3 = CaO + CO2", AtomsOnly,
            {"Atomu skaits abās pusēs sakrīt.",
             "Produktus palīgs nepārbaudīja: šo reakciju pēc rokasgrāmatas tabulām noteikt "
             "nevar."});
        row("atoms alone do not decide", "KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O",
            AtomsDoNotDecide, findings::kAtomsAloneDoNotDecide);
        row("both redox balances are atoms' right",
            "2KMnO4 + 7H2O2 + 3H2SO4 = K2SO4 + 2MnSO4 + 6O2 + 10H2O", AtomsDoNotDecide,
            {"Atomu skaits abās pusēs sakrīt.",
             "Atomu skaits vien šī vienādojuma koeficientus nenosaka: to var izlīdzināt vairākos "
             "veidos. Koeficientus nosaka elektronu bilance – cik elektronu atdod reducētājs un "
             "cik pievieno oksidētājs."});
        row("formulas no coefficients balance", "NaCl = KNO3", Wrong,
            {"Šīs formulas nevar izlīdzināt ne ar kādiem koeficientiem: kādai no formulām jābūt "
             "citādai.",
             "Produktus palīgs nepārbaudīja: šo reakciju pēc rokasgrāmatas tabulām noteikt "
             "nevar."});
    }
    void pupilsEquations() {
        QFETCH(QString, typed);
        QFETCH(CheckResult, result);
        QFETCH(QStringList, lines);
        const EquationCheck check = checkEquation(typed.toStdString());
        QCOMPARE(check.result, result);
        QCOMPARE(linesOf(check, {LineKind::Finding, LineKind::Remark, LineKind::Right}), lines);
        for (const Equation &equation : check.right)
            QVERIFY(checksOut(equation));
    }

    // The pupil's equation is written back as the helper reads it; what
    // cannot be read is said with its place.
    void readingEquations() {
        const EquationCheck check = checkEquation("Zn+2 HCl -> ZnCl₂ +H₂↑");
        QCOMPARE(qs(check.lines.front().text), QStringLiteral("Zn + 2HCl → ZnCl₂ + H₂↑"));
        QCOMPARE(check.text(), std::string("Zn + 2HCl → ZnCl₂ + H₂↑\nVienādojums ir pareizs.\n"));
        QVERIFY(isEquation("Zn + HCl -> ZnCl2 + H2") && isEquation("Zn + HCl → …") &&
                isEquation("Zn + HCl = "));
        QVERIFY(!isEquation("Zn + HCl") && !isEquation("SO4^2- + Ba^2+"));
        const EquationCheck noArrow = checkEquation("Zn + HCl");
        QCOMPARE(noArrow.result, CheckResult::NotRead);
        QCOMPARE(qs(noArrow.error.message),
                 QStringLiteral("Vienādojumā starp izejvielām un produktiem raksta „=” vai „→”."));
        const EquationCheck twoArrows = checkEquation("Zn + HCl = ZnCl2 = H2");
        QCOMPARE(twoArrows.error.position, 17);
        const EquationCheck noProducts = checkEquation("Zn + HCl =");
        QCOMPARE(qs(noProducts.error.message),
                 QStringLiteral("Pieraksta beigās trūkst vielas formulas."));
    }

    // A task's quantities as a command line names them: read with their
    // symbol, formula and value (the unit dropped), or refused with why.
    void quantitiesNamed_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valueWanted");
        QTest::addColumn<QString>("read"); // "m H₂ 13", or the problem
        QTest::newRow("a mass") << "m(Zn)=13" << true << "m Zn 13";
        QTest::newRow("blanks and a unit") << " V( H2 ) = 4,48 l " << true << "V H₂ 4,48";
        QTest::newRow("a capital L") << "V(H2)=4,48L" << true << "V H₂ 4,48";
        QTest::newRow("an amount in mol") << "n(HCl)=0,5 mol" << true << "n HCl 0,5";
        QTest::newRow("particles, a power of ten") << "N(Zn)=3,01e23" << true << "N Zn 3,01e23";
        QTest::newRow("brackets in the formula") << "m(Cu(OH)2)" << false << "m Cu(OH)₂ ";
        QTest::newRow("a hydrate") << "m(CuSO4·5H2O)=25 g" << true << "m CuSO₄·5H₂O 25";
        QTest::newRow("the number kept as written for the field")
            << "m(Zn)=-13x" << true << "m Zn -13x";
        QTest::newRow("no symbol")
            << "Zn=13" << true
            << "lielumu raksta ar m, n, V vai N un vielas formulu iekavās, piemēram, m(Zn)=13 "
               "vai V(H2)";
        QTest::newRow("molar mass is no quantity of a task")
            << "M(Zn)=65" << true
            << "lielumu raksta ar m, n, V vai N un vielas formulu iekavās, piemēram, m(Zn)=13 "
               "vai V(H2)";
        QTest::newRow("no bracket")
            << "m Zn = 13" << true
            << "aiz lieluma simbola iekavās raksta vielas formulu, piemēram, m(Zn)=13 vai V(H2)";
        QTest::newRow("unclosed")
            << "m(Zn=13" << true
            << "vielas formulai trūkst noslēdzošās iekavas, piemēram, m(Zn)=13 vai V(H2)";
        QTest::newRow("no value") << "m(Zn)" << true
                                  << "aiz vielas formulas raksta „=” un vērtību, piemēram, "
                                     "m(Zn)=13";
        QTest::newRow("an empty value")
            << "m(Zn)= g" << true << "aiz „=” trūkst vērtības, piemēram, m(Zn)=13";
        QTest::newRow("a value for the sought")
            << "V(H2)=2" << false << "meklējamajam lielumam vērtību neraksta, piemēram, V(H2)";
    }
    void quantitiesNamed() {
        QFETCH(QString, typed);
        QFETCH(bool, valueWanted);
        QFETCH(QString, read);
        const AskedQuantity asked = readAskedQuantity(typed.toStdString(), valueWanted);
        const QString got = asked.ok() ? qs(std::string(termsOf(asked.quantity).symbol) + " " +
                                            asked.shown + " " + asked.value)
                                       : qs(asked.problem);
        QCOMPARE(got, read);
        // Found among the equation's substances however written.
        const Equation equation = checkEquation("Zn + 2HCl = ZnCl2 + H2").right.front();
        QCOMPARE(substanceNamed(equation, "H2"), std::optional<std::size_t>(3));
        QCOMPARE(substanceNamed(equation, "H₂"), std::optional<std::size_t>(3));
        QCOMPARE(substanceNamed(equation, "ZnCl2"), std::optional<std::size_t>(2));
        QCOMPARE(substanceNamed(equation, "Cu"), std::nullopt);
        QCOMPARE(substanceNamed(equation, "Zx"), std::nullopt);
    }

    // Tasks of the kinds exercise books set, each written out whole.
    void tasks_data() {
        QTest::addColumn<QString>("equation");
        QTest::addColumn<int>("given");
        QTest::addColumn<Quantity>("givenQuantity");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("sought");
        QTest::addColumn<Quantity>("soughtQuantity");
        QTest::addColumn<QString>("task");
        using enum Quantity;
        const auto row = [](const char *name, const char *equation, int given, Quantity what,
                            const char *value, int sought, Quantity which, const char *task) {
            QTest::newRow(name) << QString::fromUtf8(equation) << given << what
                                << QString::fromUtf8(value) << sought << which
                                << QString::fromUtf8(task);
        };
        // Mass to gas volume.
        row("m(Zn) → V(H₂)", "Zn + HCl", 0, Mass, "13", 3, Volume,
            "Dots: m(Zn) = 13 g\n"
            "Jāaprēķina: V(H₂)\n"
            "Zn + 2HCl → ZnCl₂ + H₂↑\n"
            "n(Zn) = m(Zn) / M(Zn) = 13 g / 65 g/mol = 0,2 mol\n"
            "n(H₂) = n(Zn) = 0,2 mol  (pēc vienādojuma n(Zn) : n(H₂) = 1 : 1)\n"
            "V(H₂) = n(H₂) · Vm = 0,2 mol · 22,4 l/mol = 4,48 l\n"
            "Atbilde: V(H₂) = 4,48 l\n");
        row("m(Mg) → V(H₂), each line from the figure shown", "Mg + HCl", 0, Mass, "5", 3, Volume,
            "Dots: m(Mg) = 5 g\n"
            "Jāaprēķina: V(H₂)\n"
            "Mg + 2HCl → MgCl₂ + H₂↑\n"
            "n(Mg) = m(Mg) / M(Mg) = 5 g / 24 g/mol = 0,208 mol\n"
            "n(H₂) = n(Mg) = 0,208 mol  (pēc vienādojuma n(Mg) : n(H₂) = 1 : 1)\n"
            "V(H₂) = n(H₂) · Vm = 0,208 mol · 22,4 l/mol = 4,66 l\n"
            "Atbilde: V(H₂) = 4,66 l\n");
        row("m(Al) → V(H₂), 2 : 3", "Al + HCl", 0, Mass, "5,4", 3, Volume,
            "Dots: m(Al) = 5,4 g\n"
            "Jāaprēķina: V(H₂)\n"
            "2Al + 6HCl → 2AlCl₃ + 3H₂↑\n"
            "n(Al) = m(Al) / M(Al) = 5,4 g / 27 g/mol = 0,2 mol\n"
            "n(H₂) = n(Al) · 3 / 2 = 0,2 mol · 3 / 2 = 0,3 mol  (pēc vienādojuma n(Al) : n(H₂) = "
            "2 : 3)\n"
            "V(H₂) = n(H₂) · Vm = 0,3 mol · 22,4 l/mol = 6,72 l\n"
            "Atbilde: V(H₂) = 6,72 l\n");
        row("m(HCl) → V(CO₂), 2 : 1", "Na2CO3 + HCl", 1, Mass, "7,3", 3, Volume,
            "Dots: m(HCl) = 7,3 g\n"
            "Jāaprēķina: V(CO₂)\n"
            "Na₂CO₃ + 2HCl → 2NaCl + CO₂↑ + H₂O\n"
            "n(HCl) = m(HCl) / M(HCl) = 7,3 g / 36,5 g/mol = 0,2 mol\n"
            "n(CO₂) = n(HCl) / 2 = 0,2 mol / 2 = 0,1 mol  (pēc vienādojuma n(HCl) : n(CO₂) = 2 : "
            "1)\n"
            "V(CO₂) = n(CO₂) · Vm = 0,1 mol · 22,4 l/mol = 2,24 l\n"
            "Atbilde: V(CO₂) = 2,24 l\n");
        // Mass to mass.
        row("m(CuSO₄) → m(Cu(OH)₂)", "CuSO4 + NaOH", 0, Mass, "16", 2, Mass,
            "Dots: m(CuSO₄) = 16 g\n"
            "Jāaprēķina: m(Cu(OH)₂)\n"
            "CuSO₄ + 2NaOH → Cu(OH)₂↓ + Na₂SO₄\n"
            "n(CuSO₄) = m(CuSO₄) / M(CuSO₄) = 16 g / 160 g/mol = 0,1 mol\n"
            "n(Cu(OH)₂) = n(CuSO₄) = 0,1 mol  (pēc vienādojuma n(CuSO₄) : n(Cu(OH)₂) = 1 : 1)\n"
            "m(Cu(OH)₂) = n(Cu(OH)₂) · M(Cu(OH)₂) = 0,1 mol · 98 g/mol = 9,8 g\n"
            "Atbilde: m(Cu(OH)₂) = 9,8 g\n");
        row("m(NaOH) → m(Cu(OH)₂), 2 : 1", "CuSO4 + NaOH", 1, Mass, "8", 2, Mass,
            "Dots: m(NaOH) = 8 g\n"
            "Jāaprēķina: m(Cu(OH)₂)\n"
            "CuSO₄ + 2NaOH → Cu(OH)₂↓ + Na₂SO₄\n"
            "n(NaOH) = m(NaOH) / M(NaOH) = 8 g / 40 g/mol = 0,2 mol\n"
            "n(Cu(OH)₂) = n(NaOH) / 2 = 0,2 mol / 2 = 0,1 mol  (pēc vienādojuma n(NaOH) : "
            "n(Cu(OH)₂) = 2 : 1)\n"
            "m(Cu(OH)₂) = n(Cu(OH)₂) · M(Cu(OH)₂) = 0,1 mol · 98 g/mol = 9,8 g\n"
            "Atbilde: m(Cu(OH)₂) = 9,8 g\n");
        row("m(H₂SO₄) → m(KOH), 1 : 2", "KOH + H2SO4", 1, Mass, "9,8", 0, Mass,
            "Dots: m(H₂SO₄) = 9,8 g\n"
            "Jāaprēķina: m(KOH)\n"
            "2KOH + H₂SO₄ → K₂SO₄ + 2H₂O\n"
            "n(H₂SO₄) = m(H₂SO₄) / M(H₂SO₄) = 9,8 g / 98 g/mol = 0,1 mol\n"
            "n(KOH) = 2 · n(H₂SO₄) = 2 · 0,1 mol = 0,2 mol  (pēc vienādojuma n(H₂SO₄) : n(KOH) = "
            "1 : 2)\n"
            "m(KOH) = n(KOH) · M(KOH) = 0,2 mol · 56 g/mol = 11,2 g\n"
            "Atbilde: m(KOH) = 11,2 g\n");
        row("m(CaCO₃) → m(CaCl₂)", "CaCO3 + HCl", 0, Mass, "50", 2, Mass,
            "Dots: m(CaCO₃) = 50 g\n"
            "Jāaprēķina: m(CaCl₂)\n"
            "CaCO₃ + 2HCl → CaCl₂ + CO₂↑ + H₂O\n"
            "n(CaCO₃) = m(CaCO₃) / M(CaCO₃) = 50 g / 100 g/mol = 0,5 mol\n"
            "n(CaCl₂) = n(CaCO₃) = 0,5 mol  (pēc vienādojuma n(CaCO₃) : n(CaCl₂) = 1 : 1)\n"
            "m(CaCl₂) = n(CaCl₂) · M(CaCl₂) = 0,5 mol · 111 g/mol = 55,5 g\n"
            "Atbilde: m(CaCl₂) = 55,5 g\n");
        row("m(NaOH) → m(NaCl), rounded half up", "NaOH + HCl", 0, Mass, "20", 2, Mass,
            "Dots: m(NaOH) = 20 g\n"
            "Jāaprēķina: m(NaCl)\n"
            "NaOH + HCl → NaCl + H₂O\n"
            "n(NaOH) = m(NaOH) / M(NaOH) = 20 g / 40 g/mol = 0,5 mol\n"
            "n(NaCl) = n(NaOH) = 0,5 mol  (pēc vienādojuma n(NaOH) : n(NaCl) = 1 : 1)\n"
            "m(NaCl) = n(NaCl) · M(NaCl) = 0,5 mol · 58,5 g/mol = 29,3 g\n"
            "Atbilde: m(NaCl) = 29,3 g\n");
        // Gas volume to mass.
        row("V(CO₂) → m(CaCO₃)", "CaCO3 + HCl", 3, Volume, "2,24", 0, Mass,
            "Dots: V(CO₂) = 2,24 l\n"
            "Jāaprēķina: m(CaCO₃)\n"
            "CaCO₃ + 2HCl → CaCl₂ + CO₂↑ + H₂O\n"
            "n(CO₂) = V(CO₂) / Vm = 2,24 l / 22,4 l/mol = 0,1 mol\n"
            "n(CaCO₃) = n(CO₂) = 0,1 mol  (pēc vienādojuma n(CO₂) : n(CaCO₃) = 1 : 1)\n"
            "m(CaCO₃) = n(CaCO₃) · M(CaCO₃) = 0,1 mol · 100 g/mol = 10 g\n"
            "Atbilde: m(CaCO₃) = 10 g\n");
        row("V(H₂) → m(Al), 3 : 2", "Al + HCl", 3, Volume, "6,72", 0, Mass,
            "Dots: V(H₂) = 6,72 l\n"
            "Jāaprēķina: m(Al)\n"
            "2Al + 6HCl → 2AlCl₃ + 3H₂↑\n"
            "n(H₂) = V(H₂) / Vm = 6,72 l / 22,4 l/mol = 0,3 mol\n"
            "n(Al) = n(H₂) · 2 / 3 = 0,3 mol · 2 / 3 = 0,2 mol  (pēc vienādojuma n(H₂) : n(Al) = "
            "3 : 2)\n"
            "m(Al) = n(Al) · M(Al) = 0,2 mol · 27 g/mol = 5,4 g\n"
            "Atbilde: m(Al) = 5,4 g\n");
        row("V(H₂) → V(O₂), gases", "2H2 + O2 = 2H2O", 0, Volume, "4,48", 1, Volume,
            "Dots: V(H₂) = 4,48 l\n"
            "Jāaprēķina: V(O₂)\n"
            "2H₂ + O₂ → 2H₂O\n"
            "n(H₂) = V(H₂) / Vm = 4,48 l / 22,4 l/mol = 0,2 mol\n"
            "n(O₂) = n(H₂) / 2 = 0,2 mol / 2 = 0,1 mol  (pēc vienādojuma n(H₂) : n(O₂) = 2 : 1)\n"
            "V(O₂) = n(O₂) · Vm = 0,1 mol · 22,4 l/mol = 2,24 l\n"
            "Atbilde: V(O₂) = 2,24 l\n");
        // Amount to particles, and back.
        row("n(Na) → N(H₂)", "Na + H2O", 0, Amount, "0,5", 3, Particles,
            "Dots: n(Na) = 0,5 mol\n"
            "Jāaprēķina: N(H₂)\n"
            "2Na + 2H₂O → 2NaOH + H₂↑\n"
            "n(H₂) = n(Na) / 2 = 0,5 mol / 2 = 0,25 mol  (pēc vienādojuma n(Na) : n(H₂) = 2 : 1)\n"
            "N(H₂) = n(H₂) · NA = 0,25 mol · 6,02 · 10²³ mol⁻¹ = 1,51 · 10²³\n"
            "Atbilde: N(H₂) = 1,51 · 10²³\n");
        row("m(Na) → N(H₂)", "Na + H2O", 0, Mass, "4,6", 3, Particles,
            "Dots: m(Na) = 4,6 g\n"
            "Jāaprēķina: N(H₂)\n"
            "2Na + 2H₂O → 2NaOH + H₂↑\n"
            "n(Na) = m(Na) / M(Na) = 4,6 g / 23 g/mol = 0,2 mol\n"
            "n(H₂) = n(Na) / 2 = 0,2 mol / 2 = 0,1 mol  (pēc vienādojuma n(Na) : n(H₂) = 2 : 1)\n"
            "N(H₂) = n(H₂) · NA = 0,1 mol · 6,02 · 10²³ mol⁻¹ = 6,02 · 10²²\n"
            "Atbilde: N(H₂) = 6,02 · 10²²\n");
        row("N(Zn) → m(ZnCl₂)", "Zn + HCl", 0, Particles, "3,01·10^23", 2, Mass,
            "Dots: N(Zn) = 3,01 · 10²³\n"
            "Jāaprēķina: m(ZnCl₂)\n"
            "Zn + 2HCl → ZnCl₂ + H₂↑\n"
            "n(Zn) = N(Zn) / NA = 3,01 · 10²³ / (6,02 · 10²³ mol⁻¹) = 0,5 mol\n"
            "n(ZnCl₂) = n(Zn) = 0,5 mol  (pēc vienādojuma n(Zn) : n(ZnCl₂) = 1 : 1)\n"
            "m(ZnCl₂) = n(ZnCl₂) · M(ZnCl₂) = 0,5 mol · 136 g/mol = 68 g\n"
            "Atbilde: m(ZnCl₂) = 68 g\n");
        row("n(HCl) → n(H₂), amounts only", "Zn + HCl", 1, Amount, "0,6", 3, Amount,
            "Dots: n(HCl) = 0,6 mol\n"
            "Jāaprēķina: n(H₂)\n"
            "Zn + 2HCl → ZnCl₂ + H₂↑\n"
            "n(H₂) = n(HCl) / 2 = 0,6 mol / 2 = 0,3 mol  (pēc vienādojuma n(HCl) : n(H₂) = 2 : "
            "1)\n"
            "Atbilde: n(H₂) = 0,3 mol\n");
        // A hydrate.
        row("m(CuSO₄·5H₂O) → m(Cu(OH)₂)", "CuSO4·5H2O + 2NaOH = Cu(OH)2 + Na2SO4 + 5H2O", 0, Mass,
            "25", 2, Mass,
            "Dots: m(CuSO₄·5H₂O) = 25 g\n"
            "Jāaprēķina: m(Cu(OH)₂)\n"
            "CuSO₄·5H₂O + 2NaOH → Cu(OH)₂ + Na₂SO₄ + 5H₂O\n"
            "n(CuSO₄·5H₂O) = m(CuSO₄·5H₂O) / M(CuSO₄·5H₂O) = 25 g / 250 g/mol = 0,1 mol\n"
            "n(Cu(OH)₂) = n(CuSO₄·5H₂O) = 0,1 mol  (pēc vienādojuma n(CuSO₄·5H₂O) : n(Cu(OH)₂) "
            "= 1 : 1)\n"
            "m(Cu(OH)₂) = n(Cu(OH)₂) · M(Cu(OH)₂) = 0,1 mol · 98 g/mol = 9,8 g\n"
            "Atbilde: m(Cu(OH)₂) = 9,8 g\n");
        row("m(BaCl₂·2H₂O) → m(BaSO₄)", "BaCl2·2H2O + Na2SO4 = BaSO4 + 2NaCl + 2H2O", 0, Mass,
            "12,2", 2, Mass,
            "Dots: m(BaCl₂·2H₂O) = 12,2 g\n"
            "Jāaprēķina: m(BaSO₄)\n"
            "BaCl₂·2H₂O + Na₂SO₄ → BaSO₄ + 2NaCl + 2H₂O\n"
            "n(BaCl₂·2H₂O) = m(BaCl₂·2H₂O) / M(BaCl₂·2H₂O) = 12,2 g / 244 g/mol = 0,05 mol\n"
            "n(BaSO₄) = n(BaCl₂·2H₂O) = 0,05 mol  (pēc vienādojuma n(BaCl₂·2H₂O) : n(BaSO₄) = "
            "1 : 1)\n"
            "m(BaSO₄) = n(BaSO₄) · M(BaSO₄) = 0,05 mol · 233 g/mol = 11,7 g\n"
            "Atbilde: m(BaSO₄) = 11,7 g\n");
    }
    void tasks() {
        QFETCH(QString, equation);
        QFETCH(int, given);
        QFETCH(Quantity, givenQuantity);
        QFETCH(QString, value);
        QFETCH(int, sought);
        QFETCH(Quantity, soughtQuantity);
        QFETCH(QString, task);
        const AmountTask worked =
            workTask(equationOf(equation), {std::size_t(given), givenQuantity}, value.toStdString(),
                     {std::size_t(sought), soughtQuantity}, MassSet::School);
        QVERIFY2(worked.ok(), worked.error.message.c_str());
        QCOMPARE(qs(worked.text()), task);
    }

    // The exact masses on the same switch: the catalogue's atomic masses,
    // a molar mass to two decimals.
    void exactMasses() {
        const AmountTask worked = workTask(equationOf("Zn + HCl"), {0, Quantity::Mass}, "13",
                                           {3, Quantity::Volume}, MassSet::Exact);
        QCOMPARE(qs(worked.text()),
                 QStringLiteral("Dots: m(Zn) = 13 g\n"
                                "Jāaprēķina: V(H₂)\n"
                                "Zn + 2HCl → ZnCl₂ + H₂↑\n"
                                "n(Zn) = m(Zn) / M(Zn) = 13 g / 65,39 g/mol = 0,199 mol\n"
                                "n(H₂) = n(Zn) = 0,199 mol  (pēc vienādojuma n(Zn) : n(H₂) = 1 : "
                                "1)\n"
                                "V(H₂) = n(H₂) · Vm = 0,199 mol · 22,4 l/mol = 4,46 l\n"
                                "Atbilde: V(H₂) = 4,46 l\n"));
        // Vm and NA keep their subscripts where the lines are drawn.
        QVERIFY(QString::fromStdString(worked.lines[5].html()).contains("V<sub>m</sub>"));
    }

    // Every substance of the equation worked from the same amount.
    void everySubstance() {
        const AmountTask worked = workTask(equationOf("Zn + HCl"), {0, Quantity::Mass}, "13",
                                           {3, Quantity::Volume}, MassSet::School);
        QCOMPARE(worked.substances.size(), std::size_t(4));
        const SubstanceAmounts &acid = worked.substances[1];
        QCOMPARE(qs(acid.formula), QStringLiteral("HCl"));
        QCOMPARE(acid.amount, Decimal(4, -1));
        QCOMPARE(acid.mass, Decimal(146, -1));                 // 0,4 mol · 36,5 g/mol
        QCOMPARE(worked.substances[2].mass, Decimal(272, -1)); // ZnCl₂: 0,2 mol · 136 g/mol
        QVERIFY(!worked.substances[2].gas);
        QCOMPARE(worked.substances[3].volume, Decimal(448, -2));
        // The given quantity stays as typed, not worked back from the
        // amount: 5 g of Mg is 0,208 mol, but 0,208 mol · 24 g/mol = 4,99 g.
        const AmountTask magnesium = workTask(equationOf("Mg + HCl"), {0, Quantity::Mass}, "5,0",
                                              {3, Quantity::Volume}, MassSet::School);
        QCOMPARE(qs(magnesium.substanceLines.at(1).plain()),
                 QStringLiteral("Mg: m = 5,0 g; n = 0,208 mol; N = 1,25 · 10²³"));
        QCOMPARE(qs(magnesium.substanceLines.at(4).plain()),
                 QStringLiteral("H₂: m = 0,416 g; n = 0,208 mol; V = 4,66 l; N = 1,25 · 10²³"));
    }

    // A task that cannot be worked says what is wrong, in Latvian, and
    // shows nothing.
    void tasksRefused_data() {
        QTest::addColumn<int>("given");
        QTest::addColumn<Quantity>("givenQuantity");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("sought");
        QTest::addColumn<Quantity>("soughtQuantity");
        QTest::addColumn<QString>("message");
        using enum Quantity;
        QTest::newRow("zero") << 0 << Mass << "0" << 3 << Volume
                              << "m(Zn) ir 0: ja vielas nav, nekas nereaģē. Ieraksti skaitli, kas "
                                 "lielāks par 0.";
        QTest::newRow("the volume of a solid sought")
            << 0 << Mass << "13" << 0 << Volume
            << "Zn normālos apstākļos nav gāze: tilpumu V "
               "neaprēķina.";
        QTest::newRow("the volume of a salt given")
            << 2 << Volume << "2" << 3 << Mass
            << "ZnCl₂ normālos apstākļos nav gāze: tilpumu V "
               "neaprēķina.";
        QTest::newRow("empty") << 0 << Mass << "" << 3 << Volume << "";
    }
    void tasksRefused() {
        QFETCH(int, given);
        QFETCH(Quantity, givenQuantity);
        QFETCH(QString, value);
        QFETCH(int, sought);
        QFETCH(Quantity, soughtQuantity);
        QFETCH(QString, message);
        const AmountTask worked =
            workTask(equationOf("Zn + HCl"), {std::size_t(given), givenQuantity},
                     value.toStdString(), {std::size_t(sought), soughtQuantity}, MassSet::School);
        QVERIFY(!worked.ok());
        QCOMPARE(qs(worked.error.message), message);
        QVERIFY(worked.lines.empty());
    }

    // A negative or unreadable amount gets the number reader's own message.
    void numbersRefused() {
        for (const char *typed : {"-5", "abc", "1,2,3"}) {
            const AmountTask worked = workTask(equationOf("Zn + HCl"), {0, Quantity::Mass}, typed,
                                               {3, Quantity::Volume}, MassSet::School);
            QVERIFY2(!worked.ok() && !worked.error.message.empty(), typed);
            QVERIFY(worked.lines.empty());
        }
        QVERIFY(quantityFits(equationOf("Zn + HCl"), 3, Quantity::Volume));
        QVERIFY(!quantityFits(equationOf("Zn + HCl"), 0, Quantity::Volume));
        QVERIFY(!quantityFits(equationOf("Zn + HCl"), 9, Quantity::Mass));
        QCOMPARE(taskSubstances(equationOf("Zn + HCl")),
                 (std::vector<std::string>{"Zn", "HCl", "ZnCl₂", "H₂"}));
    }
};

QTEST_APPLESS_MAIN(EquationTest)
#include "equation_test.moc"
