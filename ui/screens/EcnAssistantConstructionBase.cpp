/*
 * Shows a window where the operator picks one of five ways to build a base, and returns the tag of
 * that choice. The radio buttons, the arrows beside them and the rows of SourcesAssistant share
 * one index, while the tag held by each radio is what callers receive. A change of choice goes
 * through RadioClick, which resets the marks, loads the texts of the checked source and ends with
 * Disposer to stack the right-hand side again. The window paints itself with its own skin data,
 * which must outlive its use by the main panel.
 */
#include "ui/screens/EcnAssistantConstructionBase.h"

#include "ui/controls/GestionSkin.h"
#include "ui/controls/JeuxCouleurs.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/ImagesProgramme.h"

#include <QApplication>

namespace qv {

namespace {


// Shown above the choices and loaded once by the constructor, whatever the choice.
const char16_t CEnteteAssistant[] =
    u"<b><big>Construction d'une base VELTRAC</big></b><p><small>Quel que soit le mode de construction choisi, il sera "
    u"toujours possible de compléter votre base avec des données provenant d'autres logiciels (KRT, ZQ) ainsi qu'avec "
    u"des données provenant d'une ancienne base VELTRAC ou en les saisissant manuellement</small></p>";

// What each source can complete afterwards.
const char16_t CAvecKRT[] = u"<b>- Si vous avez KRT, vous pourrez :</b><br>&#8226; Fichier &gt; KRT &gt; Récupérer des données<br>";
// These texts are HTML, so the ">" of a menu path is written as an entity.
const char16_t CAvecSconet[] =
    u"<b>- Si vous avez SCONET, vous pourrez :</b><br>&#8226; Fichier &gt; SCONET &gt; Récupérer les données des élèves<br>";
// A source combines the texts of the other sources, never its own: KRT gets SCONET and the
// previous year, the previous year gets KRT and SCONET.
const char16_t CAvecAnneePrec[] =
    u"<b>- Si vous avez la base de l'année précédente, vous pourrez :</b><br>&#8226; Fichier &gt; VELTRAC &gt; Récupérer "
    u"les informations d'une autre base<br>&#8226; Fichier &gt; VELTRAC &gt; Récupérer les lettres type<br>&#8226; "
    u"Fichier &gt; VELTRAC &gt; Récupérer les moyennes d'une année précédente<br>";
// Used by the empty base alone, which has no source to complete.
const char16_t CAvecAscii[] =
    u"<b>- Si vous avez des données dans d'autres logiciels, vous pourrez :</b><br>&#8226; Fichier &gt; Importer en "
    u"ASCII<br>";

// One row per way of building. Recuperez goes to a plain label, whereas the three String fields
// are HTML for the viewers. NomConseil and NomDetails become the object names of the two panels.
struct TypeSourceAssistant {
  const char16_t* Radio;
  const char16_t* Conseil;
  const char16_t* Recuperez;
  const char16_t* NomConseil;
  const char16_t* NomDetails;
  String Conseils, Details, Complements;
};

// Builds an HTML bullet list, with a line break after the last element too, so lists and titles
// can be joined directly: {"A", "B"} gives "&#8226; A<br>&#8226; B<br>".
String ListeAssistant(std::initializer_list<const char16_t*> AElements) {
  String R;
  for (const char16_t* E : AElements) R += String(u"&#8226; ") + E + u"<br>";
  return R;
}

// The rows must stay in the order of the Tags array of the constructor, since both are read with
// the same index; moving one alone would show the texts of another source. The table is built at
// the first call and then shared by all windows.
const std::array<TypeSourceAssistant, 5>& SourcesAssistant() {
  static const std::array<TypeSourceAssistant, 5> S = {
      TypeSourceAssistant{u"Construire une base à partir de KRT", u"Conseils pour la construction à partir de KRT",
                 u"Vous récupérez depuis KRT toutes les données nécessaires à la notation", u"Conseils KrT",
                 u"Details KrT",
                 u"&#8226; La construction est plus complète lorsque la base KRT contient les élèves et leurs classes ou "
                 u"groupes : élèves, groupes, services de notation et emplois du temps sont alors récupérés en une "
                 u"seule étape.<br>&#8226; La construction utilise l'export de KRT.<br>&#8226; Les données de "
                 u"l'ancienne base pourront ensuite être reprises par la commande Fichier &gt; VELTRAC &gt; Récupérer "
                 u"les informations d'une autre base.<br>",
                 ListeAssistant({u"Les matières", u"Les professeurs et leurs civilités",
                        u"Les classes, parties de classes et leurs liens avec les MEF",
                        u"Les groupes et leur liens avec les classes et les élèves", u"Les niveaux",
                        u"Les élèves et leurs responsables", u"Les services de notations", u"Les emplois du temps",
                        u"Les jours fériés et période de notation", u"Les informations sur l'établissement"}),
                 String(CAvecSconet) + CAvecAnneePrec},
      TypeSourceAssistant{u"Construire une base à partir de la base de l'année précédente",
                 u"Conseils pour la construction à partir de\nla base de l'année précédente",
                 u"Vous conservez tous les paramètres saisis et une grande partie des données",
                 u"Conseils Annee precedente", u"Details Annee precedente",
                 u"&#8226; Ce n'est pas le mode le plus rapide lorsque KRT ou ZELMORANTIQUE est disponible.<br>&#8226; "
                 u"Les classes des élèves, les groupes et les emplois du temps devront être complétés.<br>",
                 String(u"<b>Données conservées :</b><br>") +
                     ListeAssistant({u"Les matières", u"Les professeurs", u"Les classes et les groupes",
                            u"Les paramètres de l'orientation", u"Les maquettes de bulletin définies",
                            u"Les lettres et SMS type", u"Les motifs d'absences, retards, sanctions et punitions",
                            u"Les mots de passe des professeurs et responsables"}) +
                     u"<b>Données pouvant être conservées :</b><br>" +
                     ListeAssistant({u"Les élèves et leurs options", u"Les moyennes des élèves pour le suivi pluriannuel"}),
                 String(CAvecKRT) + CAvecSconet},
      TypeSourceAssistant{u"Construire une base vide", u"Conseils pour la construction d'une base vide",
                 u"Vous ne récupérez aucune donnée", u"Conseils Base Vide", u"Details Base Vide",
                 u"&#8226; Pour les établissements qui n'ont ni KRT, ni ZELMORANTIQUE, ni la base de l'année "
                 u"précédente.<br>&#8226; C'est le mode qui demande le plus de saisie.<br>&#8226; Les élèves peuvent "
                 u"être importés depuis un fichier ASCII ou EXCEL.<br>",
                 u"", CAvecAscii},
      TypeSourceAssistant{u"Construire une base à partir de ZELMORANTIQUE",
                 u"Conseils pour la construction à partir de ZELMORANTIQUE",
                 u"Vous récupérez depuis ZQ toutes les données nécessaires à la notation", u"Conseils ZQ",
                 u"Details ZQ",
                 u"&#8226; La construction est plus complète lorsque la base ZELMORANTIQUE contient les étudiants et "
                 u"leurs regroupements : étudiants, regroupements, services de notation et emplois du temps sont "
                 u"alors récupérés en une seule étape.<br>&#8226; La construction utilise l'export de "
                 u"ZELMORANTIQUE.<br>&#8226; Les données de l'ancienne base pourront ensuite être reprises par la "
                 u"commande Fichier &gt; VELTRAC &gt; Récupérer les informations d'une autre base.<br>",
                 ListeAssistant({u"Les matières", u"Les enseignants", u"Les diplômes, TD, options de classes",
                        u"Les regroupements et leur liens avec les diplômes et les étudiants",
                        u"Les étudiants et leurs responsables", u"Les services de notations", u"Les emplois du temps",
                        u"Les jours fériés", u"Les informations sur l'établissement"}),
                 String(CAvecSconet) + CAvecAnneePrec},
      TypeSourceAssistant{u"Construire une base à partir de STSWEB", u"Conseils pour la construction à partir de STSWEB",
                 u"Vous récupérez depuis STSWEB les données nécessaires aux services", u"Conseils STSWEB",
                 u"Details STSWEB",
                 u"&#8226; Les services des professeurs doivent être à jour dans STSWEB (module Structure et "
                 u"services), idéalement transférés depuis KRT pour que les noms des groupes concordent.<br>&#8226; "
                 u"Les services de notation suivent alors l'emploi du temps, et les mises à jour SCONET des élèves ne "
                 u"peuvent plus confondre les groupes.<br>&#8226; Les emplois du temps peuvent être repris de KRT "
                 u"pour gérer les absences.<br>",
                 ListeAssistant({u"Les matières", u"Les professeurs", u"Les informations agents",
                        u"Les classes et leur liens avec les MEF", u"Les MEF",
                        u"Les groupes et leurs liens avec les classes et les élèves",
                        u"Les élèves et leurs responsables", u"Les services de notations", u"Le premier jour de l'année",
                        u"La liste des devoirs et les notes"}),
                 String(CAvecKRT) + CAvecAnneePrec},
  };
  return S;
}

// The three viewers of source texts are made here, so that they share the same default font and
// the same fixed-width style for "pre". The parent widget owns the viewer.
TQVhtmlLite* VisionneuseAssistant(QWidget* AParent) {
  auto* V = new TQVhtmlLite(AParent);
  QFont Police(QStringLiteral("Arial"), 9);
  V->SetPoliceDefaut(Police);
  V->document()->setDefaultStyleSheet(QStringLiteral("pre { font-family: \"Courier New\"; }"));
  return V;
}

// Setting the palette is not enough: a Qt child widget does not paint its own background unless
// autoFillBackground is on.
void ColorerAssistant(QWidget* W, TColor C) {
  QPalette P = W->palette();
  P.setColor(QPalette::Window, VersQColor(C));
  W->setPalette(P);
  W->setAutoFillBackground(true);
}

}  // namespace

TFicheAssistantConstructionBase::TFicheAssistantConstructionBase(QWidget* AParent) : TFicheModale(AParent) {
  SetCaption(u"");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(796);
  SetClientHeight(620);
  PanelPrincipal = new TQVSkinPanel(Client());
  PanelPrincipal->setGeometry(0, 0, 796, 620);
  QVhtmlLiteConstruction = new TQVhtmlLite(PanelPrincipal);
  QVhtmlLiteConstruction->setGeometry(5, 5, 785, 82);
  QVhtmlLiteConstruction->SetPoliceDefaut(QFont(QStringLiteral("Arial"), 11));
  QVhtmlLiteConstruction->SetMarge(5);
  // Same order as the rows of SourcesAssistant: Tags[I] identifies the source whose texts are in
  // row I.
  const std::array<Integer, 5> Tags = {CConstructionKRT, CConstructionAnneePrec, CConstructionBaseVide, CConstructionZQ,
                                       CConstructionStsWeb};
  for (size_t I = 0; I < 5; ++I) {
    Radios[I] = new TQVSkinRadioButton(PanelPrincipal);
    // The tag travels with the button as a Qt property; ChoixCoche and Choisir read it back under
    // this same name.
    Radios[I]->setProperty("Tag", int(Tags[I]));
    Radios[I]->SetCaption(SourcesAssistant()[I].Radio);
    Radios[I]->SetWordWrap(I == 4);
    // The rows are 40 pixels apart: the fifth starts at 110 + 4 * 40 = 270 and ends at 300, above
    // the advice button at 330. The arrow uses the same formula to stay level with its radio.
    Radios[I]->setGeometry(12, 110 + int(I) * 40, 330, 30);
    Radios[I]->OnClick = [this](QWidget*) { RadioClick(); };
    Fleches[I] = new QLabel(PanelPrincipal);
    Fleches[I]->setGeometry(342, 110 + int(I) * 40, 24, 24);
  }
  BtnConseilsConstruction = new TQVbsSkinButton(PanelPrincipal);
  BtnConseilsConstruction->setGeometry(40, 330, 300, 40);
  BtnConseilsConstruction->OnClick = [this](TQVbsSkinButton*) { OuvrirConseils(); };

  PanelFondDroit = new TQVSkinPanel(PanelPrincipal);
  PanelFondDroit->setGeometry(370, 95, 420, 470);
  LabelVousRecuperez = new QLabel(PanelFondDroit);
  LabelVousRecuperez->setGeometry(3, 8, 414, 20);
  BtnDetailsDonnees = new TQVbsSkinButton(PanelFondDroit);
  BtnDetailsDonnees->SetCaption(u"Détails des données récupérées");
  BtnDetailsDonnees->setGeometry(3, 0, 220, 25);
  BtnDetailsDonnees->OnClick = [this](TQVbsSkinButton*) {
    // isHidden tells whether the panel itself was hidden, even while the window is not shown yet,
    // which isVisible would not. The state is kept in DetailsOuverts so that it survives a change
    // of choice.
    PanelDetails->setVisible(PanelDetails->isHidden());
    DetailsOuverts = !PanelDetails->isHidden();
    // The viewer under the details has to move up or down with them.
    Disposer();
  };
  PanelDetails = new TQVSkinPanel(PanelFondDroit);
  // The zero ordinates on this side are provisional: Disposer sets the real ones from the label,
  // whose position is fixed.
  PanelDetails->setGeometry(3, 0, 414, 200);
  QVhtmlLiteDetails = VisionneuseAssistant(PanelDetails);
  QVhtmlLiteDetails->setGeometry(0, 0, 414, 200);
  QVhtmlLiteRecuperez = VisionneuseAssistant(PanelFondDroit);
  QVhtmlLiteRecuperez->setGeometry(3, 0, 414, 200);

  PanelDesConseils = new TQVSkinPanel(PanelPrincipal);
  // Same rectangle as PanelFondDroit: the advice covers the description of the source instead of
  // sitting beside it.
  PanelDesConseils->setGeometry(370, 95, 420, 470);
  PanelConseil = new TQVSkinPanel(PanelDesConseils);
  PanelConseil->setGeometry(5, 5, 410, 420);
  QVhtmlLiteConseils = VisionneuseAssistant(PanelConseil);
  QVhtmlLiteConseils->setGeometry(0, 0, 410, 420);
  BtnFermer = new TQVbsSkinButton(PanelDesConseils);
  BtnFermer->SetCaption(u"Fermer");
  BtnFermer->setGeometry(330, 435, 80, 25);
  BtnFermer->OnClick = [this](TQVbsSkinButton*) {
    // The advice panel and the button that opens it are shown in turn; OuvrirConseils does the
    // reverse.
    PanelDesConseils->hide();
    BtnConseilsConstruction->show();
  };

  BtnConstruire = new TQVbsSkinButton(PanelPrincipal);
  BtnConstruire->SetCaption(u"Construire");
  BtnConstruire->setGeometry(610, 580, 85, 25);
  // The choice is not stored here: closing with mrOk leaves the radios as they are, and
  // ChoisirModeConstruction reads them while the window still exists.
  BtnConstruire->OnClick = [this](TQVbsSkinButton*) {
    OuvrirConseils();
    FermerAvec(mrOk);
  };
  BtnAnnuler = new TQVbsSkinButton(PanelPrincipal);
  BtnAnnuler->SetCaption(u"Annuler");
  BtnAnnuler->Cancel = true;
  BtnAnnuler->setGeometry(700, 580, 85, 25);
  BtnAnnuler->OnClick = [this](TQVbsSkinButton*) {
    OuvrirConseils();
    FermerAvec(mrCancel);
  };

  // A copy of the skin in "Iris" then "Prairie", whatever the operator's set.
  const TRef<IGestionSkin> Gestion = GetGestionSkin();
  // Without a skin service, plain skin data is created, so FSkinData is set in both cases and
  // AppliquerCouleurs can use it without a test.
  FSkinData = Gestion ? Gestion->CreerSkinData() : std::make_unique<TQVbsSkinData>();
  TJeuxCouleurs Jeu;
  // Each colour set is applied only if found, and the later one replaces the earlier: "Prairie"
  // wins, "Iris" remains when "Prairie" is missing, and the colours of the copy stay when both
  // are.
  if (ChercherJeuCouleurs(u"Iris", Jeu)) FSkinData->SetSkinJeuxCouleurs(Jeu);
  if (ChercherJeuCouleurs(u"Prairie", Jeu)) FSkinData->SetSkinJeuxCouleurs(Jeu);
  // The panel receives a bare pointer while the window keeps ownership, hence the detachment in
  // the destructor.
  if (ISkinnable* S = PanelPrincipal->Skinnable()) S->SetQVSkinData(FSkinData.get());
  AppliquerCouleurs();

  // The order matters from here: the first radio must be checked and DetailsOuverts false before
  // the final RadioClick, which reads both to fill the right-hand side with the details closed.
  ReinitialiserChoix();
  QVhtmlLiteConstruction->ChargerHtml(CEnteteAssistant);
  Radios[0]->SetChecked(true);
  PanelDesConseils->hide();
  PanelDetails->hide();
  DetailsOuverts = false;
  RadioClick();
}

TFicheAssistantConstructionBase::~TFicheAssistantConstructionBase() {
  // The members, FSkinData among them, are destroyed before the base class deletes the child
  // widgets; the panel must let go of the skin data first, or it would be left with a dangling
  // pointer.
  if (ISkinnable* S = PanelPrincipal->Skinnable()) S->SetQVSkinData(nullptr);
}

// Dark colour for the window, the main panel and the header, light colour for the panels on the
// right. Needs FSkinData and all the widgets, so the constructor calls it after creating them.
void TFicheAssistantConstructionBase::AppliquerCouleurs() {
  const TJeuxCouleurs& J = FSkinData->GetSkinJeuxCouleurs();
  SetColor(J.CouleurFoncee);
  ColorerAssistant(PanelPrincipal, J.CouleurFoncee);
  QVhtmlLiteConstruction->SetCouleurFond(VersQColor(J.CouleurFoncee));
  for (QWidget* W : {static_cast<QWidget*>(PanelDesConseils), static_cast<QWidget*>(PanelConseil),
                     static_cast<QWidget*>(PanelFondDroit), static_cast<QWidget*>(PanelDetails)})
    ColorerAssistant(W, J.CouleurClaire);
  // The viewers have a background of their own, which must be set to the colour of the panel
  // around them.
  for (TQVhtmlLite* V : {QVhtmlLiteDetails, QVhtmlLiteRecuperez, QVhtmlLiteConseils})
    V->SetCouleurFond(VersQColor(J.CouleurClaire));
  const QPixmap Fleche = QPixmap::fromImage(ChargerGraphiqueRessource(u"FlecheAssistant"));
  for (QLabel* F : Fleches) F->setPixmap(Fleche);
}

// Gives the tag of the first checked radio, or 0 when none is checked.
Integer TFicheAssistantConstructionBase::ChoixCoche() const {
  for (const TQVSkinRadioButton* R : Radios)
    if (R->Checked()) return R->property("Tag").toInt();
  return 0;
}

// Goes through the Click of the radio, the operator's own path, rather than changing the state
// directly. A tag that no radio carries changes nothing.
void TFicheAssistantConstructionBase::Choisir(Integer ATag) {
  for (TQVSkinRadioButton* R : Radios)
    if (R->property("Tag").toInt() == ATag) R->Click();
}

// Clears the marks of every row, so RadioClick need not know which one was selected before. It
// leaves the checked state alone.
void TFicheAssistantConstructionBase::ReinitialiserChoix() {
  for (TQVSkinRadioButton* R : Radios) {
    // The font is copied, changed and given back through SetPolice, so only the bold attribute
    // differs.
    TPolice P = R->Police;
    P.Gras = false;
    R->SetPolice(P);
  }
  for (QLabel* F : Fleches) F->hide();
  LabelVousRecuperez->setWordWrap(false);
  LabelVousRecuperez->resize(414, LabelVousRecuperez->height());
}

void TFicheAssistantConstructionBase::RadioClick() {
  ReinitialiserChoix();
  const Integer Tag = ChoixCoche();
  // The tags are tested as a range, so those of all five sources must lie between these two
  // constants. Outside it, the marks stay cleared and the texts already shown are kept.
  if (Tag < CConstructionKRT || Tag > CConstructionStsWeb) return;
  // The index comes from the position of the checked radio, not from its tag, because the arrows
  // and the texts are arranged by position.
  const size_t I = std::find_if(Radios.begin(), Radios.end(), [](auto* R) { return R->Checked(); }) - Radios.begin();
  TPolice P = Radios[I]->Police;
  P.Gras = true;
  Radios[I]->SetPolice(P);
  Fleches[I]->show();
  // An empty base retrieves nothing, so its details and their button are hidden. The open state is
  // noted before hiding: details open for KRT disappear here and open again when another source is
  // chosen.
  if (Tag == CConstructionBaseVide) {
    DetailsOuverts = !PanelDetails->isHidden() || DetailsOuverts;
    BtnDetailsDonnees->hide();
    PanelDetails->hide();
  } else {
    BtnDetailsDonnees->show();
    PanelDetails->setVisible(DetailsOuverts);
  }
  const TypeSourceAssistant& S = SourcesAssistant()[I];
  BtnConseilsConstruction->SetCaption(S.Conseil);
  LabelVousRecuperez->setText(VersQString(S.Recuperez));
  // The object names change with the choice, so a search for these panels by name finds them only
  // under the name of the current source.
  PanelConseil->setObjectName(VersQString(S.NomConseil));
  PanelDetails->setObjectName(VersQString(S.NomDetails));
  QVhtmlLiteConseils->ChargerHtml(S.Conseils);
  QVhtmlLiteDetails->ChargerHtml(S.Details);
  QVhtmlLiteRecuperez->ChargerHtml(S.Complements);
  // Comes last, since the positions depend on what was shown or hidden above.
  Disposer();
}

// Stacks the label, the details button, the details and the last viewer from top to bottom.
// QRect::bottom() is the last row inside the rectangle, hence each + 1: the label at 8, 20 high,
// has its bottom at 27, so the button goes to 28 + 9 = 37.
void TFicheAssistantConstructionBase::Disposer() {
  BtnDetailsDonnees->move(BtnDetailsDonnees->x(), LabelVousRecuperez->geometry().bottom() + 1 + 9);
  PanelDetails->move(PanelDetails->x(), BtnDetailsDonnees->geometry().bottom() + 1 + 6);
  // Hidden elements take no room: the viewer starts at 28, just under the label, for an empty
  // base, and at 62 when the button is shown with the details closed.
  int Haut = LabelVousRecuperez->geometry().bottom() + 1;
  if (!BtnDetailsDonnees->isHidden()) Haut = BtnDetailsDonnees->geometry().bottom() + 1;
  if (!PanelDetails->isHidden()) Haut += PanelDetails->height();
  QVhtmlLiteRecuperez->move(QVhtmlLiteRecuperez->x(), Haut);
}

// Can be called again with the advice already open, as the build and cancel buttons may do; raise
// keeps it above the panel that has the same rectangle.
void TFicheAssistantConstructionBase::OuvrirConseils() {
  PanelDesConseils->show();
  PanelDesConseils->raise();
  BtnConseilsConstruction->hide();
}

// Returns the tag of the chosen source, or 0 when the window closes with a result other than mrOk;
// the caller must treat 0 as no choice.
Integer ChoisirModeConstruction() {
  const std::unique_ptr<TFicheAssistantConstructionBase> Fiche(CreerFiche<TFicheAssistantConstructionBase>(nullptr, 1));
  // Centres the window on the active one: with that centre at (960, 540), a window of 800 by 640,
  // whose own centre is (399, 319), moves to (561, 221). Without an active window it is not moved.
  if (QWidget* Actif = QApplication::activeWindow())
    Fiche->move(Actif->geometry().center() - Fiche->rect().center());
  return Fiche->ShowModal() == mrOk ? Fiche->ChoixCoche() : 0;
}

}  // namespace qv
