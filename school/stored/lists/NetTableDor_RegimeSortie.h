// The exit regimes' stored layouts (stored name "REGIMESORTIE", table TXiRegimeSortie, always in
// the single file), their instantiator and the manager that gives every base its default regime.
// The layouts, their choice by version and the table's appearance by product are written by the
// build from school/tables/lists/TableDor_RegimeSortie.schema (its generated
// NetTableDor_RegimeSortie.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetRegimeSortieDorAvant2000: Code (TypeChaineCourte3, 8 bytes), Description
// (TypeChaineCourte255, 512 bytes). A damaged length reads no further than the text's room.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_RegimeSortie.enregistrement.h"
#include "school/stored/lists/NetTableDor_RegimeSortie.schema.h"

namespace qv {

// The default exit regime, the one of empty code: looked up through the code index at every
// load, else (not on a read-only base) created, through the exit regimes' service where the
// conversion services are published, else by the table; its number (0 when none) becomes the
// table's default regime. A failed creation is journalled and gives 0.
class TGestionnaireArticlesInitiauxRegimeSortie : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
  Cardinal ChercherOuCreerRegimeParDefaut(bool ALectureSeule);
};

}  // namespace qv
