// Evaluations of the bundled end-plate standard (with its child standard) for the sample
// drawing's macro, through the launcher and the host pool as the product calls it. Each
// evaluation reads the standard, its mapping and its data files afresh.
#include <benchmark/benchmark.h>

#include "acad/database.h"
#include "core/drawing_file.h"
#include "core/drawing_macro_data.h"
#include "core/qnd_settings.h"
#include "core/section_tables.h"
#include "frame/ss_dlgs_mgr.h"
#include "frame/standards_launchers.h"
#include "res/dlg_standards_host_res.h"
#include "standards/dlg_standards_data.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The resident set of the process in kB, from /proc.
long residentKb() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

class SampleDrawing {
public:
    SampleDrawing() {
        gSettings.setLibDir(QND_SAMPLES_DIR "/library");
        gSectionTables.loadTables(gSettings.libDir() + "prof\\");
        registerDlgStandardsHostResource(nullptr);
        Qnd_String error;
        if (!readDrawingFile(QND_SAMPLES_DIR "/drawings/end_plate.json", mDb, error)) {
            std::fprintf(stderr, "cannot read the sample drawing: %s\n", error.c_str());
            std::exit(1);
        }
        mTransaction = mDb.transactionManager()->startTransaction();
        AcDbObject* object = nullptr;
        mTransaction->getObject(object, AcDbObjectId().setFromOldId(10), AcDb::kForWrite);
        auto* dbMacro = dynamic_cast<Qnd_DbMacro*>(object);
        getMacroData(dbMacro, mMacroData, mTransaction);
        mRecord.initialize(dbMacro, "EndPlate", "EndPlate", &mMacroData);
        mRecord.transaction = mTransaction;
        mRecord.takeGeneralVariables(*dbMacro->macro());
    }
    ~SampleDrawing() {
        gSSDlgsMgr.destroyAll();
        mDb.transactionManager()->abortTransaction();
    }

    bool evaluate() {
        TsDlgStandardsData data = mRecord;
        return StartDlgStandardsSS(data);
    }

private:
    AcDbDatabase mDb;
    AcTransaction* mTransaction = nullptr;
    MacroData mMacroData;
    TsDlgStandardsData mRecord;
};

// Made in main and gone before the window layer's own objects end with the process.
SampleDrawing* gSample = nullptr;

SampleDrawing& sample() {
    return *gSample;
}

void BM_EvaluateEndPlate(benchmark::State& state) {
    for (auto _ : state) {
        if (!sample().evaluate())
            state.SkipWithError("the evaluation failed");
    }
}
BENCHMARK(BM_EvaluateEndPlate)->Unit(benchmark::kMillisecond)->Repetitions(5);

// 1,000 evaluations in a row on the same pool: the time of one, the hosts the pool holds
// afterwards and what the resident set grew by over the thousand.
void BM_ThousandEvaluations(benchmark::State& state) {
    sample().evaluate(); // the pool's hosts made, the files cached by the system
    for (auto _ : state) {
        const long before = residentKb();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) {
            if (!sample().evaluate())
                state.SkipWithError("the evaluation failed");
        }
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        state.counters["per_evaluation_ms"] = took.count() / 1000;
        state.counters["rss_growth_kB"] = static_cast<double>(residentKb() - before);
    }
    state.counters["hosts"] = gSSDlgsMgr.dlgCount();
}
BENCHMARK(BM_ThousandEvaluations)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SampleDrawing drawing;
    gSample = &drawing;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gSample = nullptr;
    return 0;
}
