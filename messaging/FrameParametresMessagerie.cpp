/*
 * Converts the SMTP server settings to the values of the form's controls and back, and checks
 * them. Charger and Lire are inverses except for the timeout, which the controls hold in whole
 * seconds between two bounds, and the server name, which is trimmed. Valider should run before
 * Lire, since it fills in an empty port that Lire could not convert.
 */
#include "messaging/FrameParametresMessagerie.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/config/Traduction.h"

namespace qv {

void TFrameParametresMessagerie::Charger(const TypeParametresSmtp& P) {
  Serveur = P.NomServeur;
  Port = IntToStr(P.PortIpServeur);
  FAuthentification = P.AvecAuthentification;
  Compte = P.Identifiant;
  MotDePasse = P.MotDePasse;
  // When both flags are set, IgnorerStartTls wins and the choice is unencrypted. Lire writes both
  // flags as false for CTLS_StartTls.
  ChoixTLS = P.IgnorerStartTls ? CTLS_NonChiffree : P.TLSImplicite ? CTLS_Implicite : CTLS_StartTls;
  // Milliseconds become whole seconds, then are clamped: 15500 gives 15 and is read back as 15000,
  // 5000 gives 10.
  SetRegletteTimeout(P.TimeOut / 1000);
}

void TFrameParametresMessagerie::Lire(TypeParametresSmtp& P) const {
  Int64 N = 0;
  // Converted before anything is written, so a bad port leaves P untouched.
  if (!EssayerEntierDecimal(Port, N, INT32_MIN, INT32_MAX)) throw EConvertError(Texte(SValeurEntiereIncorrecte, {Port}));
  P.NomServeur = String(Trim(Serveur));
  P.PortIpServeur = static_cast<Integer>(N);
  P.AvecAuthentification = FAuthentification;
  P.Identifiant = Compte;
  P.MotDePasse = MotDePasse;
  P.TLSImplicite = ChoixTLS == CTLS_Implicite;
  P.IgnorerStartTls = ChoixTLS == CTLS_NonChiffree;
  P.TimeOut = FRegletteTimeout * 1000;
}

bool TFrameParametresMessagerie::Valider(TypeEchecValidation& AEchec) {
  // Replaced in the control itself, even when a later check fails.
  if (Trim(Port).empty()) Port = IntToStr(CPortParDefaut);
  if (Trim(Serveur).empty()) {
    AEchec = {TypeChampParametres::Serveur, Texte(SServeurMessagerieObligatoire)};
    return false;
  }
  if (FAuthentification && Compte.empty()) {
    AEchec = {TypeChampParametres::Compte, Texte(SCompteMessagerieObligatoire)};
    return false;
  }
  return true;
}

void TFrameParametresMessagerie::SetRegletteTimeout(Integer ASecondes) {
  FRegletteTimeout = std::clamp(ASecondes, CDelaiMinimum, CDelaiMaximum);
}

String TFrameParametresMessagerie::LibelleDelai() const { return Texte(SLibelleSecondes, {FRegletteTimeout}); }

String TFrameParametresMessagerie::LibelleChoixTLS() const {
  switch (ChoixTLS) {
    case CTLS_Implicite:
      return Texte(SChoixTLSImplicite);
    case CTLS_StartTls:
      return Texte(SChoixStartTls);
    case CTLS_NonChiffree:
      break;
  }
  // Reached by the unencrypted choice and by a value outside the enumeration.
  return Texte(SChoixNonChiffree);
}

}  // namespace qv
