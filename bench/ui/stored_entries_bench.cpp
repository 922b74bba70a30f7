// SPDX-License-Identifier: GPL-3.0-or-later

// The window with many stored entries: N variables, N history entries and N/10 saved expressions
// (N the benchmark's argument). Start-up to the first painted window, an Enter and a new
// variable with the history and variable panels open, each panel's opening, and scrolling,
// type-ahead search and deleting rows in the largest panels. Runs headless (offscreen); every
// step paints what changed, as the next frame on screen would.
#include "../stored/StoredSettings.h"
#include "ui/main/ExpressionEdit.h"
#include "ui/main/MainWin.h"
#include "ui/panels/ExpressionListFrm.h"
#include "ui/panels/ExpressionListWin.h"
#include "ui/panels/HistoryListFrm.h"
#include "ui/panels/HistoryListWin.h"
#include "ui/panels/PanelFrame.h"
#include "ui/panels/PanelListView.h"
#include "ui/panels/VariableListFrm.h"
#include "ui/panels/VariableListWin.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

using namespace kalvio;

// One settings file per size, written once for the whole run.
std::filesystem::path StoredFile(std::size_t count) {
    static QTemporaryDir folder;
    static std::map<std::size_t, std::filesystem::path> files;
    auto& file = files[count];
    if (file.empty()) {
        file = std::filesystem::path(
            folder.filePath(QStringLiteral("Kalvio%1.ini").arg(count)).toStdU16String());
        bench::WriteStoredSettings(file, count, count, count / 10);
    }
    return file;
}

void Repaint() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// A started window on a copy of the stored file (it is saved at the end); the copy is dropped.
struct TStoredWindow {
    QTemporaryDir Folder;
    std::unique_ptr<TMainForm> Window;

    explicit TStoredWindow(std::size_t count) {
        const std::filesystem::path file(
            Folder.filePath(QStringLiteral("Kalvio.ini")).toStdU16String());
        std::filesystem::copy_file(StoredFile(count), file);
        Start(file);
    }
    void Start(const std::filesystem::path& file) {
        Window = std::make_unique<TMainForm>(file);
        Window->SetIsTransitionAnimated(false);
        Window->FormShow();
        Window->show();
        Repaint();
    }
    ~TStoredWindow() {
        if (Window) {
            Window->close();
        }
    }
    void Toggle(const char* action) {
        Window->Action(action)->trigger();
        Repaint();
    }
    TExpressionEdit& Field() { return *Window->findChild<TExpressionEdit*>("ExpressionEdit"); }
    TPanelListView& List(TPanelFrame& frame) { return frame.ListBox(); }
    TPanelFrame& HistoryFrame() {
        return Window->PanelWindows().HistoryListForm().HistoryListFrame();
    }
    TPanelFrame& VariableFrame() {
        return Window->PanelWindows().VariableListForm().VariableListFrame();
    }
    TPanelFrame& RecordFrame() {
        return Window->PanelWindows().ExpressionListForm().ExpressionListFrame();
    }
    void Enter(const QString& text) {
        Field().setText(text);
        Window->Calculator().Calculate(true);
        Repaint();
    }
};

std::size_t Count(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

void BM_StartToFirstPaint(benchmark::State& state) {
    const std::filesystem::path stored = StoredFile(Count(state));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        const std::filesystem::path file(
            folder.filePath(QStringLiteral("Kalvio.ini")).toStdU16String());
        std::filesystem::copy_file(stored, file);
        state.ResumeTiming();
        TMainForm window(file);
        window.FormShow();
        window.show();
        Repaint();
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}

void OpenHistoryAndVariablePanels(TStoredWindow& bench) {
    bench.Toggle("HistoryListFormAction");
    bench.Toggle("VariablePanelAction");
}

// An Enter of an expression reading a variable, up to the repainted panels.
void BM_EnterWithPanelsOpen(benchmark::State& state) {
    TStoredWindow bench(Count(state));
    OpenHistoryAndVariablePanels(bench);
    int i = 0;
    for (auto _ : state) {
        ++i;
        bench.Enter(QStringLiteral("V%1*2+%2").arg(i % 1000).arg(i));
    }
}

void BM_NewVariableWithPanelsOpen(benchmark::State& state) {
    TStoredWindow bench(Count(state));
    OpenHistoryAndVariablePanels(bench);
    int i = 0;
    for (auto _ : state) {
        bench.Enter(QStringLiteral("W%1=%1").arg(++i));
    }
}

template <const char* Action> void BM_OpenPanel(benchmark::State& state) {
    TStoredWindow bench(Count(state));
    for (auto _ : state) {
        bench.Toggle(Action);
        state.PauseTiming();
        bench.Toggle(Action);
        state.ResumeTiming();
    }
}
constexpr char HistoryAction[] = "HistoryListFormAction";
constexpr char VariableAction[] = "VariablePanelAction";
constexpr char RecordAction[] = "ExpressionRecordFormAction";

void ScrollByPages(benchmark::State& state, TPanelListView& list) {
    QScrollBar& bar = *list.verticalScrollBar();
    for (auto _ : state) {
        const int next = bar.value() + 37 * bar.pageStep();
        bar.setValue(next > bar.maximum() ? 0 : next);
        list.viewport()->repaint();
    }
}

void BM_ScrollVariablePanel(benchmark::State& state) {
    TStoredWindow bench(Count(state));
    bench.Toggle(VariableAction);
    ScrollByPages(state, bench.List(bench.VariableFrame()));
}

void BM_ScrollHistoryPanel(benchmark::State& state) {
    TStoredWindow bench(Count(state));
    bench.Toggle(HistoryAction);
    ScrollByPages(state, bench.List(bench.HistoryFrame()));
}

// Type-ahead from the first row to a name near the end of the variable list, and back.
void BM_SearchVariablePanel(benchmark::State& state) {
    TStoredWindow bench(Count(state));
    bench.Toggle(VariableAction);
    TPanelListView& list = bench.List(bench.VariableFrame());
    const QString far = QStringLiteral("V%1").arg(Count(state) - 1);
    bool isFar = false;
    for (auto _ : state) {
        isFar = !isFar;
        list.setCurrentIndex(list.model()->index(0, 0));
        list.keyboardSearch(isFar ? far : QStringLiteral("V1"));
        list.viewport()->repaint();
    }
}

// Deletes the chosen row in the middle of the list, up to the repainted panel.
void DeleteMiddleRows(benchmark::State& state, TStoredWindow& bench, TPanelFrame& frame) {
    TPanelListView& list = bench.List(frame);
    for (auto _ : state) {
        const QModelIndex middle = list.model()->index(list.model()->rowCount() / 2, 0);
        list.setCurrentIndex(middle);
        list.selectionModel()->select(middle, QItemSelectionModel::ClearAndSelect);
        frame.Action("DelAction")->trigger();
        Repaint();
    }
}

void BM_DeleteVariableRow(benchmark::State& state) {
    TStoredWindow bench(Count(state));
    bench.Toggle(VariableAction);
    DeleteMiddleRows(state, bench, bench.VariableFrame());
}

void BM_DeleteHistoryRow(benchmark::State& state) {
    TStoredWindow bench(Count(state));
    bench.Toggle(HistoryAction);
    DeleteMiddleRows(state, bench, bench.HistoryFrame());
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_StartToFirstPaint)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_EnterWithPanelsOpen)->Apply(Sizes)->Iterations(50);
BENCHMARK(BM_NewVariableWithPanelsOpen)->Apply(Sizes)->Iterations(50);
BENCHMARK(BM_OpenPanel<HistoryAction>)->Apply(Sizes)->Iterations(10);
BENCHMARK(BM_OpenPanel<VariableAction>)->Apply(Sizes)->Iterations(10);
BENCHMARK(BM_OpenPanel<RecordAction>)->Apply(Sizes)->Iterations(10);
BENCHMARK(BM_ScrollHistoryPanel)->Apply(Sizes)->Iterations(50);
BENCHMARK(BM_ScrollVariablePanel)->Apply(Sizes)->Iterations(50);
BENCHMARK(BM_SearchVariablePanel)->Apply(Sizes)->Iterations(10);
BENCHMARK(BM_DeleteHistoryRow)->Apply(Sizes)->Iterations(10);
BENCHMARK(BM_DeleteVariableRow)->Apply(Sizes)->Iterations(10);

} // namespace
