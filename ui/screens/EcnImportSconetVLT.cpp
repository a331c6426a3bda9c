#include "ui/screens/EcnImportSconetVLT.h"

#include <QDir>
#include <QPainter>

#include "core/base/Chaines.h"
#include "core/systeme/QVPath.h"
#include "imports/national/transferts/ServicesSconetEcole.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVFlatBoutonImage.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/QVbsSkinShellCtrls.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SCaptionImportSconet, u"Récupération des élèves et de leurs données depuis SCONET")
QV_RESOURCESTRING(SImporterNouveauxElevesAPartirDu, u"Importer les nouveaux élèves à partir du")
QV_RESOURCESTRING(SMettreAJourDonneesEleves, u"Mettre à jour les données des élèves")
QV_RESOURCESTRING(SHintDateReferenceEleve,
                  u"Date à partir de laquelle les nouveaux élèves seront pris en compte lors de l'import.")
QV_RESOURCESTRING(SIgnore, u"Ignoré")
QV_RESOURCESTRING(STraitementImpossibleSconet, u"Traitement Impossible")

// The rows in the selection's order: name, height, data read, formats linked.
struct TLigneKind {
  const char16_t* Nom;
  int Hauteur;
  std::vector<const char16_t*> Donnees, Formats;
};
const TLigneKind CLignes[] = {
    {u"Elèves", 57, {u"Elèves"}, {u"Structures", u"Nomenclatures", u"Responsables"}},
    {u"Responsables", 20, {u"Responsables"}, {u"Elèves"}},
    {u"Structures", 36, {u"Classes", u"Groupes"}, {u"Nomenclatures"}},
    {u"Nomenclatures", 112,
     {u"Matières", u"MEF", u"Régimes/Statut des élèves", u"provenance/motif de sortie", u"Liens de parenté",
      u"professions/Situation emploi"},
     {u"Structures"}},
    {u"Commun", 36, {u"Identite de l'établissement", u"Année scolaire / calendrier"}, {}},
    {u"Etablissements", 36, {u"Académies", u"Etablissements"}, {}},
    {u"Géographique", 36, {u"Pays", u"Codes communes"}, {}},
};
const struct {
  const char16_t* Titre;
  int Largeur;
} CColonnes[] = {{u"Format xml", 120}, {u"Fichier sélectionné", 140}, {u"Date export", 73},
                 {u"UAJ", 63},         {u"Données récupérées", 175},  {u"Formats liés", 100}};

QDate VersQDate(TDateTime ADate) {
  Word A = 0, M = 0, J = 0;
  DecodeDate(ADate, A, M, J);
  return QDate(A, M, J);
}

TDateTime DepuisQDate(const QDate& ADate) {
  TDateTime D = 0;
  return ADate.isValid() && TryEncodeDate(Word(ADate.year()), Word(ADate.month()), Word(ADate.day()), D) ? D : 0;
}

String Joindre(const std::vector<const char16_t*>& ALignes) {
  String R;
  for (const char16_t* L : ALignes) R += (R.empty() ? u"" : u"\n") + String(L);
  return R;
}

TQVbsSkinButton* Bouton(QWidget* AParent, const char* ANom, const String& ATexte, int X, int Y, int L) {
  auto* B = new TQVbsSkinButton(AParent);
  B->setObjectName(QString::fromUtf8(ANom));
  B->SetCaption(ATexte);
  B->setGeometry(X, Y, L, 25);
  return B;
}

}  // namespace

TFicheImportSconet::TFicheImportSconet(const String& ADossier, TDateTime ADebutAnnee, TDateTime AFinAnnee, QWidget* AParent)
    : TFicheModale(AParent), FSelection(std::make_unique<TSelectionFichiersSconet>(&ExtraireArchiveSconet)) {
  setObjectName(QStringLiteral("FicheImportSconet"));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(Texte(SCaptionImportSconet));
  QWidget* C = Client();
  int LargeurListe = 0;
  for (const auto& Col : CColonnes) LargeurListe += Col.Largeur;
  const int XListe = 270, Largeur = XListe + LargeurListe + 20 + 6;
  SetClientWidth(Largeur);
  SetClientHeight(455);

  ShellComboBox1 = new TQVbsSkinShellComboBox(C);
  ShellComboBox1->setObjectName(QStringLiteral("ShellComboBox1"));
  ShellComboBox1->setGeometry(6, 6, 190, 21);
  SBBack = new TQVFlatBoutonImage(C);
  SBBack->setObjectName(QStringLiteral("SBBack"));
  SBBack->ChargerImageSkinSixEtats(u"SystemeDernierDossierVisite");
  SBBack->move(202, 6);
  SbParent = new TQVFlatBoutonImage(C);
  SbParent->setObjectName(QStringLiteral("SbParent"));
  SbParent->ChargerImageSkinSixEtats(u"SystemeDossierParent");
  SbParent->move(226, 6);
  ShellTreeView1 = new TQVbsSkinDirTreeView(C);
  ShellTreeView1->hide();
  ShellListView1 = new TQVbsSkinFileListView(C);
  ShellListView1->setObjectName(QStringLiteral("ShellListView1"));
  ShellListView1->setGeometry(6, 32, XListe - 12, 380);
  ShellListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  BtnAssociation = Bouton(C, "BtnAssociation", u"Valider la sélection", 6, 420, XListe - 12);

  PanelTitreSelection = new QLabel(C);
  PanelTitreSelection->setObjectName(QStringLiteral("PanelTitreSelection"));
  PanelTitreSelection->setText(QStringLiteral(" Sélectionnez les fichiers nécessaires"));
  PanelTitreSelection->setGeometry(XListe, 6, LargeurListe + 20, 20);
  CBImporterNouvellesDonnees = new TQVSkinCheckBox(C);
  CBImporterNouvellesDonnees->setObjectName(QStringLiteral("CBImporterNouvellesDonnees"));
  CBImporterNouvellesDonnees->SetCaption(Texte(SImporterNouveauxElevesAPartirDu));
  CBImporterNouvellesDonnees->setGeometry(XListe, 30, 250, 18);
  DateReferenceEleve = new TQVbsSkinDateEdit(C);
  DateReferenceEleve->setObjectName(QStringLiteral("DateReferenceEleve"));
  DateReferenceEleve->setGeometry(XListe + 256, 28, 90, 21);
  DateReferenceEleve->setToolTip(VersQString(Texte(SHintDateReferenceEleve)));
  CBMiseAJour = new TQVSkinCheckBox(C);
  CBMiseAJour->setObjectName(QStringLiteral("CBMiseAJour"));
  CBMiseAJour->SetCaption(Texte(SMettreAJourDonneesEleves));
  CBMiseAJour->setGeometry(XListe, 54, 300, 18);

  ListFichiers = new TQVSkinListe(C);
  ListFichiers->setObjectName(QStringLiteral("ListFichiers"));
  ListFichiers->setGeometry(XListe, 78, LargeurListe + 20, 334);
  ListFichiers->SetFixedCols(0);
  for (const auto& Col : CColonnes) ListFichiers->AjouterColonne(VersQString(Col.Titre), Col.Largeur, {}, {}, {}, {}, {});
  ListFichiers->SetRowCount(1 + int(std::size(CLignes)));
  ListFichiers->SetFixedRows(1);
  ListFichiers->SetKrTOptions(ListFichiers->KrTOptions() | AvecSuppression);
  for (size_t I = 0; I < std::size(CLignes); ++I) ListFichiers->Liste()->SetRowHeights(int(I + 1), CLignes[I].Hauteur);
  ListFichiers->OnDrawCell = [this](TQVSkinListe* S, int ACol, int ARow, QRect& ARect, TListKrTDrawState) {
    QPainter& P = *S->Liste()->Canvas();
    QFont F = P.font();
    if (ARow == 0) {
      F.setBold(true);
      P.setFont(F);
      P.setPen(Qt::black);
      if (ACol >= 0 && ACol < int(std::size(CColonnes)))
        EcrireTexteDansRectangle(P, ARect, VersQString(CColonnes[ACol].Titre), DT_CENTER | DT_VCENTER);
      return;
    }
    const std::vector<TLigneFichierSconet> Lignes = FSelection->Lignes();
    if (ARow - 1 >= Integer(Lignes.size())) return;
    // A row whose file is chosen on white, the others on the list's light shade.
    if (Lignes[size_t(ARow - 1)].Choisi) P.fillRect(ARect, Qt::white);
    bool Rouge = false;
    const QString T = TexteCellule(ARow - 1, ACol, Rouge);
    F.setBold(ACol == 0);
    P.setFont(F);
    const bool Gris = ACol == 4 && !Lignes[size_t(ARow - 1)].Choisi;
    P.setPen(Rouge ? Qt::red : Gris ? Qt::gray : Qt::black);
    EcrireTexteDansRectangle(P, ARect.adjusted(3, 2, -3, -2), T, DT_LEFT | DT_TOP);
  };
  ListFichiers->SurRequeteSuppression = [this](TQVSkinListe*, TListCoord ACellule) {
    RetirerLigne(ACellule.Y - 1);
    return false;
  };
  ListFichiers->SurAccederInfoFantome = [this](TQVSkinListe*, int, int ARow) {
    const std::vector<TLigneFichierSconet> Lignes = FSelection->Lignes();
    return ARow >= 1 && ARow - 1 < int(Lignes.size()) ? VersQString(ExtractFileName(Lignes[size_t(ARow - 1)].CheminZIP))
                                                       : QString();
  };

  BtnReinit = Bouton(C, "BtnReinit", u"Réinitialiser le tableau", XListe, 420, 160);
  BoutonCharger = Bouton(C, "BoutonCharger", u"Importer", Largeur - 6 - 85, 420, 85);
  BtnAnnuler = Bouton(C, "BtnAnnuler", u"Annuler", Largeur - 6 - 85 - 5 - 85, 420, 85);
  BtnAnnuler->Cancel = true;

  CBImporterNouvellesDonnees->CocherSansNotification(true);
  CBMiseAJour->CocherSansNotification(true);
  DateReferenceEleve->MinDate = VersQDate(ADebutAnnee);
  DateReferenceEleve->MaxDate = VersQDate(AFinAnnee);
  DateReferenceEleve->SetDateSansEvenement(VersQDate(ADebutAnnee));

  connect(ShellListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Actualiser(); });
  connect(ShellListView1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& I) {
    if (ShellListView1->Modele()->isDir(I)) {
      ChangerDossier(ShellListView1->Modele()->filePath(I));
    } else if (BtnAssociation->isEnabled()) {
      BtnAssociationClick();
    }
  });
  connect(ShellComboBox1, &QComboBox::activated, this, [this](int) { ChangerDossier(ShellComboBox1->Repertoire()); });
  SBBack->OnClick = [this](QWidget*) { SBBackClick(); };
  SbParent->OnClick = [this](QWidget*) { SBParentClick(); };
  BtnAssociation->OnClick = [this](TQVbsSkinButton*) { BtnAssociationClick(); };
  BtnReinit->OnClick = [this](TQVbsSkinButton*) { BtnReinitClick(); };
  BoutonCharger->OnClick = [this](TQVbsSkinButton*) { BoutonChargerClick(); };
  BtnAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
  CBImporterNouvellesDonnees->OnClick = [this](QWidget*) { ActualiserOptions(); };
  CBMiseAJour->OnClick = [this](QWidget*) { ActualiserOptions(); };

  const QString Dossier = VersQString(ADossier);
  ChangerDossier(!Dossier.isEmpty() && QDir(Dossier).exists() ? Dossier : QDir::homePath());
  ActualiserOptions();
  // As the screen shows: "Importer" waits for a first check after a change.
  BoutonCharger->setEnabled(false);
}

TFicheImportSconet::~TFicheImportSconet() = default;

QString TFicheImportSconet::TexteCellule(Integer ALigne, int ACol, bool& ARouge) const {
  ARouge = false;
  const std::vector<TLigneFichierSconet> Lignes = FSelection->Lignes();
  if (ALigne < 0 || ALigne >= Integer(Lignes.size()) || ALigne >= Integer(std::size(CLignes))) return {};
  const TLigneFichierSconet& L = Lignes[size_t(ALigne)];
  const TLigneKind& K = CLignes[ALigne];
  switch (ACol) {
    case 0: return VersQString(K.Nom);
    case 1: return VersQString(ExtractFileName(L.Chemin));
    case 2:
      if (!L.Choisi) return {};
      if (!L.TestCoherence) return VersQString(Texte(SIgnore));
      ARouge = FSelection->DatesDifferentes();
      return L.DateExport == 0 ? QString() : VersQString(TexteDateJJMMAAAA(L.DateExport));
    case 3:
      if (!L.Choisi) return {};
      if (!L.TestCoherence) return VersQString(Texte(SIgnore));
      ARouge = FSelection->EtablissementsDifferents();
      return VersQString(L.UAJ);
    case 4:
      // The guardians chosen without the students: what they bring cannot be linked.
      ARouge = ALigne == 1 && L.Choisi && !Lignes[0].Choisi;
      return VersQString(Joindre(K.Donnees));
    case 5: return VersQString(Joindre(K.Formats));
    default: return {};
  }
}

void TFicheImportSconet::Actualiser() {
  bool Valide = false;
  for (const QModelIndex& I : ShellListView1->selectionModel()->selectedIndexes()) {
    const QString Nom = ShellListView1->Modele()->fileName(I).toUpper();
    Valide = Valide || Nom.endsWith(QStringLiteral(".XML")) || Nom.endsWith(QStringLiteral(".ZIP"));
  }
  BtnAssociation->setEnabled(Valide);
  SBBack->setEnabled(FDossiersVisites.size() > 1);
  FSelection->VerifierCoherence(false);
  BoutonCharger->setEnabled(
      FSelection->ImportPossible(CBImporterNouvellesDonnees->Checked(), CBMiseAJour->Checked()));
  BtnReinit->setEnabled(FSelection->ReinitialisationPossible());
  DateReferenceEleve->setEnabled(CBImporterNouvellesDonnees->Checked());
  ListFichiers->update();
  ListFichiers->Liste()->update();
}

void TFicheImportSconet::ActualiserOptions() { Actualiser(); }

void TFicheImportSconet::ChangerDossier(const QString& ADossier) {
  ShellListView1->SetRepertoire(ADossier);
  ShellComboBox1->SetRepertoire(ADossier);
  ShellTreeView1->SetRepertoire(ADossier);
  if (FRetourArriere)
    FRetourArriere = false;
  else
    FDossiersVisites.push_back(ADossier);
  Actualiser();
}

void TFicheImportSconet::SBBackClick() {
  if (FDossiersVisites.size() <= 1) return;
  FDossiersVisites.pop_back();
  FRetourArriere = true;
  ChangerDossier(FDossiersVisites.back());
}

void TFicheImportSconet::SBParentClick() {
  QDir D(ShellListView1->Repertoire());
  if (D.cdUp()) ChangerDossier(D.absolutePath());
}

void TFicheImportSconet::BtnAssociationClick() {
  std::vector<String> Chemins;
  for (const QModelIndex& I : ShellListView1->selectionModel()->selectedIndexes())
    if (!ShellListView1->Modele()->isDir(I)) Chemins.push_back(DepuisQString(ShellListView1->Modele()->filePath(I)));
  String MessageArchive;
  const String Message = FSelection->Valider(Chemins, MessageArchive);
  if (!MessageArchive.empty())
    AfficherMessage(true, MessageArchive, Texte(STraitementImpossibleSconet), GBM_InformationOk, BM_Valider);
  if (!Message.empty()) AfficherMessage(true, Message, Texte(SSconetFichiersIncorrects), GBM_InformationOk, BM_Valider);
  Actualiser();
}

void TFicheImportSconet::BtnReinitClick() {
  FSelection->Reinitialiser();
  Actualiser();
}

void TFicheImportSconet::RetirerLigne(Integer ALigne) {
  const std::vector<TLigneFichierSconet> Lignes = FSelection->Lignes();
  if (ALigne < 0 || ALigne >= Integer(Lignes.size())) return;
  FSelection->Retirer(Lignes[size_t(ALigne)].Racine);
  Actualiser();
}

void TFicheImportSconet::BoutonChargerClick() {
  String Message;
  if (!FSelection->ControlerImport(Message)) {
    if (!FSelection->Ligne(FSelection->Lignes().front().Racine).Choisi) BoutonCharger->setEnabled(false);
    AfficherMessage(true, Message, Texte(STraitementImpossibleSconet), GBM_InformationOk, BM_Valider);
    return;
  }
  FermerAvec(mrOk);
}

TChoixImportSconet TFicheImportSconet::Choix() const {
  TChoixImportSconet C;
  C.Fichiers = FSelection->FichiersChoisis();
  C.NouveauxEleves = CBImporterNouvellesDonnees->Checked();
  C.MiseAJour = CBMiseAJour->Checked();
  C.DateReference = DepuisQDate(DateReferenceEleve->Date());
  return C;
}

bool ChoisirFichiersImportSconet(const String& ADossier, TDateTime ADebutAnnee, TDateTime AFinAnnee,
                                 TChoixImportSconet& AChoix) {
  TFicheImportSconet F(ADossier, ADebutAnnee, AFinAnnee);
  AppliquerSkinFiche(F, 1);
  if (F.ShowModal() != mrOk) return false;
  AChoix = F.Choix();
  return true;
}

}  // namespace qv
