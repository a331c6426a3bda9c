// The availabilities' stored layout (stored name "DISPONIBILITE", table TXiDisponibilite) and its
// instantiator, written by the build from school/tables/timetable/TableDor_Disponibilite.schema:
// from 20.0.0.0 in the shared format's and this product's bases, in every version otherwise.
//
// TypeNetDisponibilite (26 bytes, packed): 0 Ident  4 GenreArticle (1 byte: GA_Professeur,
//   GA_Classe, GA_Salle, GA_Cours)  5 IdentArticle (required, in the table of the kind)
//   9 PlaceDebut  13 PlaceFin  17 GenreDisponibilite (1 byte)  18 DomaineDisponibilite.
//
// A kind above GA_Cours, read or written, gives article 0 and "ArticleDispo référencé
// inexistant" as the record's error (a stored byte above GA_Cours reads as GA_Professeur).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_Disponibilite.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Disponibilite.schema.h"
