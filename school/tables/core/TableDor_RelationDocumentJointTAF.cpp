/*
 * Defines the table that ties attached documents to homework-book elements, and adds to its
 * inherited references one whose target depends on a kind field.
 */
#include "school/tables/core/TableDor_RelationDocumentJointTAF.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_ContenuDeCours.h"
#include "school/tables/core/TableDor_DocumentJoint.h"
#include "school/tables/core/TableDor_TravailAFaire.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRelationDocumentJointTAF, TXiRelationDocumentJointTAF_Base)

void TXiRelationDocumentJointTAF::DeclarerReferences() {
  // The base declares its own references here, so leaving this call out would lose them.
  TXiRelationDocumentJointTAF_Base::DeclarerReferences();
  // NumeroElementCDT cannot be resolved alone: GenreElementCDT says which kind of element it
  // numbers. The last argument, false, refuses a null reference.
  DeclarerReferencementParGenre(InfoType<TypeGenreElementCDT>(), false, u"NumeroElementCDT", u"GenreElementCDT", false);
}

QV_FABRIQUE_TABLE_VLT(TXiRelationDocumentJointTAF)

}  // namespace qv
