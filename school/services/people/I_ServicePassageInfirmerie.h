// The infirmary visits' remote service, IServicePassageInfirmerie: its operations in wire order
// (a client sends 3 + the position) and the parameters that carry an article. A visit is created
// from a whole record only.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_PassageInfirmerie.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The setters of one field of a visit: S(M, operation, parameter mode, type, parameter).
#define QV_SETTERS_IServicePassageInfirmerie(M, S)                                        \
  S(M, ModifierHeureDepart, Valeur, TDateTime, AHeureDepart)                             \
  S(M, ModifierHeureRetour, Valeur, TDateTime, AHeureRetour)                             \
  S(M, ModifierAccompagnateur, Valeur, Cardinal, ANumeroAccompagnateur)                  \
  S(M, ModifierCommentaire, Const, String, ACommentaire)                                 \
  S(M, ModifierHorsCours, Valeur, Boolean, AHorsCours)                                   \
  S(M, ModifierSymptomeMedical, Valeur, Cardinal, ANumeroSymptomeMedical)                \
  S(M, ModifierActeMedical, Valeur, Cardinal, ANumeroActeMedical)                        \
  S(M, ModifierTypeIntervention, Valeur, TypeTypeInterventionInfirmerie, ATypeIntervention) \
  S(M, ModifierIssueIntervention, Valeur, TypeIssueInterventionInfirmerie, AIssueIntervention)

#define QV_METHODE_SETTER_PASSAGE_(M, Nom, Mode, Type, AValeur) \
  M(void, Nom, (Valeur, Cardinal, ANumeroPassageInfirmerie), (Mode, Type, AValeur))

#define QV_METHODES_IServicePassageInfirmerie(M)                                                              \
  M(void, CreerSurModele, (Const, TypePassageInfirmerie, APassageInfirmerie), (Out, Cardinal, ANumeroCree))   \
  QV_SETTERS_IServicePassageInfirmerie(M, QV_METHODE_SETTER_PASSAGE_)                                            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPassageInfirmerie))                                            \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauPassagesInfirmerie),                \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServicePassageInfirmerie, "{408EE788-3CBC-4EEB-AFE6-67F57C9269AC}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServicePassageInfirmerie(D)                         \
  D(Enregistrement, APassageInfirmerie, TXiPassageInfirmerie)               \
  D(Numero, ANumeroCree, TXiPassageInfirmerie)                              \
  D(Numero, ANumeroPassageInfirmerie, TXiPassageInfirmerie)                 \
  D(Numero, ATableauPassagesInfirmerie.Elements, TXiPassageInfirmerie)      \
  D(Numero, ANumeroAccompagnateur, TXiEleve)                                \
  D(Numero, ANumeroSymptomeMedical, TXiSymptomeMedical)                     \
  D(Numero, ANumeroActeMedical, TXiActeMedical)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServicePassageInfirmerie> GetServicePassageInfirmerie(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
