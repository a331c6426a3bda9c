// The correspondence screen of the timetable import: the operator pairs each unpaired product
// subject, teacher, class or group with a base record, or leaves it to be created. It draws the
// rows and texts of imports/timetable/VltCorrespondanceKrT.h and forwards its edits to them; a
// double click on a row opens the selection list of base records (SelectionnerRessourceDeLaBase),
// whose first line stands for none, or for a group the group chooser (VltAffSelectionGroupe.h). TChoixCorrespondanceKrTFenetre is the windowed program's
// choice: the screen shown modally, its answer that of its buttons.
#pragma once

#include <QLabel>
#include <functional>
#include <vector>

#include "imports/timetable/VltCorrespondanceKrT.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

class TFicheCorrespondanceKrT : public TFicheModale {
 public:
  explicit TFicheCorrespondanceKrT(TCorrespondanceKrT& AEcran, QWidget* AParent = nullptr);

  // The text of a data row's cell, in display order (ARang from 0).
  QString TexteCellule(Integer ARang, int ACol) const;
  // The edit of a data row (ARang from 0): the base record chosen, or none; nothing when the
  // chooser is left without validating.
  void ModifierLigne(Integer ARang);

  // The chooser of a base record: AGenre the kind of the stored correspondences (0 subjects,
  // 1 teachers, 2 classes, 3 groups). SelectionnerRessourceDeLaBase, or the group chooser, unless
  // another is installed; the one replaced.
  using TSelectionneur = std::function<bool(QWidget* AControle, int AGenre,
                                            const std::function<Cardinal(bool AExtraitsSeuls)>& APointeurInitial,
                                            Cardinal& ANumeroChoisi)>;
  static TSelectionneur DefinirSelectionneur(TSelectionneur ASelectionneur);

  QLabel *LabelTitre, *Label1, *Label2, *Label3, *Label4;
  TQVSkinListe* ListeKrT;
  TQVbsSkinButton *BtnValider, *BoutonAnnuler;

 private:
  struct TColonne {
    int Largeur;
    const char16_t* Titre;
  };
  const std::vector<TColonne>& Colonnes() const;

  TCorrespondanceKrT& FEcran;
  std::vector<size_t> FOrdre;
};

// The screen of the windowed program as the correspondence's choice.
class TChoixCorrespondanceKrTFenetre : public IChoixCorrespondanceKrT {
 public:
  Integer Choisir(TCorrespondanceKrT& AEcran) override;
};

}  // namespace qv
