/*
 * Builds the table of genres and their subfolders under one root, and the instantiator that
 * creates this configuration with the default root.
 */
#include "program/ConfigurationFichierExterneVlt.h"

#include "core/config/DonneesApplication.h"
#include "core/systeme/QVPath.h"

namespace qv {

TConfigurationFichierExterneVlt::TConfigurationFichierExterneVlt(const String& ARepertoireRacinePrincipal) {
  FRepertoireRacinePrincipal = ARepertoireRacinePrincipal.empty()
                                   ? TPath::Make(RepertoireDonneesApplication(), u"FichiersExternes")
                                   : ARepertoireRacinePrincipal;
  AjouterGenre(1, u"1");
  // The only genre registered with a second folder, which lies inside its first one.
  AjouterGenre(2, u"2", u"2/Originaux");
  AjouterGenre(3, u"3");
  AjouterGenre(6, u"6");
  AjouterGenre(7, u"7");
  AjouterGenre(8, u"8");
}

TRef<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneVlt::InstancierConfiguration() {
  return TRef<IConfigurationFichierExterne>(Creer<TConfigurationFichierExterneVlt>().get());
}

}  // namespace qv
