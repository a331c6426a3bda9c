// quorvale-admin importer-sconet: the SCONET export (its XML files, or zip archives holding one
// each) brought into a stopped server's base, the operator acting as the supervisor:
//   quorvale-admin importer-sconet <base> <fichier>... [--nouveaux-eleves AAAA-MM-JJ] [--mise-a-jour]
//                  [--correspondances FICHIER] [--accepter-correspondances] [--changements-classe]
// The files are recognised by their head and checked by the import screen's rules (the students'
// file required, the guardians' with their addresses, one establishment and one export date);
// --nouveaux-eleves imports the students new from that date, --mise-a-jour updates the known
// ones, at least one of them being given. The correspondence of classes and groups answers from
// --correspondances, else is cancelled with the unpaired resources printed. The students the
// matcher paired with the base's are printed and confirmed only with --accepter-correspondances
// (without it they are left out, the base students unchanged); the class and group changes found are applied
// only with --changements-classe (else listed as pending). The base is written as
// the other commands write it (program/BaseHorsLigne.h) only when the run succeeded; the report
// and "Données importées depuis SCONET : " with its lines are printed; Ctrl+C cancels between two
// articles.
#pragma once

#include <functional>
#include <vector>

#include "core/base/Types.h"

namespace qv {

struct TOptionsCommandeImportSconet {
  std::vector<String> Fichiers;
  Boolean NouveauxEleves = false;
  TDateTime DateNouveauxEleves = 0;
  Boolean MiseAJour = false;
  String Correspondances;
  Boolean AccepterCorrespondances = false;
  Boolean ChangementsClasse = false;
};

// Reads the options after "<base>"; false on any fault (a file at least, a valid date, one of the
// two modes).
bool LireOptionsImportSconet(const std::vector<String>& AParametres, TOptionsCommandeImportSconet& AOptions);

// 0 when the run succeeded and the base is written; 1 otherwise (the base as it was); raises with
// the message of a refusal.
int ImporterSconetHorsLigne(const String& ABase, const TOptionsCommandeImportSconet& AOptions,
                            const std::function<void(const String&)>& ADire);

}  // namespace qv
