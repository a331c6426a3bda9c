# One GoogleTest executable per folder of scripts/couches.txt that has tests (tests/<folder>/),
# linking that folder's library, each run once by CTest (cmake/Quorvale.cmake). The kernel's
# parts have theirs in tests/core/.
add_subdirectory(core)

# The helpers the tests of several folders share (tests/support/<folder>/: temporary folders,
# the journal fake, the store's test base and its byte builder, the stored-base and school-base
# fixtures), compiled once, one object library per folder (qv_tests_support_<folder>, linking
# that folder's library), each linked into every executable whose folder reaches its folder.
file(GLOB_RECURSE QV_SUPPORT CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
set(QV_SUPPORTS "")
foreach(QV_SOURCE IN LISTS QV_SUPPORT)
  file(RELATIVE_PATH QV_REL ${CMAKE_CURRENT_SOURCE_DIR}/support ${QV_SOURCE})
  get_filename_component(QV_REL ${QV_REL} DIRECTORY)
  string(MAKE_C_IDENTIFIER "${QV_REL}" QV_ID)
  if(NOT TARGET qv_tests_support_${QV_ID})
    add_library(qv_tests_support_${QV_ID} OBJECT)
    target_include_directories(qv_tests_support_${QV_ID} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(qv_tests_support_${QV_ID} PRIVATE GTest::gtest qv_${QV_ID})
    list(APPEND QV_SUPPORTS ${QV_ID})
  endif()
  target_sources(qv_tests_support_${QV_ID} PRIVATE ${QV_SOURCE})
endforeach()

get_property(QV_COUCHES GLOBAL PROPERTY QV_COUCHES)
foreach(QV_DOSSIER IN LISTS QV_COUCHES)
  string(MAKE_C_IDENTIFIER "${QV_DOSSIER}" QV_ID)
  if(QV_DOSSIER MATCHES "^core(/|$)" OR NOT TARGET qv_${QV_ID})
    continue()
  endif()
  file(GLOB QV_SOURCES_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${QV_DOSSIER}/*.cpp)
  if(NOT QV_SOURCES_TESTS)
    continue()
  endif()
  qv_tests(${QV_ID}_tests DOSSIER ${QV_DOSSIER} LIENS qv_${QV_ID})
  # The shared helpers of every folder this folder reaches.
  qv_liens_couche(QV_ATTEINTS "${QV_DOSSIER}")
  list(APPEND QV_ATTEINTS "$<TARGET_NAME_IF_EXISTS:qv_${QV_ID}>")
  foreach(QV_S IN LISTS QV_SUPPORTS)
    if("$<TARGET_NAME_IF_EXISTS:qv_${QV_S}>" IN_LIST QV_ATTEINTS)
      target_link_libraries(${QV_ID}_tests PRIVATE qv_tests_support_${QV_S})
    endif()
  endforeach()
endforeach()

# The program's parts that work on a served school base: the school base's headers and the
# application object's do not meet in one unit, so these tests are an executable of their own.
if(TARGET qv_program)
  list(TRANSFORM QV_SUPPORTS PREPEND qv_tests_support_ OUTPUT_VARIABLE QV_TOUS_SUPPORTS)
  qv_tests(program_bases_tests DOSSIER program/bases LIENS qv_program ${QV_TOUS_SUPPORTS})
  # The program's own tests start the built program, named in their environment (not compiled
  # in, so that the compiled test is the same in every clone).
  add_dependencies(program_tests quorvale-serveur quorvale-admin)
  set_property(TEST program_tests APPEND PROPERTY ENVIRONMENT "QV_PROGRAMME_SERVEUR=$<TARGET_FILE:quorvale-serveur>"
               "QV_SCRIPT_LANCEMENT=${PROJECT_SOURCE_DIR}/scripts/lancer.sh" "QV_README=${PROJECT_SOURCE_DIR}/README.md")
endif()
