// The remote service of the report cards' mentions (assessment services): IServiceMention, its
// operations in wire order (a client sends 3 + the position). Declared only: no service implements
// or registers it yet.
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceMention(M) \
  M(void, CreerSurModele, (Const, TypeMention, AMention), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroMention), (Const, String, ALibelle)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroMention)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauMentions), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceMention, "{D8C06B3A-4F51-4669-8614-89CFD8649A1D}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceMention> GetServiceMention(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
