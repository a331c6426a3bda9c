// The lesson contents and homework of the homework-book entries, each once per entry, ordered
// by position within their kind, each with the folder relation it was taken from (0: none).
// The record, TXiRelationCahierDeTexteElement_Base with its tables, indexes and references come
// from TableDor_RelationCahierDeTexteElement.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.schema.h"

namespace qv {

class TXiRelationCahierDeTexteElement : public TXiRelationCahierDeTexteElement_Base {
  QV_CLASSE(TXiRelationCahierDeTexteElement)
 public:
  using TXiRelationCahierDeTexteElement_Base::TXiRelationCahierDeTexteElement_Base;

  // Then the element in the table its genre chooses, never 0.
  void DeclarerReferences() override;

  // 0 when none.
  Cardinal ChercherRelation(Cardinal ANumeroCahierDeTexte, TypeGenreElementCDT AGenre, Cardinal ANumeroElement) const;
  // By genre (lesson contents first), then position.
  TCardinalDynArray NumerosRelationsDeCahierDeTexte(Cardinal ANumeroCahierDeTexte) const {
    return ListeNumerosDeChamp(FIndexCahierGenreOrdre, &TypeRelationCahierDeTexteElement::NumeroCahierDeTexte,
                               ANumeroCahierDeTexte);
  }
  // By position.
  TCardinalDynArray NumerosRelationsDeCahierDeTexteEtGenre(Cardinal ANumeroCahierDeTexte, TypeGenreElementCDT AGenre) const;
  TCardinalDynArray NumerosRelationsDeElement(Cardinal ANumeroElement, TypeGenreElementCDT AGenre) const;
  TCardinalDynArray NumerosRelationsDeRelationDossier(Cardinal ANumeroRelationDossier) const {
    return ListeNumerosDeChamp(FIndexRelationDossier,
                               &TypeRelationCahierDeTexteElement::NumeroRelationDossierProgressionElement,
                               ANumeroRelationDossier);
  }
  // The field; 0 when the relation does not exist.
  Integer GetOrdre(Cardinal ANumero) const { return Relation(ANumero).Ordre; }
  Cardinal GetNumeroElement(Cardinal ANumero) const { return Relation(ANumero).NumeroElementCDT; }
  Cardinal GetNumeroRelationDossier(Cardinal ANumero) const {
    return Relation(ANumero).NumeroRelationDossierProgressionElement;
  }
  // The last position among the entry's elements of that genre; -1 when there is none.
  Integer OrdreMax(Cardinal ANumeroCahierDeTexte, TypeGenreElementCDT AGenre) const;
  Integer NombreElements(Cardinal ANumeroCahierDeTexte) const {
    return static_cast<Integer>(NumerosRelationsDeCahierDeTexte(ANumeroCahierDeTexte).size());
  }
  // The entry's elements of that genre by position, zeros left out.
  TCardinalDynArray ElementsDeCahierDeTexte(Cardinal ANumeroCahierDeTexte, TypeGenreElementCDT AGenre) const;
  // 0 when none.
  Cardinal PremierContenuDeCours(Cardinal ANumeroCahierDeTexte) const;
  // The entry's first relation taken from that folder relation; 0 when none or for 0.
  Cardinal ChercherRelationDeRelationDossier(Cardinal ANumeroCahierDeTexte, Cardinal ANumeroRelationDossier) const;

 private:
  TypeRelationCahierDeTexteElement Relation(Cardinal ANumero) const {
    TypeRelationCahierDeTexteElement L{};
    LireArticle(ANumero, L);
    return L;
  }
};

}  // namespace qv
