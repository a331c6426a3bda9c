/*
 * Finds the links between homework-book entries and their elements by filling a key record and
 * searching the index that suits it. The list by entry and genre is the base of the others: the
 * highest position, the element list and the first lesson content all rely on its order by
 * position.
 */
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"

#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"

namespace qv {

void TXiRelationCahierDeTexteElement::DeclarerReferences() {
  TXiRelationCahierDeTexteElement_Base::DeclarerReferences();
  // Lesson contents and homework have separate numbering, so NumeroElementCDT can be resolved only
  // together with GenreElementCDT.
  DeclarerReferencementParGenre(InfoType<TypeGenreElementCDT>(), false, u"NumeroElementCDT", u"GenreElementCDT", false);
}

Cardinal TXiRelationCahierDeTexteElement::ChercherRelation(Cardinal ANumeroCahierDeTexte, TypeGenreElementCDT AGenre,
                                                           Cardinal ANumeroElement) const {
  TypeRelationCahierDeTexteElement LCle{};
  LCle.NumeroCahierDeTexte = ANumeroCahierDeTexte;
  LCle.GenreElementCDT = AGenre;
  LCle.NumeroElementCDT = ANumeroElement;
  return NumeroDeCle(FIndexElementDeCahier, LCle);
}

TCardinalDynArray TXiRelationCahierDeTexteElement::NumerosRelationsDeCahierDeTexteEtGenre(
    Cardinal ANumeroCahierDeTexte, TypeGenreElementCDT AGenre) const {
  TypeRelationCahierDeTexteElement LCle{};
  LCle.NumeroCahierDeTexte = ANumeroCahierDeTexte;
  LCle.GenreElementCDT = AGenre;
  // The 2 limits the match to entry and genre; the position, left at zero in the key, plays no
  // part.
  return ListeNumerosDeCle(FIndexCahierGenreOrdre, LCle, 2);
}

TCardinalDynArray TXiRelationCahierDeTexteElement::NumerosRelationsDeElement(Cardinal ANumeroElement,
                                                                             TypeGenreElementCDT AGenre) const {
  TypeRelationCahierDeTexteElement LCle{};
  LCle.GenreElementCDT = AGenre;
  LCle.NumeroElementCDT = ANumeroElement;
  return ListeNumerosDeCle(FIndexElement, LCle);
}

Integer TXiRelationCahierDeTexteElement::OrdreMax(Cardinal ANumeroCahierDeTexte, TypeGenreElementCDT AGenre) const {
  const TCardinalDynArray L = NumerosRelationsDeCahierDeTexteEtGenre(ANumeroCahierDeTexte, AGenre);
  // The list is sorted by position, so its last relation holds the maximum: positions 0, 1, 4 give
  // 4. With -1 for an empty list, the result plus one is a free position in both cases.
  return L.empty() ? -1 : GetOrdre(L.back());
}

TCardinalDynArray TXiRelationCahierDeTexteElement::ElementsDeCahierDeTexte(Cardinal ANumeroCahierDeTexte,
                                                                           TypeGenreElementCDT AGenre) const {
  TCardinalDynArray LElements;
  // GetNumeroElement gives 0 for a relation that cannot be read as well as for an empty field, so
  // one test drops both.
  for (Cardinal N : NumerosRelationsDeCahierDeTexteEtGenre(ANumeroCahierDeTexte, AGenre))
    if (const Cardinal E = GetNumeroElement(N); E != 0) LElements.push_back(E);
  return LElements;
}

Cardinal TXiRelationCahierDeTexteElement::PremierContenuDeCours(Cardinal ANumeroCahierDeTexte) const {
  const TCardinalDynArray L = ElementsDeCahierDeTexte(ANumeroCahierDeTexte, tGECDT_ContenuDeCours);
  return L.empty() ? 0 : L.front();
}

Cardinal TXiRelationCahierDeTexteElement::ChercherRelationDeRelationDossier(Cardinal ANumeroCahierDeTexte,
                                                                            Cardinal ANumeroRelationDossier) const {
  // Searches both genres, in index order. Testing R against 0 matters because 0 marks an element
  // taken from no folder: asking for 0 would otherwise return the first such relation.
  for (Cardinal N : NumerosRelationsDeCahierDeTexte(ANumeroCahierDeTexte))
    if (const Cardinal R = GetNumeroRelationDossier(N); R != 0 && R == ANumeroRelationDossier) return N;
  return 0;
}

}  // namespace qv
