#include "store/NetNotifiantReseau.h"

#include <chrono>

#include "core/base/AuFinal.h"
#include "core/ordres/ComportementAsynchrone.h"
#include "core/systeme/TraceSimple.h"

namespace qv {

namespace {

constexpr Integer NiveauTrace = 1;

Cardinal TicksSysteme() {
  using namespace std::chrono;
  return static_cast<Cardinal>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

TNetNotifiantReseau::TNetNotifiantReseau(Integer aSeuil, Integer aNbNotifications, Integer aAutorisationsSpeciales)
    : FCompteurTicks(&TicksSysteme) {
  SetSeuil(aSeuil);
  SetNbNotifications(aNbNotifications);
  FAutorisationsSpeciales = aAutorisationsSpeciales;
}

TNetNotifiantReseau::~TNetNotifiantReseau() = default;

void TNetNotifiantReseau::SetCompteurTicks(TCompteurTicks aCompteur) {
  FCompteurTicks = aCompteur ? std::move(aCompteur) : TCompteurTicks(&TicksSysteme);
}

void TNetNotifiantReseau::SetSeuil(Integer aValeur) {
  if (aValeur <= 0) return;
  FSeuil = aValeur;
  if (FSeuil < FNbNotifications) FNbNotifications = FSeuil;
}

void TNetNotifiantReseau::SetNbNotifications(Integer aValeur) {
  if (aValeur > 0 && aValeur <= FSeuil) FNbNotifications = aValeur;
}

void TNetNotifiantReseau::ReinitialiserTrace() {
  FTempsNotification = 0;
  FNbModifications = 0;
}

void TNetNotifiantReseau::Tracer() {
  TTraceSimple::FormatterEtTracer(NomTrace, Texte(STempsNotificationClients), {FNbModifications, FTempsNotification},
                                  NiveauTrace);
  ReinitialiserTrace();
}

void TNetNotifiantReseau::CommencerTraitementReseau() {
  FTraitementReseauEnCours = true;
  ReinitialiserTrace();
}

void TNetNotifiantReseau::TerminerTraitementReseau() {
  {
    // The order is over however the sending ends.
    TAuFinal Fin([&] { FTraitementReseauEnCours = false; });
    Envoyer(0);
  }
  Tracer();
}

void TNetNotifiantReseau::AjouterCommandesModif(TTableauOuvert<TCommandeModification*> aCommandes) {
  // All are taken over first: a failure while sending leaks none of them.
  std::vector<TOrdreReseauPossede> Recues;
  Recues.reserve(aCommandes.size());
  // A command carrying a secret is on disk already: it leaves for no client and is freed.
  std::vector<TOrdreReseauPossede> Secretes;
  for (TCommandeModification* Commande : aCommandes)
    if (Commande) (Commande->EstReserveeAdministrateurs() ? Secretes : Recues).emplace_back(Commande);
  Secretes.clear();
  if (!FTraitementReseauEnCours) ReinitialiserTrace();
  for (TOrdreReseauPossede& Commande : Recues) {
    FBuffer.push_back(std::move(Commande));
    if (FBuffer.size() > static_cast<size_t>(FSeuil)) Envoyer(FNbNotifications);
  }
  if (!FTraitementReseauEnCours) {
    Envoyer(0);
    Tracer();
  }
}

void TNetNotifiantReseau::Envoyer(Integer n) {
  const Cardinal Debut = FCompteurTicks();
  TAuFinal Chrono([&] { FTempsNotification += static_cast<Integer>(FCompteurTicks() - Debut); });

  TRef<IResultat> Resultat;  // ignored: nothing is retried
  if (n == 1) {
    if (FBuffer.empty()) return;
    TOrdreReseauPossede Ordre = std::move(FBuffer.front());
    FBuffer.pop_front();
    ++FNbModifications;
    Ordre->Executer(&TComportementAsynchrone::Instance(), FAutorisationsSpeciales, Resultat);
    return;
  }
  if (FBuffer.empty()) return;
  TOrdreReseauPossede Lot(Construire<TNotificationsReseau>(InterlocuteurProgrammes()));
  auto* Notifications = static_cast<TNotificationsReseau*>(Lot.get());
  const size_t Maximum = n == 0 ? FBuffer.size() : static_cast<size_t>(n) + 1;
  while (!FBuffer.empty() && static_cast<size_t>(Notifications->NombreOrdres()) < Maximum) {
    Notifications->Ajouter(std::move(FBuffer.front()));
    FBuffer.pop_front();
    ++FNbModifications;
  }
  Lot->Executer(&TComportementAsynchrone::Instance(), FAutorisationsSpeciales, Resultat);
}

}  // namespace qv
