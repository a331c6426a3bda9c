// Next year's forecast classes' stored layouts (stored name "CLASSEPREV", table TXiClassePrev,
// always in the single file), their instantiator and the manager of the built-in forecast class,
// written by the build from school/tables/timetable/TableDor_ClassePrev.schema (its generated
// NetTableDor_ClassePrev.schema.h lists the layouts with their sizes and offsets).
//
// The table appears at 20.0.0.0 in PQV_DORVAN bases, at 12.0.0.0 in PQV_VELTRAC bases, in every
// version of the others.
//
// TypeNetClassePrev: IdentNiveau (TXiNiveau, 0 allowed).
// TypeNetClassePrevKRTAvant1600: Nom (TypeChaineCourte16, 34 bytes; a damaged length reads no
// further than the text's room).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_ClassePrev.enregistrement.h"
#include "school/stored/timetable/NetTableDor_ClassePrev.schema.h"

namespace qv {

// The built-in forecast class, the one of empty name: looked up through the name index at every
// load, else (not on a read-only base) created, through the conversion services where they are
// published, else by the table's checked creation; its number (0 when none) becomes the table's
// built-in forecast class. A failed creation is journalled and gives 0. The manager runs whether
// or not the base stores the table.
class TGestionnaireArticlesInitiauxClassePrev : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
  Cardinal ChercherOuCreerClassePrevParDefaut(bool ALectureSeule);
};

}  // namespace qv
