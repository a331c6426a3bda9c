/*
 * Exercises the generic import and export engine with fields, sources and targets held in memory.
 * An import test gives TImportEssai a function that declares the fields, calls DeclarerChamps, and
 * in most cases links source columns to fields in a TCorrespondanceImport before LancerImport
 * pulls the rows of a TSourceEssai through it. The source and the import write to one shared list
 * of calls, which is how the order of the engine's steps across both objects can be checked.
 * Reports of faulty fields and tuples come back through TJournalHandler as plain records. The
 * export tests go the other way: they fill a TCorrespondanceExport and read titles or values out
 * of it, directly or through a TCibleEssai run by LancerExport.
 */
#include "imports/engine/ImportExportGenerique.h"

#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/config/SauvegardeurProprietes.h"

namespace qv {
namespace {

// A leaf that keeps the text it reads; "etranger" raises a foreign exception, "refus" one of the
// engine's.
class TChampEssai : public TChampImport {
 public:
  // AMultiple is what AutoriseAssociationMultiple answers. Left at false, linking the field to a
  // second column takes it away from the first.
  TChampEssai(String ANom, Boolean AObligatoire, Boolean AMultiple = false)
      : TChampImport(std::move(ANom), AObligatoire), FMultiple(AMultiple) {}
  // Both throws come before the assignment, so a refused text leaves FVal as it was. Nothing is
  // caught here; turning the exception into a report is the engine's work.
  void SetFrom(String& AVal, const TOptionsFormatImportExport&, Boolean) override {
    if (AVal == u"etranger") throw EConvertError(u"conversion impossible");
    if (AVal == u"refus") throw EExceptionImportExport(u"valeur refusée");
    FVal = AVal;
  }
  String StrValeur(const TConventionsImport&) const override { return FVal; }
  using TChampImport::StrValeur;
  // Clearing FVal also makes ValeurEstRenseignee answer false, so a field that has been
  // initialised counts as not given until a non-empty text is read.
  void InitialiserValeur() override { FVal.clear(); }
  Boolean ValeurEstRenseignee() const override { return !FVal.empty(); }
  Boolean AutoriseAssociationMultiple() const override { return FMultiple; }
  // Public so that a test can place a value directly and call ObligationsValeursValidees without
  // running an import.
  String FVal;
  Boolean FMultiple;
};

// Returns a bare pointer so that calls can be nested inside a list of sub-fields. The caller must
// hand the result to an owner: a unique_ptr, a parent composite or AjouterChamp. The sub-fields go
// with their composite, and the tests do not delete them.
TChampImportExport* Composite(String ANom, Boolean AObligatoire, TListeChampsImportExport ASous) {
  return new TChampImportComposite(std::move(ANom), AObligatoire, std::move(ASous));
}

// One call of the handler. Sender is not owned and must not be followed once the field or import
// that sent it is gone. Message is empty if the call carried no exception.
struct TSignalement {
  Integer Code;
  TObjetImportExport* Sender;
  Integer Tuple;
  TStringDynArray Liste;
  String Message;
};

struct TJournalHandler {
  std::vector<TSignalement> FSignalements;
  // The lambda captures this, so the journal must stay in place and outlive every use of the
  // handler. The exception is received as a pointer, and its text is copied at once because the
  // object may not survive the call.
  TypeHandlerImportExport Handler() {
    return [this](TypeCodeValidationImportExport C, TObjetImportExport* S, const EExceptionImportExport* E, Integer N,
                  const TStringDynArray& L) { FSignalements.push_back({C, S, N, L, E ? E->Message() : String()}); };
  }
};

// An import whose fields the test gives, which notes the engine's calls.
class TImportEssai : public TImport {
 public:
  // The function is stored, not run: the import has no fields until DeclarerChamps is called,
  // hence that call right after each construction.
  explicit TImportEssai(std::function<void(TImportEssai&)> ADeclarer) : FDeclarer(std::move(ADeclarer)) {}
  void DeclarerChamps() override { FDeclarer(*this); }
  void InitialiserImport(TCorrespondanceImport&) override { FAppels.push_back("InitialiserImport"); }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {
    FAppels.push_back("ValiderEtTransfererImport");
  }
  void TerminerImport() override { FAppels.push_back("TerminerImport"); }
  Boolean ValiderTuple(Integer N, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
    // The number is noted before the answer is given, so the list shows every tuple that reached
    // validation, whatever the result.
    FTuplesValides.push_back(N);
    return !FRefuser;
  }
  std::function<void(TImportEssai&)> FDeclarer;
  // TSourceEssai receives the address of this vector, so the import must be declared before the
  // source and outlive it.
  std::vector<std::string> FAppels;
  std::vector<Integer> FTuplesValides;
  Boolean FRefuser = false;
};

// Rows in memory, column k named "k".
class TSourceEssai : public TSourceImport {
 public:
  // FOptions is constructed after the base, which therefore gets a mere address at this point and
  // cannot read the options yet.
  TSourceEssai(std::vector<std::vector<String>> ALignes, std::vector<std::string>* AAppels)
      : TSourceImport(&FOptions), FLignes(std::move(ALignes)), FAppels(AAppels) {
    // Names the columns "1" to "5" whatever the width of the rows. ImporterTuple takes its names
    // from here by index, so a row given by a test must not hold more than five values.
    for (Integer K = 1; K <= 5; ++K) FChampSource.Ajouter(IntToStr(K));
  }
  void InitialiserSource() override {
    FAppels->push_back("InitialiserSource");
    // Rewinding here lets the same source be run again from its first row.
    FCurseur = 0;
  }
  // Looks without advancing; ImporterTuple is what moves the cursor.
  Boolean ProchainTupleImport() override { return FCurseur < FLignes.size(); }
  void ImporterTuple(TCorrespondanceImport& ACorresp) override {
    // The cursor moves before any value is passed on. If a value raises an exception, its row is
    // already used up and the next call takes the following one; moving it afterwards would offer
    // the faulty row again and again.
    const auto& Ligne = FLignes[FCurseur++];
    for (size_t I = 0; I < Ligne.size(); ++I) {
      // A copy, so that whatever the notification does to the text cannot alter FLignes.
      String V = Ligne[I];
      // Index 0 gives the name "1", so the first value of a row reaches the field associated with
      // column "1".
      ACorresp.NotifierDonneeImport(FChampSource.GetElement(static_cast<Integer>(I)), FOptions, V);
    }
  }
  void TerminerSource() override { FAppels->push_back("TerminerSource"); }
  void InitialiserCorrespondance(std::unique_ptr<TCorrespondanceImport>&) override {}
  TStringDynArray GetEntreeCourante() override { return {}; }
  // Since the cursor has already moved on, this is 1 while the first row is being read.
  Integer GetNumeroEntreeCourante() const override { return static_cast<Integer>(FCurseur); }
  TOptionsFormatImportExport FOptions;
  std::vector<std::vector<String>> FLignes;
  size_t FCurseur = 0;
  std::vector<std::string>* FAppels;
};

// Groups: an all-of group reports each missing required sub-field once, an alternatives group
// is satisfied by any one of its sub-fields, and a composite that is not required counts only
// under an alternatives group.
TEST(ImportExportGenerique, GroupesObligatoires) {
  // Signales serves twice: its content is the list of senders expected, and its being empty is the
  // boolean answer expected. With a and b missing, the check must answer false and report a, then
  // b.
  struct TCas {
    const char* Nom;
    std::vector<String> Valeurs;       // values of a, b, c
    std::vector<String> Signales;      // senders reported with code 1
  };
  // Required composite G over a (required), b (required), c (optional): all-of.
  const std::vector<TCas> TousRequis = {
      {"all given", {u"1", u"2", u""}, {}},
      {"a missing", {u"", u"2", u"3"}, {u"a"}},
      {"a and b missing", {u"", u"", u"3"}, {u"a", u"b"}},
  };
  // No flag tells G which kind of group it is. Having at least one required sub-field makes it
  // all-of; the second table below has none, and the same constructor then gives alternatives.
  for (const auto& Cas : TousRequis) {
    auto *A = new TChampEssai(u"a", true), *B = new TChampEssai(u"b", true), *C = new TChampEssai(u"c", false);
    std::unique_ptr<TChampImportExport> G(Composite(u"G", true, {A, B, C}));
    A->FVal = Cas.Valeurs[0], B->FVal = Cas.Valeurs[1], C->FVal = Cas.Valeurs[2];
    TJournalHandler J;
    EXPECT_EQ(G->ObligationsValeursValidees(J.Handler()), Cas.Signales.empty()) << Cas.Nom;
    std::vector<String> Noms;
    for (const auto& S : J.FSignalements) {
      EXPECT_EQ(S.Code, CVIE_ChampObligatoire);
      EXPECT_EQ(S.Tuple, 0);
      // The cast holds because in these cases the senders are the sub-fields themselves, not an
      // import.
      Noms.push_back(static_cast<TChampImportExport*>(S.Sender)->Nom());
    }
    // Comparing whole lists catches a field reported twice or out of declaration order, which a
    // count alone would miss.
    EXPECT_EQ(Noms, Cas.Signales) << Cas.Nom;
  }
  // Required composite over a, b, c none required: alternatives.
  const std::vector<TCas> Alternatives = {
      {"one given", {u"", u"", u"3"}, {}},
      {"none given", {u"", u"", u""}, {u"G"}},
  };
  for (const auto& Cas : Alternatives) {
    auto *A = new TChampEssai(u"a", false), *B = new TChampEssai(u"b", false), *C = new TChampEssai(u"c", false);
    std::unique_ptr<TChampImportExport> G(Composite(u"G", true, {A, B, C}));
    A->FVal = Cas.Valeurs[0], B->FVal = Cas.Valeurs[1], C->FVal = Cas.Valeurs[2];
    TJournalHandler J;
    EXPECT_EQ(G->ObligationsValeursValidees(J.Handler()), Cas.Signales.empty()) << Cas.Nom;
    ASSERT_EQ(J.FSignalements.size(), Cas.Signales.size()) << Cas.Nom;
    if (!Cas.Signales.empty()) {
      // No single sub-field is to blame when none of the alternatives is given, so the group
      // itself is the sender.
      EXPECT_EQ(J.FSignalements[0].Sender, G.get());
    }
  }
  // Without a handler the check gives its answer and reports nothing.
  auto* A = new TChampEssai(u"a", true);
  std::unique_ptr<TChampImportExport> G(Composite(u"G", true, {A}));
  EXPECT_FALSE(G->ObligationsValeursValidees(nullptr));
}

TEST(ImportExportGenerique, CompositeFacultatifSousUnPereAvecFilsObligatoire) {
  // P (required) over r (required) and Q (not required) over q (required): Q never fails.
  auto* R = new TChampEssai(u"r", true);
  auto* Q = new TChampEssai(u"q", true);
  // r is required, so P is an all-of group and asks for its required members. Q is not one of
  // them, and its own empty q must neither fail the check nor be reported.
  std::unique_ptr<TChampImportExport> P(Composite(u"P", true, {R, Composite(u"Q", false, {Q})}));
  R->FVal = u"x";
  TJournalHandler J;
  EXPECT_TRUE(P->ObligationsValeursValidees(J.Handler()));
  EXPECT_TRUE(J.FSignalements.empty());
  // The same composite under an alternatives parent counts: its required q must be given.
  auto* Q2 = new TChampEssai(u"q", true);
  auto* S2 = new TChampEssai(u"s", false);
  // Neither direct member of P2 is required, which makes it a group of alternatives. With q and s
  // both empty, nothing satisfies it.
  std::unique_ptr<TChampImportExport> P2(Composite(u"P", true, {Composite(u"Q", false, {Q2}), S2}));
  EXPECT_FALSE(P2->ObligationsValeursValidees(nullptr));
  // q stays empty here: s alone is enough.
  S2->FVal = u"y";
  EXPECT_TRUE(P2->ObligationsValeursValidees(nullptr));
}

TEST(ImportExportGenerique, CheminATroisNiveaux) {
  TImportEssai Import([](TImportEssai& I) {
    I.AjouterChamp(Composite(u"Eleve", false, {Composite(u"Adresse", false, {new TChampEssai(u"Ville", false)})}));
  });
  Import.DeclarerChamps();
  // The search by name goes down through the composites and ignores case: "ville" finds Ville two
  // levels below Eleve.
  TChampImportExport* Ville = Import.ChercherChampParNomRef(u"ville");
  ASSERT_NE(Ville, nullptr);
  // The path comes back in the case used at declaration, while the searches by path below accept
  // any case.
  EXPECT_EQ(Ville->GetPath(), u"Eleve~Adresse~Ville");
  EXPECT_EQ(Import.ChercherChampParPath(u"ELEVE~adresse~VILLE"), Ville);
  EXPECT_EQ(Import.GetChampParPath(u"eleve~Adresse"), Import.ChercherChampParNomRef(u"Adresse"));
  // A known beginning is not enough: the last part must exist as well. The next check covers an
  // unknown first part.
  EXPECT_EQ(Import.ChercherChampParPath(u"Eleve~Rue"), nullptr);
  EXPECT_EQ(Import.ChercherChampParPath(u"Classe"), nullptr);
  // The three nested objects count for one, not three.
  EXPECT_EQ(Import.GetNbChampsEtSousChamps(), 1);
}

TEST(ImportExportGenerique, AssocierDeplaceUnChampSaufAssociationMultiple) {
  // These fields live on the stack and C merely points to them, so they are declared first and
  // outlive it.
  TChampEssai Seul(u"seul", false), Multiple(u"multiple", false, true);
  TCorrespondanceImport C(true);
  C.Associer(u"1", &Seul);
  C.Associer(u"2", &Seul);
  EXPECT_EQ(C.GetAssocie(u"1"), nullptr) << "the first column keeps its name without field";
  EXPECT_EQ(C.GetAssocie(u"2"), &Seul);
  EXPECT_EQ(C.NbChampsSources(), 2);
  C.Associer(u"3", &Multiple);
  C.Associer(u"4", &Multiple);
  EXPECT_EQ(C.GetAssocie(u"3"), &Multiple);
  EXPECT_EQ(C.GetAssocie(u"4"), &Multiple);
  // Counts the columns that have a field, not distinct fields: 2, 3 and 4 make three although 3
  // and 4 share Multiple, and column 1 is left out.
  EXPECT_EQ(C.NbChampsAssocies(), 3);
  // An index past the end gives a null field, and a negative one gives a text; neither throws.
  EXPECT_EQ(C.GetAssocie(99), nullptr);
  EXPECT_EQ(C.GetChampSource(-1), u"");
  // Renaming keeps the association. The search by "NOM" then succeeds whatever the case, while
  // ChampSourceOf returns "Nom" as it was given.
  C.ChangerChampSource(u"2", u"Nom");
  EXPECT_EQ(C.GetAssocie(u"NOM"), &Seul);
  EXPECT_EQ(C.ChampSourceOf(&Seul), u"Nom");
}

TEST(ImportExportGenerique, CorrespondanceSauveeEtRechargee) {
  TImportEssai Import([](TImportEssai& I) {
    I.AjouterChamp(new TChampEssai(u"Nom", true));
    I.AjouterChamp(new TChampEssai(u"Prenom", false));
  });
  Import.DeclarerChamps();
  auto* Nom = static_cast<TChampImport*>(Import.GetChamp(0));
  auto* Prenom = static_cast<TChampImport*>(Import.GetChamp(1));
  TCorrespondanceImport C(true);
  C.Associer(u"1", Nom);
  // A column without a field is saved too, so that it is still listed after reloading.
  C.Associer(u"2", nullptr);
  C.Associer(u"3", Prenom);
  TProprietes P;
  C.Sauvegarder(P);
  // The column is the key and the name of the field is the value.
  EXPECT_EQ(P.Get(u"1", String()), u"Nom");
  EXPECT_TRUE(P.ProprieteExiste(u"2"));
  // The default differs from the expected text, so a missing key could not pass for a saved one.
  EXPECT_EQ(P.Get(u"2", String(u"?")), u"");
  // Three entries that are not associations: a text and an unknown field name, which become
  // columns without a field, and an integer, which is passed over.
  P.Ajouter(u"DernierFichier", TProprietes::TypeValeurProp::DepuisString(u"/tmp/eleves.csv"));
  P.Ajouter(u"4", TProprietes::TypeValeurProp::DepuisString(u"Inconnu"));
  P.Ajouter(u"Largeur", TProprietes::TypeValeurProp::DepuisInteger(3));

  TChampEssai Ancien(u"ancien", false);
  TCorrespondanceImport Rechargee(true);
  Rechargee.Associer(u"ancienne colonne", &Ancien);
  // Names are looked up among the fields of Import, so the reloaded correspondence points to the
  // same objects as Nom and Prenom, not to copies.
  Import.ChargerCorrespondance(Rechargee, P);
  EXPECT_EQ(Rechargee.ChampSourceOf(&Ancien), u"") << "loading empties first";
  EXPECT_EQ(Rechargee.NbChampsSources(), 5) << "1, 2, 3, 4 and DernierFichier; the integer is skipped";
  EXPECT_EQ(Rechargee.GetAssocie(u"1"), Nom);
  EXPECT_EQ(Rechargee.GetAssocie(u"2"), nullptr);
  EXPECT_EQ(Rechargee.GetAssocie(u"3"), Prenom);
  EXPECT_EQ(Rechargee.GetAssocie(u"4"), nullptr);
  EXPECT_EQ(Rechargee.GetAssocie(u"DernierFichier"), nullptr);
  EXPECT_EQ(Rechargee.NbChampsAssocies(), 2);
}

TEST(ImportExportGenerique, SourceVideAppelleLesCinqOperations) {
  TImportEssai Import([](TImportEssai& I) { I.AjouterChamp(new TChampEssai(u"Nom", true)); });
  Import.DeclarerChamps();
  TSourceEssai Source({}, &Import.FAppels);
  TCorrespondanceImport C(true);
  EXPECT_EQ(Import.LancerImport(Source, C, nullptr), 0);
  // Even with no row the whole sequence runs. The import opens first and closes last, with the
  // source inside it and the transfer before either is closed.
  EXPECT_EQ(Import.FAppels, (std::vector<std::string>{"InitialiserImport", "InitialiserSource", "ValiderEtTransfererImport",
                                                      "TerminerSource", "TerminerImport"}));
}

TEST(ImportExportGenerique, TupleEnFauteJamaisValideNiCompte) {
  TImportEssai Import([](TImportEssai& I) { I.AjouterChamp(new TChampEssai(u"Nom", true)); });
  Import.DeclarerChamps();
  // Rows 2 and 3 fail while being read, one with the engine's exception and one with a foreign
  // one. The run must go on to row 4.
  TSourceEssai Source({{u"Martin"}, {u"refus"}, {u"etranger"}, {u"Durand"}}, &Import.FAppels);
  TCorrespondanceImport C(true);
  C.Associer(u"1", static_cast<TChampImport*>(Import.GetChamp(0)));
  TJournalHandler J;
  EXPECT_EQ(Import.LancerImport(Source, C, J.Handler()), 2);
  // Faulty rows keep their number: Durand is tuple 4, not 2, while the result of LancerImport
  // counts the two accepted rows.
  EXPECT_EQ(Import.FTuplesValides, (std::vector<Integer>{1, 4}));
  ASSERT_EQ(J.FSignalements.size(), 2u);
  EXPECT_EQ(J.FSignalements[0].Code, CVIE_ImportTuple);
  EXPECT_EQ(J.FSignalements[0].Tuple, 2);
  // The import is the sender for a tuple that fails to be read, not the field that threw.
  EXPECT_EQ(J.FSignalements[0].Sender, &Import);
  EXPECT_EQ(J.FSignalements[1].Tuple, 3);
  EXPECT_EQ(J.FSignalements[1].Message, u"conversion impossible") << "a foreign exception arrives wrapped";
}

TEST(ImportExportGenerique, UneExceptionEtrangereArreteLaCourseApresLesTerminaisons) {
  class TImportQuiCasse : public TImportEssai {
   public:
    using TImportEssai::TImportEssai;
    // Unlike an exception raised while a value is read, one raised here is not turned into a
    // report: it ends the run.
    Boolean ValiderTuple(Integer, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
      throw ERangeError(u"hors limites");
    }
  };
  // C links no column, so the field stays empty; it is declared as not required so that this is no
  // fault in itself.
  TImportQuiCasse Import([](TImportEssai& I) { I.AjouterChamp(new TChampEssai(u"Nom", false)); });
  Import.DeclarerChamps();
  TSourceEssai Source({{u"a"}, {u"b"}}, &Import.FAppels);
  TCorrespondanceImport C(true);
  EXPECT_THROW(Import.LancerImport(Source, C, nullptr), ERangeError);
  // The transfer is absent, yet both closing calls were made, in their usual order, before the
  // exception reached the caller.
  EXPECT_EQ(Import.FAppels, (std::vector<std::string>{"InitialiserImport", "InitialiserSource", "TerminerSource", "TerminerImport"}));
}

// ---- Export ----

class TChampExportEssai : public TChampExport {
 public:
  using TChampExport::TChampExport;
  // Gives the field's own name as its value, so an exported line tells which field it came from.
  void GetAs(String& AVal, const TOptionsFormatImportExport&) override { AVal = FNom; }
};

class TExportEssai : public TExport {
 public:
  explicit TExportEssai(Integer ANombreDisponible) : FDisponibles(ANombreDisponible) {}
  void DeclarerChamps() override { AjouterChamp(new TChampExportEssai(u"Nom", u"NOM", false)); }
  void InitialiserExport(TCibleExport&) override {}
  // With 4 available, four calls answer true and the fifth false, leaving FDisponibles at -1.
  // FCptData goes up on that last call as well.
  Boolean ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override {
    ++FCptData;
    return FDisponibles-- > 0;
  }
  Integer FDisponibles;
};

class TCibleEssai : public TCibleExport {
 public:
  void InitialiserCible(TCorrespondanceExport&) override {}
  void ExporterTuple(TCorrespondanceExport& ACorresp) override {
    // Puts the traversal back at the first field; each tuple needs it because the loop below runs
    // to the end.
    ACorresp.InitialiserParcoursArbre();
    TChampExport* Champ;
    String Donnee;
    while (ACorresp.GetNextDonneeExport(FOptions, Champ, Donnee)) FLignes.push_back(Donnee);
  }
  // A counter rather than a flag, so that closing the target twice would show.
  void TerminerCible() override { ++FTerminee; }
  const TOptionsFormatImportExport* GetOptionsFormat() const override { return &FOptions; }
  TOptionsFormatImportExport FOptions;
  std::vector<String> FLignes;
  Integer FTerminee = 0;
};

TEST(ImportExportGenerique, ExportLimiteOuIllimite) {
  struct TCas {
    Integer Limite, Disponibles, Attendus;
  };
  // A limit of 10 stops before the 25 available tuples, -1 means no limit, and 4 available tuples
  // end the run before a limit of 10 is reached.
  for (const TCas Cas : {TCas{10, 25, 10}, TCas{-1, 25, 25}, TCas{10, 4, 4}}) {
    // Creer also declares the fields: GetChampParNomRef finds "nom" below without any call to
    // DeclarerChamps.
    auto Export = TImportExport::Creer<TExportEssai>(Cas.Disponibles);
    Export->FNombreTuple = Cas.Limite;
    TCorrespondanceExport C(u"Eleves");
    C.AjouterChampAExporter(Export->GetChampParNomRef(u"nom"));
    TCibleEssai Cible;
    EXPECT_EQ(Export->LancerExport(Cible, C, nullptr, nullptr), Cas.Attendus) << Cas.Limite;
    // One field is exported, so the number of lines equals the number of tuples.
    EXPECT_EQ(Cible.FLignes.size(), static_cast<size_t>(Cas.Attendus));
    EXPECT_EQ(Cible.FTerminee, 1);
  }
}

// A replaceable composite is expanded into its sub-fields when values go one per column, in
// the first position too.
TEST(ImportExportGenerique, ArbreDExportDevelopperLeCompositeRemplacable) {
  class TCompositeRemplacable : public TChampExport {
   public:
    using TChampExport::TChampExport;
    Boolean EstCompositeRemplacable() const override { return true; }
  };
  // The sub-fields are handed over to the composite, while the composite itself stays on the stack
  // and must outlive C.
  TCompositeRemplacable Adresse(u"Adresse", u"ADRESSE", false,
                                {new TChampExportEssai(u"Rue", u"RUE", false), new TChampExportEssai(u"Ville", u"VILLE", false)});
  TChampExportEssai Nom(u"Nom", u"NOM", false);
  TCorrespondanceExport C(u"Eleves");
  C.AjouterChampAExporter(&Adresse);
  C.AjouterChampAExporter(&Nom);
  TOptionsFormatImportExport F;
  // Must be set before InitialiserArbre, which receives these options and expands the composite
  // accordingly.
  F.FOptionListe = tfelUneParColonne;
  C.InitialiserArbre(F);
  std::vector<String> Colonnes;
  TChampExport* Champ;
  String Titre;
  for (C.InitialiserParcoursArbre(); C.GetNextNomColonne(Champ, Titre);) Colonnes.push_back(Titre);
  // Two fields were added but three titles come out: ADRESSE has no column of its own, and its
  // sub-fields take its place ahead of NOM.
  EXPECT_EQ(Colonnes, (std::vector<String>{u"RUE", u"VILLE", u"NOM"}));
  // The expansion changes the list itself, so indexes move: 1 was Nom when the fields were added
  // and is now Ville, given by its full path.
  EXPECT_EQ(C.GetChampSource(1), u"Adresse~Ville");
}

TEST(ImportExportGenerique, ChampDExportVide) {
  // An entry without field (a loaded name no field bears) stops the traversal with its message.
  class TCorrespondanceAvecTrou : public TCorrespondanceExport {
   public:
    using TCorrespondanceExport::TCorrespondanceExport;
    // Goes through a subclass to write to FListe directly, because the test needs an entry whose
    // field is null.
    void AjouterTrou() { FListe.emplace_back(u"Perdu", nullptr); }
  } C(u"Eleves");
  C.AjouterTrou();
  TChampExport* Champ;
  String Donnee;
  try {
    C.GetNextDonneeExport(TOptionsFormatImportExport(), Champ, Donnee);
    // Reached if no exception is thrown, which must fail the test too.
    FAIL();
  } catch (const EChampExportVide& E) {
    EXPECT_EQ(E.Message(), u"*DEBUG* Champ d'export vide : \"\"");
  }
}

}  // namespace
}  // namespace qv
