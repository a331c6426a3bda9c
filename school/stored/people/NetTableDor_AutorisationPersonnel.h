// The stored layouts of the staff rights profiles ("AUTORISATIONPERSONNEL"), packed,
// little-endian.
//
// Current, TypeNetAutorisationPersonnel (83 bytes):
//   0  Ident (4)   4  OrigineCreation (1)   5  Libelle (4, a text)   9  Autorisations (74):
//   the headings of MCP_Veltrac then MCP_Net, 37 one-byte flags each (TypeRubriqueAutorisation).
// Before 21, TypeNetAutorisationPersonnelDorAvant2100 (57 bytes):
//   0  Ident (4)   4  OrigineCreation (1)   5  Libelle (4)   9  two 24-byte headings:
//   SaisieAutorisee, AutAbsence (8 flags), AutVieEtablissement (3), AutCompetence (12).
// Before 20, TypeNetAutorisationPersonnelDorAvant2000 (90 bytes):
//   0  Ident (4)   4  Libelle (62: a 16-bit length then 30 UTF-16 units)   66  two 12-byte
//   headings: SaisieAutorisee, AutAbsence (8), AutVieEtablissement (3). The origin is the
//   built-in one when the label is exactly "Profil 1".
// Older layouts are read only; a flag they lack reads False.
#pragma once

#include "school/tables/core/TableDor_AutorisationPersonnel.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/people/NetXiDorTypesAnciens.h"
#include "store/NetXiDor.h"
#include "store/Type_ChaineCourte.h"

namespace qv {

#define QV_CHAMPS_TypeNetAutorisationPersonnel(C)               \
  C(Cardinal, Ident)                                            \
  C(TypeOrigineCreationAutorisationPersonnel, OrigineCreation)  \
  C(String, Libelle)                                            \
  C(TypeModeAutorisationPersonnel, Autorisations)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationPersonnel)

#define QV_CHAMPS_TypeNetAutorisationAbsenceAvant21(C) \
  C(Boolean, AutoriserSaisie_Absence)                  \
  C(Boolean, ModifierMotifs_Absence)                   \
  C(Boolean, AutoriserSaisie_AbsenceRepas)             \
  C(Boolean, AutoriserSaisie_AbsenceInternat)          \
  C(Boolean, AutoriserSaisie_FeuilleAppel)             \
  C(Boolean, SaisieSimplifiee_FeuilleAppel)            \
  C(Boolean, AutoriserEnvoi_Courrier)                  \
  C(Boolean, AutoriserEnvoi_SMS)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationAbsenceAvant21)

#define QV_CHAMPS_TypeNetAutorisationVieEtablissementAvant21(C) \
  C(Boolean, ConsulterActualites)                               \
  C(Boolean, ConsulterAgenda)                                   \
  C(Boolean, ConsulterMenus)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationVieEtablissementAvant21)

#define QV_CHAMPS_TypeNETRubriqueAutorisationAvant21(C)                \
  C(Boolean, SaisieAutorisee)                                          \
  C(TypeNetAutorisationAbsenceAvant21, AutAbsence)                     \
  C(TypeNetAutorisationVieEtablissementAvant21, AutVieEtablissement)   \
  C(TypeAutorisationCompetencePersonnel, AutCompetence)
QV_ENREGISTREMENT_COMPACT(TypeNETRubriqueAutorisationAvant21)

#define QV_CHAMPS_TypeNetRubriqueAutorisationAvantDorvan(C)            \
  C(Boolean, SaisieAutorisee)                                          \
  C(TypeNetAutorisationAbsenceAvant21, AutAbsence)                     \
  C(TypeNetAutorisationVieEtablissementAvant21, AutVieEtablissement)
QV_ENREGISTREMENT_COMPACT(TypeNetRubriqueAutorisationAvantDorvan)

using TypeNetModeAutorisationPersonnelAvant21 =
    TTableauIndexe<TypeModeConnectionPersonnel, TypeNETRubriqueAutorisationAvant21>;
using TypeNetModeAutorisationPersonnelAvantDorvan =
    TTableauIndexe<TypeModeConnectionPersonnel, TypeNetRubriqueAutorisationAvantDorvan>;

#define QV_CHAMPS_TypeNetAutorisationPersonnelDorAvant2100(C)   \
  C(Cardinal, Ident)                                            \
  C(Byte, OrigineCreation)                                      \
  C(String, Libelle)                                            \
  C(TypeNetModeAutorisationPersonnelAvant21, Autorisations)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationPersonnelDorAvant2100)

#define QV_CHAMPS_TypeNetAutorisationPersonnelDorAvant2000(C)   \
  C(Cardinal, Ident)                                            \
  C(TypeChaineCourte30, Libelle)                                \
  C(TypeNetModeAutorisationPersonnelAvantDorvan, Autorisations)
QV_ENREGISTREMENT_COMPACT(TypeNetAutorisationPersonnelDorAvant2000)

// The label that makes a profile read from a base before 20 the built-in one.
inline constexpr const char16_t* CLibelleProfil1 = u"Profil 1";

void ConvertirNetEnXi(const TypeNetAutorisationPersonnel& ANet, TypeAutorisationPersonnel& AXi, TRef<IErreur>& AErreur,
                      Integer AFlag, const TNetXi& ATable);
void ConvertirXiEnNet(const TypeAutorisationPersonnel& AXi, TypeNetAutorisationPersonnel& ANet, TRef<IErreur>& AErreur,
                      const TNetXi& ATable);
// An origin outside the enumeration is reported and reads as the user's.
void ConvertirNetEnXi(const TypeNetAutorisationPersonnelDorAvant2100& ANet, TypeAutorisationPersonnel& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationPersonnelDorAvant2000& ANet, TypeAutorisationPersonnel& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);

using TNetAutorisationPersonnel = TNetXiDorConversionCourante<TypeAutorisationPersonnel, TypeNetAutorisationPersonnel>;
using TNetAutorisationPersonnelDorAvant2100 =
    TNetXiDorConversionAncienne<TypeAutorisationPersonnel, TypeNetAutorisationPersonnelDorAvant2100>;
using TNetAutorisationPersonnelDorAvant2000 =
    TNetXiDorConversionAncienne<TypeAutorisationPersonnel, TypeNetAutorisationPersonnelDorAvant2000>;

}  // namespace qv
