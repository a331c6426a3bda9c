/*
 * Declines elevated starts, and detects a running instance by trying to take a lock under a given
 * or derived name.
 */
#include "ui/admin/LancementAdministrateur.h"

#include "core/base/ApplicationPlateforme.h"
#include "core/systeme/VerrousInstances.h"

namespace qv {

bool LancerEnAdministrateur(void*, const String&, const String&, Cardinal) { return false; }

bool InstanceDejaLancee(const String& ANom, const String&) {
  String Nom = ANom;
  if (Nom.empty()) {
    const String& Titre = Application().Title;
    // A title of "D:\Apps\Serveur" gives "Serveur"; one without a separator is used whole.
    const size_t Separateur = Titre.find_last_of(u"\\:/");
    Nom = Separateur == String::npos ? Titre : Titre.substr(Separateur + 1);
  }
  return !PrendreVerrouInstance(Nom);
}

}  // namespace qv
