// The screen on which the operator attaches each homework-book entry left without course by a
// timetable import to a new course of its teacher (imports/timetable/VltCorrespondanceCahierTexte.h
// holds the rows and applies the choices). InstallerChoixCahiersDeTextesFenetre makes it the
// choice that the import uses.
#pragma once

#include <QLabel>

#include "imports/timetable/VltCorrespondanceCahierTexte.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

class TFicheCorrespondanceCahierTexte : public TFicheModale {
 public:
  explicit TFicheCorrespondanceCahierTexte(QWidget* AParent = nullptr);
  // The rows counted again from the table (2 fixed rows and the shown rows).
  void Rafraichir();
  // The text of a cell (ARang from 1 among the shown rows, AColonne from 0).
  QString TexteCellule(Integer ARang, int AColonne) const;
  // A click on a cell: the fold of a course row, or the choice of its new course.
  void CliquerCellule(Integer ARang, int AColonne);
  // The new course of a course row chosen (through the course list or given), the merge question asked.
  void ChoisirCours(Integer ARang, Cardinal ACours);
  // What the buttons do: OK after the deletion question (No keeps the screen), Cancel after its
  // information.
  void Valider();
  void Annuler();

  QLabel *Label1, *LabelTitre;
  TQVSkinListe* ListeCorrespondanceCDT;
  TQVbsSkinButton *BtnAnnuler, *BtnValider;
  // The course list for a row (the selection screen by default; tests may put another).
  std::function<bool(Cardinal& ACours)> ChoisirCoursDuProfesseur;
  // Set once "L'import est annulé !" was shown.
  bool AnnulationAnnoncee = false;

 private:
  Cardinal LigneDeRang(Integer ARang) const;
};

// Creates the screen, shows it modally, frees it; true when it closed with OK.
bool OuvrirFicheCorrespondanceCahierTexte();
// The screen made the choice of the homework-book carry-over.
void InstallerChoixCahiersDeTextesFenetre();

}  // namespace qv
