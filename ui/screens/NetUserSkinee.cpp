/*
 * Asks for a login and password in a modal dialog and checks them against the connected-user
 * interface and the user table. DemanderConnexion fills the fields, shows the dialog for each
 * attempt and reads the fields back once it closes. In between, showEvent prepares the display,
 * while the event filter and the OK button put both texts in capitals. The last remembered login
 * is shared by the dialogs for the life of the process. ConnecterAdministrateur reduces the
 * exchange to yes or no.
 */
#include "ui/screens/NetUserSkinee.h"

#include <QKeyEvent>
#include <QLabel>

#include "app/InformationApplication.h"
#include "core/base/Chaines.h"
#include "app/CmdLine.h"
#include "core/objets/Version.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "admin/served/AdminPublication.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

namespace {
// The login of the last successful connection that asked to be remembered (clear text).
String& DernierLogin() {
  // Created at the first call and returned by reference, so DemanderConnexion assigns through the
  // call; it is empty until a login is remembered.
  static String Login;
  return Login;
}

QString EnMajuscules(const QString& ATexte) { return ATexte.toUpper(); }
}  // namespace

TPasswordDlgSkinee::TPasswordDlgSkinee(QWidget* AParent) : TFicheModale(AParent) {
  setObjectName(QStringLiteral("PasswordDlgSkinee"));
  SetAide(false);
  SetMaximiser(false);
  SetConfiguration(false);
  // Margins are 12 on each side: the fields take 300 - 24 = 276, and the OK button ends at 213 +
  // 75 = 288.
  SetClientWidth(300);
  SetClientHeight(118);
  QWidget* C = Client();
  Label2 = new QLabel(QStringLiteral("Code de l'utilisateur :"), C);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(12, 10, 276, 15);
  EditLogin = new TQVbsSkinEdit(C);
  EditLogin->setObjectName(QStringLiteral("EditLogin"));
  EditLogin->setGeometry(12, 26, 276, 21);
  Label1 = new QLabel(QStringLiteral("Mot de passe :"), C);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(12, 52, 276, 15);
  EditMotDePasse = new TQVbsSkinPasswordEdit(C);
  EditMotDePasse->setObjectName(QStringLiteral("EditMotDePasse"));
  EditMotDePasse->setGeometry(12, 68, 276, 21);
  CancelBtn = new TQVbsSkinButton(C);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->SetCaption(u"Annuler");
  CancelBtn->setGeometry(132, 94, 75, 22);
  OKBtn = new TQVbsSkinButton(C);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->SetCaption(u"OK");
  OKBtn->setGeometry(213, 94, 75, 22);
  // Capitals come before closing, because DemanderConnexion reads the fields as soon as ShowModal
  // returns.
  OKBtn->OnClick = [this](TQVbsSkinButton*) {
    MettreEnMajuscules();
    FermerAvec(mrOk);
  };
  CancelBtn->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
  // eventFilter takes a watched object other than EditLogin for the password field, so watching a
  // third widget means changing its Enter handling.
  for (QWidget* W : {static_cast<QWidget*>(EditLogin), static_cast<QWidget*>(EditMotDePasse)}) W->installEventFilter(this);
}

void TPasswordDlgSkinee::MettreEnMajuscules() {
  EditLogin->setText(EnMajuscules(EditLogin->text()));
  EditMotDePasse->setText(EnMajuscules(EditMotDePasse->text()));
}

void TPasswordDlgSkinee::showEvent(QShowEvent* AEvent) {
  // The band keeps the title asked for; the platform's window is the identification.
  setWindowTitle(VersQString(Texte(STitreIdentification)));
  Label2->setText(VersQString(Texte(SIdentifiantConnexion) + u" :"));
  Label1->setText(VersQString(Texte(SLibelleMotDePasseConnexion) + u" :"));
  OKBtn->SetCaption(u"Valider");
  CancelBtn->SetCaption(u"Annuler");
  EditLogin->setMaxLength(CLongueurLogin);
  // A refused attempt shows the dialog again with the login kept and the password empty. This also
  // clears a password preset by DemanderConnexion.
  EditMotDePasse->clear();
  TFicheModale::showEvent(AEvent);
  (FLoginVerrouille ? static_cast<QWidget*>(EditMotDePasse) : EditLogin)->setFocus();
}

bool TPasswordDlgSkinee::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AEvent->type() == QEvent::FocusOut) {
    // The event is not consumed: it still goes on to the base class below.
    MettreEnMajuscules();
  } else if (AEvent->type() == QEvent::KeyPress) {
    const int Touche = static_cast<QKeyEvent*>(AEvent)->key();
    if (Touche == Qt::Key_Return || Touche == Qt::Key_Enter) {
      // Enter moves on: from the login to the password, from the password to the button.
      (AObjet == EditLogin ? static_cast<QWidget*>(EditMotDePasse) : OKBtn)->setFocus();
      // Consumes the key, so Enter only moves the focus and validates nothing by itself.
      return true;
    }
  }
  return TFicheModale::eventFilter(AObjet, AEvent);
}

Cardinal TPasswordDlgSkinee::DemanderConnexion(const String& ATitre, const String& ALogin, bool ASeSouvenir,
                                               bool AVerrouiller, Cardinal& ANumeroUtilisateur, const String& AMotDePasse) {
  // Cancelling or running out of attempts leaves this at 0, like the returned value.
  ANumeroUtilisateur = 0;
  if (!ATitre.empty()) {
    SetCaption(ATitre);
  } else if (const TRef<IInformationApplication> Info = GetInformationApplication()) {
    SetCaption(Texte(STitreConnexionApplication, {Info->GetNomApplication(), VersionEnChaine(Info->GetVersion(), u".")}));
  }
  EditLogin->setText(VersQString(ALogin.empty() ? DernierLogin() : ALogin));
  EditMotDePasse->setText(VersQString(AMotDePasse));
  // Set before ShowModal, since showEvent reads it to choose the field that gets the focus.
  FLoginVerrouille = AVerrouiller;
  EditLogin->setEnabled(!AVerrouiller);
  // The switch that skips the dialog is a developer's shortcut.
  const bool SansDialogue = CConstructionDeveloppeur && TCmdLine::Present(u"autologin");
  Integer Essais = CNombreEssais;
  while (Essais > 0) {
    // Without the dialog no handler runs, so the preset texts are used as given, not put in
    // capitals.
    if (!SansDialogue && ShowModal() != mrOk) break;
    // A login made only of spaces becomes empty here and costs no attempt; the password is not
    // trimmed.
    const String Login(Trim(DepuisQString(EditLogin->text())));
    if (Login.empty()) {
      // Nothing typed: asked again, not counted.
      if (SansDialogue) break;
      continue;
    }
    TypeLoginCrypte LoginCrypte;
    LoginCrypte.SetValeur(Login);
    TypeMotDePasseCrypte MotDePasse;
    MotDePasse.SetValeur(DepuisQString(EditMotDePasse->text()));
    const TRef<IGestionUtilisateurConnecte> Gestion = GetGestionUtilisateurConnecte();
    TypeResultatReponseLogin Resultat = LoginInconnu;
    Cardinal Numero = 0;
    const TXiUtilisateur* Utilisateurs = GetTableUtilisateurs();
    // The order matters: both pointers are tested first, then the check fills Numero, which
    // GetArticle needs. A missing interface or table counts as a refused attempt, with the same
    // message.
    if (Gestion && Utilisateurs && Gestion->VerifierLoginMotDePasse(LoginCrypte, MotDePasse, Resultat, Numero) &&
        Utilisateurs->GetArticle(Numero, gaNil)) {
      ANumeroUtilisateur = Numero;
      // The caller gets two values: the record's number by reference and its identifier as the
      // result.
      const Cardinal Ident = Utilisateurs->IdentDeNumero(Numero);
      // Without this flag the connection only verifies: neither the remembered login nor the
      // current identity changes.
      if (ASeSouvenir) {
        DernierLogin() = Utilisateurs->Lire(Numero).LoginUtilisateur.GetValeur();
        Gestion->SetIdentite(AutoriseModif, CGenreIdentiteUtilisateurBase, 0, Ident);
      }
      return Ident;
    }
    AfficherMessage(true, Texte(SIdentifiantOuMotDePasseIncorrect), u"", GBM_Information, BM_Valider);
    --Essais;
    // The same preset texts would be refused again, so one try is enough.
    if (SansDialogue) break;
  }
  return 0;
}

bool ConnecterAdministrateur() {
  TPasswordDlgSkinee Dialogue;
  AppliquerSkinFiche(Dialogue, 1);
  Cardinal Numero = 0;
  // The login is fixed and locked, so only the password is typed. Success also sets the current
  // identity, and the number is dropped.
  return Dialogue.DemanderConnexion(Texte(SConnexionAdministrateur), u"SPR", true, true, Numero) != 0;
}

}  // namespace qv
