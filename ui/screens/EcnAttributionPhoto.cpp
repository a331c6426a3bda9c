/*
 * Builds the photo dialog in code and ties its widgets to one rules object, FRegles, which holds
 * the choices, supplies the texts and carries out the runs. Most events end in Actualiser, which
 * copies the syntax widgets into the rules, asks the rules what is enabled, and lays the form out
 * again. The source frame goes through ChoixSourceChange first, since its validity and height feed
 * that refresh. The mode given at construction decides which blocks are hidden and which run the
 * launch button starts on the current base.
 */
#include "ui/screens/EcnAttributionPhoto.h"

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "school/stored/core/BasesXiVlt.h"
#include "ui/admin/QVPatience.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/Frame_ChoixBasesAnneesPrecedentes.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVDialogueSystemeFichiers.h"
#include "ui/widgets/QVGroupBox.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

namespace {

// The form's client width and the gap used round and between blocks. The usable width L is
// therefore 460 - 2 * 8 = 444, and the fixed positions in the constructor are counted from it.
constexpr int CLargeur = 460, CMarge = 8;

// The label belongs to AParent, which deletes it. Wrapping is on, so the heights given at creation
// are provisional: Disposer measures again the labels it stacks.
QLabel* Libelle(QWidget* AParent, const char* ANom) {
  auto* L = new QLabel(AParent);
  L->setObjectName(QString::fromUtf8(ANom));
  L->setWordWrap(true);
  return L;
}

// AGroupe separates the sets of exclusive buttons: the two syntax buttons share 1 and the three
// data buttons share 2.
TQVSkinRadioButton* Radio(QWidget* AParent, const char* ANom, const String& ATexte, int AGroupe) {
  auto* R = new TQVSkinRadioButton(AParent);
  R->setObjectName(QString::fromUtf8(ANom));
  R->SetCaption(ATexte);
  R->GroupeIndex = AGroupe;
  return R;
}

TQVSkinCheckBox* Case(QWidget* AParent, const char* ANom, const String& ATexte) {
  auto* C = new TQVSkinCheckBox(AParent);
  C->setObjectName(QString::fromUtf8(ANom));
  C->SetCaption(ATexte);
  return C;
}

TQVbsSkinButton* Bouton(QWidget* AParent, const char* ANom, const String& ATexte) {
  auto* B = new TQVbsSkinButton(AParent);
  B->setObjectName(QString::fromUtf8(ANom));
  B->SetCaption(ATexte);
  return B;
}

// The height a word-wrapped label needs at its width.
int HauteurTexte(QLabel* ALabel) { return std::max(18, ALabel->heightForWidth(ALabel->width())); }

}  // namespace

// Only 1 gives teachers; any other AGenre gives students. FRegles is built in the initialiser list
// because the caption, the paragraphs and the launch text below are read from it. Handlers are
// attached after all the widgets exist, since Actualiser touches nearly all of them.
TFicheAffichageAttributionPhoto::TFicheAffichageAttributionPhoto(Integer AGenre, TypeModeFichePhoto AMode,
                                                                 QWidget* AParent)
    : TFicheModale(AParent), FRegles(AMode, AGenre == 1 ? PHOTO_Professeur : PHOTO_Eleve) {
  setObjectName(QStringLiteral("FicheAffichageAttributionPhoto"));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(FRegles.Caption());
  QWidget* C = Client();
  PanelPrincipal = new QWidget(C);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  QWidget* P = PanelPrincipal;
  const int L = CLargeur - 2 * CMarge;
  LabelParag1 = Libelle(P, "LabelParag1");
  LabelParag1->resize(L, 18);
  LabelParag1->setText(VersQString(FRegles.Paragraphe1()));
  LabelParag2 = Libelle(P, "LabelParag2");
  LabelParag2->resize(L, 18);
  LabelParag2->setText(VersQString(FRegles.Paragraphe2()));
  CBReduireTaillePhoto = Case(P, "CBReduireTaillePhoto", u"Réduire automatiquement la taille des photos");
  CBReduireTaillePhoto->resize(L, 18);
  // In this class only the click handler writes FRegles.Reduire, so this starting tick and the
  // rule's own starting value have to agree.
  CBReduireTaillePhoto->CocherSansNotification(true);

  GroupeChoixRepExport = new TQVSkinGroupBox(P);
  GroupeChoixRepExport->setObjectName(QStringLiteral("GroupeChoixRepExport"));
  GroupeChoixRepExport->SetCaption(VersQString(Texte(SRepertoirePhotos)));
  GroupeChoixRepExport->resize(L, 56);
  LabelChemin = Libelle(GroupeChoixRepExport, "LabelChemin");
  // A path stays on one line. With L = 444 the label runs from 12 to 336 and the button starts at
  // 344, so the two never overlap.
  LabelChemin->setWordWrap(false);
  LabelChemin->setGeometry(12, 24, L - 120, 18);
  ButtonSelectRep = Bouton(GroupeChoixRepExport, "ButtonSelectRep", u"Parcourir");
  ButtonSelectRep->setGeometry(L - 100, 20, 88, 25);

  PanelChoixSource = new QWidget(P);
  PanelChoixSource->setObjectName(QStringLiteral("PanelChoixSource"));
  PanelChoixSource->resize(L, 60);
  FrameChoixSource = new TFrameChoixBasesAnneesPrecedentes(PanelChoixSource);
  FrameChoixSource->resize(L, 60);

  GroupeSyntaxe = new TQVSkinGroupBox(P);
  GroupeSyntaxe->setObjectName(QStringLiteral("GroupeSyntaxe"));
  GroupeSyntaxe->SetCaption(VersQString(Texte(SSyntaxeFichiersPhotos)));
  GroupeSyntaxe->resize(L, 100);
  RBSyntaxeNumeroNational = Radio(GroupeSyntaxe, "RBSyntaxeNumeroNational", Texte(SSyntaxeNumeroNational), 1);
  RBSyntaxeNumeroNational->setGeometry(12, 22, 200, 18);
  // The caption is empty because the combo box, the delimiter and the label placed to its right on
  // the same line spell out the name rule.
  RBSyntaxeNomPrenom = Radio(GroupeSyntaxe, "RBSyntaxeNomPrenom", u"", 1);
  RBSyntaxeNomPrenom->setGeometry(12, 46, 20, 18);
  ComboBoxNomenclature = new TQVbsSkinComboBox(GroupeSyntaxe);
  ComboBoxNomenclature->setObjectName(QStringLiteral("ComboBoxNomenclature"));
  ComboBoxNomenclature->setGeometry(36, 44, 90, 21);
  // An item's position is also its nomenclature number: Actualiser stores currentIndex in the
  // rules, so the items must be added in this order.
  for (Integer I : {0, 1})
    ComboBoxNomenclature->AjouterSansEvenement(VersQString(TReglesFicheAttributionPhoto::TexteItemNomenclature(I)));
  ComboBoxNomenclature->SetItemIndexSansEvenement(0);
  PanelEditDelimiteur = new TQVbsSkinEdit(GroupeSyntaxe);
  PanelEditDelimiteur->setObjectName(QStringLiteral("PanelEditDelimiteur"));
  PanelEditDelimiteur->setGeometry(132, 44, 24, 21);
  PanelEditDelimiteur->setMaxLength(1);
  PanelEditDelimiteur->setText(QStringLiteral("."));
  PanelNomenclature2 = Libelle(GroupeSyntaxe, "PanelNomenclature2");
  PanelNomenclature2->setGeometry(162, 46, 90, 18);
  CBPremierPrenom = Case(GroupeSyntaxe, "CBPremierPrenom", u"Identifier uniquement par le nom et le 1er prénom");
  CBPremierPrenom->setGeometry(12, 72, L - 24, 18);

  // The server has no selection of classes or groups: every person, the group hidden.
  GroupBoxChoixDonnees = new TQVSkinGroupBox(P);
  GroupBoxChoixDonnees->setObjectName(QStringLiteral("GroupBoxChoixDonnees"));
  if (AMode == TypeModeFichePhoto::Export) GroupBoxChoixDonnees->SetCaption(VersQString(Texte(SDonneesAExporter)));
  RBtnSelection = Radio(GroupBoxChoixDonnees, "RBtnSelection", u"", 2);
  RBtnExtraction = Radio(GroupBoxChoixDonnees, "RBtnExtraction", u"", 2);
  RBtnTous = Radio(GroupBoxChoixDonnees, "RBtnTous", u"Tous", 2);
  RBtnTous->CocherSansNotification(true);
  // Hiding the group also takes it out of the layout, as Disposer skips hidden blocks.
  GroupBoxChoixDonnees->hide();

  PanelBouton = new QWidget(P);
  PanelBouton->setObjectName(QStringLiteral("PanelBouton"));
  PanelBouton->resize(L, 33);
  ButtonLancerAttribution = Bouton(PanelBouton, "ButtonLancerAttribution", FRegles.TexteLancer());
  ButtonLancerAttribution->setGeometry(L - 130, 4, 130, 25);
  ButtonAnnuler = Bouton(PanelBouton, "ButtonAnnuler", u"Annuler");
  ButtonAnnuler->Cancel = true;
  ButtonAnnuler->setGeometry(L - 130 - 88, 4, 84, 25);

  // A public member, so the dialog can be replaced by another chooser. ADossier goes in as the
  // starting folder and comes back as the chosen one.
  ChoisirDossier = [this](QString& ADossier) {
    return TQVDialogueFichiers::ChoisirRepertoire(ADossier, VersQString(Texte(SRepertoirePhotos)), QStringLiteral("Valider"),
                                                  this, false);
  };
  ButtonSelectRep->OnClick = [this](TQVbsSkinButton*) { ButtonSelectRepClick(); };
  connect(ComboBoxNomenclature, &QComboBox::activated, this, [this](int) { ComboBoxNomenclatureChange(); });
  // textEdited is sent for the operator's typing only, so the setText that restores a refused
  // delimiter does not call the handler again. In the same way, the combo's activated signal
  // ignores changes made by code.
  connect(PanelEditDelimiteur, &QLineEdit::textEdited, this, [this](const QString&) { PanelEditDelimiteurChange(); });
  // Both radios lead to the same handler, because Actualiser reads the checked state itself
  // instead of being told which one was clicked.
  RBSyntaxeNumeroNational->OnClick = [this](QWidget*) { RBSyntaxeNomPrenomClick(); };
  RBSyntaxeNomPrenom->OnClick = [this](QWidget*) { RBSyntaxeNomPrenomClick(); };
  CBReduireTaillePhoto->OnClick = [this](QWidget*) { FRegles.Reduire = CBReduireTaillePhoto->Checked(); };
  CBPremierPrenom->OnClick = [this](QWidget*) { FRegles.PremierPrenom = CBPremierPrenom->Checked(); };
  ButtonLancerAttribution->OnClick = [this](TQVbsSkinButton*) { LancerAttributionClick(); };
  ButtonAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };

  LabelChemin->setText(VersQString(ParametresPhotos().Repertoire));
  RBSyntaxeNomPrenom->CocherSansNotification(true);
  // Attribution takes its source from the frame, so the export folder group goes. Export does the
  // reverse and hides the source panel, the size reduction and the first-name option.
  if (AMode == TypeModeFichePhoto::Attribution) {
    GroupeChoixRepExport->hide();
    TypeConfigurationChoix Configuration;
    Configuration.AffichageBAP = true;
    Configuration.LabelChoixFichierOuRepertoire = Texte(SRepertoirePhotos);
    Configuration.ChoixFichier = false;
    // The frame reports its own changes through this callback. The two edits are connected as
    // well, so that typing or clearing a path re-evaluates the launch button at once.
    FrameChoixSource->Configurer([this] { ChoixSourceChange(); }, Configuration);
    for (QLineEdit* E : {static_cast<QLineEdit*>(FrameChoixSource->EditFichierOuRepertoire),
                         static_cast<QLineEdit*>(FrameChoixSource->EditFichierZIP)})
      connect(E, &QLineEdit::textChanged, this, [this](const QString&) { ChoixSourceChange(); });
    if (!FRegles.PourEleves()) {
      RBSyntaxeNumeroNational->CocherSansNotification(false);
      CBPremierPrenom->hide();
    }
  } else {
    LabelParag2->hide();
    CBReduireTaillePhoto->hide();
    CBPremierPrenom->hide();
    PanelChoixSource->hide();
    // Export works on its own copy of the stored folder; choosing another one later changes this
    // copy and leaves the stored parameter alone.
    FRegles.RepertoireExport = ParametresPhotos().Repertoire;
  }
  // This first pass computes the enabled states and gives the form its size, so it has to come
  // after every hide above.
  ChoixSourceChange();
}

// In attribution mode, passes the frame's state to the rules before the refresh. With no usable
// choice the source counts as a folder. The panel takes the frame's height here because Disposer,
// run by Actualiser, stacks the blocks by their heights.
void TFicheAffichageAttributionPhoto::ChoixSourceChange() {
  if (FRegles.Mode() == TypeModeFichePhoto::Attribution) {
    TypeChoixBaseAnneePrecedente Choix;
    FRegles.SourceValide = FrameChoixSource->EstValide();
    FRegles.SourceDossier = !FrameChoixSource->GetChoix(Choix) || Choix.Nature == TypeNatureBaseAnneePrecedente::NBAP_FICHIERBASE;
    PanelChoixSource->resize(PanelChoixSource->width(), FrameChoixSource->height());
  }
  Actualiser();
}

// The order matters: widget states go into the rules first, then the rules' answers go back to the
// widgets. FMiseAJour is raised meanwhile so that handlers set off by these changes return at once
// instead of starting a nested refresh.
void TFicheAffichageAttributionPhoto::Actualiser() {
  FMiseAJour = true;
  FRegles.RegleNumeroNational = RBSyntaxeNumeroNational->Checked();
  // currentIndex is -1 when nothing is selected; that becomes item 0.
  FRegles.ItemNomenclature = std::max(0, ComboBoxNomenclature->currentIndex());
  CBReduireTaillePhoto->setEnabled(FRegles.ReductionActive());
  GroupeSyntaxe->setEnabled(FRegles.SyntaxeActive());
  RBSyntaxeNumeroNational->setEnabled(FRegles.NumeroNationalActif());
  for (QWidget* W : {static_cast<QWidget*>(ComboBoxNomenclature), static_cast<QWidget*>(PanelEditDelimiteur),
                     static_cast<QWidget*>(PanelNomenclature2), static_cast<QWidget*>(CBPremierPrenom)})
    W->setEnabled(FRegles.ChampsNomActifs());
  PanelNomenclature2->setText(VersQString(FRegles.LibelleSecondePartie()));
  GroupeSyntaxe->SetCaption(VersQString(FRegles.TitreGroupeSyntaxe()));
  ButtonLancerAttribution->setEnabled(FRegles.LancerActif());
  Disposer();
  FMiseAJour = false;
}

void TFicheAffichageAttributionPhoto::Disposer() {
  // The main panel as high as its visible parts, the form following it.
  int Y = 0;
  // The order of this list is the order on screen, from top to bottom.
  for (QWidget* W : {static_cast<QWidget*>(LabelParag1), static_cast<QWidget*>(LabelParag2),
                     static_cast<QWidget*>(CBReduireTaillePhoto), static_cast<QWidget*>(GroupeChoixRepExport),
                     static_cast<QWidget*>(PanelChoixSource), static_cast<QWidget*>(GroupeSyntaxe),
                     static_cast<QWidget*>(GroupBoxChoixDonnees), static_cast<QWidget*>(PanelBouton)}) {
    // isHidden looks at the widget's own hide flag. isVisible would be false for every block while
    // the form is not shown yet, as in the constructor, and the layout would come out empty.
    if (W->isHidden()) continue;
    if (auto* L = dynamic_cast<QLabel*>(W)) L->resize(L->width(), HauteurTexte(L));
    W->move(0, Y);
    // For example, an 18-pixel label followed by a 56-pixel group: the label sits at 0, the group
    // at 26 and the next block at 90. The final Y thus includes a margin below the last block.
    Y += W->height() + CMarge;
  }
  PanelPrincipal->setGeometry(CMarge, CMarge, CLargeur - 2 * CMarge, Y);
  SetClientWidth(CLargeur);
  SetClientHeight(Y + CMarge);
}

void TFicheAffichageAttributionPhoto::ButtonSelectRepClick() {
  QString Dossier = VersQString(ParametresPhotos().Repertoire);
  // A cancelled choice, or no chooser at all, leaves the folder and its label as they were.
  if (!ChoisirDossier || !ChoisirDossier(Dossier)) return;
  if (FRegles.Mode() == TypeModeFichePhoto::Export)
    FRegles.RepertoireExport = DepuisQString(Dossier);
  else
    ParametresPhotos().Repertoire = DepuisQString(Dossier);
  LabelChemin->setText(Dossier);
}

void TFicheAffichageAttributionPhoto::ComboBoxNomenclatureChange() {
  if (!FMiseAJour) Actualiser();
}

void TFicheAffichageAttributionPhoto::PanelEditDelimiteurChange() {
  if (FMiseAJour) return;
  String Message;
  // A refused delimiter is explained, then replaced by the last one the rules accepted. The
  // refresh that follows runs in both cases.
  if (!FRegles.SaisirDelimiteur(DepuisQString(PanelEditDelimiteur->text()), Message)) {
    AfficherMessage(true, Message, u"", GBM_Information, 0);
    PanelEditDelimiteur->setText(VersQString(FRegles.Delimiteur));
  }
  Actualiser();
}

void TFicheAffichageAttributionPhoto::RBSyntaxeNomPrenomClick() {
  if (!FMiseAJour) Actualiser();
}

// Runs the mode's work on the current base and does nothing without one. This method never closes
// the form, so after a message the operator can change a choice and launch again.
void TFicheAffichageAttributionPhoto::LancerAttributionClick() {
  TBaseXiVlt* Base = GetBaseXiVltCourante();
  if (!Base) return;
  try {
    String Message;
    if (FRegles.Mode() == TypeModeFichePhoto::Attribution) {
      TypeChoixBaseAnneePrecedente Choix;
      if (!FrameChoixSource->GetChoix(Choix)) return;
      const TRef<IProgressionFenetre> Attente = CreerProgression(Texte(STraitementEnCoursPhotos), OPT_BoutonInterrompre);
      Attente->Afficher();
      // The last argument is polled during the run and tells it when the operator has pressed the
      // interrupt button. It refers to Attente, which lives until the end of this block.
      Message = FRegles.LancerAttribution(*Base, String(Trim(Choix.NomFichier)), Attente.get(),
                                          [&] { return Attente->EstInterrompu(); });
      Attente->Masquer();
    } else {
      const TRef<IProgressionFenetre> Attente = CreerProgression(Texte(STraitementEnCoursPhotos), OPT_JaugeInfinie);
      Attente->Afficher();
      const bool Fait = FRegles.LancerExport(*Base, Attente.get(), Message);
      Attente->Masquer();
      // False means the export did not take place and Message says why. True with an empty Message
      // ends silently.
      if (!Fait) {
        AfficherMessage(true, Message, u"", GBM_InformationOk, BM_Valider);
        return;
      }
      if (Message.empty()) return;
    }
    AfficherMessage(true, Message, u"", GBM_Information, 0);
  } catch (const Exception& E) {
    // An Exception from either run ends here as a message, and the form stays open.
    AfficherMessage(true, E.Message(), u"", GBM_InformationOk, BM_Valider);
  }
}

void AfficherAttributionPhotos(Integer AGenre, TypeModeFichePhoto AMode) {
  TFicheAffichageAttributionPhoto F(AGenre, AMode);
  AppliquerSkinFiche(F, 1);
  F.ShowModal();
}

}  // namespace qv
