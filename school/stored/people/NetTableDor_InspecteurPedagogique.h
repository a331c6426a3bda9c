// The pedagogical inspectors' stored layouts (stored name "INSPECTEURPEDAGOGIQUE", table
// TXiInspecteurPedagogique, always in the single file) and their instantiator, written by the
// build from the table's schema in school/tables/core (the generated header of the same name lists
// the layouts with their sizes and offsets).
//
// The current layout: IdentAuthentifiant (required), IdentAuthentifiantENT (required).
// The layout below version 20: the same without IdentAuthentifiantENT;
//   reading it creates the inspector's digital-workspace login record (kind GAut_ENT, connection
//   GConnex_Academie, a login unique for that kind made from the names, a generated password)
//   through the login service; a refused or failed creation is journalled and leaves the
//   inspector without it.
#pragma once

#include "school/tables/people/TableDor_InspecteurPedagogique.enregistrement.h"
#include "school/stored/people/NetTableDor_InspecteurPedagogique.schema.h"
