# tessarim_layer(<folder> [USES <libraries>...] [PRIVATE <libraries>...])
# Makes the library tessarim_<folder> from every source file under src/<folder>.
function(tessarim_layer folder)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(tessarim_${folder} STATIC ${sources})
    target_include_directories(tessarim_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tessarim_${folder} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()

# tessarim_tests(<folder> <libraries>...)
# Makes the program test_<folder> from every source file under tests/<folder>.
function(tessarim_tests folder)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    add_executable(test_${folder} ${sources})
    set_target_properties(test_${folder} PROPERTIES
                          RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_include_directories(test_${folder} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(test_${folder} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(test_${folder} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 600)
endfunction()
