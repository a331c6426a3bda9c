/*
 * Reads and writes string values in a file-based registry and turns registry exceptions into an
 * error flag and a message. The public methods only choose the root, then share one write path and
 * one read path. Each operation clears the flag, opens the file object for its root in the
 * configured folder and records a failure through Echec.
 */
#include "core/systeme/ObjRegistre.h"

#include "core/systeme/FichierRegistre.h"
#include "core/base/Format.h"
#include "core/systeme/QVDirectory.h"

namespace qv {

namespace {
// A failure of the registry file itself (refused, unreadable, unwritable) has no counterpart in
// Windows: its reason follows the usual message, so that the administrator learns which file
// to restore.
String AvecCause(String AMessage, const Exception& ACause) { return AMessage + u" - " + ACause.Message(); }

TFichierRegistre FichierRacine(bool AUtilisateur, const String& ADossier) {
  return TFichierRegistre(TFichierRegistre::NomFichier(
      AUtilisateur ? TRacineRegistre::HKEY_CURRENT_USER : TRacineRegistre::HKEY_LOCAL_MACHINE, ADossier));
}
}  // namespace

TRegistre::TRegistre() : FDossier(RepertoireConfigurationServeur()) {}

TRegistre::TRegistre(String ADossier) : FDossier(std::move(ADossier)) {}

void TRegistre::Echec(String AMessage) {
  FWasError = true;
  FErrorMessage = std::move(AMessage);
}

void TRegistre::Ecrire(bool AUtilisateur, const String& Path, const String& Key, const String& Value) {
  FWasError = false;
  TFichierRegistre Fichier = FichierRacine(AUtilisateur, FDossier);
  try {
    Fichier.CreerCle(Path);
  } catch (const Exception& E) {
    Echec(AvecCause(Format(u"CreateKey failed for path \"%s\"", {Path}), E));
    // Without its key the value is not attempted, so the message names the step that failed first.
    return;
  }
  try {
    Fichier.EcrireValeur(Path, Key, TValeurRegistre::Chaine(Value));
  } catch (const Exception& E) {
    Echec(AvecCause(Format(u"RegSetValueEx failed for path \"%s\" key \"%s\"", {Path, Key}), E));
  }
}

String TRegistre::Lire(bool AUtilisateur, const String& Path, const String& Key) {
  FWasError = false;
  TFichierRegistre Fichier = FichierRacine(AUtilisateur, FDossier);
  TValeurRegistre Valeur;
  try {
    // The key is tested before the value so that a missing key and a missing value get different
    // messages.
    if (!Fichier.CleExiste(Path)) {
      Echec(Format(u"OpenKey failed for path \"%s\"", {Path}));
      return {};
    }
    if (!Fichier.LireValeur(Path, Key, Valeur)) {
      Echec(Format(u"Key \"%s\" not found in path \"%s\"", {Key, Path}));
      return {};
    }
  } catch (const Exception& E) {
    // Covers both calls above: a registry file that fails while the value is being read is also
    // reported as an OpenKey failure, with the cause appended after " - ".
    Echec(AvecCause(Format(u"OpenKey failed for path \"%s\"", {Path}), E));
    return {};
  }
  return Valeur.EnTexte();
}

void TRegistre::EcrireClef(const String& Path, const String& Key, const String& Value) { Ecrire(false, Path, Key, Value); }

void TRegistre::EcrireUserClef(const String& Path, const String& Key, const String& Value) { Ecrire(true, Path, Key, Value); }

String TRegistre::LireClef(const String& Path, const String& Key) { return Lire(false, Path, Key); }

String TRegistre::LireUserClef(const String& Path, const String& Key) { return Lire(true, Path, Key); }

}  // namespace qv
