/*
 * Shows the server's main window, then the administrator's login dialog, and photographs each
 * after one pass of the event queue. Each window is owned by its block, which hides it and then
 * destroys it.
 */
#include "program/ihm/GalerieServeurPrincipal.h"

#include <QApplication>

#include <memory>

#include "ui/screens/EcnServeurPrincipal.h"
#include "ui/screens/NetUserSkinee.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"

namespace qv {

void PageServeurPrincipal(const TEcrireImage& AEcrire) {
  {
    std::unique_ptr<TFormServeurPrincipal> Fenetre(new TFormServeurPrincipal(nullptr));
    // The skin goes to the server panel and not to the window around it, unlike the dialog below,
    // which is skinned whole.
    AppliquerSkinFiche(*Fenetre->PanelServeur, 0);
    Fenetre->show();
    QApplication::processEvents();
    AEcrire(QStringLiteral("serveur-principal"), Fenetre->grab().toImage());
    Fenetre->hide();
  }
  {
    // As the server asks the supervisor: its title, the login locked.
    std::unique_ptr<TPasswordDlgSkinee> Dialogue(new TPasswordDlgSkinee(nullptr));
    AppliquerSkinFiche(*Dialogue, 1);
    Dialogue->SetCaption(Texte(SConnexionAdministrateur));
    Dialogue->EditLogin->setText(QStringLiteral("SPR"));
    Dialogue->EditLogin->setEnabled(false);
    Dialogue->show();
    QApplication::processEvents();
    AEcrire(QStringLiteral("connexion-administrateur"), Dialogue->grab().toImage());
    Dialogue->hide();
  }
}

}  // namespace qv
