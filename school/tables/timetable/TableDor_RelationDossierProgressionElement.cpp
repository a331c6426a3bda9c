/*
 * Links folders to the lesson contents and homework placed in them, and answers questions from
 * either side. An element is identified by its genre and number together, because the genre
 * chooses the table the number belongs to. Starting from an element, the lookups go to its
 * relations, then the first of them, then that relation's folder. Starting from a folder,
 * OrdreMax, ElementsDeDossier and NumerosRelationsDeDossierAPartirDe work on
 * NumerosRelationsDeDossier and keep its ascending order.
 */
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"

#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"

namespace qv {

void TXiRelationDossierProgressionElement::DeclarerReferences() {
  TXiRelationDossierProgressionElement_Base::DeclarerReferences();
  // The target table depends on GenreElementCDT, so this reference is declared on the pair of
  // fields, after those of the base.
  DeclarerReferencementParGenre(InfoType<TypeGenreElementCDT>(), false, u"NumeroElementCDT", u"GenreElementCDT", false);
}

Cardinal TXiRelationDossierProgressionElement::ChercherRelation(Cardinal ANumeroDossierProgression,
                                                                TypeGenreElementCDT AGenre, Cardinal ANumeroElement) const {
  TypeRelationDossierProgressionElement LCle{};
  LCle.NumeroDossierProgression = ANumeroDossierProgression;
  LCle.GenreElementCDT = AGenre;
  LCle.NumeroElementCDT = ANumeroElement;
  return NumeroDeCle(FIndexElementDeDossier, LCle);
}

TCardinalDynArray TXiRelationDossierProgressionElement::NumerosRelationsDeElement(Cardinal ANumeroElement,
                                                                                  TypeGenreElementCDT AGenre) const {
  // The folder is left out of the key, so relations from different folders can come back for one
  // element.
  TypeRelationDossierProgressionElement LCle{};
  LCle.GenreElementCDT = AGenre;
  LCle.NumeroElementCDT = ANumeroElement;
  return ListeNumerosDeCle(FIndexElement, LCle);
}

Cardinal TXiRelationDossierProgressionElement::NumeroRelationDeElement(Cardinal ANumeroElement,
                                                                       TypeGenreElementCDT AGenre) const {
  const TCardinalDynArray L = NumerosRelationsDeElement(ANumeroElement, AGenre);
  return L.empty() ? 0 : L.front();
}

Cardinal TXiRelationDossierProgressionElement::NumeroDossierDeElement(Cardinal ANumeroElement,
                                                                      TypeGenreElementCDT AGenre) const {
  // Without a relation the number passed on is 0, which gives folder 0.
  return GetNumeroDossierProgression(NumeroRelationDeElement(ANumeroElement, AGenre));
}

bool TXiRelationDossierProgressionElement::EstDeGenre(Cardinal ANumero, TypeGenreElementCDT AGenre) const {
  TypeRelationDossierProgressionElement L{};
  // The read must succeed first: a zeroed record has the lesson content genre, so a missing
  // relation would otherwise pass for one.
  return LireArticle(ANumero, L) && L.GenreElementCDT == AGenre;
}

Integer TXiRelationDossierProgressionElement::OrdreMax(Cardinal ANumeroDossierProgression) const {
  const TCardinalDynArray L = NumerosRelationsDeDossier(ANumeroDossierProgression);
  // The list ascends by position, so its last relation holds the maximum: positions 1, 2 and 5
  // give 5, not the count 3.
  return L.empty() ? 0 : GetOrdre(L.back());
}

TCardinalDynArray TXiRelationDossierProgressionElement::ElementsDeDossier(Cardinal ANumeroDossierProgression,
                                                                          TypeGenreElementCDT AGenre) const {
  TCardinalDynArray LElements;
  for (Cardinal N : NumerosRelationsDeDossier(ANumeroDossierProgression))
    if (const auto L = Relation(N); L.GenreElementCDT == AGenre) LElements.push_back(L.NumeroElementCDT);
  return LElements;
}

TCardinalDynArray TXiRelationDossierProgressionElement::NumerosRelationsDeDossierAPartirDe(
    Cardinal ANumeroDossierProgression, Integer AOrdre) const {
  TCardinalDynArray L = NumerosRelationsDeDossier(ANumeroDossierProgression);
  // With positions 1, 2 and 5 and AOrdre 2, the relations at 2 and 5 stay, in order.
  std::erase_if(L, [&](Cardinal N) { return GetOrdre(N) < AOrdre; });
  return L;
}

}  // namespace qv
