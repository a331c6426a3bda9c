// The actions of the internal-use menu "Menu QUORVALE" of the administration window: whether the
// menu is shown, the base verifier switched on or off, the base verified or corrected by hand.
// The window calls them from its commands with the verifier of the served base.
//
// The menu is shown when the shared option VerifRegistreMenuQuorvale is off; when it is on, only
// on a machine whose registry holds, under the local machine's root, the key
// "Software\Quorvale\UsageInterne\" with the string value "MenuQuorvale" equal to "1".
#pragma once

#include "core/systeme/ObjRegistre.h"
#include "store/Verificateurs.h"

namespace qv {

class TMenuQuorvale {
 public:
  TMenuQuorvale() = delete;

  // ARegistre: the machine's registry (none: the server's).
  static bool EstVisible(TRegistre* ARegistre = nullptr);
  // ACoche is the menu item's check mark: inverted, then the verification service follows it;
  // the verifier is made active.
  static void ActiverDesactiverVerificateurBase(bool& ACoche, IVerifiable* AVerificateur);
  // The verification without correction, its errors or its absence of errors shown with the
  // time it took.
  static void VerifierBaseManuellement(IVerifiable* AVerificateur);
  static void CorrigerBase(IVerifiable* AVerificateur);
};

}  // namespace qv
