// The screen on which the operator picks, after an import, the pupils whose class or group
// changes are applied (imports/MAJClassePostImport.h holds the rows and their application).
// InstallerAfficheurMAJClassePostImport makes it the displayer that the imports reach.
#pragma once

#include <QLabel>

#include "imports/MAJClassePostImport.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

class TFicheMAJClassePostImport : public TFicheModale {
 public:
  explicit TFicheMAJClassePostImport(const TContexteMAJClassePostImport& AContexte, QWidget* AParent = nullptr);
  // The rows read again from the work table, with the counters and the check-all picture.
  void Rafraichir();
  // 0 no pupil selected, 1 some, 2 all.
  Integer EtatSelection() const;
  // The click of the check-all picture; the release over a pupil's tick (ARang from 0).
  void CocherDecocherTout();
  void BasculerEleve(Integer ARang);
  // The texts of a row's cells (columns 1 to 3 as the list shows them).
  QString TexteCellule(Integer ARang, int ACol) const;
  // What Valider does after its question: the changes applied, the refusals shown.
  void Valider();

  TQVSkinListe* ListeEleves;
  QLabel *Label1, *Label2, *ImgCocherDecocher;
  TQVbsSkinButton *BtnValider, *BtnAnnuler, *BtnValiderPartiel;
  TBilanMAJClassePostImport Bilan;

 private:
  TContexteMAJClassePostImport FContexte;
  TCardinalDynArray FLignes;
};

// The screen made the imports' displayer.
void InstallerAfficheurMAJClassePostImport();

}  // namespace qv
