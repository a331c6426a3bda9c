// The formats in which a person's name is shown: surname, first name, initials, with or without
// the civility.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeModeNomEtPrenom, MNP_Nom, MNP_Civ_Nom, MNP_Prenom, MNP_Nom_Prenom, MNP_Civ_Nom_Prenom,
               MNP_Nom_IPrenom, MNP_Civ_Nom_IPrenom, MNP_INom_IPrenom, MNP_IPrenom_Nom, MNP_Civ_IPrenom_Nom,
               MNP_Prenom_Nom, MNP_Civ_Prenom_Nom, MNP_1er_Prenom, MNP_2eme_Prenom, MNP_3eme_Prenom, MNP_Prenoms,
               MNP_Nom_Prenoms, MNP_Civ_Nom_Prenoms, MNP_Nom_PremierPrenomFormatte, MNP_PremierPrenomFormatte_Nom,
               MNP_1er_PrenomFormatte)

}  // namespace qv
