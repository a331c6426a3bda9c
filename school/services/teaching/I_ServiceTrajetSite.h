// The remote service of the travel times between sites, one record per ordered pair:
// IServiceTrajetSite, its operations in wire order (a client sends 3 + the position) and the
// parameters that carry an article (ServicesSites.h implements it).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/timetable/TableDor_TrajetSite.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceTrajetSite(M)                                                                \
  M(void, CreerSurModele, (Const, TypeTrajetSite, ATrajetSite), (Out, Cardinal, ANumeroCree))            \
  M(void, Creer, (Valeur, Cardinal, ANumeroSiteA), (Valeur, Cardinal, ANumeroSiteB),                     \
    (Valeur, TypeDuree, ADureeTrajet), (Out, Cardinal, ANumeroCree))                                     \
  M(void, ModifierDureeTrajet, (Valeur, Cardinal, ANumeroTrajetSite), (Valeur, TypeDuree, ADureeTrajet)) \
  M(TRef<IResultat>, ModifierDureeTrajetTableau, (Const, TCardinalDynArray, ATableauTrajetsSite),        \
    (Valeur, TypeDuree, ADureeTrajet), (Valeur, TypeOptionOperationTableau, AOption))                    \
  M(void, CreerDuSite, (Valeur, Cardinal, ANumeroSite))                                                  \
  M(void, CreerDesSitesExistants)                                                                        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroTrajetSite))                                              \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauTrajetsSite),                  \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceTrajetSite, "{676C3290-C0E2-41BD-99CE-0E8C9AA07E08}")

#define QV_CONVERSIONS_IServiceTrajetSite(D)                  \
  D(Enregistrement, ATrajetSite, TXiTrajetSite)               \
  D(Numero, ANumeroCree, TXiTrajetSite)                       \
  D(Numero, ANumeroTrajetSite, TXiTrajetSite)                 \
  D(Numero, ATableauTrajetsSite.Elements, TXiTrajetSite)      \
  D(Numero, ANumeroSiteA, TXiSite)                            \
  D(Numero, ANumeroSiteB, TXiSite)                            \
  D(Numero, ANumeroSite, TXiSite)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceTrajetSite> GetServiceTrajetSite(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
