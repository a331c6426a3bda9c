// The remote service of the council sessions' clock times (assessment services):
// IServiceHoraireSession, its operations in wire order (a client sends 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_HoraireSession.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceHoraireSession(M)                                                               \
  M(void, CreerSurModele, (Const, TypeHoraireSession, AHoraireSession), (Out, Cardinal, ANumeroCree))       \
  M(void, Creer, (Valeur, Cardinal, ANumeroSession), (Valeur, Cardinal, APlaceDansJour),                    \
    (Valeur, TypePositionPlage, APositionPlage), (Valeur, TDateTime, AHoraire), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierHoraire, (Valeur, Cardinal, ANumeroHoraireSession), (Valeur, TDateTime, AHoraire))        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroHoraireSession))                                             \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauHorairesSession),                 \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceHoraireSession, "{33749F90-D1BC-4D9D-9218-3D0B08B30716}")

#define QV_CONVERSIONS_IServiceHoraireSession(D)                       \
  D(Enregistrement, AHoraireSession, TXiHoraireSession)                \
  D(Numero, ANumeroCree, TXiHoraireSession)                            \
  D(Numero, ANumeroSession, TXiSessionConseil)                         \
  D(Numero, ANumeroHoraireSession, TXiHoraireSession)                  \
  D(Numero, ATableauHorairesSession.Elements, TXiHoraireSession)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceHoraireSession> GetServiceHoraireSession(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
