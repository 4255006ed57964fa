/*
 * Runs the benchmarks and prints their cost relative to a reference reverb. Rows are registered
 * while statics are initialised, before main starts the run. For each row, measure() makes the
 * work once, then alternates between timing the reverb and timing the work, and hands the medians
 * to the reporter as counters.
 */
#include "support/Cost.h"

#include "support/Sandbox.h"
#include "support/Signals.h"

#include <benchmark/benchmark.h>
#include <juce_dsp/juce_dsp.h>
#include <juce_events/juce_events.h>

#include <chrono>

namespace quenza::bench
{
namespace
{
// An odd number gives the median a single middle value, the one at index 15.
constexpr int numRuns = 31;

double secondsFor (const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

double referenceSeconds()
{
    juce::dsp::Reverb reverb;
    // The reverb and its noise are made anew for each reference and stay outside the timed part.
    reverb.prepare ({ sampleRate, blockSize, 2 });
    auto audio = test::noise (0.25f, test::framesIn (1.0));

    const auto reverberate = [&] (test::Audio& span)
    {
        juce::dsp::AudioBlock<float> block (span);
        reverb.process (juce::dsp::ProcessContextReplacing<float> (block));
    };

    return secondsFor ([&] { test::inBlocks (audio, blockSize, reverberate); });
}

// Sorts its own copy, so the caller's order survives. The list must not be empty.
double median (std::vector<double> values)
{
    std::ranges::sort (values);
    return values[values.size() / 2];
}

void measure (benchmark::State& state, double budgetR, const Work& work)
{
    std::vector<double> seconds, references;

    for ([[maybe_unused]] const auto run : state)
    {
        // The reference comes right before the work, so a slow spell of the machine tends to
        // affect both. Neither it nor before() counts towards the row's time.
        references.push_back (referenceSeconds());
        work.before();
        seconds.push_back (secondsFor (work.timed));
        state.SetIterationTime (seconds.back());
    }

    // If the medians are 20 ms for the work and 10 ms for the reverb, the row costs 2 R.
    state.counters["R"] = median (seconds) / median (references);
    state.counters["ms"] = 1000.0 * median (seconds);
    state.counters["budget"] = budgetR;
}

struct TableReporter final : benchmark::BenchmarkReporter
{
    bool ReportContext (const Context&) override { return true; }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
        {
            const double cost = run.counters.at ("R");
            const double budget = run.counters.at ("budget");
            std::printf ("  %-52s %9.3f ms %9.3f R", run.run_name.function_name.c_str(), run.counters.at ("ms").value,
                         cost);

            // A budget of 0 prints no verdict, and a cost equal to the budget is still within it.
            if (budget > noBudget)
                std::printf ("   %s %g", cost <= budget ? "within" : "OVER", budget);

            std::printf ("\n");
        }
    }
};
} // namespace

bool addRow (const std::string& name, double budgetR, std::function<Work()> setUp)
{
    // The setup is kept and called inside the benchmark, so registration stays cheap and needs no
    // JUCE objects.
    const auto run = [budgetR, makeWork = std::move (setUp)] (benchmark::State& state)
    { measure (state, budgetR, makeWork()); };
    // Manual time makes the library use the seconds that measure() sets, not the whole loop body.
    benchmark::RegisterBenchmark (name.c_str(), run)->UseManualTime()->Iterations (numRuns);
    return true;
}
} // namespace quenza::bench

int main (int argc, char** argv)
{
    // Both objects must outlive the benchmarks, which create processors, editors and windows.
    const quenza::test::Sandbox sandbox;
    const juce::ScopedJuceInitialiser_GUI juce;

    benchmark::Initialize (&argc, argv);
    quenza::bench::TableReporter table;
    benchmark::RunSpecifiedBenchmarks (&table);
    benchmark::Shutdown();
    return 0;
}
