// The enumerations of the staff and of their functions. The origins of the staff functions
// share their OCFP_ names with those of the teachers' functions: they live in a namespace of
// their own and are written with their enumeration's name (TypeOrigineCreationFonctionPersonnel::OCFP_CPE).
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

namespace fonction_personnel {
// The user's, then the five built-in functions.
QV_ENUMERATION(TypeOrigineCreationFonctionPersonnel, OCFP_Utilisateur, OCFP_Professeur, OCFP_AssistanteSociale,
               OCFP_Proviseur, OCFP_Surveillant, OCFP_CPE)
}  // namespace fonction_personnel
using fonction_personnel::TypeOrigineCreationFonctionPersonnel;

// The kinds of function; TypeGenreFonctionPersonnelAvant21 is their order in older bases.
QV_ENUMERATION(TypeGenreFonctionPersonnel, FP_Aucune, FP_Direction, FP_VieScolaire, FP_Administratif,
               FP_Encadrement, FP_Autre)
QV_ENUMERATION(TypeGenreFonctionPersonnelAvant21, FPAvant21_Aucune, FPAvant21_Direction, FPAvant21_VieScolaire,
               FPAvant21_Encadrement, FPAvant21_Autre, FPAvant21_Administratif)

// The user's members, then the five built-in ones.
QV_ENUMERATION(TypeOrigineCreationPersonnel, OCPe_Utilisateur, OCPe_Expl_ChefDEtab, OCPe_Expl_CPE,
               OCPe_Expl_AssSociale, OCPe_Expl_Surveillant, OCPe_Expl_ConseilDiscipline)

}  // namespace qv
