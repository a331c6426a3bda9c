#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"

#include "school/tables/assessment/RelationsDIndividu.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TableDor_ProfesseurHistorique.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRelationEleveSousItem, TXiRelationEleveSousItem_Base)

TCardinalDynArray TXiRelationEleveSousItem::GetListeRelationsDIndividu(Cardinal ANumeroIndividu,
                                                                         TypeGenreIndividu AGenreIndividu) const {
  return ListeRelationsDIndividu(*this, FIndexIndividu, ANumeroIndividu, AGenreIndividu);
}

QV_FABRIQUE_TABLE_VLT(TXiRelationEleveSousItem)

}  // namespace qv
