// The SCONET import screen ("Récupération des élèves et de leurs données depuis SCONET"): the
// operator browses to the export's files (XML, or zips holding one XML file each), validates his
// pick into the table of the seven file kinds, and sets whether new students (from a date of the
// school year) are imported and known students updated. Its rules are those of
// imports/national/sconet/SelectionFichiersSconet.h, which the command applies too.
#pragma once

#include <QLabel>

#include <memory>
#include <vector>

#include "core/base/DateHeure.h"
#include "imports/national/sconet/SelectionFichiersSconet.h"
#include "ui/widgets/FicheModale.h"

namespace qv {

class TQVbsSkinButton;
class TQVbsSkinDateEdit;
class TQVbsSkinDirTreeView;
class TQVbsSkinFileListView;
class TQVbsSkinShellComboBox;
class TQVFlatBoutonImage;
class TQVSkinCheckBox;
class TQVSkinListe;

// What the operator chose: the run's files (document element, the file picked), the options.
struct TChoixImportSconet {
  std::vector<std::pair<String, String>> Fichiers;
  bool NouveauxEleves = true;
  TDateTime DateReference = 0;
  bool MiseAJour = true;
};

class TFicheImportSconet : public TFicheModale {
 public:
  // ADebutAnnee, AFinAnnee: the school year, the new students' date kept within it.
  TFicheImportSconet(const String& ADossier, TDateTime ADebutAnnee, TDateTime AFinAnnee, QWidget* AParent = nullptr);
  ~TFicheImportSconet() override;

  TSelectionFichiersSconet& Selection() { return *FSelection; }
  // The handlers.
  void BtnAssociationClick();
  void BtnReinitClick();
  void BoutonChargerClick();
  void SBBackClick();
  void SBParentClick();
  void ChangerDossier(const QString& ADossier);
  void ActualiserOptions();
  // Row ALigne (from 0, in the rows' order) unselected, as its deletion does.
  void RetirerLigne(Integer ALigne);
  TChoixImportSconet Choix() const;
  // The texts a data cell shows, and whether in red.
  QString TexteCellule(Integer ALigne, int ACol, bool& ARouge) const;

  TQVbsSkinShellComboBox* ShellComboBox1;
  TQVFlatBoutonImage *SBBack, *SbParent;
  TQVbsSkinDirTreeView* ShellTreeView1;
  TQVbsSkinFileListView* ShellListView1;
  QLabel* PanelTitreSelection;
  TQVbsSkinButton *BtnAssociation, *BtnReinit, *BtnAnnuler, *BoutonCharger;
  TQVSkinCheckBox *CBImporterNouvellesDonnees, *CBMiseAJour;
  TQVbsSkinDateEdit* DateReferenceEleve;
  TQVSkinListe* ListFichiers;

 private:
  void Actualiser();
  std::unique_ptr<TSelectionFichiersSconet> FSelection;
  std::vector<QString> FDossiersVisites;
  bool FRetourArriere = false;
};

// Shows the screen (the start folder ADossier, the served base's school year); true with the
// choice when closed by "Importer".
bool ChoisirFichiersImportSconet(const String& ADossier, TDateTime ADebutAnnee, TDateTime AFinAnnee,
                                 TChoixImportSconet& AChoix);

}  // namespace qv
