// The départements' remote service, IServiceDepartement: its operations in wire order and the
// parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Departement.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Lets a caller create, change and delete départements through an interface taken from a proxy
// list, a change bearing on the whole record, on the code alone or on the label alone.
class TListeProxiesServicesInvocables;

// Creer takes the code first and the label second. Both are String, so swapped arguments still
// compile: with "75" and "Paris", the call is Creer("75", "Paris", number). The number comes back
// through the Out parameter, as the operation itself returns void.
#define QV_METHODES_IServiceDepartement(M)                                                                   \
  M(void, CreerSurModele, (Const, TypeDepartement, ADepartement), (Out, Cardinal, ANumeroCree))               \
  M(void, Creer, (Const, String, ACode), (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))             \
  M(void, Modifier, (Valeur, Cardinal, ANumeroDepartement), (Const, TypeDepartement, ADepartement))           \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroDepartement), (Const, String, ACode))                       \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroDepartement), (Const, String, ALibelle))                 \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroDepartement))                                                  \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauDepartements),                      \
    (Valeur, TypeOptionOperationTableau, AOption))
// This line declares the type that the getter's TRef names, so it stays ahead of the getter.
QV_INTERFACE_SERVICE(IServiceDepartement, "{16BA345A-69ED-4D14-A3E9-47898F34C081}")

#define QV_CONVERSIONS_IServiceDepartement(D)                  \
  D(Enregistrement, ADepartement, TXiDepartement)              \
  D(Numero, ANumeroCree, TXiDepartement)                       \
  D(Numero, ANumeroDepartement, TXiDepartement)                \
  D(Numero, ATableauDepartements.Elements, TXiDepartement)

TRef<IServiceDepartement> GetServiceDepartement(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
