// The import preview: each cell's status and message, the line-level problems, the missing
// mandatory fields, the number of lines shown, and that a preview never reaches the real import's
// writes.
#include "imports/engine/ImportExportSimulation.h"

#include <gtest/gtest.h>

#include "core/base/Flux.h"
#include "core/base/Unicode.h"
#include "core/config/SauvegardeurProprietes.h"

namespace qv {
namespace {

// A small import of people: two mandatory names of at most 10 characters and an age. Its
// ValiderTuple refuses the name "ERREUR" with a plain error and counts its writes, which a
// preview must never make.
class TImportPersonnes : public TImport {
 public:
  void DeclarerChamps() override {
    FNom = new TChampImportString(u"NOM", true, 10);
    AjouterChamp(FNom);
    FPrenom = new TChampImportString(u"PRENOM", true, 10);
    AjouterChamp(FPrenom);
    FAge = new TChampImportInteger(u"AGE", false);
    AjouterChamp(FAge);
  }
  void InitialiserImport(TCorrespondanceImport&) override {}
  Boolean ValiderTuple(Integer, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
    if (FNom->FVal == u"ERREUR") throw Exception(u"Ligne refusée par la base");
    if (!FEnSimulation) ++FEcritures;
    return true;
  }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override { ++FTransferts; }

  TChampImportString* FNom = nullptr;
  TChampImportString* FPrenom = nullptr;
  TChampImportInteger* FAge = nullptr;
  Integer FEcritures = 0;
  Integer FTransferts = 0;
};

const std::vector<TypeViewImportExportChamp> ChampsPersonnes = {{u"NOM", u"Nom", 10}, {u"PRENOM", u"Prénom", 10}, {u"AGE", u"Âge", 3}};

class Apercu : public ::testing::Test {
 protected:
  Apercu()
      : FVueTable(u"Personnes", [] { return TImportExport::Creer<TImportPersonnes>(); }, ChampsPersonnes, {}),
        FImport(static_cast<TImportPersonnes&>(*FVueTable.Table())) {
    FVue.FViewTable = &FVueTable;
    FVue.GetViewSourceTxt()->FSeparateurChamps = u'\t';
  }

  // The text (tab-separated, one header line) previewed with column N feeding the field of each
  // pair; the lines shown.
  Integer Previsualiser(const String& ATexte, std::initializer_list<std::pair<Integer, const char16_t*>> AColonnes) {
    FVue.SetTexte(ATexte);
    std::unique_ptr<TSourceImport> Source = FVue.InitSourceImport(true);
    EXPECT_TRUE(Source);
    FCorrespondance.reset();
    Source->InitialiserCorrespondance(FCorrespondance);
    for (const auto& [Colonne, Champ] : AColonnes) FCorrespondance->Associer(IntToStr(Colonne), FImport.GetChampParPath(Champ));
    const Integer N = LancerApercuImport(FImport, *FCorrespondance, *Source, FVue);
    EXPECT_FALSE(FImport.FEnSimulation);
    EXPECT_EQ(FImport.FEcritures, 0);
    EXPECT_EQ(FImport.FTransferts, 0);
    return N;
  }

  struct TCellule {
    std::string Valeur;
    TypeSolutionErreurImportation Solution;
    std::string Message;
  };
  TCellule Cellule(Integer AColonne, Integer ALigne) const {
    String V, M;
    TypeSolutionErreurImportation S = SEI_PasDeSolution;
    FVue.GetInfosChamp(IntToStr(AColonne), ALigne, V, S, &M);
    return {StringVersUtf8(V), S, StringVersUtf8(M)};
  }

  TViewImportSimulation FVue{tsiClipboard};
  TViewImportExportTable FVueTable;
  TImportPersonnes& FImport;
  std::unique_ptr<TCorrespondanceImport> FCorrespondance;
};

const String Entete = u"Nom\tPrénom\tÂge\tNote\r\n";

TEST_F(Apercu, AvantToutPassageChaqueCelluleEstOK) {
  String V = u"x", M = u"y";
  TypeSolutionErreurImportation S = SEI_PasDeSolution;
  FVue.GetInfosChamp(u"1", 1, V, S, &M);
  EXPECT_EQ(S, SEI_OK);
  EXPECT_TRUE(V.empty());
  EXPECT_TRUE(M.empty());
  FVue.GetInfosChamp(u"1", 1, V, S, nullptr);
  EXPECT_EQ(S, SEI_OK);
  EXPECT_EQ(FVue.GetNbLignes(), 0);
  EXPECT_EQ(FVue.GetNbColonnes(), 0);
}

// Each faulty value on its own cell with the field's solution and the message; the other cells of
// the line keep their own status; a column the correspondence does not feed shows its raw text.
TEST_F(Apercu, ChaqueValeurSurSaCellule) {
  const Integer N = Previsualiser(Entete + u"ABCDEFGHIJKL\tJean\t12\t  brut \r\n"
                                           u"Durand\t Marc \tdouze\t\r\n",
                                  {{1, u"NOM"}, {2, u"PRENOM"}, {3, u"AGE"}});
  EXPECT_EQ(N, 2);
  ASSERT_EQ(FVue.GetNbLignes(), 2);
  EXPECT_EQ(FVue.GetNbColonnes(), 4);
  struct TCas {
    Integer Ligne, Colonne;
    TCellule Attendu;
  };
  const TCas Cas[] = {
      {1, 1, {"ABCDEFGHIJKL", SEI_Modification, "La valeur \"ABCDEFGHIJKL\" est trop longue (12 caractères pour 10 caractères maximum)"}},
      {1, 2, {"Jean", SEI_OK, ""}},
      {1, 3, {"12", SEI_OK, ""}},
      {1, 4, {"  brut ", SEI_OK, ""}},
      {2, 1, {"Durand", SEI_OK, ""}},
      {2, 2, {" Marc ", SEI_Modification, "Les espaces présents au début ou à la fin seront supprimés.\r\n\" Marc \" devient \"Marc\""}},
      {2, 3, {"douze", SEI_ValeurDefaut, "La valeur \"douze\" n'est pas un nombre entier valide."}},
      {2, 4, {"", SEI_OK, ""}},
  };
  for (const TCas& C : Cas) {
    const TCellule Lu = Cellule(C.Colonne, C.Ligne);
    EXPECT_EQ(Lu.Valeur, C.Attendu.Valeur) << C.Ligne << "," << C.Colonne;
    EXPECT_EQ(Lu.Solution, C.Attendu.Solution) << C.Ligne << "," << C.Colonne;
    EXPECT_EQ(Lu.Message, C.Attendu.Message) << C.Ligne << "," << C.Colonne;
  }
}

// A plain error of the real validation covers every cell of its line, and that line only.
TEST_F(Apercu, ErreurDeValidationCouvreLaLigne) {
  Previsualiser(Entete + u"ERREUR\tJean\t12\r\nDurand\tMarc\t3\r\n", {{1, u"NOM"}, {2, u"PRENOM"}, {3, u"AGE"}});
  ASSERT_EQ(FVue.GetNbLignes(), 2);
  for (Integer C = 1; C <= 3; ++C) {
    const TCellule Lu = Cellule(C, 1);
    EXPECT_EQ(Lu.Solution, SEI_PasDeSolution);
    EXPECT_EQ(Lu.Message, "Ligne refusée par la base");
    EXPECT_EQ(Cellule(C, 2).Solution, SEI_OK);
  }
  EXPECT_EQ(Cellule(2, 1).Valeur, "Jean");
}

// A mandatory field fed by no column refuses every line, whatever its cells; two such fields give
// the plural, in the order of the fields.
TEST_F(Apercu, ChampsObligatoiresNonAssocies) {
  Previsualiser(Entete + u"Durand\tMarc\t3\r\nABCDEFGHIJKL\tJean\tdouze\r\n", {{2, u"PRENOM"}, {3, u"AGE"}});
  ASSERT_EQ(FVue.GetNbLignes(), 2);
  EXPECT_EQ(FVue.FNbChampsObligatoiresManquants, 1);
  for (Integer L = 1; L <= 2; ++L)
    for (Integer C = 1; C <= 4; ++C) {
      const TCellule Lu = Cellule(C, L);
      EXPECT_EQ(Lu.Solution, SEI_ImportImpossible);
      EXPECT_EQ(Lu.Message, "Le champ obligatoire \"Nom\" n'est pas spécifié");
    }

  Previsualiser(Entete + u"Durand\tMarc\t3\r\n", {{3, u"AGE"}});
  EXPECT_EQ(FVue.FNbChampsObligatoiresManquants, 2);
  const TCellule Lu = Cellule(3, 1);
  EXPECT_EQ(Lu.Solution, SEI_ImportImpossible);
  EXPECT_EQ(Lu.Message, "Les champs obligatoires \"Nom\", \"Prénom\" ne sont pas spécifiés");
}

// The lines shown: those the text source lets through by default (tuples 0 to 10), every line
// with "TOUTVOIR".
TEST_F(Apercu, NombreDeLignesSelonToutVoir) {
  String Texte = Entete;
  for (Integer I = 1; I <= 50; ++I) Texte += u"Nom" + IntToStr(I) + u"\tP\t" + IntToStr(I) + u"\r\n";
  for (const auto& [ToutVoir, Attendu] : {std::pair{false, 11}, std::pair{true, 50}}) {
    TProprietes Options;
    Options.Ajouter(u"TOUTVOIR", TProprietes::TypeValeurProp::DepuisBoolean(ToutVoir));
    FVue.LireOptions(Options);
    EXPECT_EQ(Previsualiser(Texte, {{1, u"NOM"}, {2, u"PRENOM"}, {3, u"AGE"}}), Attendu);
    EXPECT_EQ(FVue.GetNbLignes(), Attendu);
    EXPECT_EQ(Cellule(1, Attendu).Valeur, "Nom" + std::to_string(Attendu));
  }
}

// The options: the defaults, then what is written read back; a separator code that cannot cut a
// line gives the tab.
TEST_F(Apercu, Options) {
  TProprietes Vide;
  FVue.LireOptions(Vide);
  const TViewSourceImportTxt& V = *FVue.GetViewSourceTxt();
  EXPECT_TRUE(V.FAvecEntete);
  EXPECT_EQ(V.FNePasImporterXPremieresLignes, 1);
  EXPECT_EQ(V.FSeparateurChamps, u'\t');
  EXPECT_EQ(V.FNombreLignesASimuler, 10);

  TViewImportSimulation Autre(tsiTexteAvecSeparateur);
  TViewSourceImportTxt& A = *Autre.GetViewSourceTxt();
  A.FAvecEntete = false;
  A.FNePasImporterXPremieresLignes = 3;
  A.FSeparateurChamps = u';';
  A.FNombreLignesASimuler = -1;
  TProprietes Ecrites;
  Ecrites.Ajouter(u"SEPARATEUR", TProprietes::TypeValeurProp::DepuisInteger(44));
  Autre.EcrireOptions(Ecrites);
  EXPECT_EQ(Ecrites.Get(u"SEPARATEUR", Integer(0)), 59);
  FVue.LireOptions(Ecrites);
  EXPECT_FALSE(V.FAvecEntete);
  EXPECT_EQ(V.FNePasImporterXPremieresLignes, 3);
  EXPECT_EQ(V.FSeparateurChamps, u';');
  EXPECT_EQ(V.FNombreLignesASimuler, -1);

  for (const Integer Code : {0, 10, 13, 0x10000, -5}) {
    TProprietes P;
    P.Ajouter(u"SEPARATEUR", TProprietes::TypeValeurProp::DepuisInteger(Code));
    FVue.LireOptions(P);
    EXPECT_EQ(V.FSeparateurChamps, u'\t') << Code;
  }
  EXPECT_EQ(StringVersUtf8(Autre.GetExtensionSource()), "txt");
  EXPECT_EQ(StringVersUtf8(Autre.GetFiltreSource()), "Fichier texte (*.txt) |*.txt|Autre format texte |*.*|");
  EXPECT_TRUE(FVue.GetFiltreSource().empty());
  // A text file without stream, and a kind without text settings, give no source.
  EXPECT_FALSE(Autre.InitSourceImport(true));
  TViewImportSimulation Ldap(tsiLDAP);
  EXPECT_EQ(Ldap.GetViewSourceTxt(), nullptr);
  EXPECT_FALSE(Ldap.InitSourceImport(true));
}

// A text file read through its stream, with and without its header.
TEST_F(Apercu, FichierTexte) {
  TViewImportSimulation Vue(tsiTexteAvecSeparateur);
  Vue.FViewTable = &FVueTable;
  TMemoryStream Flux;
  const std::string Octets = "Nom;Prenom\r\nDurand;Marc\r\n";
  Flux.Write(Octets.data(), static_cast<Int64>(Octets.size()));
  Vue.GetViewSourceTxt()->FSeparateurChamps = u';';
  Vue.SetFichier(&Flux, u"personnes.txt");
  for (const auto& [AvecEntete, Lignes] : {std::pair{true, 1}, std::pair{false, 2}}) {
    Vue.GetViewSourceTxt()->FAvecEntete = AvecEntete;
    std::unique_ptr<TSourceImport> Source = Vue.InitSourceImport(true);
    ASSERT_TRUE(Source);
    EXPECT_EQ(Vue.GetViewSourceTxt()->FSource, Source.get());
    std::unique_ptr<TCorrespondanceImport> Corresp;
    Source->InitialiserCorrespondance(Corresp);
    Corresp->Associer(u"1", FImport.GetChampParPath(u"NOM"));
    Corresp->Associer(u"2", FImport.GetChampParPath(u"PRENOM"));
    EXPECT_EQ(LancerApercuImport(FImport, *Corresp, *Source, Vue), Lignes);
    String V;
    TypeSolutionErreurImportation S;
    Vue.GetInfosChamp(u"2", Lignes, V, S, nullptr);
    EXPECT_EQ(StringVersUtf8(V), "Marc");
  }
  EXPECT_EQ(FImport.FEcritures, 0);
}

// Writing a cell: the line's own for an empty name; outside the lines, nothing.
TEST_F(Apercu, EcrireUneCellule) {
  Previsualiser(Entete + u"Durand\tMarc\t3\r\n", {{1, u"NOM"}, {2, u"PRENOM"}, {3, u"AGE"}});
  FVue.SetInfosChamp(u"2", 0, SEI_AIgnorer, u"ignoré");
  EXPECT_EQ(Cellule(2, 1).Solution, SEI_AIgnorer);
  EXPECT_EQ(Cellule(2, 1).Valeur, "Marc");
  EXPECT_EQ(Cellule(1, 1).Solution, SEI_OK);
  FVue.SetInfosChamp(u"", 0, SEI_PasDeSolution, u"ligne");
  EXPECT_EQ(Cellule(1, 1).Message, "ligne");
  FVue.SetInfosChamp(u"1", 5, SEI_PasDeSolution, u"hors");
  FVue.SetInfosChamp(u"9", 0, SEI_PasDeSolution, u"hors");
  EXPECT_EQ(Cellule(3, 1).Message, "ligne");
}

}  // namespace
}  // namespace qv
