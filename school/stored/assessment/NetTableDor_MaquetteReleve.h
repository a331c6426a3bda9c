// The report templates' stored layouts (stored name "MAQUETTERELEVE", table TXiMaquetteReleve, file
// ".MRQ" in this product's bases below 11), their instantiator and the manager of the built-in
// "Standard" template. The layouts and the table's appearance by product are written by the build
// from school/tables/assessment/TableDor_MaquetteReleve.schema (its generated
// NetTableDor_MaquetteReleve.schema.h lists the layouts with their sizes and offsets).
//
// TNetMaquetteReleveVLTAvant11_0_0 is stored raw, not field by field.
//
// TypeNetMaquetteReleve: EsthetiqueReleve holds two blocks of 5 bytes (AvecCadre, CouleurFond);
// IdentEntete (the print header) is required.
// TypeNetMaquetteReleveVltAvant21_0_0 is its first 76 bytes: the fields it lacks stay zero (the
// print header until the manager below gives the main one), and its origin is told by the label
// ("Standard", trimmed, ignoring case), not by its stored byte. The layouts of this product below
// 20 hold no origin (told by the label alike) and their texts as short strings; below 12 their
// foot blocks hold 3 unused bytes after the frame; below 11 the record starts from the table's
// defaults, the address shown giving the addressee's name and the first name before the name
// the reverse order.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_MaquetteReleve.schema.h"

namespace qv {

// The built-in "Standard" template: found by its origin, else by its label, else (not on a
// read-only base) created through the conversion services; one found by its label or created
// takes the built-in origin, on a read-only base in memory only (its file is never written). Its
// number (0 when none) becomes the table's standard template. A
// failure is journalled. Then (not on a read-only base) every template without a print header,
// as the layouts below 21 leave them, takes the main one.
class TGestionnaireArticlesInitiauxMaquetteReleve : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
};

class TInstanciateurMaquetteReleve : public TInstanciateurMaquetteReleve_Base {
 public:
  // Registers "MAQUETTERELEVE" in the layout of the base's version and the standard template's
  // manager.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
