// The attached documents of the homework book's elements (lesson contents and homework). The
// record, TXiRelationDocumentJointTAF_Base with its tables, indexes and the document's reference
// come from TableDor_RelationDocumentJointTAF.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.schema.h"

namespace qv {

class TXiRelationDocumentJointTAF : public TXiRelationDocumentJointTAF_Base {
  QV_CLASSE(TXiRelationDocumentJointTAF)
 public:
  using TXiRelationDocumentJointTAF_Base::TXiRelationDocumentJointTAF_Base;

  // The document, then the element in the table its genre chooses; neither may be 0.
  void DeclarerReferences() override;

  // The link of the document to the element; 0 when none.
  Cardinal ChercherRelation(Cardinal ANumeroDocumentJoint, TypeGenreElementCDT AGenre, Cardinal ANumeroElement) const {
    TypeRelationDocumentJointTAF LCle{};
    LCle.NumeroDocumentJoint = ANumeroDocumentJoint;
    LCle.GenreElementCDT = AGenre;
    LCle.NumeroElementCDT = ANumeroElement;
    return NumeroDeCle(FIndexDocumentElement, LCle);
  }
  // The links of an element.
  TCardinalDynArray RelationsDeElement(TypeGenreElementCDT AGenre, Cardinal ANumeroElement) const {
    TypeRelationDocumentJointTAF LCle{};
    LCle.GenreElementCDT = AGenre;
    LCle.NumeroElementCDT = ANumeroElement;
    return ListeNumerosDeCle(FIndexElement, LCle);
  }
  // The documents of an element, each once, in the order of its links.
  TCardinalDynArray GetDocumentsDElement(Cardinal ANumeroElement, TypeGenreElementCDT AGenre) const;
  // The links of a document.
  TCardinalDynArray RelationsDeDocument(Cardinal ANumeroDocumentJoint) const {
    return ListeNumerosDeChamp(FIndexDocumentElement, &TypeRelationDocumentJointTAF::NumeroDocumentJoint,
                               ANumeroDocumentJoint);
  }
};

}  // namespace qv
