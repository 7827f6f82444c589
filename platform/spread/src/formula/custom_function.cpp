/*
 * Keeps the functions a host program registers for use in formulas, keyed by upper-case name so
 * that case does not matter. A name must look like an identifier and may not hide a built-in
 * function.
 */
#include "spread/formula/custom_function.h"

#include "spread/formula/functions.h"
#include "spread/formula/value.h"

namespace spread::formula {

namespace {
bool isFormulaName(std::string_view name) {
    if (name.empty() || name.size() > 255)
        return false;
    auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (!letter(name[0]))
        return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '.')
            return false;
    return true;
}
} // namespace

bool CustomFunctionRegistry::add(std::string_view name, int minArgs, int maxArgs,
                                 SS_CUSTFUNC callback, long flags) {
    if (!isFormulaName(name) || findBuiltin(name) >= 0 || !callback || minArgs < 0 ||
        maxArgs > 255 || minArgs > maxArgs)
        return false;
    CustomFunction f{std::string(name), minArgs, maxArgs, callback, flags};
    // Adding a name again replaces the earlier entry, so a CustomFunction obtained from find
    // changes with it; callers that need it unchanged take a copy.
    functions_[upperText(name)] = std::move(f);
    return true;
}

const CustomFunction* CustomFunctionRegistry::find(std::string_view name) const {
    auto it = functions_.find(upperText(name));
    return it == functions_.end() ? nullptr : &it->second;
}

} // namespace spread::formula
