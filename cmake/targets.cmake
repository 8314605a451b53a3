# How layers, programs, tests, benchmarks and baked assets are declared.

# Programs look for their assets in ../assets and ../baked, next to their own folder.
set(KESTRAVA_BAKED_DIR ${CMAKE_BINARY_DIR}/baked)
file(MAKE_DIRECTORY ${KESTRAVA_BAKED_DIR})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

add_custom_target(baked_assets ALL)
add_custom_target(headless_tests) # The tests of the layers that need no engine.

function(_kestrava_sources out dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Runs <target>_tests as one test, or as several that take a share of its cases each and can run side by side.
function(_kestrava_run_tests target shards)
    if(NOT shards)
        add_test(NAME ${target} COMMAND ${target}_tests --gtest_brief=1)
        return()
    endif()
    foreach(shard RANGE 1 ${shards})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${target}_${shard} COMMAND ${target}_tests --gtest_brief=1)
        set_tests_properties(${target}_${shard} PROPERTIES
                             ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

# Builds tests/<path> into <target>_tests and bench/<path> into <target>_bench, where those folders exist.
function(_kestrava_checks target path headless shards)
    _kestrava_sources(tests ${CMAKE_SOURCE_DIR}/tests/${path})
    if(tests)
        add_executable(${target}_tests ${tests})
        target_include_directories(${target}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
        target_link_libraries(${target}_tests PRIVATE ${target} ${ARGN} GTest::gmock GTest::gtest_main
                                                      nlohmann_json::nlohmann_json)
        _kestrava_run_tests(${target} "${shards}")
        if(headless)
            add_dependencies(headless_tests ${target}_tests)
            set_tests_properties(${target} PROPERTIES LABELS headless)
        endif()
    endif()

    _kestrava_sources(benchmarks ${CMAKE_SOURCE_DIR}/bench/${path})
    if(benchmarks AND KESTRAVA_BENCHMARKS)
        add_executable(${target}_bench ${benchmarks})
        target_include_directories(${target}_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
        target_link_libraries(${target}_bench PRIVATE ${target} ${ARGN} benchmark::benchmark_main)
    endif()
endfunction()

# kestrava_layer(<path> [HEADLESS | TEST_SHARDS <n>] [USES <layers>] [WRAPS <libraries>] [CHECKS_USE <layers>])
#
# Turns the folder <path> into the library <path with underscores>, with its tests and benchmarks; a main.cpp is left
# to kestrava_program. Each layer has an include folder that holds nothing but a link to its own sources, so including
# a layer that is not among USES does not compile.
function(kestrava_layer path)
    cmake_parse_arguments(arg "HEADLESS" "TEST_SHARDS" "USES;WRAPS;CHECKS_USE" ${ARGN})
    string(REPLACE "/" "_" target ${path})

    set(includes ${CMAKE_BINARY_DIR}/include/${target})
    get_filename_component(parent ${includes}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${path} ${includes}/${path} SYMBOLIC)

    _kestrava_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${path})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${includes})
        target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_WRAPS})
        if(arg_HEADLESS AND KESTRAVA_FUZZERS)
            # The counters that guide the fuzzers cost so little that the tests can share their build.
            target_compile_options(${target} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table)
        endif()
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${includes})
        target_link_libraries(${target} INTERFACE ${arg_USES})
    endif()
    _kestrava_checks(${target} ${path} ${arg_HEADLESS} "${arg_TEST_SHARDS}" ${arg_CHECKS_USE})
endfunction()

# kestrava_program(<name> <path>): the program whose main.cpp lies in the layer <path>.
function(kestrava_program name path)
    string(REPLACE "/" "_" layer ${path})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${path}/main.cpp)
        add_executable(${name} ${path}/main.cpp)
        target_link_libraries(${name} PRIVATE ${layer} CLI11::CLI11)
    endif()
endfunction()

# kestrava_bake(<what> INPUTS <globs under assets/> [USES <layers>] [WRAPS <libraries>])
#
# Builds tools/asset_bake/<what> and runs it as `kestrava-bake-<what> <baked folder>` whenever an input changes.
# The target bake_<what> does that alone.
function(kestrava_bake what)
    cmake_parse_arguments(arg "" "" "INPUTS;USES;WRAPS" ${ARGN})
    kestrava_layer(asset_bake/${what} USES base ${arg_USES} WRAPS ${arg_WRAPS})
    kestrava_program(kestrava-bake-${what} asset_bake/${what})

    list(TRANSFORM arg_INPUTS PREPEND ${CMAKE_SOURCE_DIR}/assets/)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${arg_INPUTS})
    set(stamp ${KESTRAVA_BAKED_DIR}/${what}.stamp)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND kestrava-bake-${what} ${KESTRAVA_BAKED_DIR}
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                       DEPENDS kestrava-bake-${what} ${inputs}
                       COMMENT "Baking ${what}")
    add_custom_target(bake_${what} DEPENDS ${stamp})
    add_dependencies(baked_assets bake_${what})
endfunction()
