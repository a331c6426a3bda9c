// The remote service of the report-card templates (assessment services): IServiceBulletin, its
// operations in wire order (a client sends 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_Bulletin.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceBulletin(M)                                                                   \
  M(void, CreerSurModele, (Const, TypeBulletin, ABulletin), (Out, Cardinal, ANumeroCree))                 \
  M(void, Creer, (Const, String, ANom), (Out, Cardinal, ANumeroCree))                                     \
  M(void, Modifier, (Valeur, Cardinal, ANumeroBulletin), (Const, TypeBulletin, ABulletin))                \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroBulletin), (Const, String, ANom))                        \
  M(void, ModifierNumeroEntete, (Valeur, Cardinal, ANumeroBulletin), (Valeur, Cardinal, ANumeroEntete))   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroBulletin))                                                 \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauBulletins),                     \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceBulletin, "{78CFFC0D-4FAB-4FB8-A65F-3202DE0C4400}")

#define QV_CONVERSIONS_IServiceBulletin(D)              \
  D(Enregistrement, ABulletin, TXiBulletin)             \
  D(Numero, ANumeroCree, TXiBulletin)                   \
  D(Numero, ANumeroBulletin, TXiBulletin)               \
  D(Numero, ATableauBulletins.Elements, TXiBulletin)    \
  D(Numero, ANumeroEntete, TXiEntete)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceBulletin> GetServiceBulletin(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
