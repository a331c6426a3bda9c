// The previous-year bases' service on the client programs' list (every client kind): the list of
// the published store (app/I_GestionBasesAnneesPrecedentes.h) for a logged-in TCP connection, a
// deletion for an administrator's connection that may change data (the server's own calls are
// not checked, VerifierConnexionAppelante). Without a published store the list is empty and a
// deletion raises "Les bases d'année précédente ne sont pas disponibles".
#pragma once

#include "core/ordres/ServiceInvocable.h"
#include "server/ServiceBasesAnneesPrecedentes.interface.h"

namespace qv {

class TServiceBasesAnneesPrecedentes : public TServiceInvocable, public virtual IServiceBasesAnneesPrecedentes {
  QV_CLASSE(TServiceBasesAnneesPrecedentes)
  QV_INTERFACES(TServiceInvocable, IServiceBasesAnneesPrecedentes)
 public:
  explicit TServiceBasesAnneesPrecedentes(TListeProxiesServicesInvocables* AListeProxies)
      : TServiceInvocable(AListeProxies) {}

  TArrayInfosBaseAnneePrecedente RecupererListe() override;
  // An identifier that is no braced GUID text is refused before the store is reached.
  void SupprimerBase(const String& AIdentifiant) override;
};

}  // namespace qv
