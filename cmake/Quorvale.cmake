# How every folder builds its library and its tests, in one place: a folder's CMakeLists.txt
# calls qv_bibliotheque() for its library and tests/ calls qv_tests() for its executable, so a
# new folder gets the same build (unity batches, test registration) by the same call.
#
#   qv_bibliotheque(<cible> [EXCLURE <fichier>...] [LIENS <bibliothèque>...])
#     A static library <cible> of the folder's *.cpp (those named in EXCLURE left out, for
#     instance a program's main.cpp), linking LIENS publicly, compiled in unity batches.
#
#   qv_tests(<cible> [DOSSIER <dossier>] [LIENS <bibliothèque>...])
#     A GoogleTest executable <cible> of <dossier>/*.cpp (default: the current folder), linking
#     LIENS and gtest_main, compiled in unity batches, registered with CTest as ONE test that runs
#     every case in one process. Each run writes its cases' names and results to
#     <build>/rapports-tests/<cible>.xml (JUnit form); a failing run prints its failed cases'
#     names. The cases find their temporary root in $QV_TEST_TMP.
include_guard(GLOBAL)

# Unity batches: the sources of a target compiled QV_UNITE_LOT at a time in one translation
# unit, which parses the shared headers once per batch instead of once per file.
option(QV_UNITE "Compile each library and test executable in unity batches" ON)
set(QV_UNITE_LOT 32 CACHE STRING "Sources per unity batch (0: the whole target in one)")

function(qv_unite CIBLE)
  if(QV_UNITE)
    set_target_properties(${CIBLE} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QV_UNITE_LOT})
  endif()
endfunction()

function(qv_bibliotheque CIBLE)
  cmake_parse_arguments(PARSE_ARGV 1 QV "" "" "EXCLURE;LIENS")
  file(GLOB SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(F IN LISTS QV_EXCLURE)
    list(REMOVE_ITEM SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${F})
  endforeach()
  add_library(${CIBLE} STATIC ${SOURCES})
  target_include_directories(${CIBLE} PUBLIC ${PROJECT_SOURCE_DIR})
  if(QV_LIENS)
    target_link_libraries(${CIBLE} PUBLIC ${QV_LIENS})
  endif()
  qv_unite(${CIBLE})
endfunction()

function(qv_tests CIBLE)
  cmake_parse_arguments(PARSE_ARGV 1 QV "" "DOSSIER" "LIENS")
  if(NOT QV_DOSSIER)
    set(QV_DOSSIER ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  get_filename_component(QV_DOSSIER ${QV_DOSSIER} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB SOURCES CONFIGURE_DEPENDS ${QV_DOSSIER}/*.cpp)
  add_executable(${CIBLE} ${SOURCES})
  target_link_libraries(${CIBLE} PRIVATE ${QV_LIENS} GTest::gtest GTest::gtest_main)
  qv_unite(${CIBLE})
  set(RAPPORTS ${PROJECT_BINARY_DIR}/rapports-tests)
  add_test(NAME ${CIBLE}
           COMMAND ${CIBLE} --gtest_output=xml:${RAPPORTS}/${CIBLE}.xml --gtest_brief=1)
  set_tests_properties(${CIBLE} PROPERTIES
                       ENVIRONMENT "QV_TEST_TMP=${PROJECT_BINARY_DIR}/tests/tmp")
endfunction()
