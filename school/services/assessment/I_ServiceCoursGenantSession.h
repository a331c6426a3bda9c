// The remote service of the lessons that may hinder a council session (assessment services):
// IServiceCoursGenantSession, its operations in wire order (a client sends 3 + the position). A
// course's deletion (the direct course access, in the teaching services) takes its records.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceCoursGenantSession(M)                                                              \
  M(void, Creer, (Valeur, Cardinal, ANumeroSession), (Valeur, Cardinal, ANumeroCours),                         \
    (Valeur, TypePrioriteCoursGenant, APriorite), (Out, Cardinal, ANumeroCree))                                 \
  M(void, ModifierPriorite, (Valeur, Cardinal, ANumeroCoursGenantSession),                                      \
    (Valeur, TypePrioriteCoursGenant, APriorite))                                                               \
  M(TRef<IResultat>, ModifierPrioriteTableau, (Const, TCardinalDynArray, ATableauCoursGenantsSession),         \
    (Valeur, TypePrioriteCoursGenant, APriorite), (Valeur, TypeOptionOperationTableau, AOption))                \
  M(Boolean, ChangerPrioriteDeSession, (Valeur, Cardinal, ANumeroCours), (Valeur, Cardinal, ANumeroSession),    \
    (Valeur, TypePrioriteCoursGenant, APriorite))                                                               \
  M(TRef<IResultat>, ChangerPrioriteDuTableauDeSession, (Const, TCardinalDynArray, ATableauCours),             \
    (Valeur, Cardinal, ANumeroSession), (Valeur, TypePrioriteCoursGenant, APriorite),                           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                              \
  M(void, CreerPourSession, (Valeur, Cardinal, ANumeroSession))                                                 \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCoursGenantSession))                                             \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauCoursGenantsSession),                \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceCoursGenantSession, "{B11146B5-9BF3-4B85-BC26-09D38896437C}")

#define QV_CONVERSIONS_IServiceCoursGenantSession(D)                             \
  D(Numero, ANumeroCree, TXiCoursGenantSession)                                  \
  D(Numero, ANumeroSession, TXiSessionConseil)                                   \
  D(Numero, ANumeroCours, TXiCours)                                              \
  D(Numero, ANumeroCoursGenantSession, TXiCoursGenantSession)                    \
  D(Numero, ATableauCoursGenantsSession.Elements, TXiCoursGenantSession)         \
  D(Numero, ATableauCours.Elements, TXiCours)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceCoursGenantSession> GetServiceCoursGenantSession(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
