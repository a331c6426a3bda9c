// The optional meeting calculator: an extension published in the extension dictionary under this
// GUID, not invocable remotely, which the meetings' service hands a placed meeting whenever a
// change may make its place wrong. Nothing in this server publishes one: each hand-over then does
// nothing. Every operation takes the school base and the meeting's number first and runs inside
// the calling operation's transaction level.
#pragma once

#include "core/base/Types.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TBaseXi;

struct ICalculateurRencontres : virtual IInterface {
  static constexpr TGUID IID = GUID("{7B348012-6BA7-4788-A774-3378E0FFF9ED}");
  // The meeting, as placed, cannot stay with that guardian newly attached to it.
  virtual bool EstIncompatibleAvecResponsable(TBaseXi* ABase, Cardinal ANumeroRencontre, Cardinal ANumeroResponsable) = 0;
  // Takes the meeting out of its place (the service always passes true).
  virtual void Depositionner(TBaseXi* ABase, Cardinal ANumeroRencontre, Boolean AValeur) = 0;
  // The meeting cannot stay at that new place (minutes of the day).
  virtual bool EstPlaceIncompatible(TBaseXi* ABase, Cardinal ANumeroRencontre, Cardinal APlace) = 0;
};

// The published calculator, nil when none is.
inline TRef<ICalculateurRencontres> GetCalculateurRencontres() {
  return Supports<ICalculateurRencontres>(TSingletonDictionnaireExtensions::GetExtension(ICalculateurRencontres::IID));
}

}  // namespace qv
