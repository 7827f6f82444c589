#pragma once
// The registry: a read-only tree of keys and values in memory. The host fills it from
// the registry file of the installation folder (format in registry.cpp); modules only
// open keys and read values.
#include <string>
#include <string_view>

#include "win/types.h"

typedef HKEY* PHKEY;
typedef DWORD* LPDWORD;
typedef BYTE* LPBYTE;
typedef DWORD REGSAM;

#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)0x80000000)
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)0x80000001)
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)0x80000002)
#define HKEY_USERS ((HKEY)(ULONG_PTR)0x80000003)

#define KEY_QUERY_VALUE 0x0001
#define KEY_READ 0x20019

#define REG_NONE 0
#define REG_SZ 1
#define REG_DWORD 4

#ifndef ERROR_SUCCESS
#define ERROR_SUCCESS 0
#endif
#ifndef ERROR_FILE_NOT_FOUND
#define ERROR_FILE_NOT_FOUND 2
#endif
#ifndef ERROR_INVALID_HANDLE
#define ERROR_INVALID_HANDLE 6
#endif
#ifndef ERROR_INVALID_PARAMETER
#define ERROR_INVALID_PARAMETER 87
#endif
#ifndef ERROR_MORE_DATA
#define ERROR_MORE_DATA 234
#endif

// Opens a key below an open or predefined key; names match ignoring case, the parts
// of the path are separated by backslashes. ERROR_FILE_NOT_FOUND when the key is not
// there, the result then null.
LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
LONG RegOpenKeyA(HKEY key, LPCSTR subKey, PHKEY result);
// Reads a value (a null or empty name is the key's default value). With no buffer
// the size is reported; a buffer too small gives ERROR_MORE_DATA and the size needed,
// its bytes unchanged. The size of a REG_SZ value counts its terminating zero.
LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD size);
LONG RegCloseKey(HKEY key);

inline LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result) {
    return RegOpenKeyExA(key, subKey, options, access, result);
}
inline LONG RegOpenKey(HKEY key, LPCSTR subKey, PHKEY result) {
    return RegOpenKeyA(key, subKey, result);
}
inline LONG RegQueryValueEx(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                            LPDWORD size) {
    return RegQueryValueExA(key, name, reserved, type, data, size);
}

namespace win {

// Adds the keys and values of a registry file to the tree (a value of the same name
// is replaced). A file that cannot be read or has a malformed line changes nothing:
// false, with "line N: reason" (or the reason the file was not read) in *error.
bool registryLoadFile(const char* path, std::string* error = nullptr);
// Sets a value under a full key path such as
// "HKEY_LOCAL_MACHINE\Software\Vendor\Product", creating the keys on the way.
// False for a path whose root is no predefined key.
bool registrySetValue(std::string_view keyPath, std::string_view name, std::string_view text);
bool registrySetValue(std::string_view keyPath, std::string_view name, DWORD value);
// Removes every key and value; open key handles then find nothing.
void registryClear();
// Number of key handles opened and not yet closed.
size_t registryOpenKeyCount();

} // namespace win
