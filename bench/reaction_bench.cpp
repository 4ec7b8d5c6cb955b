// The reaction helper's answer, the library alone: the verdict, its reason
// and every equation (balanced, ionic, checked) for every pair of the
// handbook's substances (the solubility table's compounds, the metal series'
// metals, the oxides of the table's metals and the acidic oxides), each pair
// timed on its own, both orders. The window shows these lines; it must have
// each within 1 ms. On a busy machine one run of a pair may wait for the
// processor, so each pair is run five times and its fastest run counts (as
// wall time, and as the thread's processor time). Prints the median, the
// 99th percentile and the worst pair, and the machine's load. Then a pupil's
// equation checked and a task of amounts worked, as typed into the helper.

#include "load_average.h"

#include "catalogue/metal_series.h"
#include "catalogue/solubility_table.h"
#include "chemistry/amount_task.h"
#include "chemistry/equation_check.h"
#include "chemistry/reaction.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

using namespace vielnis;

namespace {

std::vector<std::string> substances() {
    std::vector<std::string> all;
    for (int row = 0; row < catalogue::kSolubilityRows; ++row)
        for (int column = 0; column < catalogue::kSolubilityColumns; ++column)
            all.push_back(catalogue::compoundFormula(row, column));
    for (const catalogue::SeriesMetal &metal : catalogue::kMetalSeries)
        if (std::string(metal.symbol) != "H")
            all.emplace_back(metal.symbol);
    for (const char *oxide :
         {"Li2O", "Na2O", "K2O", "Ag2O", "BaO", "CaO", "MgO", "ZnO", "CuO", "PbO", "FeO", "Fe2O3",
          "Al2O3", "CO2", "SO2", "SO3", "P2O5", "N2O5", "SiO2"})
        all.emplace_back(oxide);
    return all;
}

double processorMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

int main() {
    const std::vector<std::string> all = substances();
    bench::printLoadAverage("before");
    chemistry::decideReaction("CuSO4 + NaOH"); // the substances' index is built once
    constexpr int kRuns = 5;
    std::vector<double> times, cpuTimes;
    std::string slowest;
    double worst = 0, worstCpu = 0;
    std::size_t sink = 0, reacting = 0;
    for (const std::string &first : all)
        for (const std::string &second : all) {
            if (first == second)
                continue;
            const std::string typed = first + " + " + second;
            double fastest = 1e9, fastestCpu = 1e9;
            for (int run = 0; run < kRuns; ++run) {
                const double cpuStart = processorMs();
                const auto start = std::chrono::steady_clock::now();
                const chemistry::Reaction reaction = chemistry::decideReaction(typed);
                const std::string text = reaction.text();
                const auto end = std::chrono::steady_clock::now();
                fastestCpu = std::min(fastestCpu, processorMs() - cpuStart);
                fastest = std::min(fastest,
                                   std::chrono::duration<double, std::milli>(end - start).count());
                sink += text.size();
                reacting += run == 0 && reaction.verdict == chemistry::Verdict::Reacts;
            }
            times.push_back(fastest);
            cpuTimes.push_back(fastestCpu);
            worstCpu = std::max(worstCpu, fastestCpu);
            if (fastest > worst) {
                worst = fastest;
                slowest = typed;
            }
        }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    const auto at = [&](double fraction) {
        return times[std::min(times.size() - 1, std::size_t(fraction * double(times.size())))];
    };
    std::printf("%zu pairs of %zu substances (%zu react)\n", times.size(), all.size(), reacting);
    std::printf("verdict, reason and equations per pair: median %.4f ms, 99th percentile "
                "%.4f ms, worst %.4f ms (%s)  target < 1 ms  %s\n",
                at(0.5), at(0.99), worst, slowest.c_str(), worst < 1.0 ? "met" : "MISSED");
    std::printf("the same in processor time: median %.4f ms, worst %.4f ms\n",
                cpuTimes[cpuTimes.size() / 2], worstCpu);
    // A pupil's equations checked, and tasks worked: each the fastest of
    // five runs; the median and the worst over the set.
    const auto fastestOf = [&](const auto &action) {
        double fastest = 1e9;
        for (int run = 0; run < kRuns; ++run) {
            const auto start = std::chrono::steady_clock::now();
            sink += action();
            fastest = std::min(fastest, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - start)
                                            .count());
        }
        return fastest;
    };
    const char *const equations[] = {"Zn + 2HCl → ZnCl₂ + H₂↑",
                                     "Zn + HCl = ZnCl2 + H2",
                                     "2CuSO4 + 4NaOH = 2Cu(OH)2↓ + 2Na2SO4",
                                     "Zn + 2HCl -> ZnCl + H2",
                                     "Na2CO3 + 2HCl = 2NaCl + H2CO3",
                                     "Al + O2 -> Al2O3",
                                     "KMnO4 + H2O2 + H2SO4 = K2SO4 + MnSO4 + O2 + H2O",
                                     "2Na + CuSO4 = Na2SO4 + Cu",
                                     "Al2(SO4)3 + 3BaCl2 = 2AlCl3 + 3BaSO4↓",
                                     "C3H8 + 5O2 = 3CO2 + 4H2O"};
    std::vector<double> checks;
    for (const char *equation : equations)
        checks.push_back(
            fastestOf([&] { return chemistry::checkEquation(equation).text().size(); }));
    std::sort(checks.begin(), checks.end());
    std::printf("a pupil's equation checked, with the findings and the right equation as text "
                "(%zu equations): median %.4f ms, worst %.4f ms  target < 1 ms  %s\n",
                checks.size(), checks[checks.size() / 2], checks.back(),
                checks.back() < 1.0 ? "met" : "MISSED");
    const chemistry::Equation zinc = chemistry::decideReaction("Zn + HCl").steps.front().molecular;
    const chemistry::Equation aluminium =
        chemistry::decideReaction("Al + HCl").steps.front().molecular;
    std::vector<double> tasks;
    for (const auto &[equation, typed] :
         {std::pair{&zinc, "13"}, std::pair{&aluminium, "5,4"}, std::pair{&zinc, "3,01·10^23"}})
        tasks.push_back(fastestOf([&] {
            return chemistry::workTask(*equation, {0, chemistry::Quantity::Mass}, typed,
                                       {3, chemistry::Quantity::Volume}, chemistry::MassSet::School)
                .text()
                .size();
        }));
    std::sort(tasks.begin(), tasks.end());
    std::printf("a task of amounts worked and written out, every substance too: median %.4f ms, "
                "worst %.4f ms  target < 1 ms  %s\n",
                tasks[tasks.size() / 2], tasks.back(), tasks.back() < 1.0 ? "met" : "MISSED");
    std::printf("load average after: %s\n(%zu)\n", bench::loadAverage().c_str(), sink % 10);
    return worst < 1.0 && checks.back() < 1.0 && tasks.back() < 1.0 ? 0 : 1;
}
