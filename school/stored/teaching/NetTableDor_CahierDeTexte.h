// The homework-book entries' stored layouts (stored name "CAHIERDETEXTE", table TXiCahierDeTexte,
// in the file ".CDC" of this product's bases below 11, else in the single base file) and their
// instantiator, written by the build from school/tables/teaching/TableDor_CahierDeTexte.schema (its
// generated NetTableDor_CahierDeTexte.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetCahierDeTexte: IdentCours (required). The older layouts held the entry's title, category
// and text (below 12 the ident of the text in the older texts' table; from 12 the text itself with
// the visa's date and staff member). The entry keeps its course, weeks and publication, its private
// comment empty; once it is read, a lesson content of that title, category and text (below 11 the
// text wrapped as a page) and, from 12, its visa are created through the conversion services, a
// refusal journalled.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.enregistrement.h"
#include "school/stored/teaching/NetTableDor_CahierDeTexte.schema.h"

namespace qv {

// The text of an entry below 11 as the lesson contents hold it: a page whose body is the text in
// one block; empty stays empty.
String TexteContenuVltAvant11(const String& ATexte);

}  // namespace qv
