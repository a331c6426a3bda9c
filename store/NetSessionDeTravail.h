// The work session of a base: opened by every change made through the stored tables, closed
// when the base has been saved; each change of state raises the base's
// TSessionDeTravailChangeEvent with the session. This class never opens (PeutOuvrir is
// false); the product's sessions say when they may.
#pragma once

#include <memory>

#include "core/base/MulticastEvents.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct ISessionDeTravail : virtual IInterface {
  static constexpr TGUID IID = GUID("{0B6E4F27-93A1-4C58-B2D7-6F1A8E3C5D90}");
  // Ends the session (after the base was saved).
  virtual void Fermer() = 0;
  // The base changed: it must be saved.
  virtual void Ouvrir() = 0;
  virtual bool EstOuverte() = 0;
};

// Raised, in the base's events manager, when a session opens or closes.
using TSessionDeTravailChangeEvent =
    TGestionnaireEvenement<void(ISessionDeTravail*), struct TSessionDeTravailChangeEvent_>;

// Owned by its base, which is its container (not self-destroying).
class TNetSessionDeTravail : public TObjetInterfacable, public virtual ISessionDeTravail {
  QV_CLASSE(TNetSessionDeTravail)
  QV_INTERFACES(TObjetInterfacable, ISessionDeTravail)
 public:
  // The class reference by which a base makes its session.
  using TClasse = std::unique_ptr<TNetSessionDeTravail> (*)(TMulticastEventsManager* AGestionnaireEvenements,
                                                              IInterface* AConteneur, TRef<IInterface> AInterface);
  template <class T>
  static std::unique_ptr<TNetSessionDeTravail> Fabriquer(TMulticastEventsManager* AGestionnaireEvenements,
                                                         IInterface* AConteneur, TRef<IInterface> AInterface) {
    return CreerPossede<T>(AGestionnaireEvenements, AConteneur, std::move(AInterface));
  }

  // AGestionnaireEvenements: the base's (may be nil: nobody is told). AInterface is kept for
  // the product's sessions.
  TNetSessionDeTravail(TMulticastEventsManager* AGestionnaireEvenements, IInterface* AConteneur,
                       TRef<IInterface> AInterface);

  // Nothing when already open or when PeutOuvrir is false.
  void Ouvrir() override;
  // Nothing when closed.
  void Fermer() override;
  bool EstOuverte() override { return FOuverte; }

  virtual bool PeutOuvrir() { return false; }

 protected:
  const TRef<IInterface>& GetInterface() const { return FInterface; }

 private:
  void Signaler();

  TMulticastEventsManager* FGestionnaireEvenements;
  TRef<IInterface> FInterface;
  bool FOuverte = false;
};

}  // namespace qv
