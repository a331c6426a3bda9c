/*
 * Reads a school base's absence reasons and absences without writing to them. The functions on one
 * reason read its article directly, the label lookup goes through the label index, and the usage
 * test scans the absences until one matches. An unavailable table gives the same answer as a
 * missing reason.
 */
#include "school/services/life/VltMotifAbsenceEleve.h"

#include "core/base/Chaines.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"

namespace qv {

Cardinal TMotifAbsenceEleve::GetArticleNumero(Integer A_IBase, const TypeMotifAbsenceEleve& AArticle) {
  const TXiMotifAbsenceEleve* T = TableCourante<TXiMotifAbsenceEleve>(A_IBase);
  if (!T) return 0;
  const String Cherche(Trim(AArticle.Libelle));
  TypeMotifAbsenceEleve Cle{};
  Cle.Libelle = Cherche;
  TypeParcoursXi P;
  T->InitialiserParcoursSurCle(T->FIndexLibelle, Cle, 1, P);
  // Only the first article the index yields is tested, and its label is compared again after
  // trimming, so an article with another label gives 0.
  return T->Suivant(P) && String(Trim(T->ArticleParcours(P)->FContenu.Libelle)) == Cherche ? P.FNumero : 0;
}

Integer TMotifAbsenceEleve::GetCouleur(Cardinal ANumero) {
  const TXiMotifAbsenceEleve* T = TableCourante<TXiMotifAbsenceEleve>();
  TypeMotifAbsenceEleve M;
  return T && T->LireArticle(ANumero, M) ? M.Couleur : 0xFFFFFF;
}

bool MotifAbsenceEleveEstUtilise(Cardinal ANumeroMotif) {
  const TXiMotifAbsenceEleve* Motifs = TableCourante<TXiMotifAbsenceEleve>();
  const TXiAbsenceEleve* Absences = TableCourante<TXiAbsenceEleve>();
  // 0 skips the existence test because it names no reason; the scan then looks for an absence
  // whose NumeroMotif is 0.
  if (!Motifs || !Absences || (ANumeroMotif != 0 && !Motifs->ArticleExiste(ANumeroMotif))) return false;
  TypeParcoursXi P;
  Absences->InitialiserParcours(P);
  while (Absences->Suivant(P))
    if (Absences->ArticleParcours(P)->FContenu.NumeroMotif == ANumeroMotif) return true;
  return false;
}

bool MotifAbsenceEleveEstDispense(Cardinal ANumeroMotif) {
  const TXiMotifAbsenceEleve* T = TableCourante<TXiMotifAbsenceEleve>();
  TypeMotifAbsenceEleve M;
  return ANumeroMotif != 0 && T && T->LireArticle(ANumeroMotif, M) && M.Dispense;
}

}  // namespace qv
