// The categories of functional rights (the pages of the rights of a group in the users
// administration screen), their labels, and the lists of categories that each kind of group is
// offered.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"

namespace qv {

enum TypeCategoriesAutorisations : uint8_t {
  LCA_Eleves,
  LCA_Professeurs,
  LCA_Personnels,
  LCA_Services,
  LCA_CahierDeTexte,
  LCA_Notes,
  LCA_Competences,
  LCA_Competences_Consult,
  LCA_Bulletins,
  LCA_Orientations,
  LCA_ConseilDeClasse,
  LCA_Absences,
  LCA_Punitions,
  LCA_Sanctions,
  LCA_Stage,
  LCA_Internet,
  LCA_Infirmerie,
  LCA_Courriers,
  LCA_VeltracNet,
  LCA_Dastrel,
  LCA_Exports,
  LCA_Eleves_Professeurs_Consult,
  LCA_Services_Consult,
  LCA_CahierDeTexte_Consult,
  LCA_Notes_Resultats_Consult,
  LCA_Bulletins_Consult,
  LCA_Orientations_Consult,
  LCA_Absences_Consult,
  LCA_Punitions_Consult,
  LCA_Sanctions_Consult,
  LCA_Stage_Consult,
  LCA_Autres_Acces,
};
inline constexpr int NombreCategoriesAutorisations = LCA_Autres_Acces + 1;

using TypeArrayOfCategoriesAutorisations = std::vector<TypeCategoriesAutorisations>;

// A list of categories with the value-list behaviour of TypeListeCardinal (shared storage copied
// on write, capacity 8 then growing by half, negative positions counted from the end,
// ERangeError outside the list).
class TypeListeCategoriesAutorisations : public detail::TListeValeurs<TypeCategoriesAutorisations> {
  using TBase = detail::TListeValeurs<TypeCategoriesAutorisations>;

 public:
  using TBase::AjouterListe;
  using TBase::AjouterTableau;
  using TBase::GetElement;
  using TBase::Initialiser;

  void Ajouter(TypeCategoriesAutorisations ACategorie) { TBase::Ajouter(ACategorie); }
  // Count 0 and storage freed, then AjouterTableau.
  void AffecterTableau(TTableauOuvert<TypeCategoriesAutorisations> ACategories) {
    TBase::Vider();
    TBase::AjouterTableau(ACategories);
  }
};

// The lists of categories per kind of group. GetLibelle gives the empty text from 32 on.
class TListeCategorieAutorisation {
 public:
  static String GetLibelle(Integer ACategorie);
};
#define QV_LISTE_CATEGORIES(Nom)                    \
  class Nom : public TListeCategorieAutorisation {  \
   public:                                          \
    static TypeListeCategoriesAutorisations GetListe(); \
  };
QV_LISTE_CATEGORIES(TListeCategorieEncadrement)
QV_LISTE_CATEGORIES(TListeCategorieSurveillant)
QV_LISTE_CATEGORIES(TListeCategorieConseiller)
QV_LISTE_CATEGORIES(TListeCategorieInfirmerie)
QV_LISTE_CATEGORIES(TListeCategorieConseilDeClasse)
QV_LISTE_CATEGORIES(TListeCategoriesGroupeModif)
QV_LISTE_CATEGORIES(TListeCategoriesGroupeConsult)
#undef QV_LISTE_CATEGORIES

}  // namespace qv
