// The pupils' regimes' stored layouts (stored name "REGIMEELEVE", table TXiRegimeEleve, in a file
// ".RGM" of its own in this product's bases below 11 that are not teacher editions), their
// instantiator and the manager of the three built-in regimes, written by the build from
// school/tables/people/TableDor_RegimeEleve.schema (its generated NetTableDor_RegimeEleve.schema.h
// lists the layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN
// bases, in every version otherwise; every layout copies in every mode.
//
// TNetRegimeEleveVLTAvant11_0_0 is stored raw, not field by field.
//
// TypeNetRegimeEleve: GenreRegime (the meals, one byte: bit 0 midday, bit 1 evening). This
// product's older regimes have no short label; the timetabling product's no meals, which come from
// the label ("INTERNE": both meals and boarding, "DEMI-PENSIONNAIRE": midday).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RegimeEleve.enregistrement.h"
#include "school/stored/people/NetTableDor_RegimeEleve.schema.h"

namespace qv {

// "DEMI-PENSIONNAIRE", "EXTERNE" and "INTERNE", given to a base whose regimes' table was empty
// (not a read-only one), each unless a regime of that long label exists.
class TGestionnaireArticlesInitiauxRegimeEleve : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;
};

}  // namespace qv
