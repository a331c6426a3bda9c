// The pedagogical inspectors' stored layouts (stored name "INSPECTEURPEDAGOGIQUE", table
// TXiInspecteurPedagogique, always in the single file) and their instantiator, written by the
// build from school/tables/core/TableDor_InspecteurPedagogique.schema:
//
//   V < 20      TNetInspecteurPedagogiqueAvantDorvan   28 bytes   read only
//   otherwise   TNetInspecteurPedagogique              32 bytes
//
// TypeNetInspecteurPedagogique (32 bytes): 0 Ident  4 IdentCivilite  8 Nom  12 Prenom
//   16 IdentAuthentifiant (required)  20 IdentAuthentifiantENT (required)
//   24 IdentAuthentifiantCAS  28 IdentCoordonnees
// TypeNetInspecteurPedagogiqueAvantDorvan (28 bytes): the same without IdentAuthentifiantENT;
//   reading it creates the inspector's digital-workspace login record (kind GAut_ENT, connection
//   GConnex_Academie, a login unique for that kind made from the names, a generated password)
//   through the login service; a refused or failed creation is journalled and leaves the
//   inspector without it.
#pragma once

#include "school/tables/core/TableDor_InspecteurPedagogique.enregistrement.h"
#include "school/stored/people/NetTableDor_InspecteurPedagogique.schema.h"
