/*
 * Fills the window layer with what the module's dialogs need, from two sources: a fixed list of
 * functions that register dialog templates, and a generated table of pictures. Both go under the
 * same instance handle, which is also the key by which they are dropped again. Registration has to
 * come before the first dialog that is created from one of these templates.
 */
#include "res/module_resources.h"

#include "res/dlg_array_res.h"
#include "res/dlg_bill_output_res.h"
#include "res/dlg_cladding_bracing_res.h"
#include "res/dlg_csp2_res.h"
#include "res/dlg_designer_res.h"
#include "res/dlg_dstv_points_res.h"
#include "res/dlg_edit_constraints_res.h"
#include "res/dlg_edit_lib_res.h"
#include "res/dlg_edit_lib_simple_res.h"
#include "res/dlg_find_replace_res.h"
#include "res/dlg_formulas_res.h"
#include "res/dlg_gen_vars_res.h"
#include "res/dlg_grid_res.h"
#include "res/dlg_levels_res.h"
#include "res/dlg_lookup_image_cis2_res.h"
#include "res/dlg_macro_bolt_adv_res.h"
#include "res/dlg_macro_cuts_res.h"
#include "res/dlg_macro_pattern_res.h"
#include "res/dlg_macro_prof_adv_res.h"
#include "res/dlg_macro_prof_segmented_res.h"
#include "res/dlg_macro_prof_tab_res.h"
#include "res/dlg_macro_res.h"
#include "res/dlg_macro_settings_res.h"
#include "res/dlg_macro_tab_res.h"
#include "res/dlg_open_save_filtered_res.h"
#include "res/dlg_prof_cuts_res.h"
#include "res/dlg_prof_features_res.h"
#include "res/dlg_select_macro_res.h"
#include "res/dlg_size_headers_res.h"
#include "res/dlg_ss_mapping_page_res.h"
#include "res/dlg_standards_host_res.h"
#include "res/dlg_string_table_res.h"
#include "res/dlg_text_input_res.h"
#include "res/embedded_resources.h"
#include "win/resources.h"

#include <cstring>

// A new dialog template needs its header included above and a call in this list, since nothing
// finds it by itself. A new picture needs no change here, because the loop below follows the
// table's own count.
void registerModuleResources(HINSTANCE module) {
    registerDlgTextInputResource(module);
    registerDlgStandardsHostResource(module);
    registerDlgGenVarsResource(module);
    registerDlgSSMappingPageResource(module);
    registerDlgStringTableResource(module);
    registerDlgSizeHeadersResource(module);
    registerDlgFindReplaceResource(module);
    registerDlgFormulasResource(module);
    registerDlgBillOutputResource(module);
    registerDlgCSP2Resource(module);
    registerDlgDesignerResource(module);
    registerDlgProfFeaturesResource(module);
    registerDlgGridResource(module);
    registerDlgLevelsResource(module);
    registerDlgDstvPointsResources(module);
    registerDlgCladdingBracingResources(module);
    registerDlgLookupImageCis2Resources(module);
    registerDlgProfCutsResource(module);
    registerDlgEditConstraintsResources(module);
    registerDlgMacroProfAdvResource(module);
    registerDlgMacroProfTabResource(module);
    registerDlgMacroProfSegmentedResource(module);
    registerDlgEditLibResources(module);
    registerDlgEditLibSimpleResource(module);
    registerDlgMacroSettingsResources(module);
    registerDlgMacroCutsResource(module);
    registerDlgMacroTabResource(module);
    registerDlgMacroPatternResource(module);
    registerDlgArrayResource(module);
    registerDlgMacroBoltAdvResource(module);
    registerDlgEditConstraintsResources(module);
    registerDlgOpenSaveFilteredResource(module);
    registerDlgMacroResource(module);
    registerDlgMacroProfAdvResource(module);
    registerDlgMacroProfTabResource(module);
    registerDlgMacroProfSegmentedResource(module);
    registerDlgDesignerResource(module);
    registerDlgMacroTabResource(module);
    registerDlgMacroPatternResource(module);
    registerDlgArrayResource(module);
    registerDlgSelectMacroResource(module);
    // A count of zero registers no pictures and leaves the templates in place.
    for (std::size_t i = 0; i < kEmbeddedResourceCount; ++i) {
        const EmbeddedResource& res = kEmbeddedResources[i];
        // The kind is a character pointer, so its text is compared, not its address. It picks the
        // register function, and an entry of another kind is passed over silently. The size
        // travels with the bytes because picture data can contain zeros and has no terminator to
        // stop at.
        if (std::strcmp(res.kind, "bitmap") == 0)
            win::registerBitmapResource(module, res.id, res.bytes, res.size);
        else if (std::strcmp(res.kind, "icon") == 0)
            win::registerIconResource(module, res.id, res.bytes, res.size);
    }
}

// Works from the handle alone, so there is no second list to keep in step with the registrations.
// It must be the handle that was given to registerModuleResources.
void unregisterModuleResources(HINSTANCE module) {
    win::unregisterModule(module);
}
