/*
 * Puts Qt windows over the display-free models of the mail settings. VersControles copies a model
 * into the controls and DepuisControles copies them back; apart from the delay slider, which
 * writes at once, the model knows nothing typed until DepuisControles runs. A check therefore
 * reads the controls, lets the model judge, shows the model again, then reports the failure. The
 * models are held by reference and must outlive the windows. The functions at the end open the
 * form modally, supply the local profiles and register the whole as the handler for incomplete
 * settings.
 */
#include "ui/screens/FicheParametresInternetQt.h"

#include <sys/stat.h>

#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

#include "core/base/Unicode.h"
#include "core/config/DonneesApplication.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/Trace.h"
#include "messaging/ClientSMTP.h"
#include "ui/admin/QVPatience.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/QVMessages.h"

namespace qv {

namespace {

QLabel* LibelleMessagerie(QWidget* AParent, const String& ATexte, int X, int Y, int L) {
  auto* E = new QLabel(VersQString(ATexte), AParent);
  E->setGeometry(X, Y, L, 18);
  return E;
}

// A template so that plain and password edits share the same placement; the parent widget owns the
// result.
template <class TEdit>
TEdit* EditMessagerie(QWidget* AParent, int X, int Y, int L) {
  auto* E = new TEdit(AParent);
  E->setGeometry(X, Y, L, 21);
  return E;
}

// The profiles' service over the store of this process.
class TProfilsMessagerieLocaux : public TObjetInterfacable, public virtual IServiceProfilsMessagerie {
  QV_INTERFACES(TObjetInterfacable, IServiceProfilsMessagerie)
 public:
  // AGestion must not be null, since the methods below forward to it without a test.
  // ProfilsMessagerieLocaux checks it before building this object.
  explicit TProfilsMessagerieLocaux(TRef<IGestionProfilsMessagerie> AGestion)
      : TObjetInterfacable(true), FGestion(std::move(AGestion)) {}
  TArrayProfilMessagerie RecupererListe() override { return FGestion->RecupererListe(); }
  void AjouterProfil(const TypeProfilMessagerie& AProfil) override { FGestion->AjouterProfil(AProfil); }
  void ModifierProfil(const String& AIdentifiant, const TypeProfilMessagerie& AProfil) override {
    FGestion->ModifierProfil(AIdentifiant, AProfil);
  }
  void SupprimerProfil(const String& AIdentifiant) override { FGestion->SupprimerProfil(AIdentifiant); }

 private:
  TRef<IGestionProfilsMessagerie> FGestion;
};

}  // namespace

// The focus is set before the message box opens, so the user is back on the faulty field once it
// closes. A null AChamp shows the message alone.
void SignalerEchecValidation(const TypeEchecValidation& AEchec, QWidget* AChamp) {
  if (AChamp) AChamp->setFocus();
  AfficherMessage(true, AEchec.Message, u"", GBM_Information, 0);
}

TFrameParametresMessagerieQt::TFrameParametresMessagerieQt(TFrameParametresMessagerie& AModele, QWidget* AParent)
    : QWidget(AParent), FModele(AModele) {
  LibelleMessagerie(this, Texte(SLibelleServeurSmtp), 0, 2, 250);
  EditServeur = EditMessagerie<TQVbsSkinEdit>(this, 260, 0, 200);
  LibelleMessagerie(this, Texte(SLibellePortSmtp), 0, 28, 250);
  EditPort = EditMessagerie<TQVbsSkinEdit>(this, 260, 26, 60);
  LibelleMessagerie(this, Texte(SLibelleDelaiServeur), 0, 54, 250);
  RegletteTimeout = new TQVbsSkinSlider(this);
  RegletteTimeout->setOrientation(Qt::Horizontal);
  RegletteTimeout->setRange(TFrameParametresMessagerie::CDelaiMinimum, TFrameParametresMessagerie::CDelaiMaximum);
  RegletteTimeout->setGeometry(260, 52, 140, 22);
  LabelSecondes = LibelleMessagerie(this, u"", 404, 54, 80);
  // Connected after setRange, which can move the slider from its initial 0 up to the minimum;
  // connected earlier, that move would overwrite the model's delay before it was ever shown. The
  // label's text comes from the model, so the model is updated first.
  QObject::connect(RegletteTimeout, &QSlider::valueChanged, this, [this](int V) {
    FModele.SetRegletteTimeout(V);
    LabelSecondes->setText(VersQString(FModele.LibelleDelai()));
  });
  CBAuthentification = new TQVSkinCheckBox(this);
  CBAuthentification->SetCaption(Texte(SLibelleAuthentification));
  CBAuthentification->move(0, 82);
  // The account and password share this panel so that one setEnabled greys both with their labels.
  PanelCompte = new QWidget(this);
  PanelCompte->setGeometry(16, 102, 460, 52);
  LibelleMessagerie(PanelCompte, Texte(SLibelleNomCompte), 0, 2, 230);
  EditCompte = EditMessagerie<TQVbsSkinEdit>(PanelCompte, 244, 0, 200);
  LibelleMessagerie(PanelCompte, Texte(SLibelleMotDePasse), 0, 28, 230);
  EditMotDePasse = EditMessagerie<TQVbsSkinPasswordEdit>(PanelCompte, 244, 26, 200);
  CBAuthentification->OnClick = [this](QWidget*) { PanelCompte->setEnabled(CBAuthentification->Checked()); };
  auto* GroupeTLS = new QWidget(this);
  GroupeTLS->setGeometry(0, 160, 480, 84);
  LibelleMessagerie(GroupeTLS, Texte(SLibelleChiffrementTLS), 0, 0, 400);
  const auto Choix = [&](const String& ATexte, int Y) {
    auto* R = new TQVSkinRadioButton(GroupeTLS);
    R->SetCaption(ATexte);
    R->move(16, Y);
    return R;
  };
  RBImplicite = Choix(Texte(SChoixTLSImplicite), 20);
  RBStartTls = Choix(Texte(SChoixStartTls), 40);
  RBNonChiffree = Choix(Texte(SChoixNonChiffree), 60);
  // The form's Disposer places what follows from this height, so it must grow with any control
  // added below.
  resize(480, 246);
  // Comes last because it fills controls created throughout the constructor.
  VersControles();
}

// Shows the model without changing it. The check box is set silently, so the account panel's state
// is set here by hand rather than by OnClick.
void TFrameParametresMessagerieQt::VersControles() {
  EditServeur->setText(VersQString(FModele.Serveur));
  EditPort->setText(VersQString(FModele.Port));
  CBAuthentification->CocherSansNotification(FModele.Authentification());
  PanelCompte->setEnabled(FModele.PanneauCompteActif());
  EditCompte->setText(VersQString(FModele.Compte));
  EditMotDePasse->setText(VersQString(FModele.MotDePasse));
  RBImplicite->SetChecked(FModele.ChoixTLS == CTLS_Implicite);
  RBStartTls->SetChecked(FModele.ChoixTLS == CTLS_StartTls);
  RBNonChiffree->SetChecked(FModele.ChoixTLS == CTLS_NonChiffree);
  // Blocks valueChanged until the method ends: the slider would otherwise write into the model it
  // is being filled from. The label then has to be refreshed explicitly on the last line.
  const QSignalBlocker Bloqueur(RegletteTimeout);
  RegletteTimeout->setValue(FModele.RegletteTimeout());
  LabelSecondes->setText(VersQString(FModele.LibelleDelai()));
}

void TFrameParametresMessagerieQt::DepuisControles() {
  FModele.Serveur = DepuisQString(EditServeur->text());
  FModele.Port = DepuisQString(EditPort->text());
  FModele.SetAuthentification(CBAuthentification->Checked());
  FModele.Compte = DepuisQString(EditCompte->text());
  FModele.MotDePasse = DepuisQString(EditMotDePasse->text());
  // STARTTLS is the fallback, also taken when no button is checked.
  FModele.ChoixTLS = RBImplicite->Checked() ? CTLS_Implicite : RBNonChiffree->Checked() ? CTLS_NonChiffree : CTLS_StartTls;
  FModele.SetRegletteTimeout(RegletteTimeout->value());
}

// The model's check may complete a value, such as an empty port, so the controls are refreshed
// whatever the result, before any message. A failure on a field other than the server or the port
// puts the focus on the account.
bool TFrameParametresMessagerieQt::Valider() {
  DepuisControles();
  TypeEchecValidation Echec;
  const bool Valide = FModele.Valider(Echec);
  VersControles();
  if (!Valide)
    SignalerEchecValidation(Echec, Echec.Champ == TypeChampParametres::Serveur ? static_cast<QWidget*>(EditServeur)
                                   : Echec.Champ == TypeChampParametres::Port  ? static_cast<QWidget*>(EditPort)
                                                                               : static_cast<QWidget*>(EditCompte));
  return Valide;
}

TFicheParametresInternetQt::TFicheParametresInternetQt(TFicheParametresInternet& AModele, QWidget* AParent)
    : TFicheModale(AParent), FModele(AModele) {
  SetCaption(Texte(SCaptionParametresConnexion));
  SetAide(false);
  SetConfiguration(false);
  QWidget* C = Client();
  LibelleMessagerie(C, u"Envoi d'e-mails", 4, 4, 300);
  LibelleMessagerie(C, u"Paramètres utilisateurs", 12, 26, 300);
  LibelleMessagerie(C, u"Nom :", 12, 50, 240);
  EditNom = EditMessagerie<TQVbsSkinEdit>(C, 264, 48, 220);
  LibelleMessagerie(C, u"Adresse de messagerie :", 12, 76, 240);
  EditAdresse = EditMessagerie<TQVbsSkinEdit>(C, 264, 74, 220);
  LibelleMessagerie(C, u"Adresse de réponse :", 12, 102, 240);
  EditReponse = EditMessagerie<TQVbsSkinEdit>(C, 264, 100, 220);
  CBCopie = new TQVSkinCheckBox(C);
  CBCopie->SetCaption(u"Conserver une copie des e-mails envoyés dans la boite mail :");
  CBCopie->move(12, 128);
  EditCopies = EditMessagerie<TQVbsSkinEdit>(C, 264, 146, 220);
  LibelleMessagerie(C, u"Paramètres du serveur de messagerie", 12, 176, 300);
  BtnProfils = new TQVbsSkinButton(C);
  BtnProfils->SetCaption(u"Récupérer un profil de messagerie");
  // The menu is built at each click from the current profiles. exec waits for the choice, so the
  // menu can be a local variable; each action keeps only the profile's index.
  BtnProfils->OnClick = [this](TQVbsSkinButton*) {
    QMenu Menu;
    for (size_t I = 0; I < FModele.Profils().size(); ++I)
      Menu.addAction(VersQString(FModele.Profils()[I].Nom), [this, I] { ChoisirProfil(I); });
    Menu.exec(BtnProfils->mapToGlobal(QPoint(0, BtnProfils->height())));
  };
  // The frame edits the model nested in the form's own model, so a check of the whole form sees
  // the server settings too.
  Frame = new TFrameParametresMessagerieQt(FModele.Frame, C);
  BtnTesterMessagerie = new TQVbsSkinButton(C);
  BtnTesterMessagerie->SetCaption(u"Tester les paramètres de messagerie");
  BtnTesterMessagerie->OnClick = [this](TQVbsSkinButton*) {
    // Both keys must be down: Ctrl alone leaves a masked value different from the pair and runs
    // the test without a trace. Other keys, such as Shift, are masked out and do not matter.
    TesterMessagerie((QApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier)) ==
                     (Qt::ControlModifier | Qt::AltModifier));
  };
  BtnTesterSMS = new TQVbsSkinButton(C);
  BtnTesterSMS->SetCaption(u"Tester l'envoi de SMS");
  BtnTesterSMS->OnClick = [this](TQVbsSkinButton*) { TesterSMS(); };
  BtnAnnuler = new TQVbsSkinButton(C);
  BtnAnnuler->SetCaption(u"Annuler");
  BtnAnnuler->Cancel = true;
  BtnAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
  BtnValider = new TQVbsSkinButton(C);
  BtnValider->SetCaption(u"Valider");
  BtnValider->OnClick = [this](TQVbsSkinButton*) { Valider(); };
  // The constructor ends by filling the controls, then placing them; both steps need all of them
  // to exist.
  VersControles();
  Disposer();
}

// Places the controls downwards, each from the bottom of the one above. With the profiles button,
// the frame is at 228 and ends at 473, the mail test is at 479, the SMS title at 515, its button
// at 537, and the bottom buttons at 573, for a client height of 606. Without it, everything from
// the frame down is 30 pixels higher.
void TFicheParametresInternetQt::Disposer() {
  BtnProfils->setVisible(FModele.BoutonProfilsVisible());
  BtnProfils->setGeometry(12, 198, 240, 25);
  // The frame under the server title, and under the profiles button when it shows.
  const int HautFrame = FModele.BoutonProfilsVisible() ? 228 : 198;
  Frame->move(12, HautFrame);
  BtnTesterMessagerie->setGeometry(12, Frame->geometry().bottom() + 6, 260, 25);
  const int HautSMS = BtnTesterMessagerie->geometry().bottom() + 12;
  // A new label is created at each call, so Disposer is to run once only, from the constructor.
  LibelleMessagerie(Client(), u"Envoi de SMS", 4, HautSMS, 300);
  BtnTesterSMS->setGeometry(12, HautSMS + 22, 200, 25);
  const int HautBoutons = BtnTesterSMS->geometry().bottom() + 12;
  BtnAnnuler->setGeometry(330, HautBoutons, 80, 25);
  BtnValider->setGeometry(416, HautBoutons, 80, 25);
  SetClientWidth(504);
  SetClientHeight(HautBoutons + 33);
}

void TFicheParametresInternetQt::VersControles() {
  EditNom->setText(VersQString(FModele.NomExpediteur));
  EditAdresse->setText(VersQString(FModele.AdresseExpediteur));
  EditReponse->setText(VersQString(FModele.AdresseReponse));
  CBCopie->CocherSansNotification(FModele.ConserverUneCopie);
  EditCopies->setText(VersQString(FModele.AdresseDesCopies));
  Frame->VersControles();
}

// Nothing is checked here; the values go into the model as typed, and the nested frame does the
// same for its part.
void TFicheParametresInternetQt::DepuisControles() {
  FModele.NomExpediteur = DepuisQString(EditNom->text());
  FModele.AdresseExpediteur = DepuisQString(EditAdresse->text());
  FModele.AdresseReponse = DepuisQString(EditReponse->text());
  FModele.ConserverUneCopie = CBCopie->Checked();
  FModele.AdresseDesCopies = DepuisQString(EditCopies->text());
  Frame->DepuisControles();
}

namespace {
// The form checked; false after the message, the focus on the field.
bool ValiderFiche(TFicheParametresInternetQt& F, TFicheParametresInternet& AModele) {
  // Shared by the Valider button and the mail test, so a test never runs on settings the form
  // would refuse.
  F.DepuisControles();
  TypeEchecValidation Echec;
  const bool Valide = AModele.Valider(Echec);
  // Done on failure too, so that the fields show what the check left in the model before the
  // message appears.
  F.VersControles();
  if (Valide) return true;
  QWidget* Champ = nullptr;
  // Turns the field named by the model into its widget, in the form or in the nested frame. A
  // field without a case leaves Champ null, and the message is shown without moving the focus.
  switch (Echec.Champ) {
    case TypeChampParametres::NomExpediteur: Champ = F.EditNom; break;
    case TypeChampParametres::AdresseExpediteur: Champ = F.EditAdresse; break;
    case TypeChampParametres::AdresseDesCopies: Champ = F.EditCopies; break;
    case TypeChampParametres::Serveur: Champ = F.Frame->EditServeur; break;
    case TypeChampParametres::Port: Champ = F.Frame->EditPort; break;
    case TypeChampParametres::Compte: Champ = F.Frame->EditCompte; break;
    default: break;
  }
  SignalerEchecValidation(Echec, Champ);
  return false;
}
}  // namespace

void TFicheParametresInternetQt::Valider() {
  // On failure the window stays open with what was typed.
  if (ValiderFiche(*this, FModele)) FermerAvec(mrOk);
}

// AIndice is a position in FModele.Profils(). What was typed is saved first, because the final
// VersControles rewrites all the fields and would lose the sender's name and addresses.
void TFicheParametresInternetQt::ChoisirProfil(size_t AIndice) {
  DepuisControles();
  // The profile brings its own port: one typed that is not a number must not stop the choice.
  bool Nombre = false;
  // An empty port or "abc" fails the conversion and becomes 25, while "587" is kept as it is.
  VersQString(FModele.Frame.Port).toInt(&Nombre);
  if (!Nombre) FModele.Frame.Port = u"25";
  FModele.ChoisirProfil(AIndice);
  VersControles();
}

// Tests the values currently typed and leaves the form open. It goes on only if the form passes
// its check and Lire can fill P; an exception from Lire is shown and ends the test. The connection
// then runs behind a wait window, and its outcome is shown once that window is hidden.
void TFicheParametresInternetQt::TesterMessagerie(bool ATrace) {
  if (!ValiderFiche(*this, FModele)) return;
  TypeParametresSmtp P;
  try {
    FModele.Lire(P);
  } catch (const Exception& E) {
    AfficherMessage(true, E.Message(), u"", GBM_Information, 0);
    return;
  }
  std::unique_ptr<TCustomTraceur> Traceur;
  String Fichier;
  if (ATrace) {
    // The trace, owner-readable only, holds the exchange with its authentication masked.
    Fichier = RepertoireDonneesApplication() + u"/" + CFichierTraceTestSmtp;
    Traceur = std::make_unique<TCustomTraceur>(Fichier);
    Traceur->Effacer();
    ::chmod(StringVersUtf8(Fichier).c_str(), S_IRUSR | S_IWUSR);
  }
  bool Reussi = false;
  String Erreur;
  {
    const TRef<IProgressionFenetre> Attente = CreerProgression(Texte(STestMessagerieEnCours), 0);
    Attente->Afficher();
    // The error is kept in Erreur rather than shown here, so that Masquer runs in both cases and
    // the message box does not open behind the wait window.
    try {
      // The client gets a bare pointer to the tracer, null when no trace was asked for. It is
      // destroyed at the end of the try block, before the tracer is released.
      TClientSmtp Client(P, Traceur.get());
      Client.Tester();
      Reussi = true;
    } catch (const Exception& E) {
      Erreur = E.Message();
    }
    Attente->Masquer();
  }
  if (Reussi)
    AfficherMessage(true, Texte(SConnexionSmtpEtablie), u"", GBM_Information, 0);
  else
    AfficherMessage(true, Erreur, Texte(SConnexionSmtpEchouee), GBM_Information, 0);
  if (Traceur) {
    // The tracer is released before the file is opened for reading, so it writes nothing more to
    // it. The file is opened after a failed test as well as a successful one.
    Traceur.reset();
    QDesktopServices::openUrl(QUrl::fromLocalFile(VersQString(Fichier)));
  }
}

// The form is not checked first, as TesterEnvoiSMS takes nothing from it. The result carries its
// own title and message, so success and failure are shown the same way.
void TFicheParametresInternetQt::TesterSMS() {
  TypeResultatTestSMS R;
  {
    const TRef<IProgressionFenetre> Attente = CreerProgression(Texte(STestSMSEnCours), 0);
    Attente->Afficher();
    R = TesterEnvoiSMS();
    Attente->Masquer();
  }
  AfficherMessage(true, R.Message, R.Titre, GBM_Information, 0);
}

// Returns false both on a cancel and when no window can be shown. On false, AFiche may still hold
// typed values, since a test or a profile choice copies the controls into it; the caller should
// rely on its contents only on true.
bool AfficherFicheParametresInternet(TFicheParametresInternet& AFiche) {
  if (!BoiteAffichable()) return false;
  const std::unique_ptr<TFicheParametresInternetQt> Fiche(new TFicheParametresInternetQt(AFiche));
  AppliquerSkinFiche(*Fiche, 1);
  return Fiche->ShowModal() == mrOk;
}

TRef<IServiceProfilsMessagerie> ProfilsMessagerieLocaux() {
  const TRef<IGestionProfilsMessagerie> Gestion = GetGestionProfilsMessagerie();
  // An empty reference means that no profiles can be offered; wrapping a null store would make the
  // service's first call fail.
  if (!Gestion) return {};
  return TRef<IServiceProfilsMessagerie>(Construire<TProfilsMessagerieLocaux>(Gestion));
}

// The window is passed as a function, so the display-free code decides when to open it and what to
// do with its result.
bool EditerParametresSmtp(TypeParametresSmtp& AParametres) {
  return TDemandeParametresInternet::EditerParametres(AParametres, AfficherFicheParametresInternet,
                                                      ProfilsMessagerieLocaux());
}

// Only registers the function; no window opens at this point.
void InstallerDemandeParametresSmtpQt() { DefinirDemandeParametresSmtp(EditerParametresSmtp); }

}  // namespace qv
