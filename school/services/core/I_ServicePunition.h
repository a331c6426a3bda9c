// The punishments' remote service, IServicePunition (follow-up services): its operations in wire
// order (a client sends 3 + the position) and the parameters that carry an article. The service
// is declared in school/services/followup/ServicePunition.service, whose operations are these, in
// this order (its written class checks it); the deletions of students, teachers and staff reach it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_Punition.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_PUNITION_CHAMP_(M, Op, T, N) M(void, Op, (Valeur, Cardinal, ANumeroPunition), (Valeur, T, N))
#define QV_PUNITION_TABLEAU_(M, Op, T, N)                                                             \
  M(TRef<IResultat>, Op, (Const, TCardinalDynArray, ATableauPunitions), (Valeur, T, N),               \
    (Valeur, TypeOptionOperationTableau, AOption))

#define QV_METHODES_IServicePunition(M)                                                                \
  M(void, CreerSurModele, (Const, TypePunition, APunition), (Valeur, Boolean, AAffecterDureeSelonCours), \
    (Valeur, Cardinal, ANumeroProfesseur), (Out, Cardinal, ANumeroCree))                               \
  M(void, Modifier, (Valeur, Cardinal, ANumeroPunition), (Const, TypePunition, APunition))             \
  QV_PUNITION_CHAMP_(M, ModifierNature, Cardinal, ANumeroNaturePunition)                               \
  M(void, ModifierObjetDossier, (Valeur, Cardinal, ANumeroPunition), (Valeur, Cardinal, ANumeroObjetDossier), \
    (Valeur, Cardinal, ANumeroProfesseur))                                                             \
  QV_PUNITION_CHAMP_(M, ModifierLettreType, Cardinal, ANumeroLettreType)                               \
  QV_PUNITION_TABLEAU_(M, ModifierLettreTypeTableau, Cardinal, ANumeroLettreType)                      \
  QV_PUNITION_CHAMP_(M, ModifierSMSType, Cardinal, ANumeroSMSType)                                     \
  QV_PUNITION_TABLEAU_(M, ModifierSMSTypeTableau, Cardinal, ANumeroSMSType)                            \
  QV_PUNITION_CHAMP_(M, ModifierPlaceExclusion, Cardinal, APlace)                                      \
  QV_PUNITION_CHAMP_(M, ModifierDuree, Cardinal, ADuree)                                               \
  M(void, ModifierPlaceEtDureeExclusion, (Valeur, Cardinal, ANumeroPunition), (Valeur, Cardinal, APlace), \
    (Valeur, Cardinal, ADuree))                                                                        \
  QV_PUNITION_CHAMP_(M, ModifierDateDemande, TDateTime, ADate)                                         \
  M(void, ModifierCommentaireDemande, (Valeur, Cardinal, ANumeroPunition), (Const, String, ACommentaire)) \
  M(void, ModifierCirconstance, (Valeur, Cardinal, ANumeroPunition), (Const, String, ACirconstance))   \
  QV_PUNITION_CHAMP_(M, ModifierRetenueMultiple, Boolean, ARetenueMultiple)                            \
  M(void, ModifierDemandeurs, (Valeur, Cardinal, ANumeroPunition), (Valeur, Cardinal, ANumeroPersonnelDemandeur), \
    (Valeur, Cardinal, ANumeroProfesseurDemandeur))                                                    \
  QV_PUNITION_CHAMP_(M, ModifierEtatLettreEnvoyee, Boolean, ALettreEnvoyee)                            \
  QV_PUNITION_TABLEAU_(M, ModifierEtatLettreEnvoyeeDuTableau, Boolean, ALettreEnvoyee)                 \
  QV_PUNITION_CHAMP_(M, ModifierEtatSMSEnvoye, Boolean, ASMSEnvoye)                                    \
  QV_PUNITION_TABLEAU_(M, ModifierEtatSMSEnvoyeDuTableau, Boolean, ASMSEnvoye)                         \
  M(void, DepersonnaliserTableau, (Const, TCardinalDynArray, ATableauPunitions),                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                     \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPunition))                                              \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauPunitions),                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                     \
  M(TRef<IResultat>, SupprimerToutes, (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServicePunition, "{69702F09-599E-48DF-A287-33D49B6FBD73}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServicePunition(D)                  \
  D(Enregistrement, APunition, TXiPunition)                 \
  D(Numero, ANumeroCree, TXiPunition)                       \
  D(Numero, ANumeroPunition, TXiPunition)                   \
  D(Numero, ATableauPunitions.Elements, TXiPunition)        \
  D(Numero, ANumeroProfesseur, TXiProfesseur)               \
  D(Numero, ANumeroNaturePunition, TXiNaturePunition)       \
  D(Numero, ANumeroObjetDossier, TXiObjetDossier)           \
  D(Numero, ANumeroLettreType, TXiLettreType)               \
  D(Numero, ANumeroSMSType, TXiSMSType)                     \
  D(Numero, ANumeroPersonnelDemandeur, TXiPersonnel)        \
  D(Numero, ANumeroProfesseurDemandeur, TXiProfesseur)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServicePunition> GetServicePunition(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
