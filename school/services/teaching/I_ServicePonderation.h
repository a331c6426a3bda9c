// The remote service of the hour weightings (teaching-organisation services): IServicePonderation,
// its operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article (ServicesPonderationsModalites.h implements it).
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServicePonderation(M)                                                               \
  M(void, CreerSurModele, (Const, TypePonderation, APonderation), (Out, Cardinal, ANumeroCree))          \
  M(void, Creer, (Valeur, Double, ANumerateur), (Valeur, Double, ADenominateur),                          \
    (Valeur, Boolean, ADepuisSTSWEB), (Out, Cardinal, ANumeroCree))                                      \
  M(void, ModifierNumerateur, (Valeur, Cardinal, ANumeroPonderation), (Valeur, Double, ANumerateur))     \
  M(void, ModifierDenominateur, (Valeur, Cardinal, ANumeroPonderation), (Valeur, Double, ADenominateur)) \
  M(void, ModifierDepuisSTSWEB, (Valeur, Cardinal, ANumeroPonderation), (Valeur, Boolean, ADepuisSTSWEB)) \
  M(TRef<IResultat>, ModifierDepuisSTSWEBTableau, (Const, TCardinalDynArray, ATableauPonderations),      \
    (Valeur, Boolean, ADepuisSTSWEB), (Valeur, TypeOptionOperationTableau, AOption))                      \
  M(void, ModifierNumerateurDenominateur, (Valeur, Cardinal, ANumeroPonderation),                        \
    (Valeur, Double, ANumerateur), (Valeur, Double, ADenominateur))                                      \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPonderation))
QV_INTERFACE_SERVICE(IServicePonderation, "{D9627821-9CAD-48E0-B6F9-CC8A76104839}")

#define QV_CONVERSIONS_IServicePonderation(D)          \
  D(Enregistrement, APonderation, TXiPonderation)      \
  D(Numero, ANumeroCree, TXiPonderation)               \
  D(Numero, ANumeroPonderation, TXiPonderation)        \
  D(Numero, ATableauPonderations.Elements, TXiPonderation)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServicePonderation> GetServicePonderation(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
