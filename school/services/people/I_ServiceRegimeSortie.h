// The exit regimes' remote service, IServiceRegimeSortie: its operations in wire order and the
// parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Manages the exit regimes, made of a code and a description, one at a time or, for deletion, by
// array. The array has its own conversion entry, on its Elements, because what must be converted
// is each number it holds.
class TListeProxiesServicesInvocables;

// To delete regimes 4, 7 and 9, a caller sends one SupprimerTableau with three elements instead of
// three Supprimer calls. It returns an IResultat, where the single deletion returns nothing, and
// AOption travels with the array. In Creer the code comes before the description, both strings.
#define QV_METHODES_IServiceRegimeSortie(M)                                                                   \
  M(void, Creer, (Const, String, ACode), (Const, String, ADescription), (Out, Cardinal, ANumeroCree))        \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroRegimeSortie), (Const, String, ACode))                     \
  M(void, ModifierDescription, (Valeur, Cardinal, ANumeroRegimeSortie), (Const, String, ADescription))       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRegimeSortie))                                                \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRegimesSortie),                    \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRegimeSortie, "{7188A1D3-7DEA-4CB3-85D7-B1048839DEE1}")

#define QV_CONVERSIONS_IServiceRegimeSortie(D)                 \
  D(Numero, ANumeroCree, TXiRegimeSortie)                      \
  D(Numero, ANumeroRegimeSortie, TXiRegimeSortie)              \
  D(Numero, ATableauRegimesSortie.Elements, TXiRegimeSortie)

TRef<IServiceRegimeSortie> GetServiceRegimeSortie(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
