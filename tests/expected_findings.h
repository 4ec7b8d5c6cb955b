#pragma once

// The findings pupils' equations get from the check, one a line, as a
// teacher would give them, each worked by hand. Written once: the library's
// suite checks the findings the check writes, the window's suite what the
// window shows, against these lines.

#include <QStringList>

namespace vielnis::testing::findings {

// "2HCl+Zn->H2+ZnCl2": right, the substances in another order, "->" for the arrow, no mark.
inline const QStringList kRightInAnotherOrder{"Vienādojums ir pareizs.",
                                              "Piezīme: aiz H₂ var rakstīt ↑ (gāzveida viela).",
                                              "Pareizais vienādojums: 2HCl + Zn → ZnCl₂ + H₂↑"};

// "2CuSO4 + 4NaOH = 2Cu(OH)2↓ + 2Na2SO4": coefficients right but not the smallest.
inline const QStringList kNotTheSmallest{
    "Koeficienti ir pareizi, bet nav mazākie: visus var dalīt ar 2.",
    "Pareizais vienādojums: CuSO₄ + 2NaOH → Cu(OH)₂↓ + Na₂SO₄"};

// "Zn + 2HCl = ZnCl2 + H2O": a product that does not form.
inline const QStringList kWrongProduct{"H₂O šajā reakcijā neveidojas.", "Trūkst produkta H₂.",
                                       "Pareizais vienādojums: Zn + 2HCl → ZnCl₂ + H₂↑"};

// "Cu + 2HCl = CuCl2 + H2": a metal after hydrogen with an acid: no reaction.
inline const QStringList kNoReaction{
    "Reakcija nenotiek: Cu metālu aktivitātes rindā stāv aiz ūdeņraža.",
    "Metālu aktivitātes rindā Cu (+0,338 V) stāv aiz H (0,000 V): metāli aiz ūdeņraža "
    "ūdeņradi no skābēm neizspiež."};

// "2Na + CuSO4 = Na2SO4 + Cu": a reaction in two steps written as one.
inline const QStringList kTwoSteps{
    "Reakcija notiek divos posmos: Na vispirms reaģē ar šķīduma ūdeni, tad radušais "
    "NaOH – ar sāli.",
    "Pareizais vienādojums: 2Na + 2H₂O → 2NaOH + H₂↑",
    "Pareizais vienādojums: 2NaOH + CuSO₄ → Na₂SO₄ + Cu(OH)₂↓"};

// "Al + O2 -> Al2O3": products the handbook cannot decide, offered balanced.
inline const QStringList kProductsNotChecked{
    "Alumīnija atomu skaits: kreisajā pusē 1, labajā pusē 2.",
    "Skābekļa atomu skaits: kreisajā pusē 2, labajā pusē 3.",
    "Produktus palīgs nepārbaudīja: šo reakciju pēc rokasgrāmatas tabulām noteikt nevar. "
    "O₂ ir nemetāla vienkāršā viela: tās reakcijas (piemēram, degšanu) pēc šķīdības "
    "tabulas un metālu rindas noteikt nevar.",
    "Izlīdzināts vienādojums: 4Al + 3O₂ → 2Al₂O₃"};

// "KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O": a redox equation whose
// coefficients the atoms alone do not decide.
inline const QStringList kAtomsAloneDoNotDecide{
    "Kālija atomu skaits: kreisajā pusē 1, labajā pusē 2.",
    "Skābekļa atomu skaits: kreisajā pusē 10, labajā pusē 11.",
    "Ūdeņraža atomu skaits: kreisajā pusē 4, labajā pusē 2.",
    "Sēra atomu skaits: kreisajā pusē 1, labajā pusē 2.",
    "Atomu skaits vien šī vienādojuma koeficientus nenosaka: to var izlīdzināt vairākos "
    "veidos. Koeficientus nosaka elektronu bilance – cik elektronu atdod reducētājs un "
    "cik pievieno oksidētājs."};

} // namespace vielnis::testing::findings
