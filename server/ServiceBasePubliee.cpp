/*
 * Gives a client the network identifier of the published base's service list. Both variants follow
 * the same path, from a base to its list of proxies to that list's identifier, and differ only in
 * where the base comes from. Nothing is kept between calls.
 */
#include "server/ServiceBasePubliee.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "store/InstanciateurBase.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "users/I_GestionNetBaseUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"

namespace qv {

QV_RESOURCESTRING(SBasePublieeIntrouvable, u"Base publiée introuvable")

QV_DEFINIR_CLASSE(TServiceBasePubliee, TServiceInvocable)
QV_DEFINIR_CLASSE(TServiceBasePublieeDonnees, TServiceBasePubliee)
QV_DEFINIR_CLASSE(TServiceBasePublieeBaseUtilisateurs, TServiceBasePubliee)

TGUID TServiceBasePublieeDonnees::IdentifiantReseauBasePubliee() {
  // The instantiator's own getter raises its message when no base is published.
  auto* Instanciateur = dynamic_cast<TCustomInstanciateurBase*>(GetListeBases().InstanciateurBase().get());
  // An instantiator of another class makes the cast give nil, which ends in the message below
  // instead of a crash.
  TNetBase* Base = Instanciateur ? Instanciateur->NetBasePubliee() : nullptr;
  // A base without a service list counts as not found too, since the identifier is read from the
  // list.
  if (!Base || !Base->GetListeProxies()) throw Exception(Texte(SBasePublieeIntrouvable));
  return Base->GetListeProxies()->IdentifiantReseau();
}

TGUID TServiceBasePublieeBaseUtilisateurs::IdentifiantReseauBasePubliee() {
  const TRef<IGestionNetBaseUtilisateurs> Gestion = GetGestionNetBaseUtilisateurs();
  TNetBase* Base = Gestion ? Gestion->GetNetBase() : nullptr;
  if (!Base || !Base->GetListeProxies()) throw Exception(Texte(SBasePublieeIntrouvable));
  return Base->GetListeProxies()->IdentifiantReseau();
}

}  // namespace qv
