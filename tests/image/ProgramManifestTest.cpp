// Each built program's application manifest, read as the loader reads it: an
// activation context made from the program's resource 1 of type 24.
#include "WinePaths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

const int manifestType = 24;

struct Program {
    const char* unixPath;
    ACTCTX_REQUESTED_RUN_LEVEL level;
    std::set<std::string> resourceTypes;  // "#n" for a numbered type
};

const Program programs[] = {
    {CDLAUNCHER_EXE, ACTCTX_RUN_LEVEL_AS_INVOKER, {"#3", "#14", "#24"}},  // icon, icon group, manifest
    {INSTALLDRIVER_EXE, ACTCTX_RUN_LEVEL_REQUIRE_ADMIN, {"#24"}},
    {UNINSTALLDRIVER_EXE, ACTCTX_RUN_LEVEL_REQUIRE_ADMIN, {"#24"}},
};

const wchar_t* const supportedOS[] = {
    L"{e2011457-1546-43c5-a5fe-008deee3d3f0}",  // Vista
    L"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
    L"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
    L"{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
    L"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10 and 11
};

std::string resourceName(const char* name) {
    return IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name)) : name;
}

struct ModuleFree {
    void operator()(HINSTANCE module) const { FreeLibrary(module); }
};
using Module = std::unique_ptr<std::remove_pointer<HMODULE>::type, ModuleFree>;

struct ContextRelease {
    void operator()(HANDLE context) const { ReleaseActCtx(context); }
};
using ActivationContext = std::unique_ptr<void, ContextRelease>;

BOOL CALLBACK addType(HMODULE, LPSTR type, LONG_PTR found) {
    reinterpret_cast<std::set<std::string>*>(found)->insert(resourceName(type));
    return TRUE;
}

BOOL CALLBACK addName(HMODULE, LPCSTR, LPSTR name, LONG_PTR found) {
    reinterpret_cast<std::set<std::string>*>(found)->insert(resourceName(name));
    return TRUE;
}

std::set<std::string> resourceTypes(HMODULE module) {
    std::set<std::string> types;
    EnumResourceTypesA(module, addType, reinterpret_cast<LONG_PTR>(&types));
    return types;
}

std::set<std::string> resourceNames(HMODULE module, int type) {
    std::set<std::string> names;
    EnumResourceNamesA(module, MAKEINTRESOURCEA(type), addName, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

ActivationContext manifestContext(const std::string& path) {
    ACTCTXA request = {};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = path.c_str();
    request.lpResourceName = MAKEINTRESOURCEA(1);
    HANDLE context = CreateActCtxA(&request);
    return ActivationContext(context == INVALID_HANDLE_VALUE ? nullptr : context);
}

template <class Information>
std::vector<BYTE> query(HANDLE context, ULONG what) {
    SIZE_T size = 0;
    QueryActCtxW(0, context, nullptr, what, nullptr, 0, &size);
    std::vector<BYTE> information(std::max<SIZE_T>(size, sizeof(Information)));
    if (!QueryActCtxW(0, context, nullptr, what, information.data(), information.size(), &size))
        information.clear();
    return information;
}

bool holdsGuid(const std::vector<BYTE>& information, const wchar_t* text) {
    GUID id;
    if (CLSIDFromString(text, &id) != NOERROR) return false;
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&id);
    return std::search(information.begin(), information.end(), bytes, bytes + sizeof id) != information.end();
}

TEST(ProgramManifest, EachProgramDeclaresItsLevelAndTheSupportedWindowsAndNothingElse) {
    for (const Program& program : programs) {
        SCOPED_TRACE(program.unixPath);
        std::string path = windowsPathOf(program.unixPath);

        Module module(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
        ASSERT_TRUE(module) << GetLastError();
        EXPECT_EQ(resourceTypes(module.get()), program.resourceTypes);
        EXPECT_EQ(resourceNames(module.get(), manifestType), std::set<std::string>{"#1"});

        ActivationContext context = manifestContext(path);
        ASSERT_TRUE(context) << "the manifest does not parse: " << GetLastError();

        std::vector<BYTE> runLevel = query<ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION>(
            context.get(), RunlevelInformationInActivationContext);
        ASSERT_FALSE(runLevel.empty()) << GetLastError();
        EXPECT_EQ(reinterpret_cast<ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION*>(runLevel.data())->RunLevel,
                  program.level);
        EXPECT_EQ(reinterpret_cast<ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION*>(runLevel.data())->UiAccess, 0u);

        // The element layout differs between SDK versions; the count leads in all of them.
        std::vector<BYTE> compatibility = query<DWORD>(context.get(), CompatibilityInformationInActivationContext);
        ASSERT_FALSE(compatibility.empty()) << GetLastError();
        EXPECT_EQ(*reinterpret_cast<DWORD*>(compatibility.data()), DWORD(std::size(supportedOS)));
        for (const wchar_t* os : supportedOS) EXPECT_TRUE(holdsGuid(compatibility, os)) << "missing " << os;

        // No dependency (visual styles would bring the common controls): the
        // program's own assembly is the context's only one.
        std::vector<BYTE> detail = query<ACTIVATION_CONTEXT_DETAILED_INFORMATION>(
            context.get(), ActivationContextDetailedInformation);
        ASSERT_FALSE(detail.empty()) << GetLastError();
        EXPECT_EQ(reinterpret_cast<ACTIVATION_CONTEXT_DETAILED_INFORMATION*>(detail.data())->ulAssemblyCount, 1u);

        for (const wchar_t* setting : {L"dpiAware", L"dpiAwareness"}) {
            WCHAR value[64] = L"";
            SIZE_T size = 0;
            EXPECT_FALSE(QueryActCtxSettingsW(0, context.get(), nullptr, setting, value, 64, &size))
                << "declares a DPI awareness: " << value;
        }
    }
}

}  // namespace
