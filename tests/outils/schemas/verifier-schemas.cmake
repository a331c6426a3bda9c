# Runs the schema generator on each bad schema of this folder: it must fail and name the schema
# and the line that its first comment gives ("# erreur: <line>: <message>"). Then the exit
# regimes' and the students' schemas are written twice: both runs give the same bytes.
#
#   cmake -DGENERATEUR=<qv-generer-schemas> -DSORTIE=<scratch folder> -P verifier-schemas.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(RACINE "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
file(GLOB SCHEMAS "${CMAKE_CURRENT_LIST_DIR}/*.schema")
file(REMOVE_RECURSE ${SORTIE})
set(FAUTES "")
foreach(SCHEMA IN LISTS SCHEMAS)
  get_filename_component(NOM ${SCHEMA} NAME)
  file(STRINGS ${SCHEMA} ATTENDU LIMIT_COUNT 1)
  string(REGEX REPLACE "^# erreur: " "" ATTENDU "${ATTENDU}")
  execute_process(COMMAND ${GENERATEUR} ${SCHEMA} ${NOM} --xi ${SORTIE}/mauvais x/${NOM}
                  RESULT_VARIABLE CODE ERROR_VARIABLE MESSAGE)
  string(STRIP "${MESSAGE}" MESSAGE)
  string(REGEX REPLACE "^([0-9]+): " "\\1: error: " ATTENDU "${ATTENDU}")
  if(CODE EQUAL 0)
    list(APPEND FAUTES "${NOM}: accepted")
  elseif(NOT MESSAGE STREQUAL "${NOM}:${ATTENDU}")
    list(APPEND FAUTES "${NOM}: \"${MESSAGE}\", expected \"${NOM}:${ATTENDU}\"")
  endif()
endforeach()
# The exit regimes' schema and the students' one, which uses every statement.
foreach(TABLE RegimeSortie Eleve)
  set(BON ${RACINE}/school/tables/core/TableDor_${TABLE}.schema)
  foreach(PASSAGE 1 2)
    execute_process(COMMAND ${GENERATEUR} ${BON} ${TABLE} --xi ${SORTIE}/${PASSAGE} x/TableDor_${TABLE}
                            --net ${SORTIE}/${PASSAGE} NetTableDor_${TABLE} y/NetTableDor_${TABLE} x/TableDor_${TABLE}.h z/NetBaseDor.h
                    RESULT_VARIABLE CODE ERROR_VARIABLE MESSAGE)
    if(NOT CODE EQUAL 0)
      list(APPEND FAUTES "TableDor_${TABLE}.schema: ${MESSAGE}")
    endif()
  endforeach()
  foreach(F TableDor_${TABLE}.schema.h TableDor_${TABLE}.schema.cpp NetTableDor_${TABLE}.schema.h NetTableDor_${TABLE}.schema.cpp)
    file(READ ${SORTIE}/1/${F} A)
    file(READ ${SORTIE}/2/${F} B)
    if(NOT A STREQUAL B)
      list(APPEND FAUTES "${F}: two runs differ")
    endif()
  endforeach()
endforeach()
if(FAUTES)
  list(JOIN FAUTES "\n" TEXTE)
  message(FATAL_ERROR "${TEXTE}")
endif()
list(LENGTH SCHEMAS N)
message(STATUS "Schemas: ${N} bad schemas refused with their line, the generated files stable")
