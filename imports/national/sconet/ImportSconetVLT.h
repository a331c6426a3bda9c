// The product's SCONET run as its callers see it, without the staging classes: the files given
// by document element, the operator's options, and what the run gave (whether it may be
// committed, whether it was cancelled, the report's lines). The caller holds the school base's
// transaction around it (imports/national/transferts).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "imports/national/sconet/ServicesSconetVLT.h"

namespace qv {

struct TOptionsImportSconet {
  // (document element, file), the files chosen.
  std::vector<std::pair<String, String>> Fichiers;
  // Folders archives were unpacked into, deleted when the run ends.
  std::vector<String> DossiersTemporaires;
  // (file unpacked, archive it came from): the folder remembered is the archive's.
  std::vector<std::pair<String, String>> Archives;
  Boolean AvecTraces = true;
  Boolean ImporterNouvellesDonnees = false;
  Boolean MiseAJour = false;
  TDateTime DateReferenceEleve = 0;
  // Asked between two articles: true cancels the run.
  std::function<Boolean()> Interrompre;
};

struct TBilanImportSconet {
  // Read and transferred without a blocking status, a cancellation or an exception: the only
  // run to commit.
  Boolean Reussi = false;
  Boolean Annule = false;
  std::vector<String> Rapport;
};

TBilanImportSconet ExecuterImportSconet(IServicesSconetVLT& AServices, const TOptionsImportSconet& AOptions);

}  // namespace qv
