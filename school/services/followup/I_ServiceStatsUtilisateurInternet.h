// The web users' statistics' remote service, IServiceStatsUtilisateurInternet: its operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article (the
// user's number travels with its space, declared by the service's constructor against the
// tables of the base's genre map). The service is declared in
// school/services/followup/ServiceStatsUtilisateurInternet.service, whose operations are these,
// in this order (its written class checks it); the deletions of people reach it.
#pragma once

#include "core/base/Types.h"
#include "core/objets/TypeGenreEspace.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/parameters/Type_TableauFixeDeDomaineJour.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceStatsUtilisateurInternet(M)                                                   \
  M(void, Creer, (Valeur, TypeGenreEspace, AEspace), (Valeur, Cardinal, ANumeroArticleEspace),            \
    (Const, TypeTableauFixeDeDomaineJour, AConnexion), (Out, Cardinal, ANumeroCree))                      \
  M(void, ModifierConnexion, (Valeur, Cardinal, ANumeroStatsUtilisateurInternet),                         \
    (Const, TypeTableauFixeDeDomaineJour, AConnexion))                                                    \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroStatsUtilisateurInternet))
QV_INTERFACE_SERVICE(IServiceStatsUtilisateurInternet, "{B554403F-3188-4520-B87E-DC393DB06555}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceStatsUtilisateurInternet(D)                      \
  D(Numero, ANumeroCree, TXiStatsUtilisateurInternet)                           \
  D(Numero, ANumeroStatsUtilisateurInternet, TXiStatsUtilisateurInternet)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceStatsUtilisateurInternet> GetServiceStatsUtilisateurInternet(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
