set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# GCC 12 reports restrict, array-bounds and uninitialised values falsely inside its own library.
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-restrict -Wno-array-bounds -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
    -ffp-contract=off -fno-math-errno -pipe)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# "hot" code runs for every ship or bullet in every frame; "plain" code is everything else.
set(hot_options -O2)
set(plain_options -O1)
set(test_options -O0)
if(STARWAKE_QUICK)
    set(hot_options -O1)
    set(plain_options -O0)
endif()
if(STARWAKE_SANITIZE)
    set(hot_options -O1)
    set(plain_options -O0)
    add_compile_options(-g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# One precompiled header for each set of options.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/precompiled.cpp CONTENT "")
foreach(kind hot plain test)
    add_library(precompiled_${kind} OBJECT ${PROJECT_BINARY_DIR}/generated/precompiled.cpp)
    target_compile_options(precompiled_${kind} PRIVATE ${${kind}_options})
    target_precompile_headers(precompiled_${kind} PRIVATE
        <algorithm> <any> <array> <bit> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
        <numeric> <optional> <queue> <set> <span> <stdexcept> <string> <unordered_map> <unordered_set>
        <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endforeach()
target_precompile_headers(precompiled_test PRIVATE <gtest/gtest.h> <gmock/gmock.h>)

function(compile_as target kind)
    target_compile_options(${target} PRIVATE ${${kind}_options})
    target_precompile_headers(${target} REUSE_FROM precompiled_${kind})
endfunction()
