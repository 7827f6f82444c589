#include "macro/macro_host_page.h"

namespace {

MacroHostPageFactory& factory() {
    static MacroHostPageFactory current;
    return current;
}

} // namespace

void setMacroHostPageFactory(MacroHostPageFactory f) {
    factory() = std::move(f);
}

std::unique_ptr<MacroHostPage> createMacroHostPage(int kind, int tabIndex, DlgMacro& host,
                                                   CWnd* tabControl) {
    if (factory())
        return factory()(kind, tabIndex, host, tabControl);
    // The module's page classes are not part of this build yet: no tab has a page.
    return nullptr;
}
