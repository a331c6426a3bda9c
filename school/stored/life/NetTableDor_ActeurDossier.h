// The dossiers' actors' stored layouts (stored name "ACTEURDOSSIER", table TXiActeurDossier, in a
// file ".ADO" of its own in this product's older bases), their instantiator, written by the build
// from school/tables/life/TableDor_ActeurDossier.schema (its generated
// NetTableDor_ActeurDossier.schema.h lists the layouts with their sizes and offsets), and the
// manager of the three examples. The table appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in
// PQV_KRT bases.
//
// TypeNetActeurDossier: OrigineCreation (a 4-byte ordinal: its low byte read, beyond the
// enumeration an error of the record read as the user's, written zero-extended). The older actors
// hold the name alone, a short text (below 11 an ANSI one of 44 bytes, else one of 82), their
// origin from the name (ConversionsDiscipline.h).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_ActeurDossier.enregistrement.h"
#include "school/stored/life/NetTableDor_ActeurDossier.schema.h"

namespace qv {

// The three examples, given to a base whose actors' table was empty: the actor of the row's
// origin, else the actor of exactly its name, which takes the origin, else one created, each
// through the conversion services; a failure is journalled and the next row tried.
class TGestionnaireArticlesInitiauxActeurDossier : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;
};

}  // namespace qv
