#include "server/ServiceBasePubliee.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "store/InstanciateurBase.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

QV_RESOURCESTRING(SBasePublieeIntrouvable, u"Base publiée introuvable")

QV_DEFINIR_CLASSE(TServiceBasePublieeDonnees, TServiceInvocable)

TGUID TServiceBasePublieeDonnees::IdentifiantReseauBasePubliee() {
  // The instantiator's own getter raises its message when no base is published.
  auto* Instanciateur = dynamic_cast<TCustomInstanciateurBase*>(GetListeBases().InstanciateurBase().get());
  TNetBase* Base = Instanciateur ? Instanciateur->NetBasePubliee() : nullptr;
  if (!Base || !Base->GetListeProxies()) throw Exception(Texte(SBasePublieeIntrouvable));
  return Base->GetListeProxies()->IdentifiantReseau();
}

}  // namespace qv
