/*
 * Answers questions about the links that tie a student, a subject and a meta-subject together. It
 * only reads: link rows come from their own table, labels from the subjects' table, and the
 * student's services serve as an optional filter. The text list is built on the filtered subject
 * list, so both follow the same order. A missing table gives an empty list, an empty text or 0.
 */
#include "school/services/teaching/VltRelationMetaMatiereEleve.h"

#include "core/base/Collation.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/VltEleve.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

TCardinalDynArray TRelationMetaMatiereEleve::GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
    Cardinal ANumeroMetaMatiere, Cardinal ANumeroEleve, bool AUniquementSiLieeAUnServiceDeLEleve) {
  const TXiRelationMetaMatiereEleve* T = TableCourante<TXiRelationMetaMatiereEleve>();
  TCardinalDynArray R;
  if (!T) return R;
  for (const Cardinal N : T->GetListeRelationsDeMetaMatiereEtEleve(ANumeroMetaMatiere, ANumeroEleve)) {
    const Cardinal M = T->Lire(N).NumeroMatiere;
    // Without the flag the student's services are not consulted at all, and each link yields its
    // subject as stored.
    if (!AUniquementSiLieeAUnServiceDeLEleve || TEleve::TrouverMatiereDansServicesDeLEleve(M, ANumeroEleve))
      R.push_back(M);
  }
  return R;
}

Cardinal TRelationMetaMatiereEleve::NumeroMetaMatiereDansRelationEleveEtMatiere(Cardinal ANumeroEleve,
                                                                               Cardinal ANumeroMatiere) {
  const TXiRelationMetaMatiereEleve* T = TableCourante<TXiRelationMetaMatiereEleve>();
  Cardinal Meta = 0;
  if (!T) return 0;
  // The unique index leads with the meta-subject: the first link is the lowest meta-subject's.
  for (const Cardinal N : T->NumerosRelationsDeMatiere(ANumeroMatiere)) {
    const TypeRelationMetaMatiereEleve& R = T->Lire(N);
    // Scans the subject's links for all students and keeps the lowest meta-subject of this one.
    // Links to 8, 3 and 5 give 3. A Meta of 0 means none found yet, so a link without meta-subject
    // gives way to any other.
    if (R.NumeroEleve == ANumeroEleve && (Meta == 0 || R.NumeroMetaMatiere < Meta)) Meta = R.NumeroMetaMatiere;
  }
  return Meta;
}

Cardinal TRelationMetaMatiereEleve::NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(Integer A_IBase,
                                                                                     Cardinal ANumeroMetaMatiere,
                                                                                     Cardinal ANumeroEleve,
                                                                                     Cardinal ANumeroMatiere) {
  const TXiRelationMetaMatiereEleve* T = TableCourante<TXiRelationMetaMatiereEleve>(A_IBase);
  if (!T) return 0;
  TypeRelationMetaMatiereEleve Cle{};
  Cle.NumeroMetaMatiere = ANumeroMetaMatiere;
  Cle.NumeroMatiere = ANumeroMatiere;
  Cle.NumeroEleve = ANumeroEleve;
  // All 3 fields of the index must match, so the answer is the exact link or none.
  return T->NumeroDeCle(T->FIndexMetaMatiereMatiereEleve, Cle, 3);
}

String TRelationMetaMatiereEleve::StrListeDesMatieresDessRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
    Cardinal ANumeroMetaMatiere, Cardinal ANumeroEleve) {
  const TXiMatiere* Matieres = TableCourante<TXiMatiere>();
  String R;
  if (!Matieres) return R;
  // The true keeps only subjects found in the student's services, so a linked subject the student
  // has no service for is not named.
  for (const Cardinal M :
       GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(ANumeroMetaMatiere, ANumeroEleve, true)) {
    const String L = Matieres->GetLibelle(M);
    // The first text joined starts with a capital.
    if (R.empty()) R = L.empty() ? L : MajusculesFr(L.substr(0, 1)) + L.substr(1);
    else R += u", " + L;
  }
  return R;
}

}  // namespace qv
