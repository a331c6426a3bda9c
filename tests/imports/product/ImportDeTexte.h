// What the tests of the product's table imports share: a text of tab-separated lines imported
// into the current school base through an import object, its columns mapped to fields by path,
// and what the run answered (rows accepted, rows not imported: refused, unreadable or missing a
// value, the final report).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "imports/engine/ImportAvecRapport.h"
#include "imports/engine/ImportExportTxt.h"

namespace qv {
namespace test {

struct TResultatImportTexte {
  Integer NbAcceptees = 0;
  std::vector<Integer> Refusees;
  String Rapport;
};

// The columns, numbered from 1, each mapped to the field of that path; ASimulation runs it as a
// preview. List values are separated by commas.
inline TResultatImportTexte ImporterTexte(TImportAvecRapport& AImport, StringView ATexte,
                                          std::initializer_list<std::pair<Integer, const char16_t*>> AColonnes,
                                          Boolean ASimulation = false) {
  TOptionsFormatImportExport Options;
  Options.FSeparateurListe = u',';
  TSourceImportClipboard Source(ATexte, u'\t', 0, &Options);
  std::unique_ptr<TCorrespondanceImport> Correspondance;
  Source.InitialiserCorrespondance(Correspondance);
  for (const auto& [Colonne, Chemin] : AColonnes) {
    TChampImport* Champ = AImport.GetChampParPath(Chemin);
    EXPECT_NE(Champ, nullptr) << "no field " << StringVersUtf8(Chemin);
    if (Champ) Correspondance->Associer(IntToStr(Colonne), Champ);
  }
  AImport.FEnSimulation = ASimulation;
  TResultatImportTexte R;
  R.NbAcceptees =
      AImport.LancerImport(Source, *Correspondance,
                           [&](TypeCodeValidationImportExport ACode, TObjetImportExport*, const EExceptionImportExport*,
                               Integer ATuple, const TStringDynArray&) {
                             if (ACode == CVIE_TupleRefuse || ACode == CVIE_ChampsObligatoiresTuple || ACode == CVIE_ImportTuple)
                               R.Refusees.push_back(ATuple);
                           });
  R.Rapport = AImport.RecupererRapportFinal();
  return R;
}

}  // namespace test
}  // namespace qv
