/*
 * Sets the defaults of new subjects and answers questions about existing ones. The first-language
 * test goes through two tables: the subject gives its meta-subject, which the meta-subject table
 * then judges.
 */
#include "school/tables/teaching/TableDor_Matiere.h"

#include "school/tables/lists/TableDor_Discipline.h"

#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"

namespace qv {

void TXiMatiere::InitialiserContenu(TypeMatiere& AEnregistrement) {
  TXiMatiere_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.CouleurMatiere = 12632256;  // red, green and blue 192: silver
  // One above the lowest 32-bit integer, -2147483648, which leaves a single value able to sort
  // before a new subject.
  AEnregistrement.ValeurTriMatiere = -2147483647;
  if (FPrevisionnel) AEnregistrement.EffectifParGroupe = FPrevisionnel->GetNombreElevesParGroupeParDefaut();
}

Cardinal TXiMatiere::NombreMatieresUtilisateur() const {
  // The deduction assumes that the empty subject is in the table whenever its number is set.
  return NombreArticles() - (NumeroMatiereVide() != 0 ? 1 : 0);
}

String TXiMatiere::GetLibelle(Cardinal ANumero) const {
  TypeMatiere L;
  LireArticle(ANumero, L);
  return L.Libelle;
}

Cardinal TXiMatiere::NumeroMetaMatiereDeMatiere(Cardinal ANumero) const {
  // Read in place (the empty article's when none): asked once per service in a whole-school walk.
  return GetArticle(ANumero, gaVide)->FContenu.NumeroMetaMatiere;
}

bool TXiMatiere::EstLangueEtrangere(Cardinal ANumero) const {
  TypeMatiere L;
  return LireArticle(ANumero, L) && L.EstLVE;
}

bool TXiMatiere::EstMatiereLV1(Cardinal ANumero) const {
  const Cardinal LMeta = NumeroMetaMatiereDeMatiere(ANumero);
  // A missing subject, one without a meta-subject, or an unset table gives false.
  return LMeta != 0 && FMetaMatieres && FMetaMatieres->EstLV1(LMeta);
}

}  // namespace qv
