/*
 * Reads one 32-bit number from a registry file and answers a default when it can't. Callers set
 * Racine first, then call LireEntier, which builds its file object anew each time and keeps only
 * the outcome. Erreur() has to be asked after the call, since a returned default looks like a
 * stored value.
 */
#include "net/VCLRegis.h"

#include <cerrno>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/systeme/FichierRegistre.h"
#include "core/systeme/QVDirectory.h"
#include "core/base/Unicode.h"

namespace qv {

TRegistreVCL::TRegistreVCL() : FDossier(RepertoireConfigurationServeur()) {}

TRegistreVCL::TRegistreVCL(String ADossier) : FDossier(std::move(ADossier)) {}

Cardinal TRegistreVCL::LireEntier(const String& ANom, Cardinal ADefaut, TypeRegistreAlternatif) {
  FErreur = false;
  const TFichierRegistre Fichier(TFichierRegistre::NomFichier(TRacineRegistre::HKEY_LOCAL_MACHINE, FDossier));
  auto EchecOuverture = [&](int ACode) {
    FErreur = true;
    FTexteErreur = Texte(SEchecOuvertureCleRegistre) + u"\"" + Racine + u"\". Erreur #" +
                   IntToStr(ACode);
    return ADefaut;
  };
  TValeurRegistre Valeur;
  try {
    if (!Fichier.CleExiste(Racine)) return EchecOuverture(ENOENT);
    Cardinal R = 0;
    if (Fichier.LireValeur(Racine, ANom, Valeur) && Valeur.EnEntier(R)) return R;
  } catch (const Exception&) {
    return EchecOuverture(EIO);
  }
  // Reached both when LireValeur finds nothing and when EnEntier refuses the value.
  FErreur = true;
  FTexteErreur = u"Key \"" + ANom + u"\" not found in path \"" + Racine + u"\"";
  return ADefaut;
}

}  // namespace qv
