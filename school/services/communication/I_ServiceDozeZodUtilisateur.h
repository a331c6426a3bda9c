// The school base's service that gives a person a DozeZod account, IServiceDozeZodUtilisateur:
// each operation creates the account through the base's IServiceDozeZod and links it to the
// teacher, student, guardian or staff member (NumeroDozeZod; a previous account stays in the
// table). The operations in wire order (a client sends 3 + the position).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"

namespace qv {

#define QV_METHODES_IServiceDozeZodUtilisateur(M)                                                           \
  M(void, CreerDozeZodProfesseur, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, AEmail),          \
    (Const, String, AMotDePasse))                                                                          \
  M(void, CreerDozeZodEleve, (Valeur, Cardinal, ANumeroEleve), (Const, String, AEmail),                    \
    (Const, String, AMotDePasse))                                                                          \
  M(void, CreerDozeZodResponsable, (Valeur, Cardinal, ANumeroResponsable), (Const, String, AEmail),        \
    (Const, String, AMotDePasse))                                                                          \
  M(void, CreerDozeZodPersonnel, (Valeur, Cardinal, ANumeroPersonnel), (Const, String, AEmail),            \
    (Const, String, AMotDePasse))
QV_INTERFACE_SERVICE(IServiceDozeZodUtilisateur, "{A5E06334-A99D-44DD-B877-5A71E7A376F9}")

// The declared conversions: D(Numero, parameter, table).
#define QV_CONVERSIONS_IServiceDozeZodUtilisateur(D) \
  D(Numero, ANumeroProfesseur, TXiProfesseur)        \
  D(Numero, ANumeroEleve, TXiEleve)                  \
  D(Numero, ANumeroResponsable, TXiResponsable)      \
  D(Numero, ANumeroPersonnel, TXiPersonnel)

}  // namespace qv
