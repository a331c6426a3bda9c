// The file-finding screen of the constructions and recoveries from the timetable products'
// exports (kinds 2, 3, 5, 6) and of the absence imports from dBASE files (kinds 7 to 14): a folder
// tree on the left; on the right the data that the dBASE files of the chosen folder allow to bring
// in, each with its files, ticked or not; at the bottom the banners and the main button, whose
// caption and action depend on the kind (GenreImportEnCours). Its rules are those of
// imports/bases/administration/VltConstructionBaseKrT.h.
//
// While the screen exists FicheImportOuverte is set: the automatic re-import waits. The chosen
// data are DonneesImportSelectionnees, which the import reads; both are cleared when the screen
// goes. A construction closes the loaded base (asking whether to save it), builds the new one in
// the same slot and asks its name through the base-file prompts; cancelled, or failed, the new
// base is unloaded and the slot freed.
#pragma once

#include <QLabel>
#include <QTableWidget>

#include <array>
#include <functional>
#include <vector>

#include "core/base/Interface.h"
#include "core/systeme/I_FluxImportExport.h"
#include "imports/bases/administration/VltConstructionBaseKrT.h"
#include "imports/bases/viescolaire/VltImportAbsencesDBF.h"
#include "store/I_IHMGestionFichier.h"
#include "ui/widgets/FicheModale.h"

namespace qv {

class TQVbsSkinButton;
class TQVbsSkinDateEdit;
class TQVbsSkinDirTreeView;
class TQVSkinCheckBox;
class TTablesKrT;

class TFicheBasesGEP1 : public TFicheModale {
 public:
  // AGenre: the kind of import under way (GenreImportEnCours set to it); the chosen data are set
  // from it (everything for a construction, nothing for a recovery).
  explicit TFicheBasesGEP1(Byte AGenre, QWidget* AParent = nullptr);
  ~TFicheBasesGEP1() override;

  Byte Genre() const { return FGenre; }
  // The tree put on the remembered folder of the kind (else the program's data folder), then
  // that folder read.
  void Preparer();
  // A folder chosen: its files read, the file list declared and shown, the state updated.
  void ShellTreeView1Change(const String& ADossier);
  void MettreAJourLaFicheSelonRepertoireCourant();
  void MettreAJourEtatFiche();
  void MettreAJourAccessibiliteModesImportKrT();
  void ActualiserListeDesFichier();
  // A data box of that tag (0 timetable, 1 new pupils, 2 pupils' update, 3 new teachers, 4
  // teachers' update, 5 teachers' absences, 6 class councils) ticked or unticked.
  void CBChoixTypeImport(int ATag, bool ACoche);
  // A click on a cell of the list (ALigne from 0, AColonne from 0).
  void ListFichiersClic(int ALigne, int AColonne);
  const String& RepertoireSelectionne() const { return FDossier; }
  void SauverInfosRepertoire();
  // The main button's actions; true when the import was made.
  bool TransfererDBaseKrT2Veltrac();
  bool ImporterDonneesDBaseKrT2Veltrac();
  bool ImporterAbsenceVLT();
  bool ImporterAbsenceARDOuAES();
  void BtnPrincipalClick();

  const TEtatFicheBasesKrT& Etat() const { return FEtat; }
  const std::vector<TDonneeFicheBasesKrT>& Donnees() const { return FDonnees; }
  Cardinal FichiersTrouves() const { return FFichiersTrouves; }
  ICollectionFluxImportExport* Collection() const { return FCollection.get(); }

  // The reading of the export into the run's tables, answering the failure flag: the timetable
  // import's run with the window's questions and correspondence screens. Replaceable.
  std::function<bool(ICollectionFluxImportExport* ACollection, TTablesKrT& ATables)> Lecture;
  // The absence import from the folder of the chosen files of another base (the import of
  // imports/bases/viescolaire by default). Replaceable.
  std::function<TResultatImportAbsencesDBF(const String& ADossier)> ImportAbsences;
  // The base-file prompts of the construction and the saves (the process's by default).
  TRef<IIHMGestionFichier> IHMGestionFichier;

  TQVbsSkinDirTreeView* ShellTreeView1;
  QLabel *LabelBaseGep, *LabelTitreDossier, *LabelRepertoire, *LabelChoixDonnees, *LabelFichiersManquants;
  QLabel *PanelBaseIncomplete, *PanelBaseComplete, *LabelDatePlanning;
  QTableWidget* ListFichiers;
  QWidget* PanelChoixKrT;
  std::array<TQVSkinCheckBox*, 7> CBChoix;  // by tag
  std::array<QLabel*, 7> BarresCouleur;
  TQVbsSkinDateEdit* DateImportKRT;
  TQVbsSkinButton *BtnPrincipal, *BtnAnnuler;

 private:
  bool LireDonneesKrT(ICollectionFluxImportExport* ACollection, TTablesKrT& ATables);
  void AppliquerEtat();
  void ChangementDate();
  Byte FGenre;
  String FDossier;
  bool FArborescenceActive = false;
  bool FPrete = false;
  bool FMiseAJourDate = false;
  TRef<ICollectionFluxImportExport> FCollection;
  Cardinal FFichiersTrouves = 0;
  TEtatFicheBasesKrT FEtat;
  std::vector<TDonneeFicheBasesKrT> FDonnees;
};

// The screen for the kind under way (GenreImportEnCours), shown modally; true when its main
// button ran. Kinds 1 and 4 show it with a button that does nothing.
bool AfficherFicheBasesGEP1();

}  // namespace qv
