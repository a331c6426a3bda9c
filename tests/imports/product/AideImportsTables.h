// What the tests of the class, group, subject and appraisal imports share: the current school
// base with the built-in articles new classes and teachers name, and a run of an import over a
// text whose columns, cut by tabs, feed the fields given in order (lists cut by commas).
#pragma once

#include <vector>

#include "tests/support/school/services/core/AideBaseCourante.h"

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "imports/engine/ImportExportTxt.h"
#include "imports/product/VltImportExportTable.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"

namespace qv {
namespace test {

class ImportClassesEtMatieres : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerProfesseurs(*FBase);
    FBase->Table<TXiMaquetteReleve>()->SetNumeroMaquetteStandard(
        ArticleEssai<TXiMaquetteReleve>(*FBase, FIdentEssai, [](TypeMaquetteReleve&) {}));
    FBase->Table<TXiBulletin>()->SetNumeroBulletinStandard(
        ArticleEssai<TXiBulletin>(*FBase, FIdentEssai, [](TypeBulletin&) {}));
    FBase->Table<TXiEntete>()->SetNumeroEntetePrincipal(ArticleEssai<TXiEntete>(*FBase, FIdentEssai, [](TypeEnteteCP&) {}));
    ArticleEssai<TXiAutorisationProfesseur>(*FBase, FIdentEssai, [](TypeAutorisationProfesseur& P) {
      P.Libelle = u"Profil 1";
      P.OrigineCreation = OCAPr_Pre_Profil1;
    });
  }

  // The import run over the lines (joined by line breaks, no header) with column I + 1 feeding
  // the field of path AChamps[I]; the rows accepted. The report is FImport's.
  Integer Importer(TImport& AImport, const std::vector<String>& AChamps, const std::vector<String>& ALignes,
                   Boolean ASimulation = false) {
    String Texte;
    for (const String& L : ALignes) Texte += L + u"\r\n";
    TOptionsFormatImportExport Options;
    Options.FSeparateurListe = u',';
    TSourceImportClipboard Source(Texte, u'\t', 0, &Options);
    std::unique_ptr<TCorrespondanceImport> Correspondance;
    Source.InitialiserCorrespondance(Correspondance);
    if (!Correspondance) return 0;
    for (size_t I = 0; I < AChamps.size(); ++I) {
      TChampImport* Champ = AImport.GetChampParPath(AChamps[I]);
      EXPECT_NE(Champ, nullptr) << StringVersUtf8(AChamps[I]);
      Correspondance->Associer(IntToStr(static_cast<Int64>(I) + 1), Champ);
    }
    AImport.FEnSimulation = ASimulation;
    FRefuses.clear();
    return AImport.LancerImport(Source, *Correspondance,
                                [this](TypeCodeValidationImportExport ACode, TObjetImportExport*, const EExceptionImportExport*,
                                       Integer ANumero, const TStringDynArray&) {
                                  if (ACode == CVIE_TupleRefuse || ACode == CVIE_ImportTuple ||
                                      ACode == CVIE_ChampsObligatoiresTuple)
                                    FRefuses.push_back(ANumero);
                                });
  }
  static std::string Rapport(const TImportAvecRapport& AImport) { return StringVersUtf8(AImport.RecupererRapportFinal()); }

  Cardinal FIdentEssai = 6000;
  // The rows the engine did not take (numbered from 1), duplicates aside.
  std::vector<Integer> FRefuses;
};

}  // namespace test
}  // namespace qv
