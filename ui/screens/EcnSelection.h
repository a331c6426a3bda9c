// The selection screen: the pop-up in which the operator picks one line of a list (a subject, a
// teacher, a class, a group, a course). It draws the state of imports/timetable/Selection.h (the
// lines, the filters, the selection rule) and forwards its events to it; the lists come from
// imports/timetable/ListesSelection.h. One screen for the windowed program (FicheSelection()).
#pragma once

#include <QComboBox>
#include <QWidget>
#include <vector>

#include "imports/timetable/ListesSelection.h"
#include "imports/timetable/Selection.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

class TFicheSelection : public TFicheModale {
 public:
  explicit TFicheSelection(QWidget* AParent = nullptr);

  // The screen prepared for a kind (the table filled); the caller then adds the columns.
  void PreparerSelection(TypeGenreSelection AGenre, bool AModale, bool AAvecNouveau, bool AAvecAucun);
  void ViderColonnes();
  void AjouterColonne(const TColonneSelection& AColonne);
  void SetLignesFixes(int ANombre) { ListeSelection->SetFixedRows(ANombre); }
  // The row (from 1) selected and made current, as a click would.
  void SelectionnerRang(Integer ARang);
  // Runs the screen: 1 OK, 2 Cancel, 0 when the list was empty (the information shown).
  Integer ExecuterSelection(Integer ANombreLignes, bool AGarderSelection, bool AAfficherSiVide);
  // Sizes the screen from its rows, the monitor and the main window.
  void Dimensionner();
  // Lays the filter boxes out from the kind's settings.
  void DisposerFiltres();
  // A filter box clicked (0 first, 1 second, 2 third).
  void ChangerFiltre(Integer ABoite);
  // The text of a data row's cell (ARang from 1, AColonne from 0).
  QString TexteCellule(Integer ARang, int AColonne) const;

  QWidget* PanelCheckBox;
  TQVSkinCheckBox *CheckBoxExtrait, *CheckBoxToutesLesMatieres, *CheckBoxTousLesProfs, *CheckBoxClassesSansPP;
  QComboBox* CBClasseGroupe;
  TQVbsSkinButton* BtnNouveau;
  TQVSkinListe* ListeSelection;
  QWidget* PanelBoutons;
  TQVbsSkinButton *BoutonAnnuler, *BoutonValider;

 protected:
  void changeEvent(QEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

 private:
  void MettreAJourValider();
  void SurSelectionListe();
  void Valider();
  void Fermer(Integer AResultat);
  Integer RangDeLigneGrille(int ALigneGrille) const { return ALigneGrille - ListeSelection->FixedRows() + 1; }

  std::vector<TColonneSelection> FColonnes;
  bool FEnCours = false;
};

// The screen of the windowed program, made at the first use when a display exists; nil otherwise.
TFicheSelection* FicheSelection();
// Frees it (the program's stop).
void LibererFicheSelection();

}  // namespace qv
