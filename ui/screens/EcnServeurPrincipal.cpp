/*
 * Runs the server program's main window: a menu bar, a band of page buttons, one page area, a line
 * of connection counts and a state line. A button goes through ChangerPage, which may ask for
 * authentication before RemplacerPage swaps the single page held in FPage; a null FPage means the
 * home page. Commands live in the menu module FModule, which calls the window back through the
 * functions set in the constructor. Server events subscribed in AbonnerEvenements refresh the
 * menus, counts and state. Closing passes through FormCloseQuery, which stops an active server
 * first.
 */
#include "ui/screens/EcnServeurPrincipal.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include "core/base/ApplicationPlateforme.h"
#include "app/InformationApplication.h"
#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "core/config/Registre.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/Version.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "http/I_GestionParametresServiceWebAdmin.h"
#include "messaging/ParametresInternet.h"
#include "admin/hosting/AdminGestionBase.h"
#include "admin/served/AdminPublication.h"
#include "program/AdministrationServeur.h"
#include "admin/served/FichiersServeur.h"
#include "store/ListeNetBases.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/MAJAutomatique.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/FicheGestionProfilsMessagerie.h"
#include "ui/screens/FicheParametresInternetQt.h"
#include "ui/screens/IHMGestionPublicationLocal.h"
#include "ui/screens/ModuleMenusServeur.h"
#include "ui/screens/PagesServeurPrincipal.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/EtatSaisie.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/KrtSpeedButton.h"
#include "ui/widgets/QVFlatBoutonImage.h"
#include "ui/widgets/QVFrame.h"
#include "ui/widgets/QVMenus.h"
#include "ui/widgets/QVPanelArrondi.h"
#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

namespace {

// The heights of the bands stacked in the window; the page area takes what they leave, so
// enlarging one of them shrinks the page.
constexpr int CLargeurBouton = 80, CHauteurBouton = 26, CHauteurTitre = 46, CHauteurInfoBase = 26, CHauteurEtat = 40,
              CHauteurStatus = 35, CMargePage = 5;
// TColor keeps red in the low byte and blue in the high one, so 0x00FFFF is yellow, not cyan.
constexpr TColor CJaune = 0x00FFFF, CBlanc = 0xFFFFFF;

// Gives the skin's colours when a skin manager exists, otherwise the fallback set, so that callers
// need no test.
TJeuxCouleurs JeuCouleursFenetre() {
  if (const TRef<IGestionSkin> Skin = GetGestionSkin()) return Skin->GetJeuCouleursSkin(0);
  return JeuCouleursSouris();
}

// The strip of six states of a side-bar button: the program's picture of that name, or one
// drawn in the window's colours when the program has none.
QImage BandeauBouton(const String& ANom) {
  if (ExisteGraphiqueRessource(ANom)) return ChargerGraphiqueRessource(ANom);
  const TJeuxCouleurs J = JeuCouleursSouris();
  // One image holds the six states side by side, 480 by 26 pixels; the fifth state, for instance,
  // starts at x = 4 * 80 = 320.
  QImage Bande(CLargeurBouton * 6, CHauteurBouton, QImage::Format_RGB32);
  QPainter P(&Bande);
  // Up, disabled, pressed, down, hot, down and hot.
  const TColor Fonds[6] = {J.CouleurFoncee, J.CouleurMoyen2, J.CouleurSombre, J.CouleurSombre, J.CouleurMoyen1, J.CouleurMoyen2};
  for (int I = 0; I < 6; ++I) {
    const QRect R(I * CLargeurBouton, 0, CLargeurBouton, CHauteurBouton);
    QLinearGradient D(R.topLeft(), R.bottomLeft());
    // Each state fades from a tone 30 % lighter at the top to its plain colour at the bottom.
    D.setColorAt(0, VersQColor(Fonds[I]).lighter(130));
    D.setColorAt(1, VersQColor(Fonds[I]));
    P.fillRect(R, D);
    P.setPen(VersQColor(J.CouleurSombre));
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's size; without the
    // adjustment the right border would fall into the next state's picture.
    P.drawRect(R.adjusted(0, 0, -1, -1));
  }
  return Bande;
}

// The home page's background: the program's picture, or a gradient in the window's colours.
QImage ImageAccueil(const QSize& ATaille) {
  // The program's picture is returned at its own size and stretched by the label that shows it;
  // only the drawn gradient uses ATaille.
  if (ExisteGraphiqueRessource(u"AccueilReseauServeur")) return ChargerGraphiqueRessource(u"AccueilReseauServeur");
  const TJeuxCouleurs J = JeuCouleursSouris();
  QImage Image(ATaille, QImage::Format_RGB32);
  QPainter P(&Image);
  QLinearGradient D(0, 0, ATaille.width(), ATaille.height());
  D.setColorAt(0, VersQColor(J.CouleurLight));
  D.setColorAt(1, VersQColor(J.CouleurClaire));
  P.fillRect(Image.rect(), D);
  return Image;
}

// Changes the text colour alone, the one a label writes with; the rest of the palette is kept.
void Couleur(QWidget* AWidget, TColor ACouleur) {
  QPalette P = AWidget->palette();
  P.setColor(QPalette::WindowText, VersQColor(ACouleur));
  AWidget->setPalette(P);
}

QFont Police(const char* ANom, int APixels, bool AGras) {
  QFont F(QString::fromLatin1(ANom));
  // Sized in pixels, not points, to stay in proportion with the window's fixed pixel layout.
  F.setPixelSize(APixels);
  F.setBold(AGras);
  return F;
}

// A panel filled with a colour of its own over the skin's.
void Peindre(TQVSkinPanel* APanel, std::function<TColor()> ACouleur) {
  // The function is kept and called at each paint, so a change of skin shows at the next repaint
  // without setting the panel up again.
  APanel->OnPaint = [ACouleur = std::move(ACouleur)](QWidget* W) {
    QPainter P(W);
    P.fillRect(W->rect(), VersQColor(ACouleur()));
  };
}

// Without a server the counts are all zero, which spares the callers a test.
TypeNombreConnexionsParGenre Compter(IServeur* AServeur) {
  return AServeur ? NombreConnexionsParGenre(*AServeur) : TypeNombreConnexionsParGenre{};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Counts and texts

TypeNombreConnexionsParGenre NombreConnexionsParGenre(IServeur& AServeur) {
  // Sorts the logged-in clients of this server's profile into kinds, one kind per client; without
  // a client table the counts stay at zero.
  TypeNombreConnexionsParGenre N;
  const TXiClientConnecte* Clients = AServeur.ClientsConnectes();
  if (!Clients) return N;
  const Cardinal Profil = AServeur.GetIdentProfilServeur();
  const TXiUtilisateur* Utilisateurs = GetTableUtilisateurs();
  // 0 stands for "no supervisor known", and the test further down refuses it, so that a client
  // without a user identifier is not taken for the supervisor.
  const Cardinal Superviseur =
      Utilisateurs && Utilisateurs->NumeroSuperviseur() != 0 ? Utilisateurs->IdentDeNumero(Utilisateurs->NumeroSuperviseur()) : 0;
  for (Cardinal Numero : Clients->ListeNumeros()) {
    TypeClientIP C;
    // A number from the list may no longer have a client when it is read, hence the read that
    // tolerates its absence. Clients of another profile or not logged in are skipped.
    if (!Clients->LireSiExiste(Numero, C) || C.IdentProfilServeur != Profil || !EstStatutLogue(C.Statut)) continue;
    // The order of the tests decides the kind, the first match winning. A teacher connected for
    // consultation counts as Consultation, not Enseignant. Relays are passed over and appear in no
    // count.
    if (C.GenreClient == GP_ServeurHttp)
      ++N.ServeurNet;
    else if (C.GenreClient == GP_Relais)
      continue;
    else if (C.Statut == AutoriseConsult)
      ++N.Consultation;
    else if (C.GenreUtilisateur == CGenreIdentiteProfesseur || C.ModeDeLogin == ML_ModeEnseignant)
      ++N.Enseignant;
    else if (C.ModeDeLogin == ML_VieScolaire)
      ++N.VieScolaire;
    else if (C.GenreUtilisateur == 0 && Superviseur != 0 && C.IdentUtilisateur == Superviseur)
      ++N.Superviseur;
    else if (C.GenreUtilisateur == CGenreIdentitePersonnel)
      ++N.Administratif;
    else
      ++N.Modification;
  }
  return N;
}

String TexteConnexionsServeur(const TypeNombreConnexionsParGenre& A) {
  // Four kinds are detailed after the total; the supervisor, administrative and modification
  // counts get no figure of their own in this line.
  return u"CLIENTS CONNECTES : " + IntToStr(A.Total()) + u" (dont " + IntToStr(A.Enseignant) + u" en mode enseignant - " +
         IntToStr(A.Consultation) + u" en mode consultation - " + IntToStr(A.VieScolaire) + u" en mode vie scolaire - " +
         IntToStr(A.ServeurNet) + u" VELTRAC.net)";
}

String TexteErreurSocket(TypeErreurSocket AErreur) {
  switch (AErreur) {
    case eeGeneral:
      return Texte(SErreurGenerale);
    case eeSend:
      return Texte(SErreurEnvoi);
    case eeReceive:
      return Texte(SErreurLecture);
    case eeConnect:
      return Texte(SErreurConnexion);
    case eeDisconnect:
      return Texte(SErreurFermeture);
    case eeAccept:
      return Texte(SErreurAcceptation);
    // An error value without a case of its own still gives a readable text.
    default:
      return Texte(SErreurInconnue);
  }
}

// ---------------------------------------------------------------------------------------------
// The window

namespace {

// The server's own messaging settings, edited and saved confirmed.
void EditerParametresMessagerieServeur() {
  const TParametresInternet Parametres;
  TypeParametresSmtp P = Parametres.LireParametresSmtp();
  // A cancelled edition returns before anything is written, so the stored settings stay as they
  // were; the confirmed mark is set only on accepted ones.
  if (!EditerParametresSmtp(P)) return;
  P.Confirmes = true;
  Parametres.EnregistrerParametresSmtp(P);
}

// The event journal's page in the system's viewer; a failure said in a box.
void OuvrirJournalEvenements() {
  const TRef<IJournauxEvenements> Journaux = GetJournauxEvenements();
  // Without a journal service the command does nothing.
  if (!Journaux) return;
  try {
    Journaux->Afficher(JOURNAL_FICHIER);
  } catch (const Exception& E) {
    AfficherMessage(true, E.Message(), u"", GBM_Information, BM_Valider);
  }
}

// The program's title and version (the title alone without the application's information).
void AfficherAProposServeur() {
  const TRef<IInformationApplication> Info = GetInformationApplication();
  const String Texte_ = Info ? Info->GetTitreApplication() + u"\n" + Texte(SVersionAPropos) + u" " +
                                   VersionEnChaine(Info->GetVersion(), u".")
                             : Texte(STitreServeurVeltrac);
  AfficherMessage(true, Texte_, u"", GBM_Information, BM_Valider);
}

}  // namespace

// Looks the interface up in the extension dictionary at each call instead of keeping it. The
// result is null when no such extension is registered, so every caller has to test it.
template <class I>
TRef<I> TFormServeurPrincipal::Interface() const {
  return Supports<I>(TSingletonDictionnaireExtensions::GetExtension(I::IID));
}

// Builds the whole window once, at a fixed size, which is why the window flags offer no maximise
// button. The menu module comes first because the buttons call it; the choice of menu comes last
// because it moves the finished panel and sets the window's size.
TFormServeurPrincipal::TFormServeurPrincipal(QWidget* AOwner)
    : QWidget(AOwner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormServeurPrincipal"));
  // The menu module, its two bars children of the window, refreshing the window.
  FModule = new TModuleMenusServeur(this);
  // The module knows nothing of this window's methods; these functions are its only way back to
  // it. Those capturing this are valid as long as the window lives.
  FModule->Actualiser = [this] { Actualiser(); };
  FModule->AfficherPanel = [this](const String& ANom) { AfficherPanel(ANom); };
  FModule->Quitter = [this] { close(); };
  FModule->LireAlerteMAJ = [] { return LireAlerteMAJ(); };
  FModule->ProgrammeSurDisqueLocal = [] { return ProgrammeSurDisqueLocal(); };
  FModule->TelechargerMiseAJour = [] { TelechargerMiseAJour(); };
  FModule->BasculerMiseAJourAutomatique = [this] {
    BasculerMiseAJourAutomatique();
    // The switch is made first, then the menu is brought up to date with the new setting.
    FModule->MettreAJourMiseAJourAuto();
  };
  FModule->AfficherProfilsMessagerie = [] { AfficherGestionProfilsMessagerie(); };
  FModule->AfficherParametresMessagerie = [] { EditerParametresMessagerieServeur(); };
  FModule->OuvrirJournal = [] { OuvrirJournalEvenements(); };
  FModule->AfficherAPropos = [] { AfficherAProposServeur(); };
  // Both bars start hidden; ChoisirMenu, at the end, shows the one that suits the base's state.
  FModule->MenuDebut()->hide();
  FModule->MenuCharge()->hide();

  // Everything but the menu bars is a child of this panel, so ChoisirMenu can shift the whole
  // content below a bar by moving one widget.
  PanelServeur = new TQVSkinPanel(this);
  PanelServeur->setObjectName(QStringLiteral("PanelServeur"));
  PanelServeur->resize(CLargeurClient, CHauteurClient);

  // The title band and the side bar.
  KrTPanelOmbre1 = new TQVSkinPanel(PanelServeur);
  KrTPanelOmbre1->setObjectName(QStringLiteral("KrTPanelOmbre1"));
  KrTPanelOmbre1->setGeometry(0, 0, CLargeurClient, CHauteurTitre);
  Peindre(KrTPanelOmbre1, [] { return JeuCouleursFenetre().CouleurFoncee; });
  LabelTitreConnexion = new QLabel(VersQString(Texte(STitreServeurVeltrac)), KrTPanelOmbre1);
  LabelTitreConnexion->setObjectName(QStringLiteral("LabelTitreConnexion"));
  LabelTitreConnexion->setFont(Police("Verdana", 27, true));
  Couleur(LabelTitreConnexion, CBlanc);
  LabelTitreConnexion->setGeometry(8, 0, 300, CHauteurTitre);
  // One line of the button table. Bouton is the address of the window's field, through which the
  // loop stores the button it makes.
  struct TDefinition {
    TQVFlatBoutonImage** Bouton;
    const char* Nom;
    const char16_t* Image;
    const TResourceString* Hint;
    const char16_t* Caption;
  };
  // In order from left to right: DisposerBoutons places them from the end of this list, so the
  // last one sits at the right edge.
  const TDefinition Definitions[] = {
      {&BtnAccueil, "BtnAccueil", u"BandeauServeurAccueil", &SHintAccueil, u"Accueil"},
      {&BtnAccesClient, "BtnAccesClient", u"BandeauServeurConnectes", &SHintUtilisateursConnectes, u"Connectés"},
      {&BtnParametresConnexion, "BtnParametresConnexion", u"BandeauServeurConnexion", &SHintParametresConnexion, u"Connexion"},
      {&BtnParametresSecurite, "BtnParametresSecurite", u"BandeauServeurSecurite", &SHintParametresSecurite, u"Sécurité"},
      {&BtnParametresSauvegarde, "BtnParametresSauvegarde", u"BandeauServeurSauvegarde", &SHintParametresSauvegarde,
       u"Sauvegarde"},
      {&BtnGestionUtilisateurs, "BtnGestionUtilisateurs", u"BandeauServeurUtilisateurs", &SHintAdministrationUtilisateurs,
       u"Utilisateurs"}};
  for (const TDefinition& D : Definitions) {
    auto* B = new TQVFlatBoutonImage(KrTPanelOmbre1);
    B->setObjectName(QString::fromLatin1(D.Nom));
    B->GroupIndex = 2;
    B->SetAllowAllUp(true);
    B->SetTransparentColor(clMagenta);
    B->Police.Nom = u"Arial";
    B->Police.Couleur = CBlanc;
    B->SetImage(BandeauBouton(D.Image));
    // The hint is stored in the button and also given to Qt, which shows the tool tip.
    B->Hint = Texte(*D.Hint);
    B->setToolTip(VersQString(B->Hint));
    B->SetCaption(D.Caption);
    *D.Bouton = B;
    Boutons.push_back(B);
  }
  // A second loop, because the comparison needs BtnGestionUtilisateurs, which the first loop fills
  // in only on its last turn.
  for (TQVFlatBoutonImage* B : Boutons) {
    if (B == BtnGestionUtilisateurs)
      B->OnClick = [this](QWidget*) { BtnGestionUtilisateursClick(); };
    else
      B->OnClick = [this, B](QWidget*) { ChangerPage(B); };
  }
  // FSelection must point to a button from here on: ChangerPage and BtnGestionUtilisateursClick
  // use it without testing for null.
  FSelection = BtnAccueil;
  BtnAccueil->SetEnfonce(true);
  DisposerBoutons();

  // The loaded base's name.
  PanelInfoBase = new TQVSkinPanel(PanelServeur);
  PanelInfoBase->setObjectName(QStringLiteral("PanelInfoBase"));
  PanelInfoBase->setGeometry(0, CHauteurTitre, CLargeurClient, CHauteurInfoBase);
  Peindre(PanelInfoBase, [] { return JeuCouleursFenetre().CouleurMoyen1; });
  LabelTitreBase = new QLabel(VersQString(Texte(STitreBase)), PanelInfoBase);
  LabelTitreBase->setObjectName(QStringLiteral("LabelTitreBase"));
  LabelTitreBase->setGeometry(4, 0, 50, CHauteurInfoBase);
  LabelNomBase = new QLabel(PanelInfoBase);
  LabelNomBase->setObjectName(QStringLiteral("LabelNomBase"));
  LabelNomBase->setFont(Police("Arial", 12, true));
  LabelNomBase->setGeometry(56, 0, CLargeurClient - 60, CHauteurInfoBase);

  // The page area and the home page.
  const int HautGeneral = CHauteurTitre + CHauteurInfoBase;
  // The page area gets the client height less 46 + 26 = 72 pixels above and 40 + 35 = 75 below,
  // that is 147 in all.
  const int HauteurGeneral = CHauteurClient - HautGeneral - CHauteurEtat - CHauteurStatus;
  PanelGeneral = new TQVSkinPanel(PanelServeur);
  PanelGeneral->setObjectName(QStringLiteral("PanelGeneral"));
  PanelGeneral->setGeometry(0, HautGeneral, CLargeurClient, HauteurGeneral);
  // Lets eventFilter see the panel's resizes and fit the current page to them.
  PanelGeneral->installEventFilter(this);
  KrTPanelImage = new TQVSkinPanel(PanelGeneral);
  KrTPanelImage->setObjectName(QStringLiteral("KrTPanelImage"));
  ImageFond = new QLabel(KrTPanelImage);
  ImageFond->setObjectName(QStringLiteral("ImageFond"));
  // Stretches the picture to the label, whatever size the program's own image has.
  ImageFond->setScaledContents(true);
  ImageFond->setAlignment(Qt::AlignCenter);
  // Makes a home page title without a position; DisposerAccueil places it, as it does the buttons
  // made below.
  const auto Titre = [this](const char* ANom, const TResourceString& ATexte) {
    auto* L = new QLabel(VersQString(Texte(ATexte)), KrTPanelImage);
    L->setObjectName(QString::fromLatin1(ANom));
    L->setFont(Police("Arial", 15, true));
    L->resize(400, 20);
    return L;
  };
  const auto Bouton = [this](const char* ANom, const TResourceString& ATexte) {
    auto* B = new TKrtSpeedButton(KrTPanelImage);
    B->setObjectName(QString::fromLatin1(ANom));
    B->setText(VersQString(Texte(ATexte)));
    B->setFont(Police("Arial", 15, true));
    B->resize(303, 40);
    B->Transparent = false;
    B->CaptionAlign = TKrTButtonAlign::baRight;
    B->CaptionAlignment = Qt::AlignRight;
    B->SetCaptionHorizMargin(20);
    const TColor Vert = JeuCouleursFenetre().CouleurFoncee;
    // The same colour goes into each entry of ColorBtn. It is read once here, whereas the panels
    // set up by Peindre ask for theirs at each paint.
    for (TColor& C : B->ColorBtn) C = Vert;
    QPalette P = B->palette();
    P.setColor(QPalette::ButtonText, Qt::white);
    B->setPalette(P);
    return B;
  };
  LabelTitreCreation = Titre("LabelTitreCreation", STitreCreationBase);
  ButtonCreerUneBase = Bouton("ButtonCreerUneBase", SCreerUneBase);
  LabelTitreOuvertureBase = Titre("LabelTitreOuvertureBase", STitreOuvertureBase);
  ButtonOuvrir = Bouton("ButtonOuvrir", SOuvrirUneBase);
  ButtonRecherche = Bouton("ButtonRecherche", SRechercheAutomatiqueBase);
  connect(ButtonCreerUneBase, &QAbstractButton::clicked, this, [this] { FModule->ButtonCreerUneBaseClick(); });
  connect(ButtonOuvrir, &QAbstractButton::clicked, this, [this] { FModule->ChargerUneBase(); });
  connect(ButtonRecherche, &QAbstractButton::clicked, this, [this] { FModule->RechercherBaseClick(); });

  // The connections line between its two rules.
  KrTPanelEtatOmbre = new TQVSkinPanel(PanelServeur);
  KrTPanelEtatOmbre->setObjectName(QStringLiteral("KrTPanelEtatOmbre"));
  KrTPanelEtatOmbre->setGeometry(0, HautGeneral + HauteurGeneral, CLargeurClient, CHauteurEtat);
  // Two rules one pixel high, at 0 and at 39, frame the label, which takes the 38 pixels between
  // them. The tuple carries the field's address so that one loop fills both.
  for (auto [Bordure, Nom, Y] : {std::tuple{&BordureSuperrieure, "BordureSuperrieure", 0},
                                 std::tuple{&BordureInferieure, "BordureInferieure", CHauteurEtat - 1}}) {
    auto* R = new TQVSkinPanelArrondi(KrTPanelEtatOmbre);
    R->setObjectName(QString::fromLatin1(Nom));
    R->setGeometry(0, Y, CLargeurClient, 1);
    *Bordure = R;
  }
  LabelServeursEnService = new QLabel(KrTPanelEtatOmbre);
  LabelServeursEnService->setObjectName(QStringLiteral("LabelServeursEnService"));
  LabelServeursEnService->setFont(Police("Arial", 12, true));
  LabelServeursEnService->setAlignment(Qt::AlignCenter);
  LabelServeursEnService->setGeometry(0, 1, CLargeurClient, CHauteurEtat - 2);

  // The state line.
  PanelStatus = new TQVSkinPanel(PanelServeur);
  PanelStatus->setObjectName(QStringLiteral("PanelStatus"));
  PanelStatus->setGeometry(0, CHauteurClient - CHauteurStatus, CLargeurClient, CHauteurStatus);
  LabelEtatServeur = new QLabel(PanelStatus);
  LabelEtatServeur->setObjectName(QStringLiteral("LabelEtatServeur"));
  LabelEtatServeur->setFont(Police("Verdana", 27, true));
  LabelEtatServeur->setGeometry(8, 0, 500, CHauteurStatus);
  BtnActivation = new TQVbsSkinButton(PanelStatus);
  BtnActivation->setObjectName(QStringLiteral("BtnActivation"));
  // Set 4 pixels from the right edge and 2 from the bottom: its top is at 35 - 30 - 2 = 3.
  BtnActivation->setGeometry(CLargeurClient - 117 - 4, CHauteurStatus - 30 - 2, 117, 30);
  BtnActivation->OnClick = [this](TQVbsSkinButton*) { BtnActivationClick(); };

  ActualiserTitre();
  DisposerAccueil();
  AppliquerSkinFiche(*PanelServeur, 0);
  // Shows the first menu bar and sets the window's size; until then no bar is visible.
  ChoisirMenu(BaseChargee());
}

TFormServeurPrincipal::~TFormServeurPrincipal() {
  // Unsubscribed before anything is freed, so that a server event cannot reach a window half
  // destroyed.
  AbonnerEvenements(false);
  delete FPage;
  FPage = nullptr;
  for (TQVFlatBoutonImage* B : Boutons) B->SetImage({});
}

bool TFormServeurPrincipal::BaseChargee() const {
  // The base number must be assigned before its loading is asked about; an unassigned one answers
  // false without the second call.
  return EstNetBaseAssignee(GetNumeroBaseCourante()) && EstNetBaseChargee(GetNumeroBaseCourante());
}

bool TFormServeurPrincipal::ServeurActif() const {
  const TRef<IServeur> S = Interface<IServeur>();
  // No server counts as a stopped one.
  return S && S->EstActif();
}

bool TFormServeurPrincipal::Authentifier() {
  const TRef<IAdministrationAuthentification> A = Interface<IAdministrationAuthentification>();
  // When no authentication extension is registered there is nobody to ask, and the answer is true.
  return !A || A->AuthentifierAdministrateur();
}

void TFormServeurPrincipal::DisposerBoutons() {
  // From the right: the users button 4 pixels before the edge, each other one ending where the
  // next begins.
  int Droite = CLargeurClient - 4;
  // Walks the list backwards, 80 pixels at a time. The six buttons take 480 pixels, so the first
  // begins at CLargeurClient - 484.
  for (auto It = Boutons.rbegin(); It != Boutons.rend(); ++It) {
    (*It)->setGeometry(Droite - CLargeurBouton, 9, CLargeurBouton, CHauteurBouton);
    Droite -= CLargeurBouton;
  }
}

// Can be called again at any time: it recomputes each position from the panel's current size and
// does not touch an open page. It is run at construction and again when the window is shown.
void TFormServeurPrincipal::DisposerAccueil() {
  const QRect Zone(0, CMargePage, PanelGeneral->width(), PanelGeneral->height() - 2 * CMargePage);
  KrTPanelImage->setGeometry(Zone);
  ImageFond->setGeometry(0, 0, Zone.width(), Zone.height());
  // The background is made again for the current size, since the gradient is drawn to measure.
  ImageFond->setPixmap(QPixmap::fromImage(ImageAccueil(Zone.size())));
  // Without a page the home page is what must be seen, so its button is pressed and its panel
  // shown.
  if (!FPage) {
    BtnAccueil->SetEnfonce(true);
    KrTPanelImage->show();
  }
  LabelTitreCreation->move(40, 160);
  // QRect's bottom() is the last pixel inside, hence the + 1 before the gap of 8. The title at 160
  // is 20 high, so its bottom is 179 and the button starts at 188; the next items follow at 236,
  // 264 and 312.
  ButtonCreerUneBase->move(40, LabelTitreCreation->geometry().bottom() + 1 + 8);
  LabelTitreOuvertureBase->move(40, ButtonCreerUneBase->geometry().bottom() + 1 + 8);
  ButtonOuvrir->move(40, LabelTitreOuvertureBase->geometry().bottom() + 1 + 8);
  ButtonRecherche->move(40, ButtonOuvrir->geometry().bottom() + 1 + 8);
  if (FSelection == BtnAccueil) PeindreLegendesSelection();
}

// Swaps the menu bar only when it differs from the current one, then moves the content below it
// and fixes the window's height to the content plus the bar, as the two bars may differ in height.
void TFormServeurPrincipal::ChoisirMenu(bool ABaseChargee) {
  TQVMainMenu* Menu = ABaseChargee ? FModule->MenuCharge() : FModule->MenuDebut();
  if (FMenuCourant != Menu) {
    if (FMenuCourant) FMenuCourant->hide();
    FMenuCourant = Menu;
    const int Hauteur = Menu->sizeHint().height();
    Menu->setGeometry(0, 0, CLargeurClient, Hauteur);
    Menu->show();
    PanelServeur->move(0, Hauteur);
    setFixedSize(CLargeurClient, CHauteurClient + Hauteur);
  }
  // Done at each call, even when the bar is unchanged. The button is only disabled here; enabling
  // it is left to SurChargementBase and ActualiserEtat.
  if (!ABaseChargee) BtnActivation->setEnabled(false);
}

void TFormServeurPrincipal::ActualiserTitre() {
  // Without the application's information the title stays as it was.
  if (const TRef<IInformationApplication> Info = GetInformationApplication())
    setWindowTitle(VersQString(Info->GetTitreApplication()));
}

// Shows the server's state in three places: the menu command, the state line and the activation
// button. The button copies its caption from the command, so the two cannot differ.
void TFormServeurPrincipal::ActualiserEtat() {
  const TJeuxCouleurs J = JeuCouleursFenetre();
  const bool Actif = ServeurActif();
  QAction* Commande = FModule->Item(TypeBarreMenus::AvecBase, "CmdActiverServeur");
  if (Commande) Commande->setText(VersQString(Texte(Actif ? SArreterLeServeur : SMettreEnService)));
  LabelEtatServeur->setText(VersQString(Texte(Actif ? SServeurEnService : SServeurArrete)));
  Couleur(LabelEtatServeur, Actif ? J.CouleurFoncee : J.CouleurLegere);
  BtnActivation->SetCaption(Commande ? DepuisQString(Commande->text()) : Texte(Actif ? SArreterLeServeur : SMettreEnService));
  // Needs a loaded base as well as an existing and enabled menu command, so the button offers
  // nothing that the menu refuses.
  BtnActivation->setEnabled(BaseChargee() && Commande && Commande->isEnabled());
  // While the server runs, the page of connected users replaces the home page; once it is stopped,
  // the home button comes back but the current page stays.
  if (Actif)
    ForcerPageUtilisateurs();
  else
    BtnAccueil->show();
  update();
}

// Hides the home button and moves to the connected users, a page that needs no authentication.
void TFormServeurPrincipal::ForcerPageUtilisateurs() {
  BtnAccueil->hide();
  // Already on that page: rebuilding it at each refresh would lose what the operator is doing
  // there.
  if (FSelection == BtnAccesClient) return;
  // Ends any entry in progress while the old page still exists; RemplacerPage then deletes it.
  BtnSpeedBoutonMouseDown(BtnAccesClient);
  BtnAccesClient->SetEnfonce(true);
  RemplacerPage(QString::fromLatin1(CPageUtilisateursConnectes));
  FSelection = BtnAccesClient;
  PeindreLegendesSelection();
}

// Brings the title, the state and the open page up to date. The state comes before the page
// because it may replace it.
void TFormServeurPrincipal::Actualiser() {
  ActualiserTitre();
  ActualiserEtat();
  // The cast gives null both on the home page, where FPage is null, and for a page that does not
  // implement IPageServeur; neither is refreshed.
  if (auto* Page = dynamic_cast<IPageServeur*>(FPage)) Page->Actualiser();
}

void TFormServeurPrincipal::AfficherPanel(const String& ANomClasse) {
  // The only class name answered; another one changes nothing.
  if (ANomClasse == u"TFicheArchivageEtSauvegarde") RemplacerPage(QString::fromLatin1(CPageArchivageEtSauvegarde));
}

// Swaps the page shown, an empty name meaning the home page. The old page is deleted at once,
// before the new one is made, so two never coexist and a page must not ask for its own replacement
// from one of its handlers.
void TFormServeurPrincipal::RemplacerPage(const QString& ANomClasse) {
  delete FPage;
  FPage = nullptr;
  if (ANomClasse.isEmpty()) {
    KrTPanelImage->show();
    return;
  }
  KrTPanelImage->hide();
  FPage = CreerPageServeur(ANomClasse, this);
  FPage->SetParent(PanelGeneral);
  FPage->setGeometry(0, CMargePage, PanelGeneral->width(), PanelGeneral->height() - 2 * CMargePage);
  // In Qt a child added to a parent already visible stays hidden until it is shown explicitly.
  FPage->show();
}

QString TFormServeurPrincipal::ClassePage(const TQVFlatBoutonImage* ABouton, const TFormServeurPrincipal& F) {
  if (ABouton == F.BtnAccesClient) return QString::fromLatin1(CPageUtilisateursConnectes);
  if (ABouton == F.BtnParametresConnexion) return QString::fromLatin1(CPageParametresConnexion);
  if (ABouton == F.BtnParametresSecurite) return QString::fromLatin1(CPageParametresSecurite);
  if (ABouton == F.BtnParametresSauvegarde) return QString::fromLatin1(CPageArchivageEtSauvegarde);
  // The empty name stands for the home page, as RemplacerPage understands it.
  return {};
}

// The three settings pages ask for the administrator; the home page and the connected users do
// not.
bool TFormServeurPrincipal::BoutonProtege(const TQVFlatBoutonImage* ABouton) const {
  return ABouton == BtnParametresConnexion || ABouton == BtnParametresSecurite || ABouton == BtnParametresSauvegarde;
}

void TFormServeurPrincipal::ChangerPage(TQVFlatBoutonImage* ASender) {
  // A click on the current button only keeps it pressed; the page is not rebuilt and nothing is
  // asked.
  if (ASender == FSelection) {
    ASender->SetEnfonce(true);
    return;
  }
  // On a refusal the buttons go back to what they showed. FSelection has not changed yet, so it
  // still names the button to press and highlight, and the page stays in place.
  if (BoutonProtege(ASender) && !Authentifier()) {
    ASender->SetEnfonce(false);
    FSelection->SetEnfonce(true);
    PeindreLegendesSelection();
    return;
  }
  // The page is replaced before FSelection moves on, and the captions are repainted last because
  // their colour is taken from FSelection.
  RemplacerPage(ClassePage(ASender, *this));
  FSelection = ASender;
  ASender->SetEnfonce(true);
  PeindreLegendesSelection();
}

// This button runs a command instead of showing a page. The current button is raised meanwhile and
// pressed again afterwards; FSelection does not change, so the page and the highlight come back as
// they were.
void TFormServeurPrincipal::BtnGestionUtilisateursClick() {
  FSelection->SetEnfonce(false);
  FModule->CmdAdminUtilisateursClick();
  FSelection->SetEnfonce(true);
  PeindreLegendesSelection();
  BtnGestionUtilisateurs->SetEnfonce(false);
}

// Ends the entry in progress, then highlights ASender before it becomes the selection.
// PeindreLegendesSelection does the same colouring from FSelection.
void TFormServeurPrincipal::BtnSpeedBoutonMouseDown(TQVFlatBoutonImage* ASender) {
  TerminerSaisieEnCours(false);
  for (TQVFlatBoutonImage* B : Boutons) {
    B->Police.Couleur = B == ASender ? CJaune : CBlanc;
    B->Police.Gras = false;
    B->RechargerImage();
  }
}

void TFormServeurPrincipal::PeindreLegendesSelection() {
  for (TQVFlatBoutonImage* B : Boutons) {
    B->Police.Couleur = B == FSelection ? CJaune : CBlanc;
    B->Police.Gras = false;
    B->RechargerImage();
  }
}

void TFormServeurPrincipal::RechargerBaseNumeroClick(Integer ANumero) {
  // The session value is named after the number, "Base 2" for 2. A missing value, or a file that
  // no longer exists, leaves everything as it is.
  const String Fichier = LireValeurSession(u"Base " + IntToStr(ANumero));
  if (!Fichier.empty() && TFile::Exists(Fichier)) FModule->OuvrirBase(Fichier);
}

void TFormServeurPrincipal::BtnActivationClick() {
  FModule->CmdActiverServeurClick();
}

// Recounts from the client table at each call, so a missed notification is made good by the next
// one.
void TFormServeurPrincipal::ActualiserConnexions() {
  const TRef<IServeur> S = Interface<IServeur>();
  LabelServeursEnService->setText(VersQString(TexteConnexionsServeur(Compter(S.get()))));
}

void TFormServeurPrincipal::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  // Spontaneous events come from the window system, for instance when a minimised window is
  // restored; the layout and the state need no new start then.
  if (AEvent->spontaneous()) return;
  DisposerAccueil();
  ActualiserConnexions();
  ChoisirMenu(BaseChargee());
  if (ServeurActif())
    ForcerPageUtilisateurs();
  else
    BtnAccueil->show();
  Actualiser();
}

bool TFormServeurPrincipal::eventFilter(QObject* AObjet, QEvent* AEvent) {
  // Only the page area's resizes matter, and only with a page open. The event is passed on, not
  // consumed.
  if (AObjet == PanelGeneral && AEvent->type() == QEvent::Resize && FPage)
    FPage->setGeometry(0, CMargePage, PanelGeneral->width(), PanelGeneral->height() - 2 * CMargePage);
  return QWidget::eventFilter(AObjet, AEvent);
}

// ---------------------------------------------------------------------------------------------
// Events

void TFormServeurPrincipal::AbonnerEvenements(bool AAbonner) {
  // Asking twice for the same state does nothing, so no reaction is subscribed twice and the
  // destructor may call this in any case.
  if (AAbonner == FAbonne) return;
  FAbonne = AAbonner;
  if (const TRef<IServeur> S = Interface<IServeur>())
    if (TPublisherServeur* P = S->GetPublisherServeur()) {
      using TReaction = void (TFormServeurPrincipal::*)(TPublisher*, const TStringDynArray&, void*);
      // One table serves both subscribing and unsubscribing, so an event added here is also
      // removed when the window goes.
      for (const auto& [Evenement, Reaction] :
           {std::pair<TypeEvenementServeur, TReaction>{ES_OnRefusActivation, &TFormServeurPrincipal::SurRefusActivation},
            {ES_OnChangementActivationTcp, &TFormServeurPrincipal::SurChangementActivationTcp},
            {ES_OnChangementsBasesUtilisateurs, &TFormServeurPrincipal::SurChangementsBasesUtilisateurs},
            {ES_OnChangementClientsConnectes, &TFormServeurPrincipal::SurChangementClientsConnectes},
            {ES_OnChangementModeExclusif, &TFormServeurPrincipal::SurChangementModeExclusif},
            {ES_OnErreurSocketTCP, &TFormServeurPrincipal::SurErreurSocketTCP},
            {ES_OnChargementBase, &TFormServeurPrincipal::SurChargementBase}})
        P->AbonnerOuDesabonner(AAbonner, {TPublisherServeur::EvenementServeur(Evenement)},
                               TypeCallbackNotification(this, Reaction));
    }
}

void TFormServeurPrincipal::SurRefusActivation(TPublisher*, const TStringDynArray&, void*) {
  AfficherMessage(true, Texte(SChargerBaseAvantActivation), u"", GBM_Information, BM_Valider);
}

void TFormServeurPrincipal::SurChangementActivationTcp(TPublisher*, const TStringDynArray&, void*) {
  // The window is not refreshed once the program is stopping; the update menu still is.
  if (!Application().Terminated()) Actualiser();
  FModule->MettreAJourMiseAJourAuto();
}

// Rewrites the supervisor's password file when the user bases change, but only if the web service
// can be administered and a supervisor exists in the table.
void TFormServeurPrincipal::SurChangementsBasesUtilisateurs(TPublisher*, const TStringDynArray&, void*) {
  const TRef<IGestionParametresServiceWebAdmin> Web = Interface<IGestionParametresServiceWebAdmin>();
  if (!Web || !Web->GetAdministrable()) return;
  const TXiUtilisateur* Utilisateurs = GetTableUtilisateurs();
  const TRef<IInformationApplication> Info = GetInformationApplication();
  if (!Utilisateurs || !Info || Utilisateurs->NumeroSuperviseur() == 0 ||
      !Utilisateurs->GetArticle(Utilisateurs->NumeroSuperviseur(), gaNil))
    return;
  const TRef<TFichierMDPSPRPourServiceNT> Fichier = Creer<TFichierMDPSPRPourServiceNT>(Info.get());
  Fichier->EcrireMotDePasse(Utilisateurs->Lire(Utilisateurs->NumeroSuperviseur()).MotDePasse);
}

void TFormServeurPrincipal::SurChangementClientsConnectes(TPublisher*, const TStringDynArray&, void*) {
  ActualiserConnexions();
}

void TFormServeurPrincipal::SurChangementModeExclusif(TPublisher*, const TStringDynArray&, void*) { Actualiser(); }

void TFormServeurPrincipal::SurErreurSocketTCP(TPublisher*, const TStringDynArray&, void* AArg) {
  const auto* Message = static_cast<const TypeMsgErreurSocketTCP*>(AArg);
  // The argument may be null, and a disconnection is an ordinary end, so neither goes into the
  // journal.
  if (!Message || Message->ErrorEvent == eeDisconnect) return;
  AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie),
                           Texte(SErreurReseau, {TexteErreurSocket(Message->ErrorEvent), Message->Adresse}),
                           Texte(SSousCategorieReseau), 1);
}

void TFormServeurPrincipal::SurChargementBase(TPublisher*, const TStringDynArray&, void* AArg) {
  // The argument points to a bool telling whether a base is now loaded; a null pointer counts as
  // not loaded.
  const bool Chargee = AArg && *static_cast<const bool*>(AArg);
  ChoisirMenu(Chargee);
  // Needed because ChoisirMenu can only disable the button.
  if (Chargee) BtnActivation->setEnabled(true);
}

void TFormServeurPrincipal::AfficherNomBase(const String& ANomFichier) {
  // Shows the file's name without its folder.
  LabelNomBase->setText(VersQString(ExtractFileName(ANomFichier)));
}

// The idle-time work: the menus follow the program's state without each change having to announce
// itself.
void TFormServeurPrincipal::SurInactivite() {
  FModule->MettreAJourMenus();
  if (const TRef<IServeur> S = Interface<IServeur>()) S->SetNomApplication(u"VELTRAC");
  // The automatic-import check of the served base is the server's own idle-time service
  // (imports/timetable/ImportAutomatiqueKrT.h), in this program as in the one without windows:
  // calling the import administration's LancerImportAutomatique here too would check twice a pass.
}

// ---------------------------------------------------------------------------------------------
// Closing

bool TFormServeurPrincipal::FormCloseQuery() {
  // Authentication comes first: a refusal keeps the window open before any question is asked or
  // the server touched.
  if (!Authentifier()) return false;
  const TRef<IServeur> S = Interface<IServeur>();
  // The question is put only if connections remain; any answer but Yes keeps the window open.
  if (Compter(S.get()).ConnexionsAvantFermeture() > 0 &&
      AfficherMessage(true, Texte(SQuitterServeur), u"", GBM_Confirmation, BM_Oui | BM_Non) != mrYes)
    return false;
  if (!S || !S->EstActif()) return true;
  const TRef<IAdministrationGestionPublication> P = Interface<IAdministrationGestionPublication>();
  // Gives the stop its confirmation dialog for the time of Desactiver alone. It is taken away on
  // both ways out, the exception included, so that later stops do not use it.
  if (P) P->SetConfirmationArret(TRef<IConfirmationArret>(Creer<TIHMGestionPublicationLocal>().get()));
  try {
    S->Desactiver(2, true, true, false);
  } catch (...) {
    if (P) P->SetConfirmationArret({});
    JournaliserExceptionIgnoree(u"FormCloseQuery");
    // After a failure the server's real state decides: if it stopped all the same, the window may
    // close.
    return !S->EstActif();
  }
  if (P) P->SetConfirmationArret({});
  // The stop may have been declined, so the answer is taken from the server and not from the call
  // having returned.
  return !S->EstActif();
}

void TFormServeurPrincipal::closeEvent(QCloseEvent* AEvent) {
  // Once a close is accepted, the flag lets further close events through without authentication or
  // questions. It is set before SurFermeture runs, so a close triggered from there does not ask
  // again.
  if (FEnFermeture || FormCloseQuery()) {
    FEnFermeture = true;
    AEvent->accept();
    if (SurFermeture) SurFermeture();
  } else {
    AEvent->ignore();
  }
}

}  // namespace qv
