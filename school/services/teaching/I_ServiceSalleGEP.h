// The remote service of the rooms read from the national staff and timetable file:
// IServiceSalleGEP, its operations in wire order (a client sends 3 + the position) and the
// parameters that carry an article (ServicesSalles.h implements it).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/timetable/TableDor_SalleGEP.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceSalleGEP(M)                                                          \
  M(void, CreerSurModele, (Const, TypeSalleGEP, ASalleGEP), (Out, Cardinal, ANumeroCree))        \
  M(void, Creer, (Const, String, ANom), (Out, Cardinal, ANumeroCree))                            \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroSalleGEP), (Const, String, ANom))               \
  M(void, ModifierTraite, (Valeur, Cardinal, ANumeroSalleGEP), (Valeur, Boolean, ATraite))       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSalleGEP))
QV_INTERFACE_SERVICE(IServiceSalleGEP, "{B9ABBA79-DAD9-4FB5-A845-2D789CD2CC18}")

#define QV_CONVERSIONS_IServiceSalleGEP(D)     \
  D(Enregistrement, ASalleGEP, TXiSalleGEP)    \
  D(Numero, ANumeroCree, TXiSalleGEP)          \
  D(Numero, ANumeroSalleGEP, TXiSalleGEP)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSalleGEP> GetServiceSalleGEP(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
