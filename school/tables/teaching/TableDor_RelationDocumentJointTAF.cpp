/*
 * Resolves a homework-book element to its attached documents by going through its links, which are
 * found by genre and number together.
 */
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"

#include <algorithm>

#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"

namespace qv {

void TXiRelationDocumentJointTAF::DeclarerReferences() {
  TXiRelationDocumentJointTAF_Base::DeclarerReferences();
  DeclarerReferencementParGenre(InfoType<TypeGenreElementCDT>(), false, u"NumeroElementCDT", u"GenreElementCDT", false);
}

TCardinalDynArray TXiRelationDocumentJointTAF::GetDocumentsDElement(Cardinal ANumeroElement,
                                                                   TypeGenreElementCDT AGenre) const {
  TCardinalDynArray LDocuments;
  for (const Cardinal N : RelationsDeElement(AGenre, ANumeroElement)) {
    TypeRelationDocumentJointTAF L{};
    // Links that cannot be read or that name no document are skipped.
    if (!LireArticle(N, L) || L.NumeroDocumentJoint == 0) continue;
    // The linear search keeps the order of first appearance, which sorting would lose: links to 8,
    // 3, 8 give {8, 3}.
    if (std::find(LDocuments.begin(), LDocuments.end(), L.NumeroDocumentJoint) == LDocuments.end())
      LDocuments.push_back(L.NumeroDocumentJoint);
  }
  return LDocuments;
}

}  // namespace qv
