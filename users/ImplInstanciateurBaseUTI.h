// The instantiators of the users base: they make the pair (users base, stored base) that the
// users-base store keeps, and publish the stored base of mode 0 with its services to the
// users-base clients (client kind 8).
#pragma once

#include "store/InstanciateurBase.h"

namespace qv {

// The client kind of the users-base clients, whose interlocutor receives the users base's
// services.
inline constexpr Integer cGenreClientBaseUtilisateurs = 8;

// The product's users base, on the server (CoteServeur) or as a copy.
class TInstanciateurBaseUTI : public TCustomInstanciateurBase {
 public:
  // ACoteServeur: the pairs made are the server's own users base (changes leave from it), not a
  // copy. AGestionnaireEvenements: the application's events manager given to the stored
  // bases (may be nil).
  TInstanciateurBaseUTI(bool ACoteServeur, TMulticastEventsManager* AGestionnaireEvenements = nullptr);

  bool CoteServeur() const { return FCoteServeur; }
  TMulticastEventsManager* GestionnaireEvenements() const { return FGestionnaireEvenements; }

  // A users base of mode AMode (0 for the store's base, 1 for a temporary one) with its stored
  // base: the profiles table in single-profile mode with the built-in-article managers
  // (users/GestionnaireArticlesInitiauxUTI.h), the version 3.0.1.1 "VELTRAC", the
  // interventions that do nothing, CoteClient the opposite of CoteServeur. Both go to the
  // caller (ABaseXi holds a TBaseXiUtilisateurs, ANetBase a TNetBaseUtilisateurs).
  void Instancier(Integer AMode, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override;
  // After the store opened or created the file of ANetBase (its own base, mode 0): nothing
  // here.
  virtual void ApresOuverture(TNetBase* /*ANetBase*/) {}
  // The users-base formatters (current, then older format).
  void GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) override;
  // The interlocutor of client kind 8, from the published interlocutors manager; nil when
  // there is none.
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override;

 private:
  bool FCoteServeur;
  TMulticastEventsManager* FGestionnaireEvenements;
};

}  // namespace qv
