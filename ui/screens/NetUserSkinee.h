// The login dialog: a login and a password checked against the users base by the connected-user
// manager, at most three attempts. The server asks the supervisor "SPR" through it at start and
// before its protected commands ("Connexion de l'administrateur", the login locked).
#pragma once

#include "core/base/ResourceString.h"
#include "ui/widgets/FicheModale.h"

class QLabel;

namespace qv {

class TQVbsSkinButton;
class TQVbsSkinEdit;
class TQVbsSkinPasswordEdit;

QV_RESOURCESTRING(STitreConnexionApplication, u"Connexion à %0:s V%1:s")
QV_RESOURCESTRING(STitreIdentification, u"Identification")
QV_RESOURCESTRING(SIdentifiantConnexion, u"Identifiant de connexion")
QV_RESOURCESTRING(SLibelleMotDePasseConnexion, u"Mot de passe")
QV_RESOURCESTRING(SIdentifiantOuMotDePasseIncorrect, u"Identifiant ou mot de passe incorrect !")
QV_RESOURCESTRING(SConnexionAdministrateur, u"Connexion de l'administrateur")

class TPasswordDlgSkinee : public TFicheModale {
 public:
  static constexpr Integer CNombreEssais = 3;
  static constexpr int CLongueurLogin = 32;

  explicit TPasswordDlgSkinee(QWidget* AParent = nullptr);

  // Asks for a login: the title (empty: the application's name and version), the login
  // proposed (empty: the last one remembered), whether the login is remembered and becomes the
  // connected identity on success, and whether the login edit is locked. The user's identifier
  // on success (his users-table number in ANumeroUtilisateur), 0 otherwise.
  Cardinal DemanderConnexion(const String& ATitre, const String& ALogin, bool ASeSouvenir, bool AVerrouiller,
                             Cardinal& ANumeroUtilisateur, const String& AMotDePasse = {});
  bool LoginVerrouille() const { return FLoginVerrouille; }

  QLabel *Label1, *Label2;
  TQVbsSkinEdit* EditLogin;
  TQVbsSkinPasswordEdit* EditMotDePasse;
  TQVbsSkinButton *CancelBtn, *OKBtn;

 protected:
  void showEvent(QShowEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  void MettreEnMajuscules();
  bool FLoginVerrouille = false;
};

// The dialog for the supervisor, as the server asks him: true when he logged in.
bool ConnecterAdministrateur();

}  // namespace qv
