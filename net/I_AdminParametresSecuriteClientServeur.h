// The client/server security settings as the security screen and the administration console's
// security port see them; published in the extension dictionary by the server.
#pragma once

#include "core/base/Interface.h"
#include "core/base/Types.h"

namespace qv {

// The security settings as the security screen and the administration console see them.
struct IAdminParametresSecuriteClientServeur : virtual IInterface {
  static constexpr TGUID IID = GUID("{099109C2-DB67-4269-B8E5-31B2164AEE5B}");
  // The settings text.
  virtual String GetParametres() = 0;
  // "IPPosteConnecte?<black list>?PosteConnecteIdentifie??DateHeureSaturation?<saturations>?"
  virtual String GetEtatSurveillance() = 0;
  // Checks the text whole, then stores it, saves the store and applies it. Raises
  // EParametreSecuriteClientServeur for a bad text, which changes nothing.
  virtual void SetParametres(const String& AParametres) = 0;
  virtual Boolean GetModePasDeBlacklistage() = 0;
  // Each mode setter empties the black list, applies the level again and saves the store.
  virtual void SetModePasDeBlacklistage(Boolean AValeur) = 0;
  virtual Boolean GetModeBlacklistageMachine() = 0;
  virtual void SetModeBlacklistageMachine(Boolean AValeur) = 0;
};

}  // namespace qv
