# Picks the compiler before project() does. g++ 12 will not do: it destroys an aggregate temporary
# in a co_await expression twice.
if(NOT CMAKE_CXX_COMPILER)
    find_program(GLIMTRAIL_CLANG clang++-19)
    if(NOT GLIMTRAIL_CLANG)
        message(FATAL_ERROR "Glimtrail is built with clang-19. Run scripts/setup to install it.")
    endif()
    set(CMAKE_CXX_COMPILER "${GLIMTRAIL_CLANG}")
endif()

# Relative paths let several checkouts share one cache.
find_program(GLIMTRAIL_CCACHE ccache)
if(GLIMTRAIL_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${GLIMTRAIL_CCACHE}")
endif()

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Debug or Release" FORCE)
endif()
