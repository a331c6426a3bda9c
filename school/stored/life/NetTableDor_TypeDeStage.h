// The internship kinds' stored layouts (stored name "TYPEDESTAGE", table TXiTypeDeStage, in a file
// ".TDS" of its own in the older bases that had one), written by the build from
// school/tables/life/TableDor_TypeDeStage.schema (its generated
// NetTableDor_TypeDeStage.schema.h lists the layouts with their sizes and offsets), and the manager
// of the three built-in kinds. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases,
// 10.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
// TNetTypeDeStageVLTAvant11_0_0: ANSI label.
//
// TypeNetTypeDeStage: OrigineCreation (beyond the type an error of the record, the user's origin).
// The older kinds hold no origin: their label gives it (TXiTypeDeStage::OrigineDeLibelle). At every
// load the manager looks for "Domaine professionnel", "Ouvrier" and "En entreprise" by label,
// creates the missing ones through the conversion services unless the base is read only (a refusal
// journalled), gives those found or created their built-in origin, protects them and makes "En
// entreprise" the default kind.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_TypeDeStage.enregistrement.h"
#include "school/stored/life/NetTableDor_TypeDeStage.schema.h"
