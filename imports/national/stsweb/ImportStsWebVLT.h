// The product's STSWEB run as its callers see it, without the staging classes: the file, the
// mode, the kinds of data to bring in, and what the run gave (whether it may be committed,
// whether it was cancelled, the report's lines). The caller holds the school base's transaction
// around it (imports/national/transferts).
#pragma once

#include <functional>
#include <vector>

#include "imports/national/stsweb/ServicesStsWebVLT.h"

namespace qv {

struct TOptionsImportStsWeb {
  // The STS_EDT file.
  String Fichier;
  // False: build mode (a new, empty base); True: update mode.
  Boolean ModeMiseAJour = false;
  // The five boxes of the data to bring in ("MEF", "Enseignants", "Classe", "Services",
  // "Groupes"): an unticked one leaves its tables read but not transferred.
  Boolean AvecMEF = true;
  Boolean AvecEnseignants = true;
  Boolean AvecClasses = true;
  Boolean AvecServices = true;
  Boolean AvecGroupes = true;
  Boolean AvecTraces = true;
  // Asked between two articles: true cancels the run.
  std::function<Boolean()> Interrompre;
};

struct TBilanImportStsWeb {
  // Read and transferred without a blocking status, a cancellation or an exception: the only
  // run to commit.
  Boolean Reussi = false;
  Boolean Annule = false;
  std::vector<String> Rapport;
};

TBilanImportStsWeb ExecuterImportStsWeb(IServicesStsWebVLT& AServices, const TOptionsImportStsWeb& AOptions);

}  // namespace qv
