// The connection settings page of the main window: the UDP port on which the server answers the
// clients' search, the TCP port on which it accepts connections (a number or a service name of
// the system's services database), the machine's IPv4 addresses to give to clients (one copied
// to the clipboard when clicked), and whether the last base is loaded at start. The ports change
// only while the server is stopped; leaving the page stores them. It works through the server
// and the publication administration of the dictionary of extensions; without the latter it
// shows nothing and changes nothing.
#pragma once

#include <QLabel>

#include <functional>
#include <optional>

#include "admin/served/AdminPublication.h"
#include "ui/screens/PagesServeurPrincipal.h"
#include "ui/widgets/QVFrame.h"
#include "ui/widgets/QVSkinPanel.h"

namespace qv {

class TQVbsSkinButton;
class TQVbsSkinListBox;
class TQVPanelSaisiePage;
class TQVSkinCheckBox;
class TQVSkinGroupBox;
class TQVSkinPanelTitre;

QV_RESOURCESTRING(STitreParametresConnexion, u"Paramètres de connexion")
QV_RESOURCESTRING(SArretServeurNecessaire, u"La modification des paramètres de connexion nécessite l'arrêt du serveur.")
QV_RESOURCESTRING(SServiceIntrouvable, u"Impossible de trouver le service %s. Vérifier l'orthographe ou définir le service.")
QV_RESOURCESTRING(SPortReserve, u"%d est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de "
                                u"compatibilité avec d'autres applications.")
QV_RESOURCESTRING(SPortInvalide, u"%d n'est pas un numéro de port valide.")
QV_RESOURCESTRING(SAdresseIP, u"Adresse IP :")
QV_RESOURCESTRING(SAdressesIP, u"Adresses IP :")

// The machine's IPv4 addresses, the loopback apart, in the system's order.
QStringList AdressesIPv4Locales();
// The port of a service name for a protocol ("udp", "tcp") in the system's services database,
// then for the protocol of that number (17, 6); none when the database does not hold it.
std::optional<int> PortDuService(const QString& ANom, bool ATcp);

class TFicheParametresConnexion : public TQVSkinFrame, public IPageServeur {
 public:
  explicit TFicheParametresConnexion(QWidget* AOwner);
  // Stores the server's connection settings.
  ~TFicheParametresConnexion() override;

  // Shows the values.
  void Actualiser() override;

  // The two interfaces, taken from the dictionary of extensions at creation.
  void SetServeur(TRef<IServeur> AServeur) { FServeur = std::move(AServeur); }
  void SetPublication(TRef<IAdministrationGestionPublication> APublication) { FPublication = std::move(APublication); }
  // The addresses listed, and the label's text for their count.
  void RemplirAdresses(const QStringList& AAdresses);

  // The handlers, after their inputs: a port typed on the panel of that tag (0 UDP, 1 TCP); the
  // box clicked; the reset; an address clicked.
  void ValiderPort(int ATag, const QString& ATexte);
  void CocherChargerBase();
  void Reinitialiser();
  void CopierAdresse(int ARang);

  TQVSkinPanelTitre* PanelTitreConnections;
  TQVSkinPanel* PanelHaut;
  QLabel *LabelMessage, *LabelPortDEcouteUDP, *LabelCommentaireUDP, *LabelPortDEcouteTCP, *LabelCommentaireTCP,
      *LabelAdresseIP, *LabelPortTCP, *LabelValeurPortTCP;
  TQVbsSkinButton* BtnDefaut;
  TQVSkinGroupBox *GroupBoxPortUDP, *GroupBoxPortTCP, *GroupBoxOptions;
  TQVPanelSaisiePage *PanelSaisiePortDEcouteUDP, *PanelSaisiePortDEcouteTCP;
  TQVbsSkinListBox* ListAdressesIp;
  TQVSkinCheckBox* CBChargerBase;

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void Construire();
  void Disposer();
  void DisposerPage();
  void SaisirPort(TQVPanelSaisiePage* APanel);
  bool ServeurActif();
  TRef<IServeur> FServeur;
  TRef<IAdministrationGestionPublication> FPublication;
};

}  // namespace qv
