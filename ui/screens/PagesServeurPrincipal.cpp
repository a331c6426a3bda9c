/*
 * Turns a class name into the matching new page by exact, case-sensitive comparison, so a misspelt
 * name ends in the plain frame rather than in an error or a null result.
 */
#include "ui/screens/PagesServeurPrincipal.h"

#include "ui/screens/FicheArchivageEtSauvegarde.h"
#include "ui/screens/FicheParametreSecuriteClientServeur.h"
#include "ui/screens/FicheParametresConnexion.h"
#include "ui/screens/FrameUtilisateursConnectesServeur.h"
#include "ui/widgets/QVFrame.h"

namespace qv {

TQVSkinFrame* CreerPageServeur(const QString& ANomClasse, QWidget* AOwner) {
  TQVSkinFrame* Page = nullptr;
  if (ANomClasse == QLatin1String(CPageUtilisateursConnectes))
    Page = new TFrameUtilisateursConnectesServeur(AOwner);
  else if (ANomClasse == QLatin1String(CPageParametresConnexion))
    Page = new TFicheParametresConnexion(AOwner);
  else if (ANomClasse == QLatin1String(CPageParametresSecurite))
    Page = new TFicheParametreSecuriteClientServeur(AOwner);
  else if (ANomClasse == QLatin1String(CPageArchivageEtSauvegarde))
    Page = new TFicheArchivageEtSauvegarde(AOwner);
  else
    Page = new TQVSkinFrame(AOwner);
  // Set on the plain frame too, so an object-name lookup finds it under the name requested.
  Page->setObjectName(ANomClasse);
  return Page;
}

}  // namespace qv
