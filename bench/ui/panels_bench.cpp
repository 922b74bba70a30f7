// SPDX-License-Identifier: GPL-3.0-or-later

// A long history with its panel open: recording one calculation up to the repainted panel, and
// scrolling the panel by a page, with 10,000 entries kept. Runs headless (offscreen).
#include "ui/main/ExpressionEdit.h"
#include "ui/main/MainWin.h"
#include "ui/panels/HistoryListFrm.h"
#include "ui/panels/HistoryListWin.h"
#include "ui/panels/PanelListView.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Both the history limit and the number of entries put in before the panel opens.
constexpr int HistoryLimit = 10000;

// Counts the list's paints, so that a figure never comes from a repaint that drew nothing.
class TPaintCounter : public QObject {
public:
    // Counts from the moment the filter is installed, so paints during setup are included in the
    // per-iteration average.
    int Paints = 0;

protected:
    // Passes the event on to the base filter, so the viewport still paints.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++Paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

struct TBenchHistory {
    // Declared before Window, so the folder holding the settings file is created before the window
    // and destroyed after it.
    QTemporaryDir Folder;
    std::unique_ptr<kalvio::TMainForm> Window;
    kalvio::THistoryListForm* Panel = nullptr;
    kalvio::TPanelListView* List = nullptr;
    TPaintCounter Counter;

    TBenchHistory() {
        Window = std::make_unique<kalvio::TMainForm>(
            std::filesystem::path(Folder.filePath("Kalvio.ini").toStdU16String()));
        Window->FormShow();
        kalvio::TCalculator& calculator = Window->Calculator();
        // The limit is raised and applied before the entries are pushed.
        calculator.Settings().HistoryCount = HistoryLimit;
        calculator.ApplyHistoryLimit();
        Window->show();
        for (int i = 0; i < HistoryLimit; ++i) {
            kalvio::TExpressionHistory entry;
            entry.ExpressionText = QStringLiteral("%1*3+sin(%1)").arg(i).toStdU16String();
            entry.Value = i * 3.0 + 0.5;
            // Entries go straight into the calculator's list without Calculate, so setup stays
            // quick; Value is not the expression's result (i=2 gives 6.5).
            calculator.ExpressionHistorys().push_back(std::move(entry));
        }
        // The panel opens after the entries are in place, and processEvents lets its first paints
        // finish before any timing.
        Window->Action("HistoryListFormAction")->trigger();
        Panel = &Window->PanelWindows().HistoryListForm();
        List = &Panel->HistoryListFrame().ListBox();
        List->viewport()->installEventFilter(&Counter);
        QApplication::processEvents();
    }
};

void BM_RecordWithOpenHistoryPanel(benchmark::State& state) {
    TBenchHistory bench;
    auto& field = *bench.Window->findChild<kalvio::TExpressionEdit*>("ExpressionEdit");
    int operand = 0;
    for (auto _ : state) {
        // The operand grows each round, so every text differs: the first is "1*3+sin(1)".
        field.setText(QStringLiteral("%1*3+sin(%1)").arg(++operand));
        bench.Window->Calculator().Calculate(true);
        // repaint paints at once, inside the timed round, not at some later event-loop pass.
        bench.Panel->repaint();
    }
    // After the loop, this shows the size the history reached under the limit.
    state.counters["entries"] =
        static_cast<double>(bench.Window->Calculator().ExpressionHistorys().size());
    state.counters["paints"] =
        benchmark::Counter(bench.Counter.Paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RecordWithOpenHistoryPanel)->Unit(benchmark::kMicrosecond);

void BM_ScrollHistoryPanelByAPage(benchmark::State& state) {
    TBenchHistory bench;
    QScrollBar& bar = *bench.List->verticalScrollBar();
    for (auto _ : state) {
        const int next = bar.value() + bar.pageStep();
        // Past the maximum, the view wraps to the top instead of staying clamped at the bottom, so
        // every round moves the view.
        bar.setValue(next > bar.maximum() ? 0 : next);
        bench.List->viewport()->repaint();
    }
    // Total viewport paints divided by the iterations, setup paints included.
    state.counters["paints"] =
        benchmark::Counter(bench.Counter.Paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScrollHistoryPanelByAPage)->Unit(benchmark::kMicrosecond);

} // namespace
