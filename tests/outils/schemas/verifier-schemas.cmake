# Runs the schema generator on each bad schema, bad service declaration (its rights alone for a
# droits-*.service), bad parameters
# declaration and bad blocks declaration of this folder: it must fail and name the file and the
# line that its first comment gives ("# erreur: <line>: <message>"). Then the exit regimes' and the students' schemas, the test service's declaration,
# the contact parameters' declaration and the notation blocks' declaration are written twice: both
# runs give the same bytes.
#
#   cmake -DGENERATEUR=<qv-generer-schemas> -DSORTIE=<scratch folder> -P verifier-schemas.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(RACINE "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
file(GLOB SCHEMAS "${CMAKE_CURRENT_LIST_DIR}/*.schema" "${CMAKE_CURRENT_LIST_DIR}/*.service"
     "${CMAKE_CURRENT_LIST_DIR}/*.parametres" "${CMAKE_CURRENT_LIST_DIR}/*.blocs")
file(REMOVE_RECURSE ${SORTIE})
set(FAUTES "")
foreach(SCHEMA IN LISTS SCHEMAS)
  get_filename_component(NOM ${SCHEMA} NAME)
  file(STRINGS ${SCHEMA} ATTENDU LIMIT_COUNT 1)
  string(REGEX REPLACE "^# erreur: " "" ATTENDU "${ATTENDU}")
  if(NOM MATCHES "^droits-.*\\.service$")
    # A declaration refused when its rights alone are written (--droits).
    set(MODE --droits ${SORTIE}/mauvais)
  elseif(NOM MATCHES "\\.service$")
    set(MODE --service ${SORTIE}/mauvais x/${NOM} y/ServicesBaseScolaire.h)
  elseif(NOM MATCHES "\\.parametres$")
    set(MODE --parametres ${SORTIE}/mauvais x/${NOM})
  elseif(NOM MATCHES "\\.blocs$")
    set(MODE --blocs ${SORTIE}/mauvais x/${NOM})
  else()
    set(MODE --xi ${SORTIE}/mauvais x/${NOM})
  endif()
  execute_process(COMMAND ${GENERATEUR} ${SCHEMA} ${NOM} ${MODE} RESULT_VARIABLE CODE ERROR_VARIABLE MESSAGE)
  string(STRIP "${MESSAGE}" MESSAGE)
  string(REGEX REPLACE "^([0-9]+): " "\\1: error: " ATTENDU "${ATTENDU}")
  if(CODE EQUAL 0)
    list(APPEND FAUTES "${NOM}: accepted")
  elseif(NOT MESSAGE STREQUAL "${NOM}:${ATTENDU}")
    list(APPEND FAUTES "${NOM}: \"${MESSAGE}\", expected \"${NOM}:${ATTENDU}\"")
  endif()
endforeach()
# Each written file the same in both runs' folders.
macro(memes_octets)
  foreach(F ${ARGN})
    file(READ ${SORTIE}/1/${F} A)
    file(READ ${SORTIE}/2/${F} B)
    if(NOT A STREQUAL B)
      list(APPEND FAUTES "${F}: two runs differ")
    endif()
  endforeach()
endmacro()

# The exit regimes' schema and the students' one, which uses every statement.
foreach(TABLE RegimeSortie Eleve)
  # Wherever the tree keeps the table (the exit regimes are with the reference lists).
  file(GLOB BON ${RACINE}/school/tables/*/TableDor_${TABLE}.schema)
  foreach(PASSAGE 1 2)
    execute_process(COMMAND ${GENERATEUR} ${BON} ${TABLE} --xi ${SORTIE}/${PASSAGE} x/TableDor_${TABLE}
                            --net ${SORTIE}/${PASSAGE} NetTableDor_${TABLE} y/NetTableDor_${TABLE} x/TableDor_${TABLE}.h z/NetBaseDor.h
                    RESULT_VARIABLE CODE ERROR_VARIABLE MESSAGE)
    if(NOT CODE EQUAL 0)
      list(APPEND FAUTES "TableDor_${TABLE}.schema: ${MESSAGE}")
    endif()
  endforeach()
  memes_octets(TableDor_${TABLE}.schema.h TableDor_${TABLE}.schema.cpp NetTableDor_${TABLE}.schema.h
               NetTableDor_${TABLE}.schema.cpp)
endforeach()
# The test service's declaration, written twice.
set(DECLARATION ${RACINE}/tests/school/services/people/declares/ServiceEssaiDeclare.service)
foreach(PASSAGE 1 2)
  execute_process(COMMAND ${GENERATEUR} ${DECLARATION} ServiceEssaiDeclare.service --service ${SORTIE}/${PASSAGE}
                          x/ServiceEssaiDeclare y/ServicesBaseScolaire.h RESULT_VARIABLE CODE ERROR_VARIABLE MESSAGE)
  if(NOT CODE EQUAL 0)
    list(APPEND FAUTES "ServiceEssaiDeclare.service: ${MESSAGE}")
  endif()
endforeach()
memes_octets(ServiceEssaiDeclare.interface.h ServiceEssaiDeclare.service.h ServiceEssaiDeclare.service.cpp)
# A parameter class's declaration and a unit's parameter blocks' declaration (<dossier>/<unite>.<genre>),
# each written twice.
foreach(DECLARATION IN ITEMS "school/tables/parameters;ParametresDor_Contact;parametres"
                             "school/stored/people;NetParametresNotation;blocs")
  list(GET DECLARATION 0 DOSSIER)
  list(GET DECLARATION 1 UNITE)
  list(GET DECLARATION 2 GENRE)
  foreach(PASSAGE 1 2)
    execute_process(COMMAND ${GENERATEUR} ${RACINE}/${DOSSIER}/${UNITE}.${GENRE} ${UNITE}.${GENRE} --${GENRE} ${SORTIE}/${PASSAGE}
                            x/${UNITE} RESULT_VARIABLE CODE ERROR_VARIABLE MESSAGE)
    if(NOT CODE EQUAL 0)
      list(APPEND FAUTES "${UNITE}.${GENRE}: ${MESSAGE}")
    endif()
  endforeach()
  memes_octets(${UNITE}.${GENRE}.h ${UNITE}.${GENRE}.cpp)
endforeach()

# A table and its stored unit that name the students' table include its written header,
# not its rules (TableDor_Eleve.h), so that a change to those rules compiles none of them again;
# the students' own written unit includes them, for the class it names to the others.
macro(inclusions FICHIER)
  file(STRINGS ${SORTIE}/noms/${FICHIER} LIGNES REGEX "^#include")
  if(NOT "#include \"school/tables/people/TableDor_Eleve.schema.h\"" IN_LIST LIGNES
     OR "#include \"school/tables/people/TableDor_Eleve.h\"" IN_LIST LIGNES)
    list(APPEND FAUTES "${FICHIER}: the students' table by its rules' header (${LIGNES})")
  endif()
endmacro()
set(ABSENCES school/tables/life/TableDor_AbsenceEleve)
foreach(ARGUMENTS IN ITEMS
        "${RACINE}/${ABSENCES}.schema;${ABSENCES}.schema;--xi;${SORTIE}/noms;${ABSENCES};--net;${SORTIE}/noms;NetTableDor_AbsenceEleve;y/NetTableDor_AbsenceEleve;${ABSENCES}.h;z/NetBaseDor.h"
        "${RACINE}/school/tables/people/TableDor_Eleve.schema;school/tables/people/TableDor_Eleve.schema;--xi;${SORTIE}/noms;school/tables/people/TableDor_Eleve")
  execute_process(COMMAND ${GENERATEUR} ${ARGUMENTS} RESULT_VARIABLE CODE ERROR_VARIABLE MESSAGE)
  if(NOT CODE EQUAL 0)
    list(APPEND FAUTES "${ARGUMENTS}: ${MESSAGE}")
  endif()
endforeach()
inclusions(TableDor_AbsenceEleve.schema.cpp)
inclusions(NetTableDor_AbsenceEleve.schema.cpp)
file(STRINGS ${SORTIE}/noms/TableDor_Eleve.schema.cpp LIGNES REGEX "^#include")
if(NOT "#include \"school/tables/people/TableDor_Eleve.h\"" IN_LIST LIGNES)
  list(APPEND FAUTES "TableDor_Eleve.schema.cpp: its rules' header not included (${LIGNES})")
endif()
if(FAUTES)
  list(JOIN FAUTES "\n" TEXTE)
  message(FATAL_ERROR "${TEXTE}")
endif()
list(LENGTH SCHEMAS N)
message(STATUS "Schemas: ${N} bad schemas and declarations refused with their line, the generated files stable")
