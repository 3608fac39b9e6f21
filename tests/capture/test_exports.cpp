// SPDX-License-Identifier: GPL-2.0-or-later
// The shared library exports exactly the functions its headers declare: the
// public one and the one of the program's own live view.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Names of all functions declared with PLEXO_API in the header at path. An unreadable file gives
// an empty set, which the test's size checks catch.
std::set<std::string> declaredExports(const char *path)
{
    std::ifstream header(path);
    std::stringstream text;
    text << header.rdbuf();
    const std::string source = text.str();
    std::set<std::string> names;
    // Matches PLEXO_API, then a lazily taken return type made of words, spaces and stars, then the
    // last identifier before '('. For example, in PLEXO_API int *Name( the group captures Name.
    const std::regex declaration(R"(PLEXO_API\s+[A-Za-z_][\w\s\*]*?\b([A-Za-z_]\w*)\s*\()");
    for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it)
        names.insert((*it)[1]);
    return names;
}

// Every defined dynamic symbol but the linker's own markers.
std::set<std::string> exportedSymbols(std::string *error)
{
    // nm lists only the defined dynamic symbols, so imports from other libraries are left out. The
    // path is a string literal joined in at compile time.
    FILE *pipe = popen("nm -D --defined-only '" PLEXO_LIBRARY_PATH "'", "r");
    if (!pipe) {
        *error = "cannot run nm";
        return {};
    }
    const std::set<std::string> linkerMarkers = {"_edata", "_end", "__bss_start", "_init", "_fini"};
    std::set<std::string> names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string address, type, name;
        // Each line holds an address, a type letter and a name. A line with fewer fields leaves
        // name empty and is skipped.
        fields >> address >> type >> name;
        if (!name.empty() && !linkerMarkers.count(name))
            names.insert(name);
    }
    // A non-zero exit from nm is reported even when some names were read, and the test stops on
    // it.
    if (pclose(pipe) != 0)
        *error = "nm failed";
    return names;
}

} // namespace

TEST(Exports, LibraryExportsWhatTheHeadersDeclare)
{
    std::set<std::string> declared = declaredExports(PLEXO_HEADER_PATH);
    // Requiring at least ten names guards against a header that was not found or a pattern that
    // matched nothing.
    ASSERT_GE(declared.size(), 10u) << "the header could not be read";
    const std::set<std::string> view = declaredExports(PLEXO_VIEW_HEADER_PATH);
    ASSERT_FALSE(view.empty()) << "the view's header could not be read";
    for (const auto &name : view)
        EXPECT_TRUE(declared.insert(name).second) << "declared in both headers: " << name;
    std::string error;
    const std::set<std::string> exported = exportedSymbols(&error);
    ASSERT_TRUE(error.empty()) << error;
    // The check runs both ways: nothing declared may be missing, and nothing extra may be
    // exported.
    for (const auto &name : declared)
        EXPECT_TRUE(exported.count(name)) << "declared but not exported: " << name;
    for (const auto &name : exported)
        EXPECT_TRUE(declared.count(name)) << "exported but not declared: " << name;
}
