// The remote service of the stages of the competence framework (assessment services):
// IServicePalier, its operations in wire order (a client sends 3 + the position) and the
// parameters that carry an article.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_Palier.enregistrement.h"

namespace qv {

#define QV_METHODES_IServicePalier(M)                                                                          \
  M(void, CreerSurModele, (Const, TypePalier, APalier), (Out, Cardinal, ANumeroCree))                          \
  M(void, Creer, (Const, String, ALibelle), (Const, String, ACode), (Valeur, Integer, AOrdre),                 \
    (Const, String, AEquivalenceCadreEuropeen), (Valeur, Boolean, ADepuisXML), (Out, Cardinal, ANumeroCree))   \
  M(void, Modifier, (Valeur, Cardinal, ANumeroPalier), (Const, TypePalier, APalier))                           \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroPalier), (Const, String, ALibelle))                       \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroPalier), (Const, String, ACode))                             \
  M(void, ModifierEquivalenceCadreEuropeen, (Valeur, Cardinal, ANumeroPalier),                                 \
    (Const, String, AEquivalenceCadreEuropeen))                                                                \
  M(void, EchangerOrdre, (Valeur, Cardinal, ANumeroPalierA), (Valeur, Cardinal, ANumeroPalierB))               \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPalier))                                                        \
  M(TRef<IResultat>, SupprimerTableauPiliersDeCompetence, (Const, TCardinalDynArray, ATableauPiliersDeCompetence), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServicePalier, "{383A090F-3D78-47CB-A7BB-7E7B8E9CEE05}")

// The array deletion's elements, despite their name, are stages: the service deletes its own
// articles, as every SupprimerTableau does.
#define QV_CONVERSIONS_IServicePalier(D)                    \
  D(Enregistrement, APalier, TXiPalier)                     \
  D(Numero, ANumeroCree, TXiPalier)                         \
  D(Numero, ANumeroPalier, TXiPalier)                       \
  D(Numero, ANumeroPalierA, TXiPalier)                      \
  D(Numero, ANumeroPalierB, TXiPalier)                      \
  D(Numero, ATableauPiliersDeCompetence.Elements, TXiPalier)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServicePalier> GetServicePalier(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
