/*
 * Offers the mail profile store to remote callers, each operation passing through one gate before
 * it reaches the store. Passwords are removed from the list on the way out, and an empty password
 * coming in is replaced by the stored one, so these two halves must change together.
 */
#include "messaging/ServiceProfilsMessagerie.h"

#include "core/base/Exception.h"
#include "services/ControleDroitsAppels.h"

namespace qv {

QV_RESOURCESTRING(SProfilsMessagerieIndisponibles, u"Les profils de messagerie ne sont pas disponibles.")

namespace {
// The right is checked before the store's presence, so a refused call does not get the message
// about unavailable profiles.
IGestionProfilsMessagerie& Verifier(const TRef<IGestionProfilsMessagerie>& AGestion) {
  VerifierAppelEnCours();
  if (!AGestion) throw Exception(Texte(SProfilsMessagerieIndisponibles));
  return *AGestion;
}
}  // namespace

TServiceProfilsMessagerie::TServiceProfilsMessagerie(TListeProxiesServicesInvocables* AListeProxies,
                                                     TRef<IGestionProfilsMessagerie> AGestion)
    : TServiceInvocable(AListeProxies), FGestion(std::move(AGestion)) {
  Recenser<IServiceProfilsMessagerie>(CMasqueClientProfils);
}

TArrayProfilMessagerie TServiceProfilsMessagerie::RecupererListe() {
  TArrayProfilMessagerie L = Verifier(FGestion).RecupererListe();
  for (TypeProfilMessagerie& P : L) P.Parametres.MotDePasse.clear();
  return L;
}

void TServiceProfilsMessagerie::AjouterProfil(const TypeProfilMessagerie& AProfil) { Verifier(FGestion).AjouterProfil(AProfil); }

void TServiceProfilsMessagerie::ModifierProfil(const String& AIdentifiant, const TypeProfilMessagerie& AProfil) {
  IGestionProfilsMessagerie& Gestion = Verifier(FGestion);
  if (!AProfil.Parametres.MotDePasse.empty()) return Gestion.ModifierProfil(AIdentifiant, AProfil);
  // The list sent no password: an empty one keeps the stored one.
  TypeProfilMessagerie P = AProfil;
  // Consequently an empty password cannot erase the stored one through this service. With an
  // unknown identifier nothing matches and the store receives the empty password.
  for (const TypeProfilMessagerie& Stocke : Gestion.RecupererListe())
    if (Stocke.Identifiant == AIdentifiant) P.Parametres.MotDePasse = Stocke.Parametres.MotDePasse;
  Gestion.ModifierProfil(AIdentifiant, P);
}

void TServiceProfilsMessagerie::SupprimerProfil(const String& AIdentifiant) { Verifier(FGestion).SupprimerProfil(AIdentifiant); }

}  // namespace qv
