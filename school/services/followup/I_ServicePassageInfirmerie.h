// The infirmary visits' remote service, IServicePassageInfirmerie: its operations in wire order
// (a client sends 3 + the position) and the parameters that carry an article. A visit is created
// from a whole record only. The service is declared in
// school/services/followup/ServicePassageInfirmerie.service, whose operations are these, in this
// order (its written class checks it).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_PassageInfirmerie.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServicePassageInfirmerie(M)                                                                     \
  M(void, CreerSurModele, (Const, TypePassageInfirmerie, APassageInfirmerie), (Out, Cardinal, ANumeroCree))          \
  M(void, ModifierHeureDepart, (Valeur, Cardinal, ANumeroPassageInfirmerie), (Valeur, TDateTime, AHeureDepart))      \
  M(void, ModifierHeureRetour, (Valeur, Cardinal, ANumeroPassageInfirmerie), (Valeur, TDateTime, AHeureRetour))      \
  M(void, ModifierAccompagnateur, (Valeur, Cardinal, ANumeroPassageInfirmerie),                                      \
    (Valeur, Cardinal, ANumeroAccompagnateur))                                                                       \
  M(void, ModifierCommentaire, (Valeur, Cardinal, ANumeroPassageInfirmerie), (Const, String, ACommentaire))          \
  M(void, ModifierHorsCours, (Valeur, Cardinal, ANumeroPassageInfirmerie), (Valeur, Boolean, AHorsCours))            \
  M(void, ModifierSymptomeMedical, (Valeur, Cardinal, ANumeroPassageInfirmerie),                                     \
    (Valeur, Cardinal, ANumeroSymptomeMedical))                                                                      \
  M(void, ModifierActeMedical, (Valeur, Cardinal, ANumeroPassageInfirmerie), (Valeur, Cardinal, ANumeroActeMedical)) \
  M(void, ModifierTypeIntervention, (Valeur, Cardinal, ANumeroPassageInfirmerie),                                    \
    (Valeur, TypeTypeInterventionInfirmerie, ATypeIntervention))                                                     \
  M(void, ModifierIssueIntervention, (Valeur, Cardinal, ANumeroPassageInfirmerie),                                   \
    (Valeur, TypeIssueInterventionInfirmerie, AIssueIntervention))                                                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPassageInfirmerie))                                                   \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauPassagesInfirmerie),                       \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServicePassageInfirmerie, "{408EE788-3CBC-4EEB-AFE6-67F57C9269AC}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServicePassageInfirmerie(D)                    \
  D(Enregistrement, APassageInfirmerie, TXiPassageInfirmerie)          \
  D(Numero, ANumeroCree, TXiPassageInfirmerie)                         \
  D(Numero, ANumeroPassageInfirmerie, TXiPassageInfirmerie)            \
  D(Numero, ATableauPassagesInfirmerie.Elements, TXiPassageInfirmerie) \
  D(Numero, ANumeroAccompagnateur, TXiEleve)                           \
  D(Numero, ANumeroSymptomeMedical, TXiSymptomeMedical)                \
  D(Numero, ANumeroActeMedical, TXiActeMedical)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServicePassageInfirmerie> GetServicePassageInfirmerie(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
