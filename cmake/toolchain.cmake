# Compiler settings shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # A file compiled on a precompiled header is cached only when the cache is told not to compare
    # the header's macros and the times of the files it includes; the header is built again from
    # its sources whenever they change, so neither can differ unseen.
    set(launcher "${CMAKE_COMMAND}" -E env
                 "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
                 "${CCACHE_PROGRAM}")
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
else()
    find_program(LLD_PROGRAM ld.lld)
    if(LLD_PROGRAM)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# Every test program links the whole game, so the build is kept small on disk: archives only
# point at their objects and debug sections are compressed.
set(CMAKE_C_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
add_compile_options(-gz)
add_link_options(-gz)

# Floats must stay floats: the game's rules count on ceil(1.2f * 100) being 121,
# which fused multiply-adds would change.
add_compile_options(-ffp-contract=off)

# -Wshadow=local is GCC's; the fuzz build uses clang.
set(WS_WARNINGS -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor
                -Wimplicit-fallthrough -Werror)

option(WS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(WS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    # Position-dependent programs: UBSan's check data would otherwise need millions of
    # load-time relocations, a quarter of each test program's size.
    add_link_options(-fsanitize=address,undefined -no-pie)
    add_compile_definitions(WS_SANITIZE=1)
endif()

# The fuzz target (tests/fuzz) with libFuzzer: every target is instrumented for coverage and
# checked by ASan and UBSan. Needs clang; the `fuzz` preset sets it up.
option(WS_FUZZ "Build the libFuzzer target with ASan and UBSan" OFF)
if(WS_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
