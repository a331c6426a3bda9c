// The orientations' stored layouts (stored name "ORIENTATION", table TXiOrientation, in a file
// ".ORI" of its own in this product's bases below 11 that are not teacher editions), their
// instantiator, written by the build from school/tables/assessment/TableDor_Orientation.schema (its
// generated NetTableDor_Orientation.schema.h lists the layouts with their sizes and offsets), and
// the manager that brings the catalogue of "Orientations.xml" into a table that was empty. The
// table appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, in every version
// otherwise.
//
// TNetOrientationVLTAvant11_0_0 is stored raw, not field by field.
//
// TypeNetOrientation: Cycle (0 undetermined, 1 short, 2 long; another byte is an error of the
// record, read as undetermined).
// TypeNetOrientationDorAvant2000: Libelle (12 wide characters, 26 bytes). It copies in every mode.
// TypeNetOrientationVLTAvant11_0_0: Libelle (a length byte and 12 ANSI characters). Bytes 18 and 19
// unused. The current layout and the one below 11 convert nothing for a deletion's record.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Orientation.enregistrement.h"

namespace qv {

class TBaseXiDor;

// The catalogue the manager reads: "Orientations.xml" beside the program
// (CheminFichierOrientations), or the file a test names; empty: beside the program again.
String CheminCatalogueOrientations();
void DefinirCheminCatalogueOrientations(const String& AChemin);

// The built-in catalogue of the file AFichier (by default CheminCatalogueOrientations()), read
// through its binding (school/stored/assessment/VltLiaisonOrientations.h), in document order:
// for each NIVEAU, the level of that label, else one created; for each of its ORIENTATION, the
// orientation of that label, else one created with the cycle of its Cycle ("C" short, "L" long,
// case ignored, anything else undetermined); for each of its SPECIALITE, the orientation's
// speciality of that label, else one created, and for each of its OPTION, the option of those
// three labels, else one created, linked to the speciality unless it is already; the nature of
// the ORIENTATION's Nature, else one created (none for an empty text); then the level's link to
// the orientation with that nature, unless the level has one to that orientation already.
// Every creation goes through the conversion services. The first failure (no services, the file
// missing or refused, a creation refused) ends the walk with one journal line; what was created
// stays.
void InitialiserOrientationsDepuisXML(TBaseXiDor& ABase);
void InitialiserOrientationsDepuisXML(TBaseXiDor& ABase, const String& AFichier);

// At the end of a load that is not read only, the catalogue when the table held no orientation
// before; nothing otherwise, so that a base keeps the catalogue its users edited.
class TGestionnaireArticlesInitiauxOrientation : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;
};

}  // namespace qv

#include "school/stored/assessment/NetTableDor_Orientation.schema.h"
