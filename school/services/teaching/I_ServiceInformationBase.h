// The base journal's remote service, IServiceInformationBase: its operations in wire order (a
// client sends 3 + the position) and the parameters that carry an entry. The server's own
// features record their operations through the routines of JournalBase.h.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_InformationBase.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceInformationBase(M)                                                           \
  M(void, CreerSurModele, (Var, TypeInformationBase, AInformationBase), (Valeur, Boolean, AVraimentSurModele), \
    (Out, Cardinal, ANumeroCree))                                                                         \
  M(void, Creer, (Valeur, TypeInfoBaseOperation, AOperation), (Out, Cardinal, ANumeroCree))             \
  M(void, ModifierResultatOperation, (Valeur, Cardinal, ANumeroInformationBase),                         \
    (Valeur, TypeInfoBaseResultatOperation, AResultatOperation))                                          \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroInformationBase))                                          \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauInformationsBase),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                        \
  M(TRef<IResultat>, SupprimerToutes, (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceInformationBase, "{51D72BD2-ACA3-4A1D-9FBD-B98A734D3026}")

#define QV_CONVERSIONS_IServiceInformationBase(D)              \
  D(Enregistrement, AInformationBase, TXiInformationBase)      \
  D(Numero, ANumeroCree, TXiInformationBase)                   \
  D(Numero, ANumeroInformationBase, TXiInformationBase)        \
  D(Numero, ATableauInformationsBase.Elements, TXiInformationBase)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceInformationBase> GetServiceInformationBase(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
