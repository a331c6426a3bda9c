/*
 * Carries out the menu's commands on a verifier passed in by the caller, keeping no state of its
 * own. The manual check and the correction follow one path: build the options, call Verifier, then
 * judge by the error reference it fills. An error is shown with its detail and ends the command;
 * only a result without one sets the verifier active.
 */
#include "app/MenuQuorvale.h"

#include <chrono>

#include "app/ApplicationQuorvale.h"
#include "app/ServiceVerifiables.h"
#include "core/base/ApplicationPlateforme.h"
#include "core/base/ResourceString.h"
#include "core/base/Timer.h"
#include "core/config/OptionsCommunProduits.h"

namespace qv {

QV_RESOURCESTRING(SErreurBaseDeDonneesDuree, u"Erreur base de données (%d ms)")
QV_RESOURCESTRING(SAucuneErreurBaseDuree, u"Aucune erreur base de données détectée ! (%d ms)")
QV_RESOURCESTRING(SCorrectionBase, u"Correction base de données")
QV_RESOURCESTRING(SAucuneCorrectionBase, u"Aucune correction nécessaire de la base de données !")

namespace {

// The calls below use the result as a temporary, which lives until the full expression ends, so
// the raw pointer stays valid throughout Verifier.
TRef<IOptionsVerification> Options(TypeOptionsVerification AOptions) {
  TRef<IOptionsVerification> O;
  CreerOptionsVerification(AOptions, O);
  return O;
}

}  // namespace

bool TMenuQuorvale::EstVisible(TRegistre* ARegistre) {
  if (!OptionsCommunProduitsCourantes.VerifRegistreMenuQuorvale) return true;
  TRegistre Serveur;
  TRegistre& R = ARegistre ? *ARegistre : Serveur;
  const String Valeur = R.LireClef(u"Software\\Quorvale\\UsageInterne\\", u"MenuQuorvale");
  // The error state is tested after the read, so a failed read hides the menu.
  return !R.WasError() && Valeur == u"1";
}

void TMenuQuorvale::ActiverDesactiverVerificateurBase(bool& ACoche, IVerifiable* AVerificateur) {
  ACoche = !ACoche;
  TSingletonVerifiables::SetServiceActif(ACoche);
  // Done even when the check mark has just been cleared: only the service follows ACoche.
  if (AVerificateur) AVerificateur->SetVerificationActive(true);
}

void TMenuQuorvale::VerifierBaseManuellement(IVerifiable* AVerificateur) {
  if (!AVerificateur) return;
  const TInstantStable Debut = MaintenantStable();
  TRef<IErreur> Erreur;
  AVerificateur->Verifier(Options(TypeOptionsVerification{OV_AvecMessage, OV_InvocationManuelle}).get(), Erreur);
  // Measured before a message is shown, so the user's reading time is not counted.
  const auto Duree = Integer(std::chrono::duration_cast<std::chrono::milliseconds>(MaintenantStable() - Debut).count());
  if (Erreur) {
    AfficherMessageTexte(Texte(SErreurBaseDeDonneesDuree, {Duree}), ConstruireDetailResultat(Erreur),
                         TypeGenreMessage::Erreur);
    return;
  }
  AfficherMessageTexte(Texte(SAucuneErreurBaseDuree, {Duree}), {}, TypeGenreMessage::Information);
  AVerificateur->SetVerificationActive(true);
}

void TMenuQuorvale::CorrigerBase(IVerifiable* AVerificateur) {
  if (!AVerificateur) return;
  TRef<IErreur> Erreur;
  AVerificateur->Verifier(
      Options(TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}).get(), Erreur);
  if (Erreur) {
    AfficherMessageTexte(Texte(SCorrectionBase), ConstruireDetailResultat(Erreur), TypeGenreMessage::CompteRendu);
    return;
  }
  AfficherMessageTexte(Texte(SAucuneCorrectionBase), {}, TypeGenreMessage::Information);
  AVerificateur->SetVerificationActive(true);
}

}  // namespace qv
