/*
 * Runs the advanced profile dialog modally in two setups. The first overload gives the dialog a
 * record of macro data, module and group, and macroDataProfCallBack answers the dialog's requests
 * from that record. The second passes on object ids and a caller's callback, and brings back just
 * the option's state.
 */
#include "macro/prof_adv_launchers.h"

#include "core/erase_object.h"
#include "core/macro_tab_data.h"
#include "core/update_module.h"
#include "frame/resource_scope.h"

void StartDlgMacroProfAdv(MacroData& data, const Qnd_String& moduleName,
                          const Qnd_String& groupName, bool lockGroup) {
    DlgMacroProfAdv dlg;
    dlg.fixedGroup = lockGroup;
    dlg.callBackData.groupName = groupName;
    dlg.callBackData.initDataClass(data);
    dlg.callBackData.moduleName = moduleName;
    dlg.callBack = macroDataProfCallBack;
    dlg.DoModal();
    if (!dlg.callBackData.macroData || !dlg.callBackData.macroData->temporary)
        return;
    // One id is required: with none or several, no object of the data is erased.
    if (data.objectIds.length() == 1)
        EraseObject(data.objectIds[0]);
    if (!dlg.newCoordSys.isNull())
        EraseObject(dlg.newCoordSys);
}

void StartDlgMacroProfAdv(AcArray<AcDbObjectId>* ids, bool& option, MacroProfCallBack callBack) {
    if (!ids || ids->length() == 0)
        return;
    ResourceScope scope;
    DlgMacroProfAdv dlg;
    dlg.fixedGroup = true;
    dlg.optionMode = true;
    dlg.optionState = option;
    dlg.callBackData.objectIds = *ids;
    dlg.callBack = callBack;
    const INT_PTR result = dlg.DoModal();
    // A cancelled dialog gives false even when option came in as true.
    option = result == IDOK && dlg.optionState;
}

bool macroDataProfCallBack(TsMACallBackType kind, const TsMACallBackData& data,
                           MacroProfData& props) {
    MacroData* macro = data.macroData;
    if (!macro)
        return false;
    if (kind == kMACallBackOpened) {
        macro->getMergedPropsOfGroup(data.moduleName, data.groupName, props);
    } else if (kind == kMACallBackChanged) {
        macro->setMergedPropsOfGroup(data.moduleName, data.groupName, props);
        AcArray<int> kinds;
        kinds.append(kMacroItemProfData);
        UpdateModule(data.moduleName, *macro, kinds, AcArray<int>());
        // Reading again after the update gives the dialog the group's merged state rather than the
        // values it sent.
        macro->getMergedPropsOfGroup(data.moduleName, data.groupName, props);
    }
    return true;
}
