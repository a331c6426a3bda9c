/*
 * Passes the listing and the deletion of previous-year bases to the published store, once the
 * caller is checked. A missing store is harmless for a listing but an error for a deletion, which
 * must not seem to have succeeded.
 */
#include "server/Service_BasesAnneesPrecedentes.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "server/ServiceInfosServeur.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceBasesAnneesPrecedentes, TServiceInvocable)

QV_RESOURCESTRING(SBasesAnneesPrecedentesIndisponibles, u"Les bases d'année précédente ne sont pas disponibles")

TArrayInfosBaseAnneePrecedente TServiceBasesAnneesPrecedentes::RecupererListe() {
  VerifierConnexionAppelante();
  TArrayInfosBaseAnneePrecedente Liste;
  if (const TRef<IGestionBasesAnneesPrecedentes> Store = GetGestionBasesAnneesPrecedentes()) Store->RecupererListe(Liste);
  return Liste;
}

void TServiceBasesAnneesPrecedentes::SupprimerBase(const String& AIdentifiant) {
  VerifierConnexionAppelante(true, true);
  // Tested after the rights and before the store, so a malformed identifier gets its own message
  // even when no store is published.
  if (!EstIdentifiantBaseAnneePrecedente(AIdentifiant))
    throw Exception(Texte(SIdentifiantBaseAnneePrecedenteInvalide, {AIdentifiant}));
  const TRef<IGestionBasesAnneesPrecedentes> Store = GetGestionBasesAnneesPrecedentes();
  if (!Store) throw Exception(Texte(SBasesAnneesPrecedentesIndisponibles));
  Store->SupprimerBase(AIdentifiant);
}

}  // namespace qv
