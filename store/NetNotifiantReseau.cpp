/*
 * Moves modification commands from the caller's list into FBuffer, then from its front to the
 * interlocutor, alone or grouped in a TNotificationsReseau. AjouterCommandesModif fills the queue
 * and Envoyer empties it, leaving to EnvoyerPremier what must travel alone.
 * FTraitementReseauEnCours decides whether the remainder leaves at the end of each call or waits
 * for TerminerTraitementReseau. The two counters add up over several sends until Tracer reports
 * and clears them.
 */
#include "store/NetNotifiantReseau.h"

#include <chrono>

#include "core/base/AuFinal.h"
#include "core/ordres/ComportementAsynchrone.h"
#include "core/ordres/DestinatairesOrdres.h"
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
  // The threshold comes first: SetNbNotifications compares with FSeuil, which is still 0 here and
  // would refuse every size.
  SetSeuil(aSeuil);
  SetNbNotifications(aNbNotifications);
  FAutorisationsSpeciales = aAutorisationsSpeciales;
}

TNetNotifiantReseau::~TNetNotifiantReseau() = default;

void TNetNotifiantReseau::SetCompteurTicks(TCompteurTicks aCompteur) {
  // An empty function falls back to the system clock, so Envoyer can call FCompteurTicks without a
  // check.
  FCompteurTicks = aCompteur ? std::move(aCompteur) : TCompteurTicks(&TicksSysteme);
}

void TNetNotifiantReseau::SetSeuil(Integer aValeur) {
  if (aValeur <= 0) return;
  FSeuil = aValeur;
  // Keeps the batch size within the threshold: with 10 and 8, a new threshold of 3 brings both to
  // 3.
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
  // Every order ends here: the line is translated and formatted only for a trace that writes it.
  if (TTraceSimple::Actif(NomTrace, NiveauTrace))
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
    // If this raises, Tracer is skipped; the counters left over are cleared when the next order
    // starts or by the next commands added outside one.
    Envoyer(0);
  }
  Tracer();
}

void TNetNotifiantReseau::AjouterCommandesModif(TListeCommandes aCommandes) {
  // Queued straight from the list, which owns the ones not queued yet: a failure while sending
  // frees those, and leaks none.
  if (!FTraitementReseauEnCours) ReinitialiserTrace();
  for (TCommandeModificationPossedee& Commande : aCommandes) {
    if (!Commande) continue;
    // Read before release() empties the pointer on the next line.
    const bool Reservee = Commande->EstReserveeAdministrateurs();
    FBuffer.push_back({TOrdreReseauPossede(Commande.release()), Reservee});
    // With a threshold of 10 and a batch size of 4, the eleventh command triggers a send of five
    // and leaves six queued. A batch size still at 0 empties the queue.
    if (FBuffer.size() > static_cast<size_t>(FSeuil)) Envoyer(FNbNotifications);
  }
  if (!FTraitementReseauEnCours) {
    Envoyer(0);
    Tracer();
  }
}

void TNetNotifiantReseau::EnvoyerPremier(TRef<IResultat>& AResultat) {
  // Taken out of the queue before the execution, so a failure there does not leave the order to be
  // sent twice.
  TEnAttente Premier = std::move(FBuffer.front());
  FBuffer.pop_front();
  ++FNbModifications;
  const Integer Autorisations = Premier.ReserveeAdministrateurs
                                    ? FAutorisationsSpeciales | CAutorisationAdministrateursSeulement
                                    : FAutorisationsSpeciales;
  // Nobody would receive it: it is freed unsent.
  if (AUnDestinataire(Premier.Ordre->GetInterlocuteur().get(), Autorisations))
    Premier.Ordre->Executer(&TComportementAsynchrone::Instance(), Autorisations, AResultat);
}

void TNetNotifiantReseau::Envoyer(Integer n) {
  const Cardinal Debut = FCompteurTicks();
  // Runs on every exit, early return or exception included. The subtraction is unsigned, so it
  // stays right when the tick count wraps around to 0 between the two readings.
  TAuFinal Chrono([&] { FTempsNotification += static_cast<Integer>(FCompteurTicks() - Debut); });

  TRef<IResultat> Resultat;  // ignored: nothing is retried
  if (FBuffer.empty()) return;
  if (n == 1) {
    EnvoyerPremier(Resultat);
    return;
  }
  const size_t Maximum = n == 0 ? FBuffer.size() : static_cast<size_t>(n) + 1;
  size_t Envoyes = 0;
  // A batch stops before a reserved command, which keeps the order: A, B, reserved R, C leave with
  // n = 0 as {A, B}, R, {C}, three executions counted as four modifications.
  const auto FinDuLot = [&] { return FBuffer.empty() || FBuffer.front().ReserveeAdministrateurs || Envoyes >= Maximum; };
  while (!FBuffer.empty() && Envoyes < Maximum) {
    if (FBuffer.front().ReserveeAdministrateurs) {
      EnvoyerPremier(Resultat);
      ++Envoyes;
      continue;
    }
    const TRef<IInterlocuteur> Interlocuteur = InterlocuteurProgrammes();
    if (!AUnDestinataire(Interlocuteur.get(), FAutorisationsSpeciales)) {
      // Nobody would receive the batch: its commands are freed, counted as sent.
      for (; !FinDuLot(); ++Envoyes, ++FNbModifications) FBuffer.pop_front();
      continue;
    }
    TOrdreReseauPossede Lot(Construire<TNotificationsReseau>(Interlocuteur));
    auto* Notifications = static_cast<TNotificationsReseau*>(Lot.get());
    for (; !FinDuLot(); ++Envoyes, ++FNbModifications) {
      Notifications->Ajouter(std::move(FBuffer.front().Ordre));
      FBuffer.pop_front();
    }
    Lot->Executer(&TComportementAsynchrone::Instance(), FAutorisationsSpeciales, Resultat);
  }
}

}  // namespace qv
