// A test school base verified as a verification by hand runs it, or corrected, and what its
// report's text holds.
#pragma once

#include <vector>

#include "store/Verificateurs.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "verify/VerificateurBaseVlt.h"

namespace qv {
namespace test {

// The report's text of a verification of ABase with AOptions (empty when nothing is found).
inline String VerifierBase(TBaseXi* ABase, TypeOptionsVerification AOptions) {
  const TRef<TVerificateurBaseVlt> V = CreerVerificateurBaseVlt(ABase);
  TRef<IOptionsVerification> O;
  CreerOptionsVerification(AOptions, O);
  TRef<IErreur> E;
  V->Verifier(O.get(), E);
  return TexteErreur(E);
}
// A verification by hand, and a correcting one.
inline String VerifierBase(TBaseXi* ABase) { return VerifierBase(ABase, {OV_AvecMessage, OV_InvocationManuelle}); }
inline String CorrigerBase(TBaseXi* ABase) {
  return VerifierBase(ABase, {OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
}

// The text holds ALigne as a whole line of a report (ended by CR LF or LF; a line of a group
// starts after its indentation).
inline bool LigneDuRapport(const String& ATexte, const String& ALigne) {
  for (size_t P = ATexte.find(ALigne); P != String::npos; P = ATexte.find(ALigne, P + 1)) {
    const size_t Fin = P + ALigne.size();
    const bool Debut = P == 0 || ATexte[P - 1] == u'\n' || ATexte[P - 1] == u' ';
    if (Debut && Fin < ATexte.size() && (ATexte[Fin] == u'\r' || ATexte[Fin] == u'\n')) return true;
  }
  return false;
}

// The report's lines, its line breaks (CR LF or LF) and indentation left out, its empty lines
// too.
inline std::vector<String> LignesDuRapport(const String& ATexte) {
  std::vector<String> R;
  String L;
  for (const char16_t C : ATexte) {
    if (C == u'\r') continue;
    if (C == u'\n') {
      const size_t D = L.find_first_not_of(u' ');
      if (D != String::npos) R.push_back(L.substr(D));
      L.clear();
    } else {
      L += C;
    }
  }
  return R;
}

}  // namespace test
}  // namespace qv
