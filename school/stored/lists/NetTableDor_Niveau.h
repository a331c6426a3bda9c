// The levels' stored layouts (stored name "NIVEAU", table TXiNiveau, file ".NIV" in this product's
// bases below 11), their instantiator and the manager of the seven built-in levels, written by the
// build from school/tables/lists/TableDor_Niveau.schema (its generated NetTableDor_Niveau.schema.h
// lists the layouts with their sizes and offsets).
//
// TypeNetNiveau: OptionsDemandeFamille and OptionsDecisionOrientation one byte each, bit i for
// value i.
//
// An origin or option byte outside its type is an error of the record, which is still loaded
// with the first value or with no option. A deletion converts nothing. The layouts of this
// product below 12 and of the timetabling product below 16 hold no origin: it comes from the
// label (OrigineNiveauAncien); those below 21 hold it in four bytes, of which the low one counts.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Niveau.enregistrement.h"
#include "school/stored/lists/NetTableDor_Niveau.schema.h"

namespace qv {

// The origin of an older level from its label, compared ignoring case (accents count): "6EME" to
// "3EME" 1 to 4, "2ND" 5, "1ERE" 6, "TERMINALE" 7, any other label the user's.
TypeOrigineCreationNiveau OrigineNiveauAncien(StringView ALibelle);

}  // namespace qv
