#include "ui/screens/FicheArchivageEtSauvegarde.h"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>

#include "app/GestionnaireFichier.h"
#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/config/Traduction.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/DisqueVolumeInformations.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/PanelSaisiePage.h"
#include "ui/screens/RestaurationBase.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVDialogueSystemeFichiers.h"
#include "ui/widgets/QVFlatBoutonImage.h"
#include "ui/widgets/QVGroupBox.h"
#include "ui/widgets/QVPanelTitre.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/Saisies.h"

namespace qv {

// Declared with the application object (app/ApplicationQuorvale.h), whose event types are not
// the window half's.
bool EstEnModeService();

namespace {

const char* const CFrequences[] = {"Toutes les heures",    "Toutes les 2 heures",  "Toutes les 4 heures",
                                   "Toutes les 6 heures",  "Toutes les 12 heures", "Toutes les 24 heures"};
constexpr Integer CSauvegardesParJour[] = {24, 12, 6, 4, 2, 1};

// "hh:nn".
QString TexteHeure(TDateTime AHeure) {
  Word H = 0, M = 0, S = 0, Ms = 0;
  DecodeTime(AHeure, H, M, S, Ms);
  return QStringLiteral("%1:%2").arg(H, 2, 10, QLatin1Char('0')).arg(M, 2, 10, QLatin1Char('0'));
}

void InformerArchivage(const String& AMessage) { AfficherMessage(true, AMessage, u"", GBM_Information, 0); }

QLabel* LibelleArchivage(QWidget* AParent, const char* ANom, const String& ATexte) {
  auto* L = new QLabel(VersQString(ATexte), AParent);
  L->setObjectName(QString::fromUtf8(ANom));
  return L;
}

void RougeEtGras(QLabel* ALabel, bool AOui) {
  QPalette P = ALabel->palette();
  P.setColor(QPalette::WindowText, AOui ? Qt::red : Qt::black);
  ALabel->setPalette(P);
  QFont F = ALabel->font();
  F.setBold(AOui);
  ALabel->setFont(F);
}

}  // namespace

int TFicheArchivageEtSauvegarde::ItemDeIntervalle(Cardinal AHeures) {
  switch (AHeures) {
    case 2:
      return 1;
    case 4:
      return 2;
    case 6:
      return 3;
    case 12:
      return 4;
    case 24:
      return 5;
    default:
      return 0;
  }
}

Integer TFicheArchivageEtSauvegarde::SauvegardesParJour(int AItem) {
  return AItem >= 0 && AItem < 6 ? CSauvegardesParJour[AItem] : CSauvegardesParJour[0];
}

TDateTime TFicheArchivageEtSauvegarde::ProchainArchivage(TDateTime AHeure, TDateTime AMaintenant) {
  const TDateTime Moment = DateOf(AMaintenant) + TimeOf(AHeure);
  return Moment < AMaintenant ? Moment + 1 : Moment;
}

TFicheArchivageEtSauvegarde::TFicheArchivageEtSauvegarde(QWidget* AOwner) : TQVSkinFrame(AOwner) {
  setObjectName(QStringLiteral("TFicheArchivageEtSauvegarde"));
  FAdmin = Supports<IAdminGestionArchivageSauvegarde>(
      TSingletonDictionnaireExtensions::GetExtension(IAdminGestionArchivageSauvegarde::IID));
  BaseChargee = [] {
    TNetBase* Base = GetNetBaseParNumero(0);
    return Base && Base->EstChargee();
  };
  ParametresImposes = [] { return TParametresTachesAuto::ChangementSauvegardeInterdit(); };
  EnModeService = [] { return EstEnModeService(); };
  SurLecteurReseau = [](const String& ADossier) { return GenreLecteurDuFichier(ADossier) == DRIVE_REMOTE; };
  ChoisirDossier = [this](QString& ADossier) {
    return TQVDialogueFichiers::ChoisirRepertoire(ADossier, VersQString(Texte(SRechercherUnDossier)), {}, this, false);
  };
  Maintenant = [] { return Now(); };
  AfficherRestauration = [this] { TFicheRestaurationBase::Afficher(this); };
  Construire();
  resize(871, 446);
  Actualiser();
}

TFicheArchivageEtSauvegarde::~TFicheArchivageEtSauvegarde() { TerminerSaisieEnCours(true); }

void TFicheArchivageEtSauvegarde::Construire() {
  PanelTitre = new TQVSkinPanelTitre(this);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->SetCaption(Texte(STitreParametresSauvegarde));
  PanelTitre->SurHauteurChange = [this](QWidget*, Integer, Integer) { Disposer(); };

  PanelSauvegarde = new TQVSkinGroupBox(this);
  PanelSauvegarde->setObjectName(QStringLiteral("PanelSauvegarde"));
  LabelFrequenceSauvegarde = LibelleArchivage(PanelSauvegarde, "LabelFrequenceSauvegarde", u"Fréquence des sauvegardes :");
  ComboBoxFrequenceSauvegardes = new TQVbsSkinComboBox(PanelSauvegarde);
  ComboBoxFrequenceSauvegardes->setObjectName(QStringLiteral("ComboBoxFrequenceSauvegardes"));
  for (const char* F : CFrequences) ComboBoxFrequenceSauvegardes->AjouterSansEvenement(QString::fromUtf8(F));
  QObject::connect(ComboBoxFrequenceSauvegardes, qOverload<int>(&QComboBox::activated), this,
                   [this](int AItem) { ChoisirFrequence(AItem); });
  LabelFreq = LibelleArchivage(PanelSauvegarde, "LabelFreq", u"");
  LabelRepertoireDestinationSauv = LibelleArchivage(PanelSauvegarde, "LabelRepertoireDestinationSauv", Texte(SRepertoireDestination));
  KrTPanelCheminRepertoireSauv = new TQVPanelSaisiePage(PanelSauvegarde);
  KrTPanelCheminRepertoireSauv->setObjectName(QStringLiteral("KrTPanelCheminRepertoireSauv"));
  BtnParcourir = new TQVFlatBoutonImage(PanelSauvegarde);
  BtnParcourir->setObjectName(QStringLiteral("BtnParcourir"));
  FBoutonReinitSauvegarde = new TQVbsSkinButton(PanelSauvegarde);
  FBoutonReinitSauvegarde->setObjectName(QStringLiteral("FBoutonReinitSauvegarde"));
  FBoutonReinitSauvegarde->SetCaption(u"Réinitialiser");

  PanelArchivage = new TQVSkinGroupBox(this);
  PanelArchivage->setObjectName(QStringLiteral("PanelArchivage"));
  LabelHeureArchivage = LibelleArchivage(PanelArchivage, "LabelHeureArchivage", u"Archivage chaque jour à :");
  PanelHoraireArchivage = new TQVPanelSaisiePage(PanelArchivage);
  PanelHoraireArchivage->setObjectName(QStringLiteral("PanelHoraireArchivage"));
  LabelNbArchivesConservees = LibelleArchivage(PanelArchivage, "LabelNbArchivesConservees", u"Nombre d'archives conservées :");
  PanelNbArchivesConservees = new TQVPanelSaisiePage(PanelArchivage);
  PanelNbArchivesConservees->setObjectName(QStringLiteral("PanelNbArchivesConservees"));
  LabelArchiver = LibelleArchivage(PanelArchivage, "LabelArchiver", u"Archiver les :");
  const auto Case = [this](const char* ANom, const char16_t* ALegende) {
    auto* C = new TQVSkinCheckBox(PanelArchivage);
    C->setObjectName(QString::fromUtf8(ANom));
    C->SetCaption(ALegende);
    C->OnClick = [this, C](QWidget*) { CocherContenu(C); };
    return C;
  };
  CBPhotos = Case("CBPhotos", u"Photos");
  CBLettresType = Case("CBLettresType", u"Lettres type");
  CBDocumentsJoints = Case("CBDocumentsJoints", u"Documents joints");
  LabelRepertoireDestinationArch = LibelleArchivage(PanelArchivage, "LabelRepertoireDestinationArch", Texte(SRepertoireDestination));
  KrTPanelCheminRepertoireArch = new TQVPanelSaisiePage(PanelArchivage);
  KrTPanelCheminRepertoireArch->setObjectName(QStringLiteral("KrTPanelCheminRepertoireArch"));
  BtnParcourirBis = new TQVFlatBoutonImage(PanelArchivage);
  BtnParcourirBis->setObjectName(QStringLiteral("BtnParcourirBis"));
  FBoutonReinitaliserArchive = new TQVbsSkinButton(PanelArchivage);
  FBoutonReinitaliserArchive->setObjectName(QStringLiteral("FBoutonReinitaliserArchive"));
  FBoutonReinitaliserArchive->SetCaption(u"Réinitialiser");

  PanelAvertissement = new QWidget(this);
  PanelAvertissement->setObjectName(QStringLiteral("PanelAvertissement"));
  LabelMessageProblemeSauvegarde = LibelleArchivage(PanelAvertissement, "LabelMessageProblemeSauvegarde", u"");
  LabelMessageProblemeArchivage = LibelleArchivage(PanelAvertissement, "LabelMessageProblemeArchivage", u"");
  for (QLabel* L : {LabelMessageProblemeSauvegarde, LabelMessageProblemeArchivage}) {
    RougeEtGras(L, true);
    QFont F = L->font();
    F.setBold(false);
    L->setFont(F);
    L->setWordWrap(true);
  }
  BtnRestaurerBase = new TQVbsSkinButton(this);
  BtnRestaurerBase->setObjectName(QStringLiteral("BtnRestaurerBase"));
  BtnRestaurerBase->SetCaption(u"Voir les sauvegardes et archives");
  BtnDefaut = new TQVbsSkinButton(this);
  BtnDefaut->setObjectName(QStringLiteral("BtnDefaut"));
  BtnDefaut->SetCaption(u"Réinitialiser les paramètres");
  LabelPasDeBase = LibelleArchivage(this, "LabelPasDeBase", Texte(SPasDeBaseSauvegarde) + u"\n" + Texte(SParametresAvecLaBase));
  LabelPasDeBase->setWordWrap(true);

  PanelSauvegarde->SetCaption(VersQString(Texte(SSauvegardeAutomatique)));
  PanelArchivage->SetCaption(VersQString(Texte(SArchivageDeLaBase)));
  for (TQVFlatBoutonImage* B : {BtnParcourir, BtnParcourirBis}) B->ChargerImageSkinSixEtats(u"Btn3Points");

  BtnParcourir->OnClick = [this](QWidget*) { Parcourir(1); };
  BtnParcourirBis->OnClick = [this](QWidget*) { Parcourir(2); };
  KrTPanelCheminRepertoireSauv->OnClick = [this](TQVPanelSaisiePage*) { Parcourir(1); };
  KrTPanelCheminRepertoireArch->OnClick = [this](TQVPanelSaisiePage*) { Parcourir(2); };
  PanelHoraireArchivage->OnClick = [this](TQVPanelSaisiePage*) { SaisirHeure(); };
  PanelNbArchivesConservees->OnClick = [this](TQVPanelSaisiePage*) { SaisirNombre(); };
  FBoutonReinitSauvegarde->OnClick = [this](TQVbsSkinButton*) { ReinitialiserSauvegarde(); };
  FBoutonReinitaliserArchive->OnClick = [this](TQVbsSkinButton*) { ReinitialiserArchivage(); };
  BtnDefaut->OnClick = [this](TQVbsSkinButton*) { ReinitialiserParametres(); };
  BtnRestaurerBase->OnClick = [this](TQVbsSkinButton*) {
    if (AfficherRestauration) AfficherRestauration();
    Actualiser();
  };
}

void TFicheArchivageEtSauvegarde::resizeEvent(QResizeEvent* AEvent) {
  TQVSkinFrame::resizeEvent(AEvent);
  Disposer();
}

void TFicheArchivageEtSauvegarde::Disposer() {
  const int L = width();
  PanelTitre->setGeometry(0, 0, L, PanelTitre->height());
  const int Haut = PanelTitre->geometry().bottom() + 8;
  const int Largeur = std::min(L - 20, 600);
  PanelSauvegarde->setGeometry(10, Haut, Largeur, 110);
  LabelFrequenceSauvegarde->setGeometry(12, 24, 190, 18);
  ComboBoxFrequenceSauvegardes->setGeometry(205, 22, 160, 21);
  LabelFreq->setGeometry(372, 24, 200, 18);
  LabelRepertoireDestinationSauv->setGeometry(12, 52, 300, 18);
  KrTPanelCheminRepertoireSauv->setGeometry(12, 72, Largeur - 150, 21);
  BtnParcourir->move(Largeur - 134, 74);
  FBoutonReinitSauvegarde->setGeometry(Largeur - 106, 70, 94, 25);

  PanelArchivage->setGeometry(10, PanelSauvegarde->geometry().bottom() + 8, Largeur, 160);
  LabelHeureArchivage->setGeometry(12, 24, 190, 18);
  PanelHoraireArchivage->setGeometry(205, 22, 60, 21);
  LabelNbArchivesConservees->setGeometry(12, 50, 190, 18);
  PanelNbArchivesConservees->setGeometry(205, 48, 60, 21);
  LabelArchiver->setGeometry(12, 76, 100, 18);
  CBPhotos->move(120, 76);
  CBLettresType->move(220, 76);
  CBDocumentsJoints->move(340, 76);
  LabelRepertoireDestinationArch->setGeometry(12, 102, 300, 18);
  KrTPanelCheminRepertoireArch->setGeometry(12, 122, Largeur - 150, 21);
  BtnParcourirBis->move(Largeur - 134, 124);
  FBoutonReinitaliserArchive->setGeometry(Largeur - 106, 120, 94, 25);

  PanelAvertissement->setGeometry(10, PanelArchivage->geometry().bottom() + 6, Largeur, 56);
  LabelMessageProblemeSauvegarde->setGeometry(0, 0, Largeur, 28);
  LabelMessageProblemeArchivage->setGeometry(0, 28, Largeur, 28);
  BtnRestaurerBase->setGeometry(10, PanelAvertissement->geometry().bottom() + 6, 230, 25);
  BtnDefaut->setGeometry(250, PanelAvertissement->geometry().bottom() + 6, 200, 25);
  LabelPasDeBase->setGeometry(0, Haut, L - 10, 60);
}

bool TFicheArchivageEtSauvegarde::LireInfos(TInfosSauvegardeArchivage& AInfos) {
  if (!FAdmin || !BaseChargee || !BaseChargee()) return false;
  try {
    AInfos = FAdmin->GetInfos();
    return true;
  } catch (const Exception&) {
    return false;
  }
}

void TFicheArchivageEtSauvegarde::MontrerDossier(const String& ADossier, QLabel* ALabel, QWidget* ABoutonReinit) {
  const bool Accessible = !ADossier.empty() && TDirectory::Exists(ADossier) && TFile::DroitReelDEcrireDansRepertoire(ADossier);
  ABoutonReinit->setVisible(!Accessible);
  ALabel->setText(VersQString(Texte(Accessible ? SRepertoireDestination : SRepertoireNonAccessible)));
  RougeEtGras(ALabel, !Accessible);
}

void TFicheArchivageEtSauvegarde::Actualiser() {
  TInfosSauvegardeArchivage I;
  const bool AvecBase = LireInfos(I);
  for (QWidget* W : std::initializer_list<QWidget*>{PanelSauvegarde, PanelArchivage, PanelAvertissement, BtnDefaut, BtnRestaurerBase})
    W->setVisible(AvecBase);
  LabelPasDeBase->setVisible(!AvecBase && FAdmin);
  if (AvecBase) {
    Cardinal Intervalle = 0;
    try {
      Intervalle = FAdmin->GetIntervalleSauvegarde();
    } catch (const Exception&) {
    }
    ComboBoxFrequenceSauvegardes->SetItemIndexSansEvenement(ItemDeIntervalle(Intervalle));
    const Integer Frequence = static_cast<Integer>(I.Sauvegarde.Frequence);
    LabelFreq->setText(VersQString(Frequence < 2 ? Texte(SUneSauvegarde) : Format(Texte(SNSauvegardes), {Frequence})));
    KrTPanelCheminRepertoireSauv->SetCaption(VersQString(I.Sauvegarde.Destination));
    KrTPanelCheminRepertoireSauv->setToolTip(VersQString(I.Sauvegarde.Destination));
    PanelHoraireArchivage->SetCaption(TexteHeure(I.Archivage.Heure));
    PanelNbArchivesConservees->SetCaption(QString::number(I.Archivage.NbArchives));
    KrTPanelCheminRepertoireArch->SetCaption(VersQString(I.Archivage.Destination));
    KrTPanelCheminRepertoireArch->setToolTip(VersQString(I.Archivage.Destination));
    CBPhotos->CocherSansNotification(I.Archivage.AvecPhotos);
    CBLettresType->CocherSansNotification(I.Archivage.AvecLettresTypes);
    CBDocumentsJoints->CocherSansNotification(I.Archivage.AvecDocumentsJoints);
    for (QWidget* W : std::initializer_list<QWidget*>{ComboBoxFrequenceSauvegardes, BtnParcourir, BtnParcourirBis,
                                                      PanelHoraireArchivage, PanelNbArchivesConservees})
      W->setEnabled(true);
    LabelMessageProblemeSauvegarde->setText(I.ProblemeSauvegarde ? VersQString(Texte(SProblemeSauvegarde)) : QString());
    LabelMessageProblemeArchivage->setText(I.ProblemeArchivage ? VersQString(Texte(SProblemeArchivage)) : QString());
    MontrerDossier(I.Archivage.Destination, LabelRepertoireDestinationArch, FBoutonReinitaliserArchive);
    MontrerDossier(I.Sauvegarde.Destination, LabelRepertoireDestinationSauv, FBoutonReinitSauvegarde);
  }
  setEnabled(!(ParametresImposes && ParametresImposes()));
}

bool TFicheArchivageEtSauvegarde::Ecrire(const std::function<void(IAdminGestionArchivageSauvegarde&)>& AEcriture) {
  if (!FAdmin) return false;
  try {
    AEcriture(*FAdmin);
    return true;
  } catch (const Exception& E) {
    InformerArchivage(E.Message());
    return false;
  }
}

void TFicheArchivageEtSauvegarde::ChoisirFrequence(int AItem) {
  TInfosSauvegardeArchivage I;
  if (!LireInfos(I)) return;
  I.Sauvegarde.Frequence = static_cast<Cardinal>(SauvegardesParJour(AItem));
  Ecrire([&](IAdminGestionArchivageSauvegarde& A) { A.ModifierSauvegarde(I.Sauvegarde); });
  Actualiser();
}

void TFicheArchivageEtSauvegarde::ValiderHeureArchivage(TDateTime AHeure, const QString& ATexte) {
  TInfosSauvegardeArchivage I;
  if (!LireInfos(I)) return;
  PanelHoraireArchivage->SetCaption(ATexte);
  I.Archivage.Heure = TimeOf(AHeure);
  I.Archivage.DateProchain = ProchainArchivage(AHeure, Maintenant());
  Ecrire([&](IAdminGestionArchivageSauvegarde& A) { A.ModifierArchivage(I.Archivage); });
  Actualiser();
}

void TFicheArchivageEtSauvegarde::ValiderNombreArchives(const QString& ATexte) {
  bool Entier = false;
  const int Nombre = ATexte.trimmed().toInt(&Entier);
  if (!Entier) {
    InformerArchivage(Texte(SValeurEntiereIncorrecte, {DepuisQString(ATexte)}));
    return;
  }
  if (Nombre < 1 || Nombre > 30) {
    InformerArchivage(Texte(SValeurInvalideEntre) + u" 1" + u" " + Texte(SEt) + u" 30.");
    return;
  }
  TInfosSauvegardeArchivage I;
  if (!LireInfos(I)) return;
  I.Archivage.NbArchives = static_cast<Cardinal>(Nombre);
  Ecrire([&](IAdminGestionArchivageSauvegarde& A) { A.ModifierArchivage(I.Archivage); });
  Actualiser();
  PanelNbArchivesConservees->SetCaption(ATexte);
}

void TFicheArchivageEtSauvegarde::CocherContenu(TQVSkinCheckBox* ACase) {
  TInfosSauvegardeArchivage I;
  if (!LireInfos(I)) return;
  if (ACase == CBPhotos) I.Archivage.AvecPhotos = ACase->Checked();
  if (ACase == CBLettresType) I.Archivage.AvecLettresTypes = ACase->Checked();
  if (ACase == CBDocumentsJoints) I.Archivage.AvecDocumentsJoints = ACase->Checked();
  Ecrire([&](IAdminGestionArchivageSauvegarde& A) { A.ModifierArchivage(I.Archivage); });
}

void TFicheArchivageEtSauvegarde::Parcourir(int ATag) {
  TInfosSauvegardeArchivage I;
  if ((ATag != 1 && ATag != 2) || !LireInfos(I) || !ChoisirDossier) return;
  QString Dossier;
  try {
    Dossier = VersQString(ATag == 1 ? FAdmin->GetRepertoireSauvegardeParDefaut() : FAdmin->GetRepertoireArchivageParDefaut());
  } catch (const Exception&) {
  }
  if (!ChoisirDossier(Dossier)) return;
  const String Choisi = String(Trim(DepuisQString(Dossier)));
  if (EnModeService && EnModeService() && SurLecteurReseau && SurLecteurReseau(Choisi)) {
    InformerArchivage(Texte(SRepertoireReseauEnService));
    return;
  }
  if (ATag == 1) {
    I.Sauvegarde.Destination = Choisi;
    Ecrire([&](IAdminGestionArchivageSauvegarde& A) { A.ModifierSauvegarde(I.Sauvegarde); });
  } else {
    I.Archivage.Destination = Choisi;
    Ecrire([&](IAdminGestionArchivageSauvegarde& A) { A.ModifierArchivage(I.Archivage); });
  }
  Actualiser();
}

void TFicheArchivageEtSauvegarde::ReinitialiserSauvegarde() {
  if (!(ParametresImposes && ParametresImposes())) Ecrire([](IAdminGestionArchivageSauvegarde& A) { A.ReinitialiserSauvegarde(); });
  Actualiser();
}

void TFicheArchivageEtSauvegarde::ReinitialiserArchivage() {
  if (!(ParametresImposes && ParametresImposes())) Ecrire([](IAdminGestionArchivageSauvegarde& A) { A.ReinitialiserArchivage(true); });
  Actualiser();
}

void TFicheArchivageEtSauvegarde::ReinitialiserParametres() {
  if (!(ParametresImposes && ParametresImposes()))
    Ecrire([](IAdminGestionArchivageSauvegarde& A) {
      A.ReinitialiserArchivage(true);
      A.ReinitialiserSauvegarde();
    });
  Actualiser();
}

void TFicheArchivageEtSauvegarde::SaisirHeure() {
  QString Texte = PanelHoraireArchivage->Caption();
  TDateTime Heure = 0;
  TInfosSauvegardeArchivage I;
  if (LireInfos(I)) Heure = I.Archivage.Heure;
  TypeToucheDeValidation Touche = tvAucune;
  if (SaisirHeureSurFacade(PanelHoraireArchivage, QLatin1Char(':'), true, Texte, Heure, Touche)) ValiderHeureArchivage(Heure, Texte);
}

void TFicheArchivageEtSauvegarde::SaisirNombre() {
  QString Texte = PanelNbArchivesConservees->Caption();
  TypeToucheDeValidation Touche = tvAucune;
  if (SaisirTexteSurFacade(PanelNbArchivesConservees, 2, true, Texte, Touche, &ValiderSurRetourOuTabulation))
    ValiderNombreArchives(Texte);
}

}  // namespace qv
