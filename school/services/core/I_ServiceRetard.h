// The students' lateness' remote service, IServiceRetard (follow-up services): its operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article. The
// service is declared in school/services/followup/ServiceRetard.service, whose operations are
// these, in this order; the students' and teachers' deletions reach it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_Retard.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_RETARD_CHAMP_(M, Op, T, N) M(void, Op, (Valeur, Cardinal, ANumeroRetard), (Valeur, T, N))
#define QV_RETARD_TABLEAU_(M, Op, T, N)                                                               \
  M(TRef<IResultat>, Op, (Const, TCardinalDynArray, ATableauRetards), (Valeur, T, N),                 \
    (Valeur, TypeOptionOperationTableau, AOption))

#define QV_METHODES_IServiceRetard(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeRetard, ARetard), (Out, Cardinal, ANumeroCree))                  \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, APlace), (Valeur, Cardinal, ANumeroMotif), \
    (Valeur, Cardinal, ADuree), (Valeur, Cardinal, ANumeroProfesseur), (Out, Cardinal, ANumeroCree))   \
  M(void, Modifier, (Valeur, Cardinal, ANumeroRetard), (Const, TypeRetard, ARetard))                   \
  QV_RETARD_CHAMP_(M, ModifierPlace, Cardinal, APlace)                                                 \
  QV_RETARD_CHAMP_(M, ModifierDuree, Cardinal, ADuree)                                                 \
  QV_RETARD_CHAMP_(M, ModifierReglement, Boolean, ARegle)                                              \
  QV_RETARD_TABLEAU_(M, ModifierReglementTableau, Boolean, AReglee)                                    \
  QV_RETARD_CHAMP_(M, ModifierMotifRetard, Cardinal, ANumeroMotif)                                     \
  QV_RETARD_TABLEAU_(M, ModifierMotifTableau, Cardinal, ANumeroMotif)                                  \
  QV_RETARD_CHAMP_(M, ModifierLettreType, Cardinal, ANumeroLettreType)                                 \
  QV_RETARD_TABLEAU_(M, ModifierLettreTypeTableau, Cardinal, ANumeroLettreType)                        \
  QV_RETARD_CHAMP_(M, ModifierLettreTypeEntreprise, Cardinal, ANumeroLettreTypeEntreprise)             \
  QV_RETARD_TABLEAU_(M, ModifierLettreTypeEntrepriseTableau, Cardinal, ANumeroLettreTypeEntreprise)    \
  QV_RETARD_CHAMP_(M, ModifierSMSType, Cardinal, ANumeroSMSType)                                       \
  QV_RETARD_TABLEAU_(M, ModifierSMSTypeTableau, Cardinal, ANumeroSMSType)                              \
  QV_RETARD_CHAMP_(M, ModifierEnvoyerSMS, Boolean, AEnvoyerSMS)                                        \
  QV_RETARD_TABLEAU_(M, ModifierEnvoyerSMSTableau, Boolean, AEnvoyerSMS)                               \
  QV_RETARD_CHAMP_(M, ModifierDateEcheance, TDateTime, ADateEcheance)                                  \
  QV_RETARD_TABLEAU_(M, ModifierDateEcheanceTableau, TDateTime, ADateEcheance)                         \
  QV_RETARD_CHAMP_(M, ModifierEnvoyerLettre, Boolean, AEnvoyerLettre)                                  \
  QV_RETARD_TABLEAU_(M, ModifierEnvoyerLettreTableau, Boolean, AEnvoyerLettre)                         \
  M(void, ModifierPourPublipostage, (Valeur, Cardinal, ANumeroRetard), (Valeur, Cardinal, ANumeroLettreType), \
    (Valeur, TDateTime, ADateEcheance), (Valeur, Boolean, AEnvoyerLettre))                             \
  M(void, ConvertirSuivantJoursOuvresEtFeries)                                                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRetard))                                                \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRetards),                    \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRetard, "{9567871C-CF6F-4690-9CA6-927A8529019C}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceRetard(D)                  \
  D(Enregistrement, ARetard, TXiRetard)                   \
  D(Numero, ANumeroCree, TXiRetard)                       \
  D(Numero, ANumeroRetard, TXiRetard)                     \
  D(Numero, ATableauRetards.Elements, TXiRetard)          \
  D(Numero, ANumeroEleve, TXiEleve)                       \
  D(Numero, ANumeroMotif, TXiMotifRetard)                 \
  D(Numero, ANumeroProfesseur, TXiProfesseur)             \
  D(Numero, ANumeroLettreType, TXiLettreType)             \
  D(Numero, ANumeroLettreTypeEntreprise, TXiLettreType)   \
  D(Numero, ANumeroSMSType, TXiSMSType)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRetard> GetServiceRetard(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
