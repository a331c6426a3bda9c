/*
 * Lets a handler answer only callers it admits: VerifierEtComposerReponse asks Verifier first, and
 * a refusal leaves a 403 in the response without running ComposerReponse. Everything rests on the
 * list that DefinirIpsAutorisees creates.
 */
#include "http/TraitementRequeteHttp.h"

#include "http/OutilsHttp.h"
#include "http/ServeurHttp.h"

namespace qv {

// Once the list exists, even from an empty text, Verifier no longer takes its early exit for
// unrestricted handlers.
void TTraitementRequeteHttp::DefinirIpsAutorisees(StringView APlagesStr) {
  if (!FIpsAutorisees) FIpsAutorisees = std::make_unique<TPlagesAdressesIp>();
  if (!APlagesStr.empty()) FIpsAutorisees->Initialiser(APlagesStr);
}

Boolean TTraitementRequeteHttp::Verifier(TQvConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) {
  if (!FIpsAutorisees) return true;
  const auto Pair = TIPAddress::Parse(AConnexion.PeerAddr);
  if (FIpsAutorisees->Contient(Pair)) return true;
  // X-Forwarded-For names the caller only when a trusted proxy says so.
  if (AConnexion.Serveur().ProxysDeConfiance.Contient(Pair)) {
    String Valeur;
    if (ValeurEnTete(AConnexion.EnTetes, u"X-Forwarded-For", Valeur) &&
        FIpsAutorisees->Contient(TIPAddress::Parse(StringView(Valeur).substr(0, Valeur.find(u',')))))
      return true;
  }
  AReponse.Forbidden();
  return false;
}

String TTraitementRequeteHttp::JoindreMessages(const String& APremier, const String& ASecond) {
  return APremier + u"<BR>" + ASecond;
}

void TTraitementRequeteHttp::VerifierEtComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                       TReponseHttp& AReponse) {
  if (Verifier(AConnexion, AFlag, AReponse)) ComposerReponse(AConnexion, AFlag, AReponse);
}

}  // namespace qv
