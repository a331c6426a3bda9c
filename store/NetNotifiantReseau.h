// The network notifier of the served base: it takes over the modification commands of each
// commit (after the base appended them to its file) and sends them to the client programs.
// Outside a network order each commit's commands leave at once, in one batch; while an order
// is being processed they are queued, a batch of FNbNotifications + 1 leaves whenever the queue
// holds more than FSeuil, and what remains leaves when the order ends. Every send is an
// asynchronous execution (the order is handed to the interlocutor, which sends it to each
// connected client of its kind); its result is ignored. A command that carries a secret
// (EstReserveeAdministrateurs) keeps its place in the queue but leaves alone, never in a batch,
// with CAutorisationAdministrateursSeulement added to the special rights: only the logged-in
// administrators' connections receive it. Bases that serve nobody have no notifier.
#pragma once

#include <deque>
#include <functional>

#include "core/base/ResourceString.h"
#include "core/base/TableauPartage.h"
#include "store/CommandeModification.h"
#include "store/NotificationsReseau.h"

namespace qv {

QV_RESOURCESTRING(STempsNotificationClients, u"Temps passé à notifier les clients de %d modifications : %d ms")

class TNetNotifiantReseau {
 public:
  // The named trace that receives the time spent sending.
  static constexpr const char16_t* NomTrace = u"LenteursImportKrT";
  // A clock in milliseconds (the system tick count by default).
  using TCompteurTicks = std::function<Cardinal()>;

  // The threshold, then the batch size (ignored when above the threshold, and then 0), then
  // the special rights passed with every asynchronous execution.
  TNetNotifiantReseau(Integer aSeuil, Integer aNbNotifications, Integer aAutorisationsSpeciales);
  virtual ~TNetNotifiantReseau();
  TNetNotifiantReseau(const TNetNotifiantReseau&) = delete;
  TNetNotifiantReseau& operator=(const TNetNotifiantReseau&) = delete;

  // A network order starts: commands are queued until it ends.
  virtual void CommencerTraitementReseau();
  // The order ends: everything queued leaves, then the trace line is written.
  virtual void TerminerTraitementReseau();
  // Takes the commands over and queues them in order (see above).
  virtual void AjouterCommandesModif(TListeCommandes aCommandes);

  // Ignored unless above 0; the batch size follows a threshold set below it.
  void SetSeuil(Integer aValeur);
  // Stored only when above 0 and not above the threshold.
  void SetNbNotifications(Integer aValeur);
  Integer GetSeuil() const { return FSeuil; }
  Integer GetNbNotifications() const { return FNbNotifications; }
  Integer GetAutorisationsSpeciales() const { return FAutorisationsSpeciales; }
  bool TraitementReseauEnCours() const { return FTraitementReseauEnCours; }
  Integer NombreEnAttente() const { return static_cast<Integer>(FBuffer.size()); }

  void SetCompteurTicks(TCompteurTicks aCompteur);

 protected:
  // n = 1: the first queued order alone; otherwise every queued order (n = 0) or n + 1 at most,
  // in order: one batch of each run of ordinary commands, each reserved command alone. Timed;
  // each order sent counts one.
  void Envoyer(Integer n);

 private:
  void ReinitialiserTrace();
  void Tracer();

  struct TEnAttente {
    TOrdreReseauPossede Ordre;
    bool ReserveeAdministrateurs = false;
  };
  // Sends the first queued order alone.
  void EnvoyerPremier(TRef<IResultat>& AResultat);

  std::deque<TEnAttente> FBuffer;
  Integer FSeuil = 0;
  Integer FNbNotifications = 0;
  Integer FAutorisationsSpeciales = 0;
  bool FTraitementReseauEnCours = false;
  Integer FTempsNotification = 0;
  Integer FNbModifications = 0;
  TCompteurTicks FCompteurTicks;
};

}  // namespace qv
