// The orientation natures' remote service, IServiceNature (assessment services): its operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article. The
// service is declared by ServiceNature.service, whose operations are these, in this order.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_Nature.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceNature(M)                                                        \
  M(void, CreerSurModele, (Const, TypeNature, ANature), (Out, Cardinal, ANumeroCree))        \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                    \
  M(void, Modifier, (Valeur, Cardinal, ANumeroNature), (Const, TypeNature, ANature))         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroNature))                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauNatures),          \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceNature, "{5762A400-627A-49CC-BC84-5D4EE2112B87}")

#define QV_CONVERSIONS_IServiceNature(D)    \
  D(Enregistrement, ANature, TXiNature)     \
  D(Numero, ANumeroCree, TXiNature)         \
  D(Numero, ANumeroNature, TXiNature)       \
  D(Numero, ATableauNatures.Elements, TXiNature)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceNature> GetServiceNature(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
