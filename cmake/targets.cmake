# One library per source folder. Sources are found by glob so that adding a file
# to a folder needs no edit here. A folder without sources yet is a header-only
# (interface) library. PCH_FROM names a library of the same compile flags whose precompiled
# header this one uses in place of its own.

set(WS_COMMON_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
                      <string_view> <unordered_map> <utility> <vector> <fmt/format.h>)

function(ws_library name folder)
    cmake_parse_arguments(ARG "" "PCH_FROM" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
        target_compile_options(${name} PRIVATE ${WS_WARNINGS})
        target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
        # The standard headers that most files include, and fmt, are compiled once per library:
        # they are a good part of each file's compile time.
        if(ARG_PCH_FROM)
            target_precompile_headers(${name} REUSE_FROM ${ARG_PCH_FROM})
        else()
            target_precompile_headers(${name} PRIVATE ${WS_COMMON_HEADERS})
        endif()
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC} ${ARG_PRIVATE})
    endif()
endfunction()

# A test binary per source folder, from tests/<folder>/*.cpp, registered with CTest.
function(ws_tests name folder)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_compile_options(${name} PRIVATE ${WS_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support)
    target_precompile_headers(${name} REUSE_FROM test_support_pch)
    # Test names carry their binary's ("test_fight.Arena.…"), so that `ctest -R fight` finds them.
    gtest_discover_tests(${name} TEST_PREFIX "${name}." WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                         DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "WS_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
