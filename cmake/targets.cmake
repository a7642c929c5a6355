# One layer of the house: every source file below the FOLDERS of src/, which may use the layers
# and libraries named in USES and nothing else.
function(glimtrail_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;USES_PRIVATELY" ${ARGN})
    if(NOT LAYER_FOLDERS)
        set(LAYER_FOLDERS ${name})
    endif()
    list(TRANSFORM LAYER_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_USES_PRIVATELY})
endfunction()

# The program <name>_tests, made of every source file below tests/<name>/.
function(glimtrail_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp")
    if(sources)
        add_executable(${name}_tests ${sources})
        target_link_libraries(${name}_tests PRIVATE ${ARGN} test_support GTest::gtest_main)
        gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
endfunction()
