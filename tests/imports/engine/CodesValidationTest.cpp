// The error handler's codes, each with its sender, tuple and list, over one small file.
#include <gtest/gtest.h>

#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/ImportExportTxt.h"

namespace qv {
namespace {

// Every rule here makes one kind of line fail: Age is required by itself, Options is a required
// group of two optional fields, and a Refus that is not empty makes ValiderTuple turn the tuple
// down.
class TImportEleves : public TImport {
 public:
  void DeclarerChamps() override {
    FNom = new TChampImportString(u"Nom", false);
    FAge = new TChampImportInteger(u"Age", true);
    FOption1 = new TChampImportString(u"Option1", false);
    FOption2 = new TChampImportString(u"Option2", false);
    FRefus = new TChampImportString(u"Refus", false);
    AjouterChamp(FNom);
    AjouterChamp(FAge);
    // The group is required although both sub-fields are optional, so one filled option is enough:
    // the x in Option1 passes for Martin, while Petit has neither and is reported under the
    // group's own name, Options.
    AjouterChamp(new TChampImportComposite(u"Options", true, {FOption1, FOption2}));
    AjouterChamp(FRefus);
  }
  void InitialiserImport(TCorrespondanceImport&) override {}
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  Boolean ValiderTuple(Integer, TCorrespondanceImport&, const TypeHandlerImportExport&) override { return FRefus->FVal.empty(); }
  TChampImportString *FNom, *FOption1, *FOption2, *FRefus;
  TChampImportInteger* FAge;
};

// Offers three tuples: the post-decrement tests 3, 2 and 1, then stops on 0. FReste ends at -1 and
// is not reset, so an instance serves a single run.
class TExportEchec : public TExport {
 public:
  void DeclarerChamps() override {}
  void InitialiserExport(TCibleExport&) override {}
  Boolean ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override { return FReste-- > 0; }
  Integer FReste = 3;
};

class TCibleEchec : public TCibleExport {
 public:
  void InitialiserCible(TCorrespondanceExport&) override {}
  void ExporterTuple(TCorrespondanceExport&) override {
    // The counter moves before the test, so the failing tuple is counted too, and the third one
    // arrives as number 3 and passes. The export goes on after the exception, hence 2 exported
    // tuples out of 3.
    if (++FNumero == 2) throw EExceptionImportExport(u"écriture impossible");
  }
  const TOptionsFormatImportExport* GetOptionsFormat() const override { return nullptr; }
  Integer FNumero = 0;
};

TEST(CodesValidation, ChaqueCodeAvecSonEmetteurSonTupleEtSaListe) {
  const std::string Texte =
      "Nom;Age;Option1;Option2;Refus\n"
      "Martin;12;x;;\n"     // accepted
      "Durand;;x;;\n"       // required age empty: the reading fails
      "Petit;13;;;\n"       // no option: required values missing
      "Leroy;14;x;;oui\n";  // refused by the import
  TMemoryStream Flux;
  Flux.Write(Texte.data(), static_cast<Int64>(Texte.size()));
  TOptionsFormatImportExport Options;
  // The heading line is not a tuple: Martin is number 1 and Leroy number 4, and the signals carry
  // these numbers.
  TSourceImportTxt Source(Flux, u';', 1, &Options, nullptr, u"eleves.csv");
  auto Import = TImportExport::Creer<TImportEleves>();
  std::unique_ptr<TCorrespondanceImport> C;
  Source.InitialiserCorrespondance(C);
  ASSERT_EQ(C->NbChampsSources(), 5);

  struct TSignal {
    Integer Code;
    String Emetteur;
    Integer Tuple;
    TStringDynArray Liste;
    String Exception;
    bool operator==(const TSignal&) const = default;
  };
  std::vector<TSignal> Signaux;
  TExportEchec Export;
  // Turns the sender's pointer into a text that can be compared. The four known objects are
  // matched by identity first; a field is recognised by its cast and gives its path, such as
  // Adresse~Rue. Anything else becomes a question mark, which matches no expected sender.
  const auto Nommer = [&](TObjetImportExport* S) -> String {
    if (S == Import.get()) return u"import";
    if (S == &Source) return u"source";
    if (S == C.get()) return u"correspondance";
    if (S == &Export) return u"export";
    if (auto* F = dynamic_cast<TChampImportExport*>(S)) return F->GetPath();
    return u"?";
  };
  const TypeHandlerImportExport H = [&](Integer ACode, TObjetImportExport* S, const EExceptionImportExport* E, Integer N,
                                        const TStringDynArray& L) {
    // The exception pointer is tested before its message is read, because most signals come
    // without one; an empty text then stands for its absence.
    Signaux.push_back({ACode, Nommer(S), N, L, E ? E->Message() : String()});
  };

  // The age is not mapped yet: code 1 for it, then code 11 for the correspondence.
  C->Associer(u"1", Import->FNom);
  C->Associer(u"3", Import->FOption1);
  C->Associer(u"4", Import->FOption2);
  C->Associer(u"5", Import->FRefus);
  EXPECT_FALSE(Import->ValiderCorrespondance(*C, H));
  C->Associer(u"2", Import->FAge);
  EXPECT_TRUE(Import->ValiderCorrespondance(*C, H));
  // Only Martin is imported. Durand, Petit and Leroy each fail for a different reason, and the run
  // still goes on to the end of the file.
  EXPECT_EQ(Import->LancerImport(Source, *C, H), 1);

  // The preview's dependency checks over a group with a required sub-field.
  auto* Rue = new TChampImportString(u"Rue", true);
  auto* Ville = new TChampImportString(u"Ville", false);
  std::unique_ptr<TChampImportExport> Adresse(new TChampImportComposite(u"Adresse", true, {Rue, Ville}));
  Ville->FVal = u"Lyon";
  Ville->VerificationDependances(H, 7);  // the street is missing: codes 2 then 1
  Rue->VerificationDependances(H, 8);    // a required field with no value: codes 3 then 1

  TCorrespondanceExport CE(u"Eleves");
  TCibleEchec Cible;
  EXPECT_EQ(Export.LancerExport(Cible, CE, H, nullptr), 2);

  const std::vector<TSignal> Attendus = {
      {CVIE_ChampObligatoire, u"Age", 0, {}, u""},
      {CVIE_Correspondance, u"correspondance", 0, {}, u""},
      {CVIE_ImportTuple, u"import", 2, {}, u"Le champ obligatoire \"Age\" est vide"},
      {CVIE_ChampObligatoire, u"Options", 0, {}, u""},
      {CVIE_ChampsObligatoiresTuple, u"source", 3, {}, u""},
      {CVIE_TupleRefuse, u"source", 4, {}, u""},
      {CVIE_ChampsComplementaires, u"Adresse~Ville", 7, {u"Adresse~Rue"}, u""},
      {CVIE_ChampObligatoire, u"Adresse~Ville", 7, {}, u""},
      {CVIE_ChampObligatoireComposite, u"Adresse~Rue", 8, {}, u""},
      {CVIE_ChampObligatoire, u"Adresse~Rue", 8, {}, u""},
      {CVIE_ExportTuple, u"export", 2, {}, u"écriture impossible"},
  };
  // A wrong count stops the test here, before the loop indexes Signaux up to the expected size.
  ASSERT_EQ(Signaux.size(), Attendus.size());
  for (size_t I = 0; I < Attendus.size(); ++I) {
    EXPECT_EQ(Signaux[I].Code, Attendus[I].Code) << I;
    EXPECT_EQ(Signaux[I].Emetteur, Attendus[I].Emetteur) << I;
    EXPECT_EQ(Signaux[I].Tuple, Attendus[I].Tuple) << I;
    EXPECT_EQ(Signaux[I].Liste, Attendus[I].Liste) << I;
    EXPECT_EQ(Signaux[I].Exception, Attendus[I].Exception) << I;
  }
}

}  // namespace
}  // namespace qv
