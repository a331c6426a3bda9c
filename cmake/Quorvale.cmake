# How every folder builds its library and its tests, in one place: a folder's CMakeLists.txt
# calls qv_bibliotheque() for its library and tests/ calls qv_tests() for its executable, so a
# new folder gets the same build (unity batches, test registration) by the same call.
#
#   qv_bibliotheque(<cible> [SOUS_DOSSIERS] [EXCLURE <fichier>...] [LIENS <bibliothèque>...])
#     A library <cible> of the folder's *.cpp (those named in EXCLURE left out, for instance a
#     program's main.cpp), static, or shared in a debug build (QV_PARTAGEES below), linking
#     privately the libraries of the folders that its line of scripts/couches.txt reaches
#     (qv_<folder>, '/' written '_') and LIENS, and handing them on to whoever links it, as a
#     static library does, compiled in unity batches. With SOUS_DOSSIERS (the school base's
#     layers), the library holds the sources of each subfolder too, one subfolder per subsystem;
#     their tests are one executable per subfolder (tests/CMakeLists.txt).
#
#   qv_liens_couche(<variable> <dossier>)
#     The libraries of the folders that <dossier>'s line reaches, those that exist.
#
#   qv_tests(<cible> [DOSSIER <dossier>] [LIENS <bibliothèque>...])
#     A GoogleTest executable <cible> of <dossier>/*.cpp (default: the current folder), linking
#     LIENS and gtest_main, compiled in unity batches, registered with CTest as ONE test that runs
#     every case in one process, or as QV_PARTS_<cible> tests that share its cases, the cases of
#     QV_SEULS_<cible> in a test of their own, those of QV_AILLEURS_<cible> in none (below); its
#     tests' names are in <cible>_TESTS, whose ENVIRONMENT property gives them more variables.
#     Each test writes its cases' names and results to <build>/rapports-tests/<test>.xml (JUnit
#     form); a failing run prints its failed cases'
#     names. The cases find their temporary root in $QV_TEST_TMP; HOME, the XDG folders, the
#     shared folder and the lock folder point into it too (QV_ENVIRONNEMENT_TESTS below).
include_guard(GLOBAL)

# Unity batches: the sources of a target compiled QV_UNITE_LOT at a time in one translation
# unit, which parses the shared headers once per batch instead of once per file. A batch whose
# sources weigh more than QV_UNITE_POIDS bytes is cut, in its order, into as few pieces of equal
# weight as keep each under it, a source that would take a piece over the weight starting the
# next one, so that a source heavier than the weight sits alone (a source written by the build,
# not there when the build is configured, weighs QV_UNITE_POIDS_ECRIT, or QV_UNITE_POIDS_ECRIT_LAYOUT
# for a stored layout's part): a batch costs its
# headers plus its code, and a batch of large files held the build's tail while the other cores
# waited. A batch is only cut, never gathered with the next one, so that no two sources that
# never met in a batch meet. The batch files include the sources by their path from the top of
# the checkout (found through the include folder, which the compiler cache takes relative to
# the checkout), so that a batch, and the __FILE__ of its sources, are the same text in every
# clone and another clone's build reuses the cached objects.
option(QV_UNITE "Compile each library and test executable in unity batches" ON)
set(QV_UNITE_LOT 32 CACHE STRING "Sources per unity batch")
set(QV_UNITE_POIDS 160000 CACHE STRING "Bytes of source per unity batch, at most, unless one source weighs more")
set(QV_UNITE_POIDS_ECRIT 4000 CACHE STRING "Weight in bytes of a source written by the build")
# A stored layout's written part (Net<Table>.schema.cpp) includes its table's whole header, the
# records of what the table links and the stored base's: it costs about twice a written part of
# a table or a service, and a batch of 32 of them took four to six times the median batch.
set(QV_UNITE_POIDS_ECRIT_LAYOUT 7000 CACHE STRING "Weight in bytes of a stored layout's part written by the build")
# A service interface's descriptions written into a lower folder (<Stem>.interface.cpp, a few
# lines) expand one description per operation: they cost about in proportion to the
# declaration, about twice what a hand-written source of its size costs (25 of them, weighed as
# any written part, made one batch of 16 s against a median of under 5). Such a part weighs its
# declaration's bytes times this factor (at least QV_UNITE_POIDS_ECRIT).
set(QV_UNITE_FACTEUR_INTERFACE 2 CACHE STRING "Weight of a written interface part per byte of its declaration")
# A target whose sources cost more to compile per byte than the tree's (the tests over the
# services, whose cases expand into long sanitized functions over fixtures that include many
# services) sets QV_UNITE_POIDS_<target> to a smaller weight before it is declared, so that its
# batches take about as long as the others'. The folders a debug build optimises
# (QV_DOSSIERS_OPTIMISES) compile about 2.4 times slower per byte there: their batches weigh
# QV_UNITE_POIDS_OPTIMISES at most in that build (the store's first batch took five times the
# median at the common weight).
set(QV_UNITE_POIDS_OPTIMISES 64000 CACHE STRING "Bytes of source per unity batch of a folder a debug build optimises")

# Writes the piece gathered in CONTENU as the next batch file of CIBLE (qv_sources_unite's variables).
macro(qv_unite_fermer_morceau)
  list(LENGTH LOTS NUMERO)
  set(LOT ${CMAKE_CURRENT_BINARY_DIR}/unite/${CIBLE}_${NUMERO}.cpp)
  file(CONFIGURE OUTPUT ${LOT} CONTENT "${CONTENU}")
  list(APPEND LOTS ${LOT})
  set(CONTENU "")
  set(POIDS_MORCEAU 0)
endmacro()

# Sets <variable> to what <cible> compiles for SOURCES: its batch files, or SOURCES without batches.
function(qv_sources_unite VARIABLE CIBLE)
  set(SOURCES ${ARGN})
  if(NOT QV_UNITE)
    set(${VARIABLE} ${SOURCES} PARENT_SCOPE)
    return()
  endif()
  set(POIDS_MAX ${QV_UNITE_POIDS})
  if(DEFINED QV_UNITE_POIDS_${CIBLE})
    set(POIDS_MAX ${QV_UNITE_POIDS_${CIBLE}})
  endif()
  set(LOTS "")
  list(LENGTH SOURCES TOTAL)
  set(DEBUT 0)
  while(DEBUT LESS TOTAL)
    # The batch by count: its lines and their weights.
    list(SUBLIST SOURCES ${DEBUT} ${QV_UNITE_LOT} LOT_COMPTE)
    math(EXPR DEBUT "${DEBUT} + ${QV_UNITE_LOT}")
    set(LIGNES "")
    set(POIDS "")
    set(POIDS_LOT 0)
    foreach(SOURCE IN LISTS LOT_COMPTE)
      # A source written by the build is found through the folder of written sources.
      cmake_path(IS_PREFIX QV_GENERE "${SOURCE}" NORMALIZE GENERE)
      if(GENERE)
        file(RELATIVE_PATH RELATIF ${QV_GENERE} ${SOURCE})
        get_property(P_DECLARE GLOBAL PROPERTY "QV_POIDS_ECRIT:${SOURCE}")
        if(P_DECLARE)
          set(P ${P_DECLARE})
        elseif(RELATIF MATCHES "(^|/)Net[^/]*\\.schema\\.cpp$")
          set(P ${QV_UNITE_POIDS_ECRIT_LAYOUT})
        else()
          set(P ${QV_UNITE_POIDS_ECRIT})
        endif()
      else()
        file(RELATIVE_PATH RELATIF ${PROJECT_SOURCE_DIR} ${SOURCE})
        file(SIZE ${SOURCE} P)
      endif()
      list(APPEND LIGNES "#include \"${RELATIF}\"\n")
      list(APPEND POIDS ${P})
      math(EXPR POIDS_LOT "${POIDS_LOT} + ${P}")
    endforeach()
    # Its pieces, each closed once its share of the batch's weight is reached.
    math(EXPR MORCEAUX "(${POIDS_LOT} + ${POIDS_MAX} - 1) / ${POIDS_MAX}")
    if(MORCEAUX LESS 1)
      set(MORCEAUX 1)
    endif()
    set(CONTENU "")
    set(CUMUL 0)
    set(MORCEAU 1)
    list(LENGTH LOT_COMPTE N)
    math(EXPR DERNIER "${N} - 1")
    set(POIDS_MORCEAU 0)
    foreach(I RANGE ${DERNIER})
      list(GET LIGNES ${I} LIGNE)
      list(GET POIDS ${I} P)
      # A source that would take the piece over the weight starts the next one.
      math(EXPR AVEC "${POIDS_MORCEAU} + ${P}")
      if(POIDS_MORCEAU GREATER 0 AND AVEC GREATER POIDS_MAX)
        qv_unite_fermer_morceau()
      endif()
      string(APPEND CONTENU "${LIGNE}")
      math(EXPR CUMUL "${CUMUL} + ${P}")
      math(EXPR POIDS_MORCEAU "${POIDS_MORCEAU} + ${P}")
      math(EXPR SEUIL "${POIDS_LOT} * ${MORCEAU} / ${MORCEAUX}")
      if(CUMUL GREATER_EQUAL SEUIL OR I EQUAL DERNIER)
        qv_unite_fermer_morceau()
        math(EXPR MORCEAU "${MORCEAU} + 1")
      endif()
    endforeach()
  endwhile()
  set(${VARIABLE} ${LOTS} PARENT_SCOPE)
endfunction()

# Precompiled headers: a target of at least QV_ENTETES_PRECOMPILEES_UNITES units (batches, or
# sources without batches) compiles once, before its units, the headers that its own sources
# include most, and each of its units starts from that image instead of parsing them again: in a
# sanitized test batch the headers took four fifths of its time. The list is read from the
# sources' own #include lines when cmake configures, so that it follows the headers as they come
# and go: a header that at least QV_ENTETES_PRECOMPILEES_PART percent of the target's sources (and
# at least two of them) include before their first #define or #if, a standard or outside header
# by its name, one of the tree by its path from the top (found through the include folder, as the
# batches find their sources). A file of X-macro rows (.inc), a header included under a condition
# or after a macro of the source's own, and a header the build writes are never in it. Every unit
# of the target sees the headers of its list, which its layer allows, since its own sources
# include them.
# The compiler cache keeps working with them (CMAKE_<LANG>_COMPILER_LAUNCHER, top CMakeLists.txt):
# clang writes no time stamp into the image (-fno-pch-timestamp), and the cache is told to take
# an image or a header by its contents, whatever its dates (QV_SLOPPINESS_CCACHE).
option(QV_ENTETES_PRECOMPILEES "Precompile the headers that each large target's sources include most" ON)
# An optimised build spends most of a unit's time on its own code, not on the headers, and its
# folder is what a user keeps (scripts/demarrer.sh): there only the largest libraries get them.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(QV_ENTETES_PRECOMPILEES_UNITES_DEFAUT 3)
else()
  set(QV_ENTETES_PRECOMPILEES_UNITES_DEFAUT 6)
endif()
set(QV_ENTETES_PRECOMPILEES_UNITES ${QV_ENTETES_PRECOMPILEES_UNITES_DEFAUT} CACHE STRING "Units from which a target gets its precompiled headers")
set(QV_ENTETES_PRECOMPILEES_PART 4 CACHE STRING "Percent of a target's sources that include a header taken into its precompiled headers, at least")
set(QV_SLOPPINESS_CCACHE "pch_defines,time_macros,include_file_mtime,include_file_ctime")

# The precompiled headers of CIBLE, compiled into NOMBRE units, from its SOURCES (the folder's
# sources, before batches).
function(qv_entetes_precompilees CIBLE NOMBRE)
  set(SOURCES ${ARGN})
  if(NOT QV_ENTETES_PRECOMPILEES OR NOMBRE LESS QV_ENTETES_PRECOMPILEES_UNITES)
    return()
  endif()
  set(VUS "")
  set(NOMBRE_SOURCES 0)
  foreach(SOURCE IN LISTS SOURCES)
    cmake_path(IS_PREFIX QV_GENERE "${SOURCE}" NORMALIZE GENERE)
    if(GENERE OR NOT EXISTS ${SOURCE})
      continue()
    endif()
    math(EXPR NOMBRE_SOURCES "${NOMBRE_SOURCES} + 1")
    get_filename_component(DOSSIER_SOURCE ${SOURCE} DIRECTORY)
    file(STRINGS ${SOURCE} LIGNES REGEX "^[ \t]*#[ \t]*(include|define|if)")
    set(DE_LA_SOURCE "")
    foreach(LIGNE IN LISTS LIGNES)
      if(NOT LIGNE MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
        break()
      endif()
      set(NOM "${CMAKE_MATCH_2}")
      if(NOM MATCHES "\\.inc$")
        continue()
      endif()
      if(CMAKE_MATCH_1 STREQUAL "<")
        set(ENTREE "<${NOM}>")
      elseif(EXISTS ${DOSSIER_SOURCE}/${NOM})
        file(RELATIVE_PATH RELATIF ${PROJECT_SOURCE_DIR} ${DOSSIER_SOURCE}/${NOM})
        if(RELATIF MATCHES "^\\.\\./")
          continue()
        endif()
        set(ENTREE "\"${RELATIF}\"")
      elseif(EXISTS ${PROJECT_SOURCE_DIR}/${NOM})
        set(ENTREE "\"${NOM}\"")
      else()
        continue()
      endif()
      # Counted once per source; the variable names the entry by a digest (its text has <, ", /).
      string(MD5 CLE "${ENTREE}")
      if(NOT CLE IN_LIST DE_LA_SOURCE)
        list(APPEND DE_LA_SOURCE ${CLE})
        if(NOT DEFINED COMPTE_${CLE})
          set(COMPTE_${CLE} 0)
          set(ENTREE_${CLE} "${ENTREE}")
          list(APPEND VUS ${CLE})
        endif()
        math(EXPR COMPTE_${CLE} "${COMPTE_${CLE}} + 1")
      endif()
    endforeach()
  endforeach()
  math(EXPR SEUIL "(${NOMBRE_SOURCES} * ${QV_ENTETES_PRECOMPILEES_PART} + 99) / 100")
  if(SEUIL LESS 2)
    set(SEUIL 2)
  endif()
  set(ENTETES "")
  foreach(CLE IN LISTS VUS)
    if(NOT COMPTE_${CLE} LESS SEUIL)
      list(APPEND ENTETES "${ENTREE_${CLE}}")
    endif()
  endforeach()
  if(NOT ENTETES)
    return()
  endif()
  list(SORT ENTETES)
  # The targets compile C++ only (their folders' *.cpp).
  target_precompile_headers(${CIBLE} PRIVATE ${ENTETES})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${CIBLE} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()

# The layer list, read once: QV_USES_<id> for each folder of scripts/couches.txt.
function(qv_lire_couches)
  get_property(LU GLOBAL PROPERTY QV_COUCHES_LUES)
  if(LU)
    return()
  endif()
  file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/couches.txt LIGNES ENCODING UTF-8)
  set(COUCHES "")
  foreach(LIGNE IN LISTS LIGNES)
    if(LIGNE MATCHES "^[ \t]*#" OR NOT LIGNE MATCHES "^([^|]*)\\|([^|]*)\\|")
      continue()
    endif()
    string(STRIP "${CMAKE_MATCH_1}" DOSSIER)
    string(STRIP "${CMAKE_MATCH_2}" USES)
    separate_arguments(USES UNIX_COMMAND "${USES}")
    string(MAKE_C_IDENTIFIER "${DOSSIER}" ID)
    set_property(GLOBAL PROPERTY QV_USES_${ID} "${USES}")
    list(APPEND COUCHES "${DOSSIER}")
  endforeach()
  set_property(GLOBAL PROPERTY QV_COUCHES "${COUCHES}")
  set_property(GLOBAL PROPERTY QV_COUCHES_LUES ON)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/scripts/couches.txt)
endfunction()

# Sets <variable> to the folder of scripts/couches.txt that holds the path <chemin> (from the top
# of the tree, or of tests/ or tests/support/): the longest folder of the list that starts it.
function(qv_dossier_couche VARIABLE CHEMIN)
  qv_lire_couches()
  get_property(COUCHES GLOBAL PROPERTY QV_COUCHES)
  string(REGEX REPLACE "^tests/(support/)?" "" CHEMIN "${CHEMIN}")
  set(R "${CHEMIN}")
  set(LONGUEUR_R 0)
  foreach(D IN LISTS COUCHES)
    if("${CHEMIN}/" MATCHES "^${D}/")
      string(LENGTH "${D}" L)
      if(L GREATER LONGUEUR_R)
        set(R "${D}")
        set(LONGUEUR_R ${L})
      endif()
    endif()
  endforeach()
  set(${VARIABLE} "${R}" PARENT_SCOPE)
endfunction()

function(qv_liens_couche VARIABLE DOSSIER)
  qv_lire_couches()
  string(MAKE_C_IDENTIFIER "${DOSSIER}" ID)
  get_property(A_VOIR GLOBAL PROPERTY QV_USES_${ID})
  set(VUS "")
  while(A_VOIR)
    list(POP_FRONT A_VOIR SUIVANT)
    if(NOT SUIVANT IN_LIST VUS)
      list(APPEND VUS "${SUIVANT}")
      string(MAKE_C_IDENTIFIER "${SUIVANT}" IDS)
      get_property(U GLOBAL PROPERTY QV_USES_${IDS})
      list(APPEND A_VOIR ${U})
    endif()
  endwhile()
  set(LIENS "")
  foreach(D IN LISTS VUS)
    string(MAKE_C_IDENTIFIER "${D}" IDD)
    list(APPEND LIENS "$<TARGET_NAME_IF_EXISTS:qv_${IDD}>")
  endforeach()
  set(${VARIABLE} ${LIENS} PARENT_SCOPE)
endfunction()

# Tables declared by a schema (<Table>.schema, beside the table's code): the build writes, with
# the generator of outils/schemas, the table's part into the build's folder of written sources
# (QV_GENERE, on every include path) under the schema's folder, and the stored layouts' part
# under the folder of the stored unit Net<Table>.h, wherever that unit is. Each written part is
# <unit>.schema.h, which the unit's header includes, and <unit>.schema.cpp, compiled with the
# folder's sources; the table's part writes the record apart too, <Table>.enregistrement.h, for
# the readers that need only the record, and, for a table without rules of its own whose folder
# holds no header for it, the table's header <unit>.h, under the include path a header beside
# the schema would have. A table of a school/tables/ folder gets <unit>.fabrique.cpp too: its
# class's definition and the school base's factory of its slot (QV_FABRIQUE_TABLE_VLT,
# school/tables/parameters/FabriqueTablesVlt.h), which need the whole classes of the table and
# of what it links; a table of a lower folder whose schema says 'fabrique dans <folder>' gets
# its factory's unit in that folder.
set(QV_GENERE ${PROJECT_BINARY_DIR}/genere)
include_directories(${QV_GENERE})

# The schemas of the tree's folders (tests apart), as "<folder>/<Table>.schema".
function(qv_schemas_arbre VARIABLE)
  get_property(LUS GLOBAL PROPERTY QV_SCHEMAS_LUS)
  if(NOT LUS)
    qv_lire_couches()
    get_property(COUCHES GLOBAL PROPERTY QV_COUCHES)
    set(MOTIFS "")
    foreach(D IN LISTS COUCHES)
      string(REGEX REPLACE "/.*" "" HAUT "${D}")
      list(APPEND MOTIFS "${PROJECT_SOURCE_DIR}/${HAUT}/*.schema")
    endforeach()
    list(REMOVE_DUPLICATES MOTIFS)
    file(GLOB_RECURSE SCHEMAS RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${MOTIFS})
    list(SORT SCHEMAS)
    set_property(GLOBAL PROPERTY QV_SCHEMAS "${SCHEMAS}")
    set_property(GLOBAL PROPERTY QV_SCHEMAS_LUS ON)
  endif()
  get_property(SCHEMAS GLOBAL PROPERTY QV_SCHEMAS)
  set(${VARIABLE} "${SCHEMAS}" PARENT_SCOPE)
endfunction()

# Sets <variable> to the schemas of the tree of the tables (TXi<Name>) that LIGNES name, a schema
# <folder>/TableDor_<Name>.schema for each.
function(qv_schemas_nommes VARIABLE LIGNES)
  qv_schemas_arbre(SCHEMAS)
  set(NOMMES "")
  foreach(L IN LISTS LIGNES)
    if(L MATCHES "[ \t]TXi([A-Za-z0-9_]+)")
      set(TROUVES ${SCHEMAS})
      list(FILTER TROUVES INCLUDE REGEX "/TableDor_${CMAKE_MATCH_1}\\.schema$")
      foreach(T IN LISTS TROUVES)
        list(APPEND NOMMES ${PROJECT_SOURCE_DIR}/${T})
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES NOMMES)
  set(${VARIABLE} "${NOMMES}" PARENT_SCOPE)
endfunction()

# qv_schema(<cible> <schema> <dossier> [NET <dossier> <unité> <en-tête de la table>])
#   (the stored layouts' part includes the stored school base's header, found in school/stored/)
#   Writes <schema>'s table part into QV_GENERE/<dossier> (the schema's folder from the top of the
#   tree), or its stored layouts' part into QV_GENERE/<dossier of NET> as <unité>.schema.*, for
#   <cible>; the written .cpp is appended to the list <cible>_SOURCES_SCHEMAS, the factory's unit
#   of a school/tables/ folder's table to <cible>_SOURCES_FABRIQUES.
function(qv_schema CIBLE SCHEMA DOSSIER)
  cmake_parse_arguments(PARSE_ARGV 3 QV "" "" "NET")
  set(ENTETES "")
  set(FABRIQUE "")
  get_filename_component(NOM ${SCHEMA} NAME_WE)
  file(RELATIVE_PATH MONTRE ${PROJECT_SOURCE_DIR} ${SCHEMA})
  if(QV_NET)
    list(GET QV_NET 0 DOSSIER_NET)
    list(GET QV_NET 1 UNITE)
    list(GET QV_NET 2 TABLE)
    # The stored school base's header, wherever the tree keeps it.
    file(GLOB BASE_STOCKEE RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/school/stored/*/NetBaseDor.h)
    set(SORTIE ${QV_GENERE}/${DOSSIER_NET}/${UNITE})
    set(ARGUMENTS --net ${QV_GENERE}/${DOSSIER_NET} ${UNITE} ${DOSSIER_NET}/${UNITE} ${TABLE} ${BASE_STOCKEE})
  else()
    set(SORTIE ${QV_GENERE}/${DOSSIER}/${NOM})
    set(ARGUMENTS --xi ${QV_GENERE}/${DOSSIER} ${DOSSIER}/${NOM})
    set(ENTETES ${SORTIE}.enregistrement.h)
    # A table without rules of its own is its schema alone: the build writes its header too,
    # unless its folder holds one (with code of its own beside the table).
    file(STRINGS ${SCHEMA} SANS_REGLES REGEX "^[ \t]*table[ \t]+[A-Za-z0-9_]+[ \t]+sans-regles")
    get_filename_component(DOSSIER_SCHEMA ${SCHEMA} DIRECTORY)
    if(SANS_REGLES AND NOT EXISTS ${DOSSIER_SCHEMA}/${NOM}.h)
      list(APPEND ARGUMENTS --entete)
      list(APPEND ENTETES ${SORTIE}.h)
    endif()
    # A table of the school base: its class and its factory, in a unit of their own.
    file(STRINGS ${SCHEMA} FABRIQUE_DANS REGEX "^[ \t]*fabrique[ \t]+dans[ \t]")
    if(DOSSIER MATCHES "^school/tables/" AND NOT FABRIQUE_DANS)
      list(APPEND ARGUMENTS --fabrique ${QV_GENERE}/${DOSSIER} ${DOSSIER}/${NOM}.h)
      set(FABRIQUE ${SORTIE}.fabrique.cpp)
      set(${CIBLE}_SOURCES_FABRIQUES ${${CIBLE}_SOURCES_FABRIQUES} ${FABRIQUE} PARENT_SCOPE)
    endif()
  endif()
  # The schemas it imports (their records), or whose records its layouts fill, are read too.
  file(STRINGS ${SCHEMA} IMPORTES REGEX "^[ \t]*(importe|copies-vers)[ \t]")
  list(TRANSFORM IMPORTES REPLACE "^[ \t]*(importe|copies-vers)[ \t]+([^ \t]+).*" "${PROJECT_SOURCE_DIR}/\\2")
  # A table holding the record of another schema beside it is written again when that one changes.
  file(STRINGS ${SCHEMA} DE REGEX "^[ \t]*enregistrement-de[ \t]")
  set(AUTRES "")
  foreach(L IN LISTS DE)
    string(REGEX REPLACE "^[ \t]*enregistrement-de[ \t]+([A-Za-z0-9_]+).*" "\\1" AUTRE "${L}")
    get_filename_component(DOSSIER_SCHEMA ${SCHEMA} DIRECTORY)
    list(APPEND AUTRES ${DOSSIER_SCHEMA}/${AUTRE}.schema)
  endforeach()
  # The schemas of the tables it links or references: the written parts name a table through its
  # written header when that table's schema and header allow it (EnteteTableReferencee).
  file(STRINGS ${SCHEMA} NOMMES REGEX "^[ \t]*(lien|reference)[ \t]")
  qv_schemas_nommes(NOMMES "${NOMMES}")
  add_custom_command(OUTPUT ${SORTIE}.schema.h ${SORTIE}.schema.cpp ${ENTETES} ${FABRIQUE}
                     COMMAND qv-generer-schemas ${SCHEMA} ${MONTRE} ${ARGUMENTS}
                     DEPENDS ${SCHEMA} ${IMPORTES} ${AUTRES} ${NOMMES} qv-generer-schemas
                     COMMENT "Schema ${MONTRE}" VERBATIM)
  target_sources(${CIBLE} PRIVATE ${SORTIE}.schema.h ${ENTETES})
  set(${CIBLE}_SOURCES_SCHEMAS ${${CIBLE}_SOURCES_SCHEMAS} ${SORTIE}.schema.cpp PARENT_SCOPE)
endfunction()

# The written sources of the folder DOSSIER: its schemas' table parts, and the stored layouts'
# parts of the schemas whose stored unit (Net<Table>.h) is in the folder.
function(qv_schemas_dossier CIBLE DOSSIER VARIABLE)
  set(${CIBLE}_SOURCES_SCHEMAS "")
  set(${CIBLE}_SOURCES_FABRIQUES "")
  qv_schemas_arbre(SCHEMAS)
  foreach(S IN LISTS SCHEMAS)
    get_filename_component(DS ${S} DIRECTORY)
    get_filename_component(NOM ${S} NAME_WE)
    if(DS STREQUAL DOSSIER)
      qv_schema(${CIBLE} ${PROJECT_SOURCE_DIR}/${S} ${DS})
    endif()
    # The factory of a table whose own folder lies below the school base, given to this folder
    # ('fabrique dans <folder>'): <unit>.fabrique.cpp.
    set(FABRIQUE "")
    if(DOSSIER MATCHES "^school/tables/" AND NOT DS MATCHES "^school/tables/")
      file(STRINGS ${PROJECT_SOURCE_DIR}/${S} FABRIQUE REGEX "^[ \t]*fabrique[ \t]+dans[ \t]+${DOSSIER}[ \t]*$")
    endif()
    if(FABRIQUE)
      set(SORTIE ${QV_GENERE}/${DOSSIER}/${NOM}.fabrique.cpp)
      add_custom_command(OUTPUT ${SORTIE}
                         COMMAND qv-generer-schemas ${PROJECT_SOURCE_DIR}/${S} ${S} --fabrique ${QV_GENERE}/${DOSSIER} ${DS}/${NOM}.h
                         DEPENDS ${PROJECT_SOURCE_DIR}/${S} qv-generer-schemas
                         COMMENT "Factory ${S}" VERBATIM)
      list(APPEND ${CIBLE}_SOURCES_FABRIQUES ${SORTIE})
    endif()
    if(EXISTS ${PROJECT_SOURCE_DIR}/${DOSSIER}/Net${NOM}.h)
      file(STRINGS ${PROJECT_SOURCE_DIR}/${S} LAYOUTS REGEX "^[ \t]*layout[ \t]")
      if(LAYOUTS)
        qv_schema(${CIBLE} ${PROJECT_SOURCE_DIR}/${S} ${DS} NET ${DOSSIER} Net${NOM} ${DS}/${NOM}.h)
      endif()
    endif()
  endforeach()
  # The factories last, in batches of their own: they include the tables' whole headers, which
  # the written units do not.
  set(${VARIABLE} ${${CIBLE}_SOURCES_SCHEMAS} ${${CIBLE}_SOURCES_FABRIQUES} PARENT_SCOPE)
endfunction()

# Services declared by a declaration (<Stem>.service, beside the service's interface): the build
# writes, with the same generator, <Stem>.interface.h (the interface, its conversions, its
# getter), <Stem>.service.h (the class, its row of the local service lists) and
# <Stem>.service.cpp (the plain operations' bodies) into QV_GENERE under the declaration's folder;
# the service's own .cpp, if any, includes <Stem>.service.h and defines the operations written by
# hand.
#
# qv_service(<cible> <declaration> <dossier> [ESPACE <namespace>])
#   Writes <declaration>'s files into QV_GENERE/<dossier> (the declaration's folder from the top
#   of the tree), inside namespace qv::<namespace> when given; the written .cpp is appended to
#   the list <cible>_SOURCES_SCHEMAS. A declaration whose interface is written into a lower folder
#   ('interface dans <folder>') writes there <Stem>.interface.h and <Stem>.interface.cpp (its
#   descriptions) for that folder's library (qv_interfaces_dans), and here the other two.
function(qv_service CIBLE DECLARATION DOSSIER)
  cmake_parse_arguments(PARSE_ARGV 3 QV "" "ESPACE" "")
  get_filename_component(NOM ${DECLARATION} NAME_WE)
  file(RELATIVE_PATH MONTRE ${PROJECT_SOURCE_DIR} ${DECLARATION})
  # The common form of the school's services, wherever the tree keeps it; below the school base
  # (a declaration's 'base'), the service kit's base class.
  if(DOSSIER MATCHES "^(tests/)?school/")
    file(GLOB FORME RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/school/services/*/ServicesBaseScolaire.h)
  else()
    set(FORME services/ServicesBase.h)
  endif()
  set(SORTIE ${QV_GENERE}/${DOSSIER}/${NOM})
  set(ARGUMENTS --service ${QV_GENERE}/${DOSSIER} ${DOSSIER}/${NOM} ${FORME})
  if(QV_ESPACE)
    list(APPEND ARGUMENTS --espace ${QV_ESPACE})
  endif()
  # Where the interface is written is read as cmake configures: a declaration's change configures again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DECLARATION})
  qv_dossier_interface(${DECLARATION} DOSSIER_INTERFACE)
  if(DOSSIER_INTERFACE)
    set(ECRITS ${SORTIE}.service.h ${SORTIE}.service.cpp)
    set(INTERFACE ${DOSSIER_INTERFACE}/${NOM})
  else()
    set(ECRITS ${SORTIE}.interface.h ${SORTIE}.service.h ${SORTIE}.service.cpp)
    set(INTERFACE ${DOSSIER}/${NOM})
  endif()
  add_custom_command(OUTPUT ${ECRITS}
                     COMMAND qv-generer-schemas ${DECLARATION} ${MONTRE} ${ARGUMENTS}
                     DEPENDS ${DECLARATION} qv-generer-schemas
                     COMMENT "Service ${MONTRE}" VERBATIM)
  list(FILTER ECRITS INCLUDE REGEX "\\.h$")
  target_sources(${CIBLE} PRIVATE ${ECRITS})
  # The school's declared services, for the tests that go over every one (qv_services_declares).
  if(DOSSIER MATCHES "^school/")
    set_property(GLOBAL APPEND PROPERTY QV_SERVICES_DECLARES ${INTERFACE})
  elseif(DOSSIER STREQUAL "users")
    set_property(GLOBAL APPEND PROPERTY QV_SERVICES_DECLARES_UTILISATEURS ${INTERFACE})
  endif()
  set(${CIBLE}_SOURCES_SCHEMAS ${${CIBLE}_SOURCES_SCHEMAS} ${SORTIE}.service.cpp PARENT_SCOPE)
endfunction()

# The lower folder a declaration writes its interface into ('interface dans <folder>'), empty
# when it is written beside it.
function(qv_dossier_interface DECLARATION VARIABLE)
  file(STRINGS ${DECLARATION} DANS REGEX "^[ \t]*interface[ \t]+dans[ \t]")
  string(REGEX REPLACE "^[ \t]*interface[ \t]+dans[ \t]+([^ \t#]+).*" "\\1" DANS "${DANS}")
  set(${VARIABLE} "${DANS}" PARENT_SCOPE)
endfunction()

# The interfaces that the school's declarations elsewhere write into the folder DOSSIER: each
# <Stem>.interface.h and <Stem>.interface.cpp, the descriptions compiled in <cible>; the written
# .cpp files are appended to the list <cible>_SOURCES_SCHEMAS.
function(qv_interfaces_dans CIBLE DOSSIER)
  get_property(FAITES GLOBAL PROPERTY QV_DECLARATIONS_ECOLE SET)
  if(NOT FAITES)
    file(GLOB_RECURSE DECLARATIONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/school/*.service)
    set_property(GLOBAL PROPERTY QV_DECLARATIONS_ECOLE ${DECLARATIONS})
  endif()
  get_property(DECLARATIONS GLOBAL PROPERTY QV_DECLARATIONS_ECOLE)
  set(SOURCES ${${CIBLE}_SOURCES_SCHEMAS})
  foreach(D IN LISTS DECLARATIONS)
    qv_dossier_interface(${D} DANS)
    if(NOT DANS STREQUAL DOSSIER)
      continue()
    endif()
    get_filename_component(NOM ${D} NAME_WE)
    file(RELATIVE_PATH MONTRE ${PROJECT_SOURCE_DIR} ${D})
    set(SORTIE ${QV_GENERE}/${DOSSIER}/${NOM})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${D})
    add_custom_command(OUTPUT ${SORTIE}.interface.h ${SORTIE}.interface.cpp
                       COMMAND qv-generer-schemas ${D} ${MONTRE} --interface ${QV_GENERE}/${DOSSIER} ${DOSSIER}/${NOM}
                       DEPENDS ${D} qv-generer-schemas
                       COMMENT "Service interface ${MONTRE}" VERBATIM)
    target_sources(${CIBLE} PRIVATE ${SORTIE}.interface.h)
    list(APPEND SOURCES ${SORTIE}.interface.cpp)
    # Its weight in a unity batch follows its declaration (QV_UNITE_FACTEUR_INTERFACE).
    file(SIZE ${D} TAILLE)
    math(EXPR POIDS "${TAILLE} * ${QV_UNITE_FACTEUR_INTERFACE}")
    if(POIDS LESS QV_UNITE_POIDS_ECRIT)
      set(POIDS ${QV_UNITE_POIDS_ECRIT})
    endif()
    set_property(GLOBAL PROPERTY "QV_POIDS_ECRIT:${SORTIE}.interface.cpp" ${POIDS})
  endforeach()
  set(${CIBLE}_SOURCES_SCHEMAS ${SOURCES} PARENT_SCOPE)
endfunction()

# Parameter objects declared by a declaration (<Unit>.parametres, beside the class's unit): the
# build writes, with the same generator, <Unit>.parametres.h (the class's declared members, the
# macro QV_PARAMETRES_DECLARES_<Class>) and <Unit>.parametres.cpp (InitialiserValeurs, the plain
# setters, the replay table) into QV_GENERE under the declaration's folder. A unit's parameter
# blocks declared by a declaration (<Unit>.blocs, beside the blocks' unit) the same way:
# <Unit>.blocs.h (each block's members, the macro QV_BLOC_DECLARE_<Class>, and its class) and
# <Unit>.blocs.cpp (each block's Ecrire and Lire).
#
# qv_parametres(<cible> <declaration> <dossier> [<genre>])
#   <genre>: parametres (the default) or blocs, the declaration's extension and the generator's
#   option. The written .cpp is appended to the list <cible>_SOURCES_SCHEMAS.
function(qv_parametres CIBLE DECLARATION DOSSIER)
  set(GENRE parametres)
  if(ARGC GREATER 3)
    set(GENRE ${ARGV3})
  endif()
  get_filename_component(NOM ${DECLARATION} NAME_WE)
  file(RELATIVE_PATH MONTRE ${PROJECT_SOURCE_DIR} ${DECLARATION})
  set(SORTIE ${QV_GENERE}/${DOSSIER}/${NOM})
  add_custom_command(OUTPUT ${SORTIE}.${GENRE}.h ${SORTIE}.${GENRE}.cpp
                     COMMAND qv-generer-schemas ${DECLARATION} ${MONTRE} --${GENRE} ${QV_GENERE}/${DOSSIER} ${DOSSIER}/${NOM}
                     DEPENDS ${DECLARATION} qv-generer-schemas
                     COMMENT "Parameters ${MONTRE}" VERBATIM)
  target_sources(${CIBLE} PRIVATE ${SORTIE}.${GENRE}.h)
  set(${CIBLE}_SOURCES_SCHEMAS ${${CIBLE}_SOURCES_SCHEMAS} ${SORTIE}.${GENRE}.cpp PARENT_SCOPE)
endfunction()

# Writes QV_GENERE/ServicesDeclaresEcole.inc once every library is added: the interface of each
# service the school's folders declare, included, and QV_SERVICES_DECLARES_ECOLE(D),
# D(interface) for each, so that a test goes over every declared service without naming it; and
# likewise the users base's, QV_SERVICES_DECLARES_UTILISATEURS(D) (the table of the rights takes
# both).
function(qv_services_declares)
  set(INCLUSIONS "")
  set(MACROS "")
  set(PROPRIETES QV_SERVICES_DECLARES QV_SERVICES_DECLARES_UTILISATEURS)
  set(NOMS_MACROS QV_SERVICES_DECLARES_ECOLE QV_SERVICES_DECLARES_UTILISATEURS)
  foreach(PROPRIETE MACRO IN ZIP_LISTS PROPRIETES NOMS_MACROS)
    get_property(DECLARES GLOBAL PROPERTY ${PROPRIETE})
    list(SORT DECLARES)
    set(LIGNES "")
    foreach(D IN LISTS DECLARES)
      get_filename_component(NOM ${D} NAME)
      string(APPEND INCLUSIONS "#include \"${D}.interface.h\"\n")
      string(APPEND LIGNES " \\\n  D(I${NOM})")
    endforeach()
    string(APPEND MACROS "\n#define ${MACRO}(D)${LIGNES}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${QV_GENERE}/ServicesDeclaresEcole.inc
       CONTENT "// Written by the build (qv_services_declares): the school's and the users base's declared services.\n#pragma once\n\n${INCLUSIONS}${MACROS}"
       @ONLY)
endfunction()

# The rights of the services declared outside the school's folders and the users base's (the
# kit's, the server's, the program's...), for the table of the rights in <cible> (school/services),
# which includes none of their interfaces: the generator writes each declaration's rights alone,
# <Stem>.droits.h (--droits), as a source of <cible>, and QV_GENERE/ServicesDeclaresAutres.inc
# includes them with QV_SERVICES_DECLARES_AUTRES(D), D(interface) for each.
function(qv_droits_declares CIBLE)
  get_property(COUCHES GLOBAL PROPERTY QV_COUCHES)
  set(INCLUSIONS "")
  set(LIGNES "")
  foreach(DOSSIER IN LISTS COUCHES)
    if(DOSSIER MATCHES "^(school/|users$|outils/)")
      continue()
    endif()
    file(GLOB DECLARATIONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${DOSSIER}/*.service)
    list(SORT DECLARATIONS)
    foreach(D IN LISTS DECLARATIONS)
      get_filename_component(NOM ${D} NAME_WE)
      file(RELATIVE_PATH MONTRE ${PROJECT_SOURCE_DIR} ${D})
      file(STRINGS ${D} PREMIERE REGEX "^[ \t]*service[ \t]" LIMIT_COUNT 1)
      string(REGEX REPLACE "^[ \t]*service[ \t]+([A-Za-z0-9_]+).*" "IService\\1" INTERFACE "${PREMIERE}")
      add_custom_command(OUTPUT ${QV_GENERE}/${DOSSIER}/${NOM}.droits.h
                         COMMAND qv-generer-schemas ${D} ${MONTRE} --droits ${QV_GENERE}/${DOSSIER}
                         DEPENDS ${D} qv-generer-schemas
                         COMMENT "Service rights ${MONTRE}" VERBATIM)
      target_sources(${CIBLE} PRIVATE ${QV_GENERE}/${DOSSIER}/${NOM}.droits.h)
      string(APPEND INCLUSIONS "#include \"${DOSSIER}/${NOM}.droits.h\"\n")
      string(APPEND LIGNES " \\\n  D(${INTERFACE})")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${QV_GENERE}/ServicesDeclaresAutres.inc
       CONTENT "// Written by the build (qv_droits_declares): the rights of the services declared outside the school's and the users base's folders.\n#pragma once\n\n${INCLUSIONS}\n#define QV_SERVICES_DECLARES_AUTRES(D)${LIGNES}\n"
       @ONLY)
endfunction()

# The written sources of the services, the parameter objects and the parameter blocks declared in
# the folder DOSSIER, and of the interfaces that declarations elsewhere write into it.
function(qv_declarations_dossier CIBLE DOSSIER VARIABLE)
  set(${CIBLE}_SOURCES_SCHEMAS "")
  file(GLOB DECLARATIONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${DOSSIER}/*.service
       ${PROJECT_SOURCE_DIR}/${DOSSIER}/*.parametres ${PROJECT_SOURCE_DIR}/${DOSSIER}/*.blocs)
  foreach(D IN LISTS DECLARATIONS)
    if(D MATCHES "\\.parametres$")
      qv_parametres(${CIBLE} ${D} ${DOSSIER})
    elseif(D MATCHES "\\.blocs$")
      qv_parametres(${CIBLE} ${D} ${DOSSIER} blocs)
    else()
      qv_service(${CIBLE} ${D} ${DOSSIER})
    endif()
  endforeach()
  if(DOSSIER MATCHES "^school/")
    qv_interfaces_dans(${CIBLE} ${DOSSIER})
  endif()
  set(${VARIABLE} ${${CIBLE}_SOURCES_SCHEMAS} PARENT_SCOPE)
endfunction()

# Shared libraries in a debug build: the 37 test programs each held a copy of most of the
# libraries, with the sanitizers' data of every copy (a third of a sanitizer build folder's
# gigabytes, and the links' time); shared, each library is written and linked once. Every
# object of a shared library is loaded, where a static library gives only those that the program
# names: the tables' factories and the stored layouts' instantiators are bound by name from the
# lists of the parts' core folders (qv_bibliotheque below), so nothing relies on either.
# A release build (scripts/demarrer.sh) stays one program.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(QV_PARTAGEES_DEFAUT ON)
else()
  set(QV_PARTAGEES_DEFAUT OFF)
endif()
option(QV_PARTAGEES "Build the project's libraries as shared libraries" ${QV_PARTAGEES_DEFAUT})
# A program or library is linked again when its own objects change, not when only a shared
# library it links does: the loader takes the new one at the next start, and a unit that includes
# a changed header is compiled again anyway, so its target is linked again. A change to one
# table's header then links the few targets whose units include it, not every program above them.
if(QV_PARTAGEES)
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
endif()
# Static libraries as thin archives: the archive lists its members' object files instead of
# holding a second copy of them (a release build's archives were a fifth of its folder). Both
# linkers read them; nothing installs or moves an archive out of its build folder.
if(NOT QV_PARTAGEES)
  foreach(Langage C CXX)
    set(CMAKE_${Langage}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${Langage}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  endforeach()
endif()
# The link options of the shared libraries (QV_LIENS_PARTAGEES_LISTE) are set by the top
# CMakeLists.txt once it has chosen the linker.

# The descriptions of the service interfaces declared in the headers of the folder DOSSIER (from
# the top of the tree), each defined once (QV_DEFINIR_INFOS_SERVICE, core/ordres/InterfaceService.h)
# in units that the build writes from the headers (cmake/InfosServices.cmake) and compiles for
# <cible> beside the batches: a unit that only includes an interface builds none of its
# descriptions' templates. The headers that declare interfaces as cmake configures are shared
# out, in their order, among units of at most QV_INFOS_LOT interfaces (about half a second of
# compiling each), so that no unit holds the build's tail; a new header makes cmake configure
# again, and a header's interfaces are read again whenever it changes.
set(QV_INFOS_LOT 16 CACHE STRING "Service interfaces whose descriptions one written unit defines, at most")
function(qv_infos_services CIBLE DOSSIER)
  file(GLOB ENTETES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${DOSSIER}/*.h)
  list(SORT ENTETES)
  set(LOTS "")
  set(LOT "")
  set(NOMBRE 0)
  foreach(E IN LISTS ENTETES)
    file(STRINGS ${E} LIGNES REGEX "^QV_INTERFACE_SERVICE(_DERIVEE)?\\(")
    list(LENGTH LIGNES N)
    if(N EQUAL 0)
      continue()
    endif()
    math(EXPR TOTAL "${NOMBRE} + ${N}")
    if(LOT AND TOTAL GREATER QV_INFOS_LOT)
      string(REPLACE ";" "," LOT "${LOT}")
      list(APPEND LOTS "${LOT}")
      set(LOT "")
      set(TOTAL ${N})
    endif()
    list(APPEND LOT ${E})
    set(NOMBRE ${TOTAL})
  endforeach()
  if(LOT)
    string(REPLACE ";" "," LOT "${LOT}")
    list(APPEND LOTS "${LOT}")
  endif()
  set(NUMERO 0)
  foreach(LOT IN LISTS LOTS)
    string(REPLACE "," ";" EN_LOT "${LOT}")
    string(MAKE_C_IDENTIFIER "${DOSSIER}" ID_INFOS)
    set(UNITE ${CMAKE_CURRENT_BINARY_DIR}/infos/${ID_INFOS}_infos_services_${NUMERO}.cpp)
    add_custom_command(OUTPUT ${UNITE}
                       COMMAND ${CMAKE_COMMAND} -DRACINE=${PROJECT_SOURCE_DIR} -DENTETES=${LOT} -DSORTIE=${UNITE}
                               -P ${PROJECT_SOURCE_DIR}/cmake/InfosServices.cmake
                       DEPENDS ${EN_LOT} ${PROJECT_SOURCE_DIR}/cmake/InfosServices.cmake
                       COMMENT "Service descriptions of ${DOSSIER} (${NUMERO})" VERBATIM)
    target_sources(${CIBLE} PRIVATE ${UNITE})
    math(EXPR NUMERO "${NUMERO} + 1")
  endforeach()
endfunction()

function(qv_bibliotheque CIBLE)
  cmake_parse_arguments(PARSE_ARGV 1 QV "SOUS_DOSSIERS" "" "EXCLURE;LIENS")
  file(RELATIVE_PATH DOSSIER ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # A library of SOUS_DOSSIERS holds its folder's sources and those of each subfolder (one per
  # subsystem of the layer), each subfolder's written sources written under it.
  set(DOSSIERS "${DOSSIER}")
  if(QV_SOUS_DOSSIERS)
    # What the subsystems share first (parameters, lists, core), then the subsystems: the objects
    # are linked, and their statics made, in that order, as when each was a library of its own.
    file(GLOB ENFANTS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT ENFANTS)
    set(COMMUNS "")
    set(AUTRES "")
    foreach(E IN LISTS ENFANTS)
      if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${E})
        get_filename_component(SOUS ${E} NAME)
        if(SOUS MATCHES "^(parameters|lists|core)$")
          set(COMMUN_${SOUS} "${E}")
        else()
          list(APPEND AUTRES "${E}")
        endif()
      endif()
    endforeach()
    foreach(SOUS parameters lists core)
      if(COMMUN_${SOUS})
        list(APPEND DOSSIERS "${COMMUN_${SOUS}}")
      endif()
    endforeach()
    list(APPEND DOSSIERS ${AUTRES})
    string(MAKE_C_IDENTIFIER "${DOSSIER}" ID_DOSSIER)
    set_property(GLOBAL PROPERTY QV_SOUS_DOSSIERS_${ID_DOSSIER} "${DOSSIERS}")
  endif()
  if(QV_PARTAGEES)
    add_library(${CIBLE} SHARED)
    target_link_options(${CIBLE} PRIVATE ${QV_LIENS_PARTAGEES_LISTE})
  else()
    add_library(${CIBLE} STATIC)
  endif()
  if(DOSSIER IN_LIST QV_DOSSIERS_OPTIMISES AND CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT DEFINED QV_UNITE_POIDS_${CIBLE})
    set(QV_UNITE_POIDS_${CIBLE} ${QV_UNITE_POIDS_OPTIMISES})
  endif()
  # Each folder's sources, then its written ones, in batches of that folder only: the units of
  # two subsystems never meet in one batch.
  set(SOURCES "")
  set(UNITES "")
  foreach(D IN LISTS DOSSIERS)
    file(GLOB SOURCES_D CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${D}/*.cpp)
    foreach(F IN LISTS QV_EXCLURE)
      list(REMOVE_ITEM SOURCES_D ${CMAKE_CURRENT_SOURCE_DIR}/${F})
    endforeach()
    list(APPEND SOURCES ${SOURCES_D})
    qv_schemas_dossier(${CIBLE} "${D}" ECRITS_D)
    qv_declarations_dossier(${CIBLE} "${D}" SERVICES_ECRITS)
    list(APPEND ECRITS_D ${SERVICES_ECRITS})
    if(QV_UNITE AND ECRITS_D)
      # Compiled within the batches, which include them.
      set_source_files_properties(${ECRITS_D} PROPERTIES HEADER_FILE_ONLY ON)
      target_sources(${CIBLE} PRIVATE ${ECRITS_D})
    endif()
    if(D STREQUAL DOSSIER)
      set(NOM_LOTS ${CIBLE})
    else()
      get_filename_component(SOUS ${D} NAME)
      set(NOM_LOTS ${CIBLE}_${SOUS})
      if(DEFINED QV_UNITE_POIDS_${CIBLE})
        set(QV_UNITE_POIDS_${NOM_LOTS} ${QV_UNITE_POIDS_${CIBLE}})
      endif()
    endif()
    if(SOURCES_D OR ECRITS_D)
      qv_sources_unite(UNITES_D ${NOM_LOTS} ${SOURCES_D} ${ECRITS_D})
      list(APPEND UNITES ${UNITES_D})
    endif()
  endforeach()
  target_sources(${CIBLE} PRIVATE ${UNITES})
  list(LENGTH UNITES NOMBRE_UNITES)
  if(DOSSIER IN_LIST QV_DOSSIERS_OPTIMISES)
    target_compile_options(${CIBLE} PRIVATE $<$<CONFIG:Debug>:${QV_OPTIMISATION_DEBOGAGE}>)
  endif()
  qv_entetes_precompilees(${CIBLE} ${NOMBRE_UNITES} ${SOURCES})
  foreach(D IN LISTS DOSSIERS)
    qv_infos_services(${CIBLE} "${D}")
  endforeach()
  target_include_directories(${CIBLE} PUBLIC ${PROJECT_SOURCE_DIR})
  qv_liens_couche(LIENS_COUCHE "${DOSSIER}")
  qv_lier_prive(${CIBLE} ${LIENS_COUCHE} ${QV_LIENS})
endfunction()

# Links <cible> privately with the libraries given; whoever links <cible> links them too, as with
# a static library, whichever kind <cible> is.
function(qv_lier_prive CIBLE)
  if(ARGN)
    target_link_libraries(${CIBLE} PRIVATE ${ARGN})
    get_target_property(GENRE ${CIBLE} TYPE)
    if(GENRE STREQUAL "SHARED_LIBRARY")
      foreach(L IN LISTS ARGN)
        target_link_libraries(${CIBLE} INTERFACE "$<LINK_ONLY:${L}>")
      endforeach()
    endif()
  endif()
endfunction()

# qv_programme(<cible> <bibliothèque>)
#   Links the program <cible> with <bibliothèque>. In a build of shared libraries, the program
#   holds the objects of <bibliothèque> and of every library of the folders its line of
#   scripts/couches.txt reaches, and is not position-independent: the shared libraries, whose
#   symbols the program then defines, are dropped from its list of needed ones (--as-needed),
#   and only the outside libraries are loaded. The tests start the server and the administration
#   command hundreds of times; a sanitized program over the forty shared libraries spent most of
#   its start (0.7 s) in the loader, looking symbols up and relocating millions of addresses,
#   where this one starts in a third of that, for one link of every object in each build that
#   changes one of them. Every object is in the program, as every object of a shared library is
#   loaded, so that what the lists bind by name is there.
function(qv_programme CIBLE BIBLIOTHEQUE)
  target_link_libraries(${CIBLE} PRIVATE ${BIBLIOTHEQUE})
  get_target_property(GENRE ${BIBLIOTHEQUE} TYPE)
  if(NOT GENRE STREQUAL "SHARED_LIBRARY")
    return()
  endif()
  get_target_property(SOURCE ${BIBLIOTHEQUE} SOURCE_DIR)
  file(RELATIVE_PATH DOSSIER ${PROJECT_SOURCE_DIR} ${SOURCE})
  qv_liens_couche(ATTEINTES "${DOSSIER}")
  set(OBJETS "$<TARGET_OBJECTS:${BIBLIOTHEQUE}>")
  foreach(L IN LISTS ATTEINTES)
    string(REGEX REPLACE "^\\$<TARGET_NAME_IF_EXISTS:(.*)>$" "\\1" B "${L}")
    if(TARGET ${B})
      get_target_property(GENRE ${B} TYPE)
      if(GENRE STREQUAL "SHARED_LIBRARY")
        list(APPEND OBJETS "$<TARGET_OBJECTS:${B}>")
      endif()
    endif()
  endforeach()
  target_sources(${CIBLE} PRIVATE ${OBJETS})
  target_link_options(${CIBLE} PRIVATE -no-pie LINKER:--as-needed)
endfunction()

# qv_allocateur(<cible>...)
#   Links each program <cible> with the allocator that replaces the C library's (QV_ALLOCATEUR,
#   top CMakeLists.txt), kept among its needed libraries although the program names none of its
#   symbols: its malloc and free are found before the C library's, for the program and every
#   library it loads. Its settings are made before main (cmake/ReglagesAllocateur.cpp).
function(qv_allocateur)
  if(NOT QV_ALLOCATEUR_ACTIF)
    return()
  endif()
  foreach(CIBLE IN LISTS ARGN)
    target_link_options(${CIBLE} PRIVATE "LINKER:--push-state,--no-as-needed" "$<TARGET_LINKER_FILE:mimalloc>"
                        "LINKER:--pop-state")
    # Its settings (cmake/ReglagesAllocateur.cpp), made before main.
    target_sources(${CIBLE} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/ReglagesAllocateur.cpp)
    target_include_directories(${CIBLE} PRIVATE $<TARGET_PROPERTY:mimalloc,INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
endfunction()

# qv_tests(<cible> [DOSSIER <folder> | DOSSIERS <folder>...] [DECLARATIONS] [LIENS <library>...])
#   DOSSIERS: the tests of several folders (the subsystems of one of the school base's layers) in
#   one executable, each folder's sources in batches of their own, named <cible>_<folder's name>
#   (their weight QV_UNITE_POIDS_<cible>_<name>, else the executable's), with one image of the
#   headers that all of them include most.
#   DECLARATIONS: the services the folder's tests declare (<Stem>.service, beside the tests) are
#   written as a library's are (qv_service, their files under QV_GENERE/tests/...), each written
#   unit compiled alone.
function(qv_tests CIBLE)
  cmake_parse_arguments(PARSE_ARGV 1 QV "DECLARATIONS" "DOSSIER" "LIENS;DOSSIERS")
  if(NOT QV_DOSSIERS)
    if(NOT QV_DOSSIER)
      set(QV_DOSSIER ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(QV_DOSSIERS ${QV_DOSSIER})
    set(UN_DOSSIER ON)
  else()
    set(UN_DOSSIER OFF)
  endif()
  set(SOURCES "")
  set(UNITES "")
  set(DOSSIERS_ABSOLUS "")
  foreach(D IN LISTS QV_DOSSIERS)
    get_filename_component(D ${D} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND DOSSIERS_ABSOLUS ${D})
    file(GLOB SOURCES_D CONFIGURE_DEPENDS ${D}/*.cpp)
    list(APPEND SOURCES ${SOURCES_D})
    if(UN_DOSSIER)
      set(NOM_LOTS ${CIBLE})
    else()
      get_filename_component(SOUS ${D} NAME)
      set(NOM_LOTS ${CIBLE}_${SOUS})
      if(NOT DEFINED QV_UNITE_POIDS_${NOM_LOTS} AND DEFINED QV_UNITE_POIDS_${CIBLE})
        set(QV_UNITE_POIDS_${NOM_LOTS} ${QV_UNITE_POIDS_${CIBLE}})
      endif()
    endif()
    if(SOURCES_D)
      qv_sources_unite(UNITES_D ${NOM_LOTS} ${SOURCES_D})
      list(APPEND UNITES ${UNITES_D})
    endif()
  endforeach()
  # Run by hand, the executable points the real folders at a temporary one of its own.
  add_executable(${CIBLE} ${UNITES} ${PROJECT_SOURCE_DIR}/tests/DossiersHorsCTest.cpp)
  if(QV_DECLARATIONS)
    set(${CIBLE}_SOURCES_SCHEMAS "")
    foreach(D IN LISTS DOSSIERS_ABSOLUS)
      file(GLOB DECLARATIONS CONFIGURE_DEPENDS ${D}/*.service)
      file(RELATIVE_PATH DOSSIER_DECLARATIONS ${PROJECT_SOURCE_DIR} ${D})
      foreach(F IN LISTS DECLARATIONS)
        qv_service(${CIBLE} ${F} ${DOSSIER_DECLARATIONS})
      endforeach()
    endforeach()
    target_sources(${CIBLE} PRIVATE ${${CIBLE}_SOURCES_SCHEMAS})
  endif()
  list(LENGTH UNITES NOMBRE_UNITES)
  qv_entetes_precompilees(${CIBLE} ${NOMBRE_UNITES} ${SOURCES})
  target_include_directories(${CIBLE} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${CIBLE} PRIVATE ${QV_LIENS} GTest::gtest GTest::gtest_main)
  set(RAPPORTS ${PROJECT_BINARY_DIR}/rapports-tests)
  # An executable of QV_PARTS_<cible> parts (above 1) is registered as that many tests,
  # <cible>_1 ... <cible>_<n>, each running one of GoogleTest's shards of its cases (every case in
  # exactly one part), so that CTest runs its parts side by side. Each part has its own folders
  # for home, XDG, shared and locks, since the parts of one executable run at the same time.
  set(PARTS 1)
  if(DEFINED QV_PARTS_${CIBLE})
    set(PARTS ${QV_PARTS_${CIBLE}})
  endif()
  # The cases of QV_SEULS_<cible> (Suite.Case, a list), each longer alone than a part's share,
  # run as one more test, <cible>_seuls, and in no part.
  # The cases of QV_AILLEURS_<cible> (GoogleTest patterns) are run by another step against other
  # programs (scripts/tester-programmes.sh), in no test of this tree; their filter is written to
  # <cible>.ailleurs beside the executable for that step.
  if(DEFINED QV_AILLEURS_${CIBLE})
    list(JOIN QV_AILLEURS_${CIBLE} ":" AILLEURS)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${CIBLE}.ailleurs "${AILLEURS}\n")
  endif()
  set(TESTS "")
  set(FILTRE "")
  set(EXCLUS ${QV_SEULS_${CIBLE}} ${QV_AILLEURS_${CIBLE}})
  if(EXCLUS)
    list(JOIN EXCLUS ":" EXCLUS)
    set(FILTRE --gtest_filter=-${EXCLUS})
  endif()
  if(DEFINED QV_SEULS_${CIBLE})
    list(JOIN QV_SEULS_${CIBLE} ":" SEULS)
    set(NOM ${CIBLE}_seuls)
    add_test(NAME ${NOM} COMMAND ${CIBLE} --gtest_filter=${SEULS} --gtest_output=xml:${RAPPORTS}/${NOM}.xml --gtest_brief=1)
    qv_environnement_tests(ENVIRONNEMENT ${NOM})
    set_tests_properties(${NOM} PROPERTIES ENVIRONMENT "${ENVIRONNEMENT}")
    list(APPEND TESTS ${NOM})
  endif()
  if(PARTS LESS_EQUAL 1)
    add_test(NAME ${CIBLE}
             COMMAND ${CIBLE} ${FILTRE} --gtest_output=xml:${RAPPORTS}/${CIBLE}.xml --gtest_brief=1)
    set_tests_properties(${CIBLE} PROPERTIES ENVIRONMENT "${QV_ENVIRONNEMENT_TESTS}")
    list(APPEND TESTS ${CIBLE})
    set(${CIBLE}_TESTS ${TESTS} PARENT_SCOPE)
    return()
  endif()
  math(EXPR DERNIER "${PARTS} - 1")
  foreach(I RANGE ${DERNIER})
    math(EXPR N "${I} + 1")
    set(NOM ${CIBLE}_${N})
    add_test(NAME ${NOM} COMMAND ${CIBLE} ${FILTRE} --gtest_output=xml:${RAPPORTS}/${NOM}.xml --gtest_brief=1)
    qv_environnement_tests(ENVIRONNEMENT ${NOM})
    set_tests_properties(${NOM} PROPERTIES ENVIRONMENT
                         "${ENVIRONNEMENT};GTEST_TOTAL_SHARDS=${PARTS};GTEST_SHARD_INDEX=${I}")
    list(APPEND TESTS ${NOM})
  endforeach()
  set(${CIBLE}_TESTS ${TESTS} PARENT_SCOPE)
endfunction()

# Every test writes only under the build's scratch folder: its temporary root, and the user's and
# the machine's folders that the programs write into (home, XDG folders, the shared folder, the
# lock folder, the temporary folder) pointed there for the whole run. scripts/tester.sh checks that nothing landed in
# the real ones.
set(QV_DOSSIER_ESSAIS ${PROJECT_BINARY_DIR}/tests/tmp)
# Sets <variable> to the tests' environment with the folders under environnement/, or under
# environnement/<partie>/ when a part is named (the parts of one executable, which run together).
function(qv_environnement_tests VARIABLE)
  set(DOSSIER ${QV_DOSSIER_ESSAIS}/environnement)
  if(ARGN)
    set(DOSSIER ${DOSSIER}/${ARGN})
  endif()
  set(ENVIRONNEMENT "QV_TEST_TMP=${QV_DOSSIER_ESSAIS}")
  foreach(VARIABLE_DOSSIER HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME QV_DOSSIER_PARTAGE
                           QV_DOSSIER_VERROUS TMPDIR)
    string(TOLOWER ${VARIABLE_DOSSIER} SOUS_DOSSIER)
    file(MAKE_DIRECTORY ${DOSSIER}/${SOUS_DOSSIER})
    list(APPEND ENVIRONNEMENT "${VARIABLE_DOSSIER}=${DOSSIER}/${SOUS_DOSSIER}")
  endforeach()
  set(${VARIABLE} "${ENVIRONNEMENT}" PARENT_SCOPE)
endfunction()
qv_environnement_tests(QV_ENVIRONNEMENT_TESTS)
