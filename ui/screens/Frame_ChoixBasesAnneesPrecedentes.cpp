/*
 * Lays out three stacked panels, each with its radio, and turns the operator's pick into a source
 * kind plus a path. Configurer must run after construction: it stores the owner's callback and the
 * configuration that the dialogs, the filter and the check read later. Every radio change goes
 * through Cliquer, which sets the enabled controls and ends in Ajuster, where the panels are
 * restacked and the owner called. EstValide and GetChoix both start from the checked radio, so the
 * two answers concern the same choice.
 */
#include "ui/screens/Frame_ChoixBasesAnneesPrecedentes.h"

#include <QFileDialog>

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {

namespace {

// Returns the panel and hands the radio back through the pointer reference, so one call fills two
// members. The panels are 50 high, hence the offsets 0, 50 and 100 passed by the constructor;
// Ajuster moves the shown ones later.
QWidget* PanneauChoix(QWidget* AParent, TQVSkinRadioButton*& ARadio, const char16_t* ATexte, int Y) {
  auto* P = new QWidget(AParent);
  P->setGeometry(0, Y, 420, 50);
  ARadio = new TQVSkinRadioButton(P);
  ARadio->SetCaption(ATexte);
  ARadio->move(4, 2);
  return P;
}

}  // namespace

TFrameChoixBasesAnneesPrecedentes::TFrameChoixBasesAnneesPrecedentes(QWidget* AParent) : QWidget(AParent) {
  resize(420, 150);
  PanelListe = PanneauChoix(this, RadioBasesAnneesPrecedentes, u"Choisir parmi les bases hébergées des années précédentes", 0);
  PanelLocal = PanneauChoix(this, RadioParcourirFichierOuRepertoire, u"Choisir une base en local", 50);
  PanelZip = PanneauChoix(this, RBChoixFichierZIP, u"Choisir un fichier de préparation de rentrée", 100);
  EditFichierOuRepertoire = new TQVbsSkinEdit(PanelLocal);
  EditFichierOuRepertoire->setGeometry(20, 24, 360, 21);
  BtnParcourirFichierOuRepertoire = new TQVbsSkinButton(PanelLocal);
  BtnParcourirFichierOuRepertoire->SetCaption(u"...");
  BtnParcourirFichierOuRepertoire->setGeometry(384, 23, 30, 23);
  EditFichierZIP = new TQVbsSkinEdit(PanelZip);
  EditFichierZIP->setGeometry(20, 24, 360, 21);
  BtnParcourirZIP = new TQVbsSkinButton(PanelZip);
  BtnParcourirZIP->SetCaption(u"...");
  BtnParcourirZIP->setGeometry(384, 23, 30, 23);
  // R is captured by value because the loop variable is gone when a click comes.
  for (TQVSkinRadioButton* R : {RadioBasesAnneesPrecedentes, RadioParcourirFichierOuRepertoire, RBChoixFichierZIP})
    R->OnClick = [this, R](QWidget*) { Cliquer(R); };
  BtnParcourirFichierOuRepertoire->OnClick = [this](TQVbsSkinButton*) {
    const QString Titre = VersQString(FConfiguration.LabelChoixFichierOuRepertoire);
    // The configuration is read at the click, not at construction, so the values given later to
    // Configurer decide between file and folder. A cancelled dialog returns an empty string and
    // the edit keeps its text.
    const QString F = FConfiguration.ChoixFichier
                          ? QFileDialog::getOpenFileName(this, Titre, EditFichierOuRepertoire->text(), VersQString(FiltreLocal()))
                          : QFileDialog::getExistingDirectory(this, Titre, EditFichierOuRepertoire->text());
    if (!F.isEmpty()) EditFichierOuRepertoire->setText(F);
  };
  BtnParcourirZIP->OnClick = [this](TQVbsSkinButton*) {
    const QString F = QFileDialog::getOpenFileName(this, {}, EditFichierZIP->text(),
                                                   QStringLiteral("Fichier préparation rentrée (*.zip)"));
    if (!F.isEmpty()) EditFichierZIP->setText(F);
  };
}

String TFrameChoixBasesAnneesPrecedentes::FiltreLocal() const {
  if (!FConfiguration.FiltreFichier.empty()) return FConfiguration.FiltreFichier;
  // Label and pattern alternate, separated by bars: "Tous |*.vlt;*.sauv;*.arch|Base
  // (*.vlt)|*.vlt|" and so on, with no bar after the last pattern. A configured filter replaces
  // the whole text.
  return Format(u"%s |*%s;*%s;*%s|", {String(u"Tous"), String(u".vlt"), String(u".sauv"), String(u".arch")}) +
         Format(u"%s (*%s)|*%s|", {String(u"Base"), String(u".vlt"), String(u".vlt")}) +
         Format(u"%s (*%s)|*%s|", {String(u"Sauvegarde"), String(u".sauv"), String(u".sauv")}) +
         Format(u"%s (*%s)|*%s", {String(u"Archive"), String(u".arch"), String(u".arch")});
}

void TFrameChoixBasesAnneesPrecedentes::Configurer(std::function<void()> AActualiser,
                                                   const TypeConfigurationChoix& AConfiguration) {
  // The callback is stored before Cliquer, so it already runs during this call, two or three
  // times: once per Cliquer and once for the final Ajuster.
  FActualiser = std::move(AActualiser);
  FConfiguration = AConfiguration;
  RadioParcourirFichierOuRepertoire->SetCaption(FConfiguration.LabelChoixFichierOuRepertoire);
  // No list of previous-year bases on the server: the list and its radio hidden, the local
  // choice checked.
  PanelListe->hide();
  Cliquer(RadioParcourirFichierOuRepertoire);
  using N = TypeNatureBaseAnneePrecedente;
  // The nature's enum value is the index into NatureInterdite: 1 for the local base, 2 for the ZIP
  // file.
  if (FConfiguration.NatureInterdite[int(N::NBAP_FICHIERBASE)]) PanelLocal->hide();
  if (FConfiguration.NatureInterdite[int(N::NBAP_ZIPPREPARATIONRENTREE)]) PanelZip->hide();
  // With the local panel hidden, the check moves to the ZIP radio, so that the checked choice is
  // one the operator can see.
  if (PanelLocal->isHidden() && !PanelZip->isHidden()) Cliquer(RBChoixFichierZIP);
  Ajuster();
}

void TFrameChoixBasesAnneesPrecedentes::Cliquer(TQVSkinRadioButton* ARadio) {
  // The radios sit in three different panels, so their exclusion is done here by comparing each
  // with the clicked one.
  for (TQVSkinRadioButton* R : {RadioBasesAnneesPrecedentes, RadioParcourirFichierOuRepertoire, RBChoixFichierZIP})
    R->CocherSansNotification(R == ARadio);
  const bool Local = ARadio == RadioParcourirFichierOuRepertoire, Zip = ARadio == RBChoixFichierZIP;
  EditFichierOuRepertoire->setEnabled(Local);
  BtnParcourirFichierOuRepertoire->setEnabled(Local);
  EditFichierZIP->setEnabled(Zip);
  BtnParcourirZIP->setEnabled(Zip);
  Ajuster();
}

void TFrameChoixBasesAnneesPrecedentes::Ajuster() {
  int H = 0;
  // isHidden tells an explicit hide() even before the frame is on screen, when isVisible would
  // still be false for every panel. Two panels shown give a height of 100, a single one moves to 0
  // and gives 50.
  for (QWidget* P : {PanelLocal, PanelZip})
    if (!P->isHidden()) {
      P->move(0, H);
      H += P->height();
    }
  resize(width(), H);
  if (FActualiser) {
    try {
      FActualiser();
    } catch (const Exception& E) {
      AfficherMessage(true, E.Message(), u"", GBM_Information, 0);
    }
  }
}

// The path is trimmed before the test, so blanks alone count as empty. A folder is looked for when
// the configuration asks for a folder, a file otherwise.
bool TFrameChoixBasesAnneesPrecedentes::EstValide() const {
  if (RadioParcourirFichierOuRepertoire->Checked()) {
    const String T = String(Trim(DepuisQString(EditFichierOuRepertoire->text())));
    return !T.empty() && (FConfiguration.ChoixFichier ? TFile::Exists(T) : TDirectory::Exists(T));
  }
  if (RBChoixFichierZIP->Checked()) {
    const String T = String(Trim(DepuisQString(EditFichierZIP->text())));
    return !T.empty() && TFile::Exists(T);
  }
  return false;
}

// Reads the choice without checking that the path exists, which is EstValide's part. AChoix is
// left untouched when false is returned.
bool TFrameChoixBasesAnneesPrecedentes::GetChoix(TypeChoixBaseAnneePrecedente& AChoix) const {
  using N = TypeNatureBaseAnneePrecedente;
  if (RadioParcourirFichierOuRepertoire->Checked()) {
    AChoix = {N::NBAP_FICHIERBASE, DepuisQString(EditFichierOuRepertoire->text())};
    return true;
  }
  if (RBChoixFichierZIP->Checked()) {
    AChoix = {N::NBAP_ZIPPREPARATIONRENTREE, DepuisQString(EditFichierZIP->text())};
    return true;
  }
  return false;
}

}  // namespace qv
