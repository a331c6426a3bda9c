// quorvale-admin importer-sts: the STSWEB export (one STS_EDT file) brought into a stopped server's
// base, the operator acting as the supervisor:
//   quorvale-admin importer-sts <base> <fichier> (--construction | --recuperation) [--sans-mef]
//                  [--sans-enseignants] [--sans-classes] [--sans-services] [--sans-groupes]
//                  [--correspondances FICHIER]
// --construction makes <base> as a new file (refused when it exists), removed again when the run
// fails; --recuperation brings an existing base up to date, written as the other commands write it
// (program/BaseHorsLigne.h), left byte for byte as it was when the run fails. The correspondence
// screens answer from --correspondances (genre;texte 1;texte 2;nom dans la base); without it they
// are cancelled, the unpaired resources printed. The run's report is printed; Ctrl+C cancels it
// between two articles.
#pragma once

#include <functional>
#include <vector>

#include "core/base/Types.h"
#include "imports/national/stsweb/ImportStsWebVLT.h"

namespace qv {

struct TOptionsCommandeImportSts {
  TOptionsImportStsWeb Import;
  String Correspondances;
};

// Reads the options after "<base> <fichier>"; false on any fault (exactly one mode is required).
bool LireOptionsImportSts(const std::vector<String>& AParametres, TOptionsCommandeImportSts& AOptions);

// 0 when the run succeeded and the base is written; 1 when it failed (the base as it was, or none
// in build mode); raises with the message of a refusal.
int ImporterStsHorsLigne(const String& ABase, const TOptionsCommandeImportSts& AOptions,
                         const std::function<void(const String&)>& ADire);

}  // namespace qv
