# Writes the unit that defines, once, the descriptions of the service interfaces declared in the
# headers given (QV_DEFINIR_INFOS_SERVICE, core/ordres/InterfaceService.h), each in the
# namespace opened last before its declaration:
#
#   cmake -DRACINE=<top of the tree> -DENTETES=<header>,<header>... -DSORTIE=<unit> -P InfosServices.cmake
#
# The unit is rewritten only when its text changes, so that editing a header recompiles it only
# when the header's interfaces change.
string(REPLACE "," ";" ENTETES "${ENTETES}")
set(INCLUSIONS "")
set(DEFINITIONS "")
foreach(E IN LISTS ENTETES)
  file(STRINGS ${E} LIGNES REGEX "^(namespace [A-Za-z0-9_:]+ {|QV_INTERFACE_SERVICE(_DERIVEE)?\\()")
  set(ESPACE "")
  set(TROUVE OFF)
  foreach(L IN LISTS LIGNES)
    if(L MATCHES "^namespace ([A-Za-z0-9_:]+) {")
      set(ESPACE "${CMAKE_MATCH_1}")
    elseif(L MATCHES "^QV_INTERFACE_SERVICE(_DERIVEE)?\\(([A-Za-z0-9_]+)")
      if(NOT ESPACE)
        message(FATAL_ERROR "${E}: the interface ${CMAKE_MATCH_2} is declared outside a namespace")
      endif()
      string(APPEND DEFINITIONS "namespace ${ESPACE} {\nQV_DEFINIR_INFOS_SERVICE(${CMAKE_MATCH_2})\n}\n")
      set(TROUVE ON)
    endif()
  endforeach()
  if(TROUVE)
    file(RELATIVE_PATH RELATIF ${RACINE} ${E})
    string(APPEND INCLUSIONS "#include \"${RELATIF}\"\n")
  endif()
endforeach()
set(TEXTE "// Written by the build (cmake/InfosServices.cmake): the descriptions of the service interfaces of these headers.\n${INCLUSIONS}\n${DEFINITIONS}")
set(ANCIEN "")
if(EXISTS ${SORTIE})
  file(READ ${SORTIE} ANCIEN)
endif()
if(NOT ANCIEN STREQUAL TEXTE)
  file(WRITE ${SORTIE} "${TEXTE}")
endif()
