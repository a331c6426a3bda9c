// The teachers' grades' remote service, IServiceGrade: its operations in wire order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/core/TableDor_Grade.enregistrement.h"

namespace qv {

// Lets a caller create, relabel and delete teachers' grades, one at a time, through an interface
// taken from a proxy list.
class TListeProxiesServicesInvocables;

// The order of the entries is the wire order, so an operation inserted before ModifierLibelle
// would shift it and Supprimer, and a client with the former order would reach the wrong one.
#define QV_METHODES_IServiceGrade(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeGrade, AGrade), (Out, Cardinal, ANumeroCree))                        \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                                                    \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroGrade), (Const, String, ALibelle))                       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroGrade))
// Client and server must use the same GUID to mean the same service.
QV_INTERFACE_SERVICE(IServiceGrade, "{971DCD28-F38C-49A1-A3D3-57EF0189B288}")

#define QV_CONVERSIONS_IServiceGrade(D) \
  D(Enregistrement, AGrade, TXiGrade)       \
  D(Numero, ANumeroCree, TXiGrade)      \
  D(Numero, ANumeroGrade, TXiGrade)

TRef<IServiceGrade> GetServiceGrade(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
