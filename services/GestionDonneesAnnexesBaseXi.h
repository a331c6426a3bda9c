// The annex-data handler of a base's proxy list: each call run through the list is one base
// transaction, committed when the call completes and rolled back when it raises or when its
// annex asks for a dry run. It is also where the kit enforces who may change what
// (ControleDroitsAppels.h): a connection's call is checked before its transaction opens, and a
// call that may only read yet changed the base (a modification command in its transaction) is
// rolled back and refused with "Droits insuffisants".
//
// Annex bytes: none (a normal call) or exactly the 10 ASCII bytes "SIMULATION" (a dry run: the
// call runs, its outputs are answered, everything it changed is rolled back). Any other bytes
// are refused with "Le serveur a reçu des données dans un format inconnu" before anything is
// opened.
//
// Serialised form (complete form, after the class name): nothing. Read back, the handler takes
// the object "BaseXi" of the reading formatter's context as its base, so that a copy received
// by another process binds to that process's base.
#pragma once

#include "core/ordres/ProxyServiceInvocable.h"
#include "core/base/ResourceString.h"

namespace qv {

class TBaseXi;

QV_RESOURCESTRING(SAnnexesFormatInconnu, u"Le serveur a reçu des données dans un format inconnu")

// The annex of a dry run.
inline const TBytes& AnnexesSimulation() {
  static const TBytes Octets = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  return Octets;
}

// Self-destroying; the base is not owned (the list that holds the handler lives less long).
class TGestionDonneesAnnexesBaseXi : public TObjetSerialisable, public virtual IGestionDonneesAnnexes {
  QV_CLASSE(TGestionDonneesAnnexesBaseXi)
  QV_INTERFACES(TObjetSerialisable, IGestionDonneesAnnexes)
 public:
  // The virtual constructor makes one without a base (for reading).
  explicit TGestionDonneesAnnexesBaseXi(bool ALiberationAutomatique = true, TBaseXi* ABase = nullptr);

  TBaseXi* GetBase() const { return FBase; }

  // "SIMULATION" while the base's transaction manager has a transaction under way; nothing
  // otherwise.
  TBytes GetDonneesAnnexes() override;
  // Opens the call's base transaction: normal for no bytes, a simulation for "SIMULATION";
  // raises for anything else. The context is the transaction (nil when the base has no
  // transaction manager, or the handler no base).
  // A call from a connection (the call under way, core/ordres/AppelServiceEnCours.h) is checked
  // first: the published check raises, nothing opened, when the connected user may not call the
  // operation. The context of a call that may only read remembers it.
  TRef<IInterface> Commencer(const TBytes& ADonneesAnnexes) override;
  // Commits the transaction when ASucces and it is not a simulation; rolls it back otherwise. A
  // call that may only read and left modification commands is rolled back and raises
  // TResultatBaseDroitsInsuffisants.
  void Terminer(IInterface* AContexte, bool ASucces) override;

  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  TBaseXi* FBase;
};

}  // namespace qv
