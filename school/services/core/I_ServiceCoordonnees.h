// The addresses' remote service, IServiceCoordonnees: its operations in wire order and the
// parameters that carry an article. The service is declared in ServiceCoordonnees.service, whose
// operations are these, in this order (its written class checks it).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/core/ServiceCoordonnees.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The in-memory addresses of the national import's staging students, for the server's own code
// only (a local proxy, no conversions).
#define QV_METHODES_IServiceCoordonneesMemoire(M) \
  M(void, CreerMemoireSurModele, (Var, TypeCoordonnees, ACoordonneesMemoire), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierMemoireSurModele, (Valeur, Cardinal, ANumeroCoordonneesMemoire), \
    (Const, TypeCoordonnees, ACoordonneesMemoire)) \
  M(void, ModifierVilleMemoire, (Valeur, Cardinal, ANumeroCoordonneesMemoire), (Valeur, Cardinal, ANumeroVille)) \
  M(TRef<IResultat>, ModifierVilleTableauMemoire, (Const, TCardinalDynArray, ATableauCoordonneesMemoire), \
    (Valeur, Cardinal, ANumeroVille), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierPaysMemoire, (Valeur, Cardinal, ANumeroCoordonneesMemoire), (Valeur, Cardinal, ANumeroPays)) \
  M(TRef<IResultat>, ModifierPaysTableauMemoire, (Const, TCardinalDynArray, ATableauCoordonneesMemoire), \
    (Valeur, Cardinal, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, SupprimerMemoire, (Valeur, Cardinal, ANumeroCoordonneesMemoire)) \
  M(TRef<IResultat>, SupprimerTableauMemoire, (Const, TCardinalDynArray, ATableauCoordonneesMemoire), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceCoordonneesMemoire, "{1D33971E-4492-45CD-82A2-706F86228B28}")

TRef<IServiceCoordonneesMemoire> GetServiceCoordonneesMemoire(const TListeProxiesServicesInvocables* AListe);

// A copy of the mobile number whose Indicatif, when the number without its spaces has at least
// four characters beginning with an overseas mobile prefix ("0694", "0690", "0696", "0692",
// "0693"), is that territory's code ("+594", "+590", "+596", "+262", "+262"); Numero unchanged.
TypeTelephonePortable NormaliserTelephonePortable(const TypeTelephonePortable& ATelephone);

}  // namespace qv
