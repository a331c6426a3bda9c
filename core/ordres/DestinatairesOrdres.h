// Whether an order handed to an interlocutor would reach anybody: what sends orders to whoever
// is connected (the network notifier) asks it first, so that an order nobody would receive is
// not made.
#pragma once

#include "core/ordres/Interlocuteur.h"

namespace qv {

struct IDestinatairesOrdres : virtual IInterface {
  static constexpr TGUID IID = GUID("{4E8B2D17-9C3A-4F61-B0D5-7A2E6C19F384}");
  // Whether an order sent now with these special authorisations would reach a connection.
  virtual bool AUnDestinataire(Integer AAutorisationsSpeciales) = 0;
};

// False for a nil interlocutor (an order executed through it goes nowhere); the interlocutor's
// answer when it can tell; true otherwise.
inline bool AUnDestinataire(IInterlocuteur* AInterlocuteur, Integer AAutorisationsSpeciales) {
  if (!AInterlocuteur) return false;
  const TRef<IDestinatairesOrdres> Destinataires = Supports<IDestinatairesOrdres>(AInterlocuteur);
  return !Destinataires || Destinataires->AUnDestinataire(AAutorisationsSpeciales);
}

}  // namespace qv
