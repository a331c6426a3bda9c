// The kinds of the fields of the establishments the base knows, whose record
// TableDor_Etablissement.schema declares.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

// What an establishment is used for: students' schools, host schools, teachers' other schools.
QV_ENUMERATION(TypeUtilisationEtablissement, UE_Eleve, UE_Accueil, UE_VSprof)
using TypeUtilisationsEtablissement = TEnsemble<TypeUtilisationEtablissement>;
QV_ENUMERATION(TypeStatutEtablissement, SE_Public, SE_Prive)

}  // namespace qv
