// The SCONET run as the import screen and the administration command drive it, without display:
// ExecuterRunSconet around ImporterSconet records the operation in the base's history when the run
// succeeded and tells what the base gained ("1 élève", "2 lieux"). The choice of the files is
// imports/national/sconet/SelectionFichiersSconet.h.
#pragma once

#include <array>
#include <vector>

#include "core/base/ResourceString.h"
#include "imports/national/sconet/ImportSconetVLT.h"
#include "imports/national/transferts/ServicesSconetEcole.h"

namespace qv {

class TBaseXiDor;
class IChoixCorrespondanceKrT;

QV_RESOURCESTRING(SSconetDonneesImportees, u"Données importées depuis SCONET : ")

// The thirteen counts the run's summary compares: students, guardians, subjects, students'
// regimes, countries, towns, students' statuses, kinship links, exit reasons, professions,
// employment situations, MEFs, provenances.
using TComptesSconet = std::array<Integer, 13>;
TComptesSconet CompterDonneesSconet(TBaseXiDor& AXi);
// One line for each count that grew by N: N, a blank and the noun, singular for 1 ("1 élève",
// "2 lieux").
std::vector<String> LignesDonneesImporteesSconet(const TComptesSconet& AAvant, const TComptesSconet& AApres);

// The operation a run records: IBO_CreationSCO with new students and the update, IBO_ImportSCO
// with new students only, IBO_ImportSCOMaj otherwise.
Integer OperationImportSconet(Boolean ANouveauxEleves, Boolean AMiseAJour);

struct TResultatRunSconet {
  TBilanImportSconet Bilan;
  // The summary's lines, empty when the base gained nothing.
  std::vector<String> DonneesImportees;
};

// ImporterSconet inside one more level of AXi's transaction, which also holds the operation's
// record: both committed when the run succeeded, rolled back otherwise (an exception raised again).
// AEleves: the answers of the students' screens (the matcher's pairs), as ImporterSconet takes them.
TResultatRunSconet ExecuterRunSconet(TBaseXiDor& AXi, const TOptionsImportSconet& AOptions, IChoixCorrespondanceKrT* AChoix,
                                     const TChoixElevesSconet& AEleves = {});

}  // namespace qv
