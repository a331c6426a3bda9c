// The availabilities' stored layout (stored name "DISPONIBILITE", table TXiDisponibilite) and its
// instantiator, written by the build from school/tables/timetable/TableDor_Disponibilite.schema
// (its generated NetTableDor_Disponibilite.schema.h lists the layouts with their sizes and
// offsets). from 20.0.0.0 in the shared format's and this product's bases, in every version
// otherwise.
//
// TypeNetDisponibilite: GenreArticle (1 byte: GA_Professeur, GA_Classe, GA_Salle, GA_Cours),
// IdentArticle (required, in the table of the kind).
//
// A kind above GA_Cours, read or written, gives article 0 and "ArticleDispo référencé
// inexistant" as the record's error (a stored byte above GA_Cours reads as GA_Professeur).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_Disponibilite.enregistrement.h"
#include "school/stored/timetable/NetTableDor_Disponibilite.schema.h"
