// The staff's stored layouts (stored name "PERSONNEL", table TXiPersonnel, always in the single
// base file), their instantiator and the manager of the five built-in members. The layouts, their
// choice by version and the table's appearance by product are written by the build from
// school/tables/people/TableDor_Personnel.schema (its generated NetTableDor_Personnel.schema.h lists
// the layouts with their sizes and offsets).
//
// TNetPersonnelAvantDorvan: a workspace login made.
//
// TypeNetPersonnel: OrigineCreation (4-byte ordinal), IdentAuthentifiant (required),
// IdentAuthentifiantENT (required), EtatLienUtilisateur (4-byte ordinal). EstExtrait is not stored.
// TypeNetPersonnelAvant21 stops after DestinataireInfosParent; TypeNetPersonnelAvantDorvan has no
// IdentAuthentifiantENT either.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_Personnel.enregistrement.h"
#include "school/stored/people/NetTableDor_Personnel.schema.h"

namespace qv {

// The five built-in members (head, CPE, social worker, supervisor, disciplinary council), made
// only in a table that held no member before the refresh: each is the member of its origin, else
// the member of its name with an empty first name, else one created through the staff service
// (with the function of that name when one exists); one found by name or created takes the row's
// origin. A failure is journalled and the row skipped.
class TGestionnaireArticlesInitiauxPersonnel : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreArticles) override;
};

}  // namespace qv
