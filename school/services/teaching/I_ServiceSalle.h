// The remote service of the rooms (teaching-organisation services): IServiceSalle, its operations
// in wire order (a client sends 3 + the position) and the parameters that carry an article
// (ServicesSalles.h implements it).
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceSalle(M) \
  M(void, CreerSurModele, (Const, TypeSalle, ASalle), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ANom), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroSalle), (Const, String, ANom)) \
  M(void, ModifierNombreDOccurences, (Valeur, Cardinal, ANumeroSalle), (Valeur, Integer, ANombreDOccurences)) \
  M(TRef<IResultat>, ModifierNombreDOccurencesTableau, (Const, TCardinalDynArray, ATableauSalles), \
    (Valeur, Integer, ANombreDOccurences), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierCapacite, (Valeur, Cardinal, ANumeroSalle), (Valeur, Cardinal, ACapacite)) \
  M(TRef<IResultat>, ModifierCapaciteTableau, (Const, TCardinalDynArray, ATableauSalles), \
    (Valeur, Cardinal, ACapacite), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierSite, (Valeur, Cardinal, ANumeroSalle), (Valeur, Cardinal, ANumeroSite)) \
  M(TRef<IResultat>, ModifierSiteTableau, (Const, TCardinalDynArray, ATableauSalles), \
    (Valeur, Cardinal, ANumeroSite), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierSalleGEP, (Valeur, Cardinal, ANumeroSalle), (Valeur, Cardinal, ANumeroSalleGEP)) \
  M(void, ModifierInfos, (Valeur, Cardinal, ANumeroSalle), (Const, String, AInfos)) \
  M(TRef<IResultat>, ModifierInfosTableau, (Const, TCardinalDynArray, ATableauSalles), \
    (Const, String, AInfos), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierEmailResponsable, (Valeur, Cardinal, ANumeroSalle), (Const, String, AEmailResponsable)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSalle)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSalles), \
    (Valeur, TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, SupprimerToutes, (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSalle, "{5ECDC674-1418-451A-B5C2-C7D3A73703AD}")

#define QV_CONVERSIONS_IServiceSalle(D)    \
  D(Enregistrement, ASalle, TXiSalle)      \
  D(Numero, ANumeroCree, TXiSalle)         \
  D(Numero, ANumeroSalle, TXiSalle)        \
  D(Numero, ATableauSalles.Elements, TXiSalle) \
  D(Numero, ANumeroSite, TXiSite)          \
  D(Numero, ANumeroSalleGEP, TXiSalleGEP)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSalle> GetServiceSalle(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
