// The login records' remote service: creating and changing a record, moving a person from one
// record to another, and deleting records after giving their holders new ones.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceAuthentifiant(M)                                                              \
  M(void, Creer, (Const, TypeAuthentifiant, AAuthentifiant), (Out, Cardinal, ANumeroCree))               \
  M(void, Modifier, (Valeur, Cardinal, ANumeroAuthentifiant), (Const, TypeAuthentifiant, AAuthentifiant), \
    (Valeur, Boolean, AActualiserDate))                                                                   \
  M(void, ModifierLoginEnHexa, (Valeur, Cardinal, ANumeroAuthentifiant), (Const, String, ALogin))         \
  M(void, ModifierMotDePasseEnHexa, (Valeur, Cardinal, ANumeroAuthentifiant), (Const, String, AMotDePasse)) \
  M(void, ModifierMasquerMotDePasse, (Valeur, Cardinal, ANumeroAuthentifiant),                           \
    (Valeur, Boolean, AMasquerMotDePasse))                                                                \
  M(void, ModifierDateModifMDP, (Valeur, Cardinal, ANumeroAuthentifiant), (Valeur, TDateTime, ADate))     \
  M(void, FaireSurChangement, (Valeur, Cardinal, AOldNumeroAuthentifiant),                               \
    (Valeur, Cardinal, ANewNumeroAuthentifiant))                                                          \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAuthentifiant))                                            \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAuthentifiant),                 \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceAuthentifiant, "{55E5BB6D-C633-470B-88A5-12F5411C2D1E}")

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceAuthentifiant> GetServiceAuthentifiant(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
