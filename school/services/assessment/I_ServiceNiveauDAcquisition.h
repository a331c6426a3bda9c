// The remote service of the acquisition levels in which every competence result is expressed
// (assessment services): IServiceNiveauDAcquisition, its operations in wire order (a client sends
// 3 + the position) and the parameters that carry an article.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceNiveauDAcquisition(M)                                                               \
  M(void, CreerSurModele, (Const, TypeNiveauDAcquisition, ANiveauDAcquisition), (Out, Cardinal, ANumeroCree))    \
  M(void, Creer, (Const, String, ALibelle), (Valeur, Integer, AOrdre), (Out, Cardinal, ANumeroCree))              \
  M(void, Modifier, (Valeur, Cardinal, ANumeroNiveauDAcquisition), (Const, TypeNiveauDAcquisition, ANiveauDAcquisition)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroNiveauDAcquisition), (Const, String, ALibelle))             \
  M(void, ModifierAbreviation, (Valeur, Cardinal, ANumeroNiveauDAcquisition), (Const, String, AAbreviation))     \
  M(void, ModifierOrdre, (Valeur, Cardinal, ANumeroNiveauDAcquisition), (Valeur, Integer, AOrdre))               \
  M(void, ModifierCouleur, (Valeur, Cardinal, ANumeroNiveauDAcquisition), (Valeur, TColor, ACouleur))            \
  M(void, ModifierActifPour, (Valeur, Cardinal, ANumeroNiveauDAcquisition),                                      \
    (Valeur, TypeChoixValidationCompetence, AActifPour))                                                         \
  M(void, ModifierModifiable, (Valeur, Cardinal, ANumeroNiveauDAcquisition), (Valeur, Boolean, AModifiable))     \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroNiveauDAcquisition))                                              \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauNiveauxDAcquisition),                  \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceNiveauDAcquisition, "{3020DE2F-EA34-4740-9ED1-398B18C0327D}")

#define QV_CONVERSIONS_IServiceNiveauDAcquisition(D)                  \
  D(Enregistrement, ANiveauDAcquisition, TXiNiveauDAcquisition)       \
  D(Numero, ANumeroCree, TXiNiveauDAcquisition)                       \
  D(Numero, ANumeroNiveauDAcquisition, TXiNiveauDAcquisition)         \
  D(Numero, ATableauNiveauxDAcquisition.Elements, TXiNiveauDAcquisition)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceNiveauDAcquisition> GetServiceNiveauDAcquisition(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
