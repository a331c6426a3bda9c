// The staff rights profiles' enumerations and their rights records (the record of a profile is
// declared by TableDor_AutorisationPersonnel.schema).
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationAutorisationPersonnel, OCAPe_Utilisateur, OCAPe_Pre_Profil1)
// The staff client, the web space.
QV_ENUMERATION(TypeModeConnectionPersonnel, MCP_Veltrac, MCP_Net)

// The rights records are packed, one byte per flag.
#define QV_CHAMPS_TypeAutorisationAbsencePersonnel(C) \
  C(Boolean, AutoriserSaisie_Absence)                 \
  C(Boolean, ModifierMotifs_Absence)                  \
  C(Boolean, AutoriserSaisie_AbsenceRepas)            \
  C(Boolean, AutoriserSaisie_AbsenceInternat)         \
  C(Boolean, ConsulterAbsence)                        \
  C(Boolean, AutoriserSaisie_Suivi)                   \
  C(Boolean, AutoriserSaisie_FeuilleAppel)            \
  C(Boolean, SaisieSimplifiee_FeuilleAppel)           \
  C(Boolean, AutoriserEnvoi_Courrier)                 \
  C(Boolean, AutoriserEnvoi_SMS)                      \
  C(Boolean, ConsulterDispense)                       \
  C(Boolean, AutoriserSaisie_Dispense)                \
  C(Boolean, AutoriserSaisieDecompteRepasAPreparer)   \
  C(Boolean, AutoriserSaisieAbsencesDemiPension)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationAbsencePersonnel)

#define QV_CHAMPS_TypeAutorisationPunitionPersonnel(C) C(Boolean, ConsulterRetenuesEtTIG)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationPunitionPersonnel)

#define QV_CHAMPS_TypeAutorisationVieEtablissement(C) \
  C(Boolean, ConsulterActualites)                     \
  C(Boolean, SaisirActualites)                        \
  C(Boolean, ConsulterAgenda)                         \
  C(Boolean, UniquementMesEvenements)                 \
  C(Boolean, AutoriserSaisieAgendas)                  \
  C(Boolean, ConsulterMenus)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationVieEtablissement)

#define QV_CHAMPS_TypeAutorisationCompetencePersonnel(C) \
  C(Boolean, AccesCompetences)                           \
  C(Boolean, AccesPilier1)                               \
  C(Boolean, AccesPilier2)                               \
  C(Boolean, AccesPilier3)                               \
  C(Boolean, AccesPilier4)                               \
  C(Boolean, AccesPilier5)                               \
  C(Boolean, AccesPilier6)                               \
  C(Boolean, AccesPilier7)                               \
  C(Boolean, AccesPilierPerso)                           \
  C(Boolean, SaisirEvaluations)                          \
  C(Boolean, ValiderItems)                               \
  C(Boolean, ValiderCompetences)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationCompetencePersonnel)

#define QV_CHAMPS_TypeAutorisationInfosPersonnel(C) \
  C(Boolean, ModifierFichePersonnel)                \
  C(Boolean, EstAutoriseAEnvoyerMailEtablissement)  \
  C(Boolean, EstAutoriseATelechargerClient)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationInfosPersonnel)

// One heading: 37 bytes.
#define QV_CHAMPS_TypeRubriqueAutorisation(C)                   \
  C(Boolean, SaisieAutorisee)                                   \
  C(TypeAutorisationAbsencePersonnel, AutAbsence)               \
  C(TypeAutorisationPunitionPersonnel, AutPunition)             \
  C(TypeAutorisationVieEtablissement, AutVieEtablissement)      \
  C(TypeAutorisationCompetencePersonnel, AutCompetence)         \
  C(TypeAutorisationInfosPersonnel, AutInfos)
QV_ENREGISTREMENT_COMPACT(TypeRubriqueAutorisation)

// The headings of the two connection modes, MCP_Veltrac first: 74 bytes. The mode of a client
// call is checked against the enumeration where it is read.
using TypeModeAutorisationPersonnel = TTableauIndexe<TypeModeConnectionPersonnel, TypeRubriqueAutorisation>;

}  // namespace qv
