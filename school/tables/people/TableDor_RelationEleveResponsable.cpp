/*
 * Answers who is linked to whom between students and guardians, and in which legal rank. The basic
 * queries fill part or all of an index key and get relation numbers; the others build on them and
 * read the guardian, the student or a flag out of each article. The index chosen therefore decides
 * the order of a result. Ranks 1 and 2 count as legal guardians, while rank 0 is a link without
 * legal rank that a student may have several times.
 */
#include "school/tables/people/TableDor_RelationEleveResponsable.h"

#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

// Several relations of rank 0 may stand for one student, so they must not be held to uniqueness; a
// second relation of rank 1 for the same student would clash with the first.
TypeModeIndexation TXiRelationEleveResponsable::FiltreIndex1(const TypeRelationEleveResponsable& AEnregistrement) const {
  return AEnregistrement.ResponsableLegal == 0 ? modeNonUnique : modeUnique;
}

Cardinal TXiRelationEleveResponsable::GetNumeroRelation(Cardinal ANumeroEleve, Cardinal ANumeroResponsable) const {
  return ChercherParCle(*this, FIndexEleveResponsable, [&](TypeRelationEleveResponsable& L) {
    L.NumeroEleve = ANumeroEleve;
    L.NumeroResponsable = ANumeroResponsable;
  });
}

Cardinal TXiRelationEleveResponsable::GetNumeroRelationParRang(Cardinal ANumeroEleve, Cardinal ARang) const {
  // Rank 0 is not unique, so a search by key could only return one of possibly several relations;
  // it is refused instead.
  if (ARang == 0) return 0;
  return ChercherParCle(*this, FIndexRangLegal, [&](TypeRelationEleveResponsable& L) {
    L.NumeroEleve = ANumeroEleve;
    L.ResponsableLegal = ARang;
  });
}

TCardinalDynArray TXiRelationEleveResponsable::GetListeRelationsResponsablesLegaux(Cardinal ANumeroEleve) const {
  // The rank is left out of the key, so relations of rank 0 come out too, ahead of the others: a
  // caller wanting legal guardians only must filter.
  return NumerosParCle(*this, FIndexRangLegal, [&](TypeRelationEleveResponsable& L) { L.NumeroEleve = ANumeroEleve; });
}

TCardinalDynArray TXiRelationEleveResponsable::GetListeRelationsDeLienParente(Cardinal ANumeroLienParente) const {
  return NumerosParCle(*this, FIndexLienParente,
                       [&](TypeRelationEleveResponsable& L) { L.NumeroLienParente = ANumeroLienParente; });
}

TCardinalDynArray TXiRelationEleveResponsable::GetListeRelationsDeResponsable(Cardinal ANumeroResponsable) const {
  return NumerosParCle(*this, FIndexResponsableEleve,
                       [&](TypeRelationEleveResponsable& L) { L.NumeroResponsable = ANumeroResponsable; });
}

TCardinalDynArray TXiRelationEleveResponsable::GetResponsablesDEleve(Cardinal ANumeroEleve) const {
  TCardinalDynArray R;
  // Reading the index on student, then guardian, is what gives the order by guardian number.
  for (Cardinal N : NumerosParCle(*this, FIndexEleveResponsable,
                                  [&](TypeRelationEleveResponsable& L) { L.NumeroEleve = ANumeroEleve; }))
    R.push_back(GetArticle(N, gaNil)->FContenu.NumeroResponsable);
  return R;
}

TCardinalDynArray TXiRelationEleveResponsable::GetElevesDeResponsable(Cardinal ANumeroResponsable) const {
  TCardinalDynArray R;
  for (Cardinal N : GetListeRelationsDeResponsable(ANumeroResponsable)) R.push_back(GetArticle(N, gaNil)->FContenu.NumeroEleve);
  return R;
}

// Counts relations, which gives the number of students because a student and a guardian are linked
// only once.
Integer TXiRelationEleveResponsable::GetNombreElevesDeResponsable(Cardinal ANumeroResponsable) const {
  return static_cast<Integer>(GetListeRelationsDeResponsable(ANumeroResponsable).size());
}

bool TXiRelationEleveResponsable::SontLies(Cardinal ANumeroEleve, Cardinal ANumeroResponsable) const {
  return GetNumeroRelation(ANumeroEleve, ANumeroResponsable) != 0;
}

// Rank 0 and a vacant rank both come back as relation 0, which is answered before any article is
// read.
Cardinal TXiRelationEleveResponsable::GetNumeroResponsableLegal(Cardinal ANumeroEleve, Cardinal ARang) const {
  const Cardinal N = GetNumeroRelationParRang(ANumeroEleve, ARang);
  return N == 0 ? 0 : GetArticle(N, gaNil)->FContenu.NumeroResponsable;
}

Cardinal TXiRelationEleveResponsable::GetNumeroResponsableLegal1(Cardinal ANumeroEleve) const {
  return GetNumeroResponsableLegal(ANumeroEleve, 1);
}

Cardinal TXiRelationEleveResponsable::GetNumeroResponsableLegal2(Cardinal ANumeroEleve) const {
  return GetNumeroResponsableLegal(ANumeroEleve, 2);
}

// The template can be defined here rather than in the header because it is private and the two
// methods that use it follow in this file.
template <class TFonction>
void TXiRelationEleveResponsable::PourRelationsParRang(Cardinal ANumeroEleve, TFonction&& AFonction) const {
  for (Cardinal N : GetListeRelationsResponsablesLegaux(ANumeroEleve)) AFonction(N, GetArticle(N, gaNil)->FContenu);
}

// Unlike GetNumeroResponsableLegal, this accepts rank 0, for which it may return several
// guardians.
TCardinalDynArray TXiRelationEleveResponsable::GetResponsablesDElevePourRang(Cardinal ANumeroEleve, Cardinal ARang) const {
  TCardinalDynArray R;
  PourRelationsParRang(ANumeroEleve, [&](Cardinal, const TypeRelationEleveResponsable& L) {
    if (L.ResponsableLegal == ARang) R.push_back(L.NumeroResponsable);
  });
  return R;
}

TCardinalDynArray TXiRelationEleveResponsable::GetResponsablesDEleveParGenre(Cardinal ANumeroEleve, Integer AGenre) const {
  TCardinalDynArray R;
  // Testing the range first also keeps a negative genre from reaching the cast to Cardinal below.
  if (AGenre < 0 || AGenre > 3) return R;
  PourRelationsParRang(ANumeroEleve, [&](Cardinal, const TypeRelationEleveResponsable& L) {
    // For a student with relations of ranks 0, 1 and 2, genre 3 keeps the last two and genre 0
    // only the first.
    const bool Garde = AGenre == 3 ? (L.ResponsableLegal == 1 || L.ResponsableLegal == 2)
                                   : L.ResponsableLegal == static_cast<Cardinal>(AGenre);
    if (Garde) R.push_back(L.NumeroResponsable);
  });
  return R;
}

// Ranks 1 and 2 are each held at most once per student, so a size of 2 means that both are filled;
// with rank 1 alone the size is 1 and the answer false.
bool TXiRelationEleveResponsable::ADeuxResponsablesLegaux(Cardinal ANumeroEleve) const {
  return GetResponsablesDEleveParGenre(ANumeroEleve, 3).size() == 2;
}

TCardinalDynArray TXiRelationEleveResponsable::GetElevesDontResponsableLegal(Cardinal ANumeroResponsable) const {
  TCardinalDynArray R;
  for (Cardinal N : GetListeRelationsDeResponsable(ANumeroResponsable)) {
    const TypeRelationEleveResponsable& L = GetArticle(N, gaNil)->FContenu;
    if (L.ResponsableLegal == 1 || L.ResponsableLegal == 2) R.push_back(L.NumeroEleve);
  }
  return R;
}

// Takes the guardian first, whereas GetNumeroRelation takes the student first; both are Cardinal,
// so the compiler does not notice a swap. A pair that is not linked gives false.
bool TXiRelationEleveResponsable::EstDestinataireInfosEleve(Cardinal ANumeroResponsable, Cardinal ANumeroEleve) const {
  const Cardinal N = GetNumeroRelation(ANumeroEleve, ANumeroResponsable);
  return N != 0 && GetArticle(N, gaNil)->FContenu.DestinataireInfosEleve;
}

bool TXiRelationEleveResponsable::AucunResponsableJoignableParSMS(Cardinal ANumeroEleve) const {
  // One guardian passing all the tests is enough to answer false. A student without guardians
  // gives true, and so does an unset FResponsables. The existence test comes before the two
  // questions put to the guardian's record.
  for (Cardinal R : GetResponsablesDEleve(ANumeroEleve))
    if (EstDestinataireInfosEleve(R, ANumeroEleve) && FResponsables && FResponsables->ArticleExiste(R) &&
        FResponsables->SMSAutorise(R) && FResponsables->AvecTelephonePortable(R))
      return false;
  return true;
}

}  // namespace qv
