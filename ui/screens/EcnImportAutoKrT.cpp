#include "ui/screens/EcnImportAutoKrT.h"

#include <QScreen>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/config/Registre.h"
#include "core/systeme/QVDirectory.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/PanelSaisiePage.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVDialogueSystemeFichiers.h"
#include "ui/widgets/QVFlatBoutonImage.h"
#include "ui/widgets/QVGroupBox.h"
#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/Saisies.h"

namespace qv {

namespace {

QLabel* LibelleImportAuto(QWidget* AParent, const char* ANom, int X, int Y, int L, int H = 18) {
  auto* E = new QLabel(AParent);
  E->setObjectName(QString::fromUtf8(ANom));
  E->setGeometry(X, Y, L, H);
  return E;
}

TQVSkinRadioButton* BoutonFrequence(QWidget* AParent, const char* ANom, const String& ATexte, int Y) {
  auto* B = new TQVSkinRadioButton(AParent);
  B->setObjectName(QString::fromUtf8(ANom));
  B->SetCaption(ATexte);
  B->GroupeIndex = 1;
  B->setGeometry(16, Y, 120, 18);
  return B;
}

// The text colour of a panel, enabled or not.
void CouleurTexte(QWidget* APanel, const QColor& ACouleur) {
  QPalette P = APanel->palette();
  P.setColor(QPalette::Active, QPalette::WindowText, ACouleur);
  P.setColor(QPalette::Inactive, QPalette::WindowText, ACouleur);
  P.setColor(QPalette::Disabled, QPalette::WindowText, ACouleur);
  APanel->setPalette(P);
  APanel->update();
}

}  // namespace

TFicheImportAutoKrT::TFicheImportAutoKrT(TypeImportAutomatique AProduit, QWidget* AParent)
    : TFicheModale(AParent), FProduit(AProduit) {
  setObjectName(QStringLiteral("FicheImportAutoKrT"));
  SetCaption(Texte(SCaptionFicheImportAutoKrT));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(420);
  SetClientHeight(262);
  QWidget* C = Client();
  PanelMessage = new TQVSkinPanel(C);
  PanelMessage->setObjectName(QStringLiteral("PanelMessage"));
  PanelMessage->setGeometry(8, 8, 404, 44);
  LabelMessage = LibelleImportAuto(PanelMessage, "LabelMessage", 4, 2, 396, 40);
  LabelMessage->setWordWrap(true);

  GBParametreImportAutoKRT = new TQVSkinCheckBoxGroupBox(C);
  GBParametreImportAutoKRT->setObjectName(QStringLiteral("GBParametreImportAutoKRT"));
  GBParametreImportAutoKRT->setGeometry(8, 58, 404, 164);
  QWidget* G = GBParametreImportAutoKRT;
  LabelRepertoire = LibelleImportAuto(G, "LabelRepertoire", 16, 28, 300);
  PanelRepertoire = new TQVPanelSaisiePage(G);
  PanelRepertoire->setObjectName(QStringLiteral("PanelRepertoire"));
  PanelRepertoire->setGeometry(16, 48, 348, 21);
  PanelRepertoire->setEnabled(false);
  BtnParcourir = new TQVFlatBoutonImage(G);
  BtnParcourir->setObjectName(QStringLiteral("BtnParcourir"));
  BtnParcourir->ChargerImageSkinSixEtats(u"Btn3Points");
  BtnParcourir->move(370, 48);
  RBHeureFixe = BoutonFrequence(G, "RBHeureFixe", Texte(SAHeureFixe), 82);
  PanelHeureImport = new TQVPanelSaisiePage(G);
  PanelHeureImport->setObjectName(QStringLiteral("PanelHeureImport"));
  PanelHeureImport->setGeometry(150, 80, 60, 21);
  QFont Gras = PanelHeureImport->font();
  Gras.setBold(true);
  PanelHeureImport->setFont(Gras);
  RBFrequenceFixe = BoutonFrequence(G, "RBFrequenceFixe", Texte(SToutesLes), 108);
  CBFrequence = new TQVbsSkinComboBox(G);
  CBFrequence->setObjectName(QStringLiteral("CBFrequence"));
  CBFrequence->setGeometry(150, 106, 110, 21);
  CBFrequence->setMaxVisibleItems(16);
  RBPermanence = BoutonFrequence(G, "RBPermanence", Texte(SToutesLes5Minutes), 134);
  RBPermanence->resize(200, 18);

  BtnValider = new TQVbsSkinButton(C);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(u"Valider");
  BtnValider->setGeometry(420 - 2 * 85 - 8, 262 - 33, 80, 25);
  BtnAnnuler = new TQVbsSkinButton(C);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(u"Annuler");
  BtnAnnuler->Cancel = true;
  BtnAnnuler->setGeometry(420 - 85 - 4, 262 - 33, 80, 25);

  ChoisirDossier = [this](QString& ADossier) {
    return TQVDialogueFichiers::ChoisirRepertoire(ADossier, VersQString(Texte(SSelectionnerUnRepertoire)),
                                                  QStringLiteral("Valider"), this, false);
  };
  GBParametreImportAutoKRT->SetOnCBClick([this](QWidget*) { CocherActivation(); });
  RBHeureFixe->OnClick = [this](QWidget*) { ChoisirFrequence(1); };
  RBFrequenceFixe->OnClick = [this](QWidget*) { ChoisirFrequence(2); };
  RBPermanence->OnClick = [this](QWidget*) { ChoisirFrequence(3); };
  connect(CBFrequence, &QComboBox::activated, this, [this](int I) { ChoisirIntervalle(I); });
  PanelHeureImport->OnClick = [this](TQVPanelSaisiePage*) { SaisirHeure(); };
  BtnParcourir->OnClick = [this](QWidget*) { Parcourir(); };
  BtnValider->OnClick = [this](TQVbsSkinButton*) { Valider(); };
  BtnAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
}

TFicheImportAutoKrT::~TFicheImportAutoKrT() = default;

void TFicheImportAutoKrT::Preparer() {
  FReglages = std::make_unique<TReglagesImportAutoKrT>(FProduit, ParametresImportAutoKrTCourants(),
                                                      LireValeurSession(NomValeurSessionImportAutoKrT(FProduit)));
  SetCaption(Texte(SCaptionImportAutoKrT));
  LabelMessage->setText(VersQString(MessageImportAutoKrT(FProduit)));
  GBParametreImportAutoKRT->SetCaption(VersQString(TitreActivationImportAutoKrT(FProduit)));
  LabelRepertoire->setText(VersQString(Texte(SRecupererDonneesDans)));
  FMiseAJour = true;
  CBFrequence->ViderSansEvenement();
  for (const String& L : LibellesIntervallesImportAutoKrT()) CBFrequence->AjouterSansEvenement(VersQString(L));
  GBParametreImportAutoKRT->CaseACocher()->CocherSansNotification(FReglages->Active());
  const Integer Bouton = FReglages->BoutonMarque();
  RBHeureFixe->CocherSansNotification(Bouton == 1);
  RBFrequenceFixe->CocherSansNotification(Bouton == 2);
  RBPermanence->CocherSansNotification(Bouton == 3);
  Actualiser();
  FMiseAJour = false;
}

void TFicheImportAutoKrT::Actualiser() {
  if (!FReglages) return;
  const bool Actif = FReglages->Active();
  const QColor Inactive = RBFrequenceFixe->palette().color(QPalette::Disabled, QPalette::WindowText);
  LabelRepertoire->setEnabled(Actif);
  BtnParcourir->setEnabled(Actif);
  const QString Repertoire = VersQString(FReglages->Copie().RepertoireDeLecture);
  PanelRepertoire->SetCaption(Repertoire);
  PanelRepertoire->setToolTip(Repertoire);
  CouleurTexte(PanelRepertoire, Actif ? QColor(Qt::black) : Inactive);
  RBHeureFixe->setEnabled(Actif);
  PanelHeureImport->setEnabled(FReglages->HeureModifiable());
  FReglages->Actualiser();
  PanelHeureImport->SetCaption(VersQString(FReglages->TexteHeure()));
  CouleurTexte(PanelHeureImport, FReglages->HeureEnNoir() ? QColor(Qt::black) : Inactive);
  RBFrequenceFixe->setEnabled(Actif);
  CBFrequence->setEnabled(FReglages->IntervalleModifiable());
  CBFrequence->SetItemIndexSansEvenement(FReglages->IndiceIntervalle());
  RBPermanence->setEnabled(Actif);
  const Integer Bouton = FReglages->BoutonMarque();
  RBHeureFixe->CocherSansNotification(Bouton == 1);
  RBFrequenceFixe->CocherSansNotification(Bouton == 2);
  RBPermanence->CocherSansNotification(Bouton == 3);
}

void TFicheImportAutoKrT::CocherActivation() {
  if (FMiseAJour || !FReglages) return;
  FReglages->Activer(GBParametreImportAutoKRT->CBChecked());
  Actualiser();
}

void TFicheImportAutoKrT::ChoisirFrequence(int ATag) {
  if (FMiseAJour || !FReglages) return;
  FReglages->ChoisirFrequence(ATag);
  Actualiser();
}

void TFicheImportAutoKrT::ChoisirIntervalle(int AItem) {
  if (FMiseAJour || !FReglages) return;
  FReglages->ChoisirIntervalle(AItem + 1);
  Actualiser();
}

void TFicheImportAutoKrT::ValiderHeure(TDateTime AHeure) {
  if (!FReglages) return;
  FReglages->ChoisirHeure(AHeure);
  Actualiser();
}

void TFicheImportAutoKrT::ValiderRepertoire(const QString& ARepertoire) {
  if (!FReglages) return;
  FReglages->ChoisirRepertoire(DepuisQString(ARepertoire));
  Actualiser();
}

void TFicheImportAutoKrT::SaisirHeure() {
  if (!FReglages) return;
  QString Texte = PanelHeureImport->Caption();
  TDateTime Heure = FReglages->Copie().HeureImport;
  TypeToucheDeValidation Touche = tvAucune;
  if (SaisirHeureSurFacade(PanelHeureImport, QLatin1Char(':'), true, Texte, Heure, Touche)) ValiderHeure(Heure);
}

void TFicheImportAutoKrT::Parcourir() {
  if (!FReglages || !ChoisirDossier) return;
  const String Actuel(Trim(FReglages->Copie().RepertoireDeLecture));
  QString Dossier;
  if (!Actuel.empty()) {
    // The starting folder is made when missing; a failure leaves the chooser to open all the same.
    TDirectory::CreateDirectory(Actuel);
    Dossier = VersQString(Actuel);
  } else {
    Dossier = VersQString(RepertoireApplication());
  }
  if (ChoisirDossier(Dossier)) ValiderRepertoire(Dossier);
}

void TFicheImportAutoKrT::Valider() {
  if (!FReglages) return;
  bool Stockes = false;
  try {
    DansTraitementReseau(GetNetBaseCourante(), [&] { Stockes = FReglages->Valider(); });
  } catch (const Exception&) {
    Stockes = false;
  }
  if (!Stockes) {
    AfficherMessage(true, Texte(SParametresImportAutoNonModifies), u"", GBM_Information, BM_Valider);
    FermerAvec(mrCancel);
    return;
  }
  FermerAvec(mrOk);
}

Integer OuvrirFicheImportAutoKrT(bool ADepuisKrT) {
  const std::unique_ptr<TFicheImportAutoKrT> Fiche(new TFicheImportAutoKrT(ADepuisKrT ? TI_KRT : TI_ZQ));
  AppliquerSkinFiche(*Fiche, 1);
  Fiche->Preparer();
  if (QScreen* Ecran = Fiche->screen()) Fiche->move(Ecran->availableGeometry().center() - Fiche->rect().center());
  return Fiche->ShowModal() == mrOk ? 1 : 2;
}

}  // namespace qv
