// The student-match screen ("Mise en correspondance des élèves"): each pair the student matcher
// recorded, the imported identity beside the base student taken for it with the fields that
// differ in red; a double click on "O/N" confirms or rejects a pair; "Terminer l'import" applies
// them. Its texts and rows come from imports/bases/administration/VltCorrespondanceEleveAffichage.h.
#pragma once

#include <QLabel>

#include "imports/bases/administration/VltCorrespondanceEleveAffichage.h"
#include "ui/widgets/FicheModale.h"

namespace qv {

class TQVbsSkinButton;
class TQVSkinListe;

class TFicheCorrespondanceEleve : public TFicheModale {
 public:
  TFicheCorrespondanceEleve(TUtilitaireCorrespondanceEleve& ACorrespondance, QWidget* AParent = nullptr);

  // The row's "O/N" inverted (a double click on it).
  void ModifierLigne(Integer ALigne);
  void BtnValiderClick();
  // What a data cell shows.
  const TLigneCorrespondanceEleveAffichee& Ligne(Integer ALigne);

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *PanelTitre, *LabelIdentiteGEP, *LabelIdentiteVELTRAC;
  TQVSkinListe* ListeEleves;
  TQVbsSkinButton* BtnValider;

 private:
  void InitialiserTextes();
  void InitialiserListe();
  TUtilitaireCorrespondanceEleve& FCorrespondance;
  std::vector<TLigneCorrespondanceEleveAffichee> FLignes;
};

// The screen shown over the served base for the matcher's rows (AfficherCorrespondancesEleves);
// true when closed by "Terminer l'import".
bool AfficherCorrespondancesElevesEcran(TUtilitaireCorrespondanceEleve& ACorrespondance,
                                        TAssociationCardinalCardinal* AAssociation, TImportDataEleves* ADonnees);

}  // namespace qv
