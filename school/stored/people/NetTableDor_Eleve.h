// The students' stored layouts (stored name "ELEVE", table TXiEleve, in a file ".ELE" of its own in
// this product's bases below 11 that are not teacher editions), their instantiator and what each
// older layout converts. The layouts, their records and their choice by product, version and
// teacher edition are written by the build from school/tables/people/TableDor_Eleve.schema (its
// generated NetTableDor_Eleve.schema.h lists the layouts with their sizes and offsets), with the
// current layout's conversions.
//
// TNetEleveKRTAvant1600 is stored raw below 15, not field by field; TNetEleveVLTAvant11_0_0 and
// TNetEleveDastrelVLTAvant11_0_0 are stored raw.
//
// (V the version, K the writer kind: 2 the timetabling product, 3 this product.) For K = 3 below
// 20 the instantiator also registers the converter "SeparationEleveHistoriqueVLT"
// (TConvertisseurEleveHistorique). The layouts below 12 hold the previous year's class as an old
// class ident: the name loaded is that of the class it designates now, through
// "SeparationClasseHistoriqueVLT" (a history class, or the class of its new ident) when the
// classes registered it, else the class of the same ident. This product's layouts below 12,
// whose bases had no exit regimes, make the exit regimes' built-in articles before the students
// are read (PreparerRegimesSortie), so that the default exit regime, which every student read
// starts from, exists. Each older layout starts from the record the students' table gives a new
// article.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/stored/people/NetTableDor_Eleve.schema.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/people/TableDor_Eleve.enregistrement.h"

namespace qv {

class TInstanciateurEleve : public TInstanciateurEleve_Base {
 public:
  // Registers the students' table ("ELEVE", ".ELE"); for a kind-3 base below 20, the converter
  // "SeparationEleveHistoriqueVLT" in its dictionary.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
