// The rights pages of the users administration screen: the categories a group is offered, and
// the page of one category built as controls in a panel (a check box "SB<key>" per yes/no right,
// a number panel "Panel<key>" with arrows "UP<key>" per count of weeks), kept in step with the
// group's rights record.
//
// Unchecking a right also clears every right below it in the category's tree, in the same
// change; checking it again restores none of them.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "users/Type_AffCategorieAutorisations.h"
#include "users/VltDroitFonctionnelData.h"

namespace qv {

class TPanelNombreAvecFleches;
class TQVSkinCheckBox;

// The category object's class of each value of TypeCategoriesAutorisations: none for
// LCA_Autres_Acces and above.
std::unique_ptr<TCategorieDroitsFonctionnels> CreerCategorieAffichee(Integer ACategorie, Cardinal ANumeroGroupe);

// The list of categories of a group: for one of kind GA_Admin or GA_Modif the list of its
// built-in name, or the modification list; the consultation list for GA_Consult; none for no
// group or another kind. The groups table is the published store's.
TypeListeCategoriesAutorisations ListeCategoriesDeGroupe(Cardinal ANumeroGroupe);

class TAffichageDroitsFonctionnels {
 public:
  using THandler = std::function<void(QObject* ASender)>;

  // Frees the previous page and shows the category's rights in APanel (its height grown to
  // hold them); no page for a category without class.
  void AfficherLesDroits(Cardinal ANumeroGroupe, Integer ACategorie, const THandler& AHandler, bool AEditable,
                         QWidget* APanel, const TypeDroitsFonctionnels& ADroits);
  // The page's controls take again their values and states from the record.
  void ActualiserLesDroits(bool AEditable, const TypeDroitsFonctionnels& ADroits);
  // Writes the value into the record (False without a page); a False value also clears the
  // right's descendants. The answer is the category's for the key itself.
  bool MiseAJourDroit(StringView ANomDroit, const TypeValeurDroit& AValeur, TypeDroitsFonctionnels& ADroits);

  TCategorieDroitsFonctionnels* CategorieDroits() const { return FCategorieDroits.get(); }
  const std::vector<TQVSkinCheckBox*>& CasesDroits() const { return FSBDroit; }
  const std::vector<TPanelNombreAvecFleches*>& PanelsNombres() const { return FPanelNbDroit; }

 private:
  void LibererControles();
  void ReglerControle(StringView ANomDroit, bool AEditable);

  std::unique_ptr<TCategorieDroitsFonctionnels> FCategorieDroits;
  std::vector<TQVSkinCheckBox*> FSBDroit;
  std::vector<TPanelNombreAvecFleches*> FPanelNbDroit;
  QWidget* FPanel = nullptr;
  // Set while the controls take their values: their change events are not the user's.
  bool FEnReglage = false;
};

class TGestionAdministrationUtilisateurs {
 public:
  // Records the kind and the group and rebuilds the categories, only when the group changed.
  void Init(TypeGenreAutorisation AAutorisation, Cardinal ANumeroGroupeSelectionne);
  void InitCategorie(Integer ACategorieSelectionne, const TypeDroitsFonctionnels& ADroits, QWidget* AParent,
                     bool AEtatAutorise, const TAffichageDroitsFonctionnels::THandler& AOnClick);
  void ActualiserDroitsFonctionnels(bool AEtatAutorise, const TypeDroitsFonctionnels& ADroits) {
    FAffichageDroitsFonctionnels.ActualiserLesDroits(AEtatAutorise, ADroits);
  }
  bool MettreAJourDroitsFonctionnels(StringView ANomDroit, const TypeValeurDroit& AValeur,
                                     TypeDroitsFonctionnels& ADroits) {
    return FAffichageDroitsFonctionnels.MiseAJourDroit(ANomDroit, AValeur, ADroits);
  }

  const TypeListeCategoriesAutorisations& ListeCategories() const { return FListeCategories; }
  TAffichageDroitsFonctionnels& Affichage() { return FAffichageDroitsFonctionnels; }
  Cardinal NumeroGroupeSelectionne() const { return FNumeroGroupeSelectionne; }

 private:
  TypeGenreAutorisation FAutorisation = GA_Modif;
  Cardinal FNumeroGroupeSelectionne = 0;
  bool FPrepare = false;
  Integer FCategorieSelectionne = -1;
  TypeListeCategoriesAutorisations FListeCategories;
  TAffichageDroitsFonctionnels FAffichageDroitsFonctionnels;
};

}  // namespace qv
