/*
 * Keeps the open or closed state of a base's work session and announces each real transition, so
 * repeated calls raise a single event.
 */
#include "store/NetSessionDeTravail.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetSessionDeTravail, TObjetInterfacable)

TNetSessionDeTravail::TNetSessionDeTravail(TMulticastEventsManager* AGestionnaireEvenements, IInterface* AConteneur,
                                           TRef<IInterface> AInterface)
    : TObjetInterfacable(AConteneur, false),
      FGestionnaireEvenements(AGestionnaireEvenements),
      FInterface(std::move(AInterface)) {}

void TNetSessionDeTravail::Signaler() {
  if (FGestionnaireEvenements)
    FGestionnaireEvenements->Event<TSessionDeTravailChangeEvent>().Declencher(static_cast<ISessionDeTravail*>(this));
}

void TNetSessionDeTravail::Ouvrir() {
  if (FOuverte || !PeutOuvrir()) return;
  // Set before the event, so that handlers see the new state and a nested Ouvrir returns at once.
  FOuverte = true;
  Signaler();
}

void TNetSessionDeTravail::Fermer() {
  if (!FOuverte) return;
  FOuverte = false;
  Signaler();
}

}  // namespace qv
