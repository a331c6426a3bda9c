// The lateness motifs' stored layouts (stored name "MOTIFRETARD", table TXiMotifRetard, in a file
// ".MOR" of its own in this product's bases below 11 that are not teacher editions), their
// instantiator, written by the build from school/tables/life/TableDor_MotifRetard.schema (its
// generated NetTableDor_MotifRetard.schema.h lists the layouts with their sizes and offsets), and
// the manager of the thirteen built-in motifs. The table appears at 20.0.0.0 in PQV_DORVAN and
// PQV_KRT bases, in every version otherwise. A deletion converts nothing.
//
// TypeNetMotifRetard: OrigineCreation (one byte; beyond the enumeration an error of the record,
// read as the user's). The older motifs hold no origin: it comes from the label
// (TXiMotifRetard::OrigineDeLibelle); their short texts past their room are an error of the record,
// cut; the exemption flag of the layout from 12 to 19 is not read (false).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_MotifRetard.enregistrement.h"
#include "school/stored/life/NetTableDor_MotifRetard.schema.h"

namespace qv {

// The thirteen built-in motifs, given to a base whose motifs' table was empty (not a read-only
// one), in the order of their origins: the motif of that origin, else the motif of that label,
// else one created through the conversion services (the label and code of the row, colours in a
// cycle of twelve); the motif found by its label or created takes the origin through the table's
// checked change. A failure is journalled and the next motif tried.
class TGestionnaireArticlesInitiauxMotifRetard : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;
};

}  // namespace qv
