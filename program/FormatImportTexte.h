// The saved import formats of quorvale-admin importer: --format <fichier.xml> reads the settings,
// the options and the table's columns of a format file written by the import dialog (or by
// --enregistrer-format), and --enregistrer-format <fichier.xml> writes those of the run, in the
// same layout (imports/engine/ImportExportSauvegardeFormat.h):
//
//   "GENERAL"  "AVECENTETE" and "LIGNESENTETE"   the header lines (--entete; none without header)
//              "SEPARATEUR"                      the field separator's code (--separateur)
//              "ENCODAGE"                        0 UTF-8, 1 UTF-16, 2 Windows-1252 (--encodage)
//              "SEPARATEURLISTE"                 the multiple values' separator (--separateur-liste)
//              the other keys of the product's format options, written with their defaults
//   <table>    "N" = <champ>                     source column N (from 1) feeds the field
//              "DernierFichier"                  the file imported
//
// Reading refuses, with the file's name and the reason, a file that cannot be read, one that is
// not an import format, a separator or a number of header lines the command line would refuse,
// and more columns than a text source holds; a column named otherwise than by its number, or
// without field, is passed over. Writing keeps the other tables' sub-trees of the file it
// replaces.
#pragma once

#include "core/base/Types.h"
#include "program/CommandeImportTexte.h"

namespace qv {

// The format's settings and the columns of AOptions.Table replace those of AOptions.
void LireFormatImportTexte(const String& AFichier, TOptionsImportTexte& AOptions);
// The command line's columns over the format's: a column or a field the command line names
// drops the format's entry for it.
void FusionnerColonnesImportTexte(std::vector<std::pair<Integer, String>>& AColonnes,
                                  const std::vector<std::pair<Integer, String>>& ACommande);
// Writes the run's settings and columns for AOptions.Table; raises with the reason on failure.
void EcrireFormatImportTexte(const String& AFichier, const TOptionsImportTexte& AOptions);

}  // namespace qv
