/*
 * Runs a standard in a pooled host, with the module's resources current from before the host is
 * obtained until the function returns. Exceptions end here and become a false result.
 */
#include "frame/standards_launchers.h"

#include "acad/command_line.h"
#include "frame/resource_scope.h"
#include "frame/ss_dlgs_mgr.h"
#include "standards/dlg_standards_host.h"

namespace {

// The value type is string even for a number such as "10"; the cell type alone tells inputs from
// outputs.
TsVarCell argument(const char* name, TsCellType type, const char* value) {
    TsVarCell cell;
    cell.name = name;
    cell.cellType = type;
    cell.value = value;
    cell.valueType = kTsString;
    return cell;
}

} // namespace

bool StartDlgStandardsSS(TsDlgStandardsData& data) {
    ResourceScope scope;
    DlgStandardsHost* host = nullptr;
    bool succeeded = false;
    try {
        host = static_cast<DlgStandardsHost*>(gSSDlgsMgr.getDlg());
        if (!host)
            return false;
        host->record = data;
        succeeded = host->evaluateStandard() == Acad::eOk;
        if (succeeded)
            data = host->record;
    } catch (...) {
        acutPrintf("*Error* The evaluation of %s was broken off.\n", data.file.c_str());
        succeeded = false;
    }
    // Placed after the catch so that a broken-off evaluation also gives its host back; otherwise
    // the host would stay marked in use and the pool would grow.
    gSSDlgsMgr.releaseDlg(host);
    return succeeded;
}

bool StartDlgStandardsSStest() {
    TsDlgStandardsData data;
    data.mode = 1;
    data.file = "c:\\a\\a\\a\\test.tss";
    data.varCells.append(argument("Column", kTsInputCell, "IPE-200"));
    data.varCells.append(argument("Thickness", kTsInputCell, "10"));
    data.varCells.append(argument("Width", kTsOutputCell, "212"));
    data.varCells.append(argument("Length", kTsOutputCell, "356"));
    return StartDlgStandardsSS(data);
}
