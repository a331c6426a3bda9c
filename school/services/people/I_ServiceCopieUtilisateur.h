// The remote services of the school base's copies of the users base's groups and users,
// IServiceCopieGroupeUtilisateur and IServiceCopieUtilisateur: their operations in wire order (a
// client sends 3 + the position) and the parameters that carry an article. Synchroniser brings
// the copies in step with the users base: the program calls the users' one after each load of
// the served base and after each change of the users base.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceCopieGroupeUtilisateur(M)                                                     \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroCopieGroupeUtilisateur), (Const, String, ANom))        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCopieGroupeUtilisateur))                                  \
  M(void, Synchroniser, (Valeur, Boolean, AEtCopieUtilisateur))
QV_INTERFACE_SERVICE(IServiceCopieGroupeUtilisateur, "{DE86CD30-9AB6-4399-A19F-8AC410E6ADB5}")

#define QV_CONVERSIONS_IServiceCopieGroupeUtilisateur(D) \
  D(Numero, ANumeroCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur)

#define QV_METHODES_IServiceCopieUtilisateur(M)                                                   \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroCopieUtilisateur), (Const, String, ANom))      \
  M(void, TransfererA, (Valeur, Cardinal, ANumeroCopieUtilisateur), (Valeur, Cardinal, ARemplacant)) \
  M(void, AffecterCopieGroupeParDefautANumero, (Valeur, Cardinal, ANumeroCopieUtilisateur))     \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCopieUtilisateur))                                \
  M(void, Synchroniser)
QV_INTERFACE_SERVICE(IServiceCopieUtilisateur, "{887900F8-22E8-4A2F-8611-90BBF66A2D45}")

#define QV_CONVERSIONS_IServiceCopieUtilisateur(D)            \
  D(Numero, ANumeroCopieUtilisateur, TXiCopieUtilisateur)     \
  D(Numero, ARemplacant, TXiCopieUtilisateur)

// The services of a proxy list, by their GUIDs; "Service non recensé %s" when the list has none.
TRef<IServiceCopieGroupeUtilisateur> GetServiceCopieGroupeUtilisateur(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceCopieUtilisateur> GetServiceCopieUtilisateur(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
