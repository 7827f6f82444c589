#pragma once
// Standards written for a test: a sheet given as rows of cell texts becomes a standards
// file of the grid's format, and a library folder of the test's own holds them.
#include "standards_support.h"
#include "win/scripted_user.h"

#include <string>
#include <vector>

namespace standards_test {

using SheetText = std::vector<std::vector<std::string>>;

// The grid file of the rows (an empty text leaves its cell empty).
std::string sheetFile(const SheetText& rows);

// The texts of the message boxes shown, in order.
std::vector<std::string> boxTexts(const win::ScriptedUser& user);

// The standards messages on or off for the scope.
class StandardsMessages {
public:
    explicit StandardsMessages(bool on);
    ~StandardsMessages();
    StandardsMessages(const StandardsMessages&) = delete;
    StandardsMessages& operator=(const StandardsMessages&) = delete;

private:
    bool mPrevious;
};

} // namespace standards_test
