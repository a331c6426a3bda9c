/*
 * Finds the label of a course in a week by going from course and week to a row, then from the row
 * to its label, and tells whether one label holds over a set of weeks.
 */
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"

#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"

namespace qv {

Cardinal TXiRelationCoursEtiquette::ChercherParCoursEtSemaine(Cardinal ACours, Cardinal ASemaine) const {
  TypeRelationCoursEtiquette LCle{};
  LCle.NumeroCours = ACours;
  LCle.Semaine = ASemaine;
  return NumeroDeCle(FIndexCoursSemaine, LCle);
}

Cardinal TXiRelationCoursEtiquette::EtiquetteDeRelation(Cardinal ARelation) const {
  if (ARelation == 0) return 0;
  const TArticle<TypeRelationCoursEtiquette>* L = nullptr;
  // L is read only when the search succeeds, so a missing row gives 0.
  return ChercherArticle(ARelation, L) ? L->FContenu.NumeroEtiquetteCours : 0;
}

bool TXiRelationCoursEtiquette::EtiquetteUniqueSurDomaine(Cardinal ACours, TypeDomaine ADomaine,
                                                         Cardinal& AEtiquette) const {
  // Cleared first, so that each early return leaves 0 with the caller.
  AEtiquette = 0;
  bool LUnique = false;
  Cardinal LPremiere = 0;
  for (Integer LSemaine = 1; LSemaine <= 52; ++LSemaine) {
    if (!ADomaine.Contient(LSemaine)) continue;
    const Cardinal LEtiquette = EtiquetteDeRelation(ChercherParCoursEtSemaine(ACours, LSemaine));
    // A week without a row, or a second label, ends the search.
    if (LEtiquette == 0 || (LPremiere != 0 && LEtiquette != LPremiere)) return false;
    LPremiere = LEtiquette;
    LUnique = true;
  }
  // Weeks 3 and 4 both on label 8 give 8; with label 9 in week 4, the loop has already returned
  // False.
  if (LUnique) AEtiquette = LPremiere;
  return LUnique;
}

}  // namespace qv
