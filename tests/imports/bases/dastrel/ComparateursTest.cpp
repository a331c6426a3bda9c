// The table and base comparators over two small bases of test tables: subjects (natural key
// Code), services (a subject, a parent service of their own table, natural key subject and
// label) and marks (no natural key: found by their whole content).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/objets/Enregistrement.h"
#include "imports/bases/dastrel/ComparateurBases.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tables/BaseXi.h"
#include "tables/Xi.h"

namespace qv {
namespace test {

#define QV_CHAMPS_TypeMatiereCmp(C) C(Cardinal, Ident) C(String, Libelle) C(String, Code)
QV_ENREGISTREMENT(TypeMatiereCmp)
#define QV_CHAMPS_TypeServiceCmp(C) \
  C(Cardinal, Ident) C(Cardinal, NumeroMatiere) C(Cardinal, NumeroParent) C(String, Libelle) C(Integer, Coefficient)
QV_ENREGISTREMENT(TypeServiceCmp)
#define QV_CHAMPS_TypeNoteCmp(C) C(Cardinal, Ident) C(Integer, Valeur)
QV_ENREGISTREMENT(TypeNoteCmp)

class TXiMatieresCmp : public TXiClientServeur<TypeMatiereCmp> {
  QV_CLASSE(TXiMatieresCmp)
 public:
  TXiMatieresCmp() { CreerIndex(true, {u"Code"}); }
};
QV_DEFINIR_CLASSE(TXiMatieresCmp, TXiClientServeur<TypeMatiereCmp>)

class TXiServicesCmp : public TXiClientServeur<TypeServiceCmp> {
  QV_CLASSE(TXiServicesCmp)
 public:
  explicit TXiServicesCmp(TBaseXi* ABase = nullptr) : FBase(ABase) { CreerIndex(true, {u"NumeroMatiere", u"Libelle"}); }
  void DeclarerReferences() override {
    DeclarerReferencement(u"NumeroMatiere", FBase->ChercherTable<TXiMatieresCmp>(), true);
    DeclarerReferencement(u"NumeroParent", this, true);
  }
  TBaseXi* FBase;
};
QV_DEFINIR_CLASSE(TXiServicesCmp, TXiClientServeur<TypeServiceCmp>)

class TXiNotesCmp : public TXiClientServeur<TypeNoteCmp> {
  QV_CLASSE(TXiNotesCmp)
};
QV_DEFINIR_CLASSE(TXiNotesCmp, TXiClientServeur<TypeNoteCmp>)

class TBaseCmp : public TBaseXi {
 public:
  explicit TBaseCmp(Cardinal ANumero, bool AAvecNotes = true) : TBaseXi(ANumero), FAvecNotes(AAvecNotes) {}
  void CreerTables() override {
    FMatieres = AjouterTable(std::make_unique<TXiMatieresCmp>());
    FServices = AjouterTable(std::make_unique<TXiServicesCmp>(this));
    if (FAvecNotes) FNotes = AjouterTable(std::make_unique<TXiNotesCmp>());
  }
  bool FAvecNotes;
  TXiMatieresCmp* FMatieres = nullptr;
  TXiServicesCmp* FServices = nullptr;
  TXiNotesCmp* FNotes = nullptr;
};

namespace {

// The result tree as lines: each message indented by two blanks per level.
void Aplatir(IResultat* AResultat, Integer ANiveau, std::vector<std::string>& ALignes) {
  if (!AResultat) return;
  ALignes.push_back(std::string(static_cast<size_t>(2 * ANiveau), ' ') + StringVersUtf8(AResultat->GetMessage()));
  for (const TRef<IResultat>& R : AResultat->GetResultats()) Aplatir(R.get(), ANiveau + 1, ALignes);
}
std::vector<std::string> Lignes(const TRef<IErreur>& AErreur) {
  std::vector<std::string> L;
  Aplatir(AErreur.get(), 0, L);
  return L;
}

class Comparateurs : public testing::Test {
 protected:
  void SetUp() override {
    FSrc = TBaseXi::Creer<TBaseCmp>(1);
    FDest = TBaseXi::Creer<TBaseCmp>(0);
  }
  Cardinal Matiere(TBaseCmp& B, const char16_t* ALibelle, const char16_t* ACode) {
    return B.FMatieres->Creer(TypeMatiereCmp{0, ALibelle, ACode});
  }
  Cardinal Service(TBaseCmp& B, Cardinal AMatiere, Cardinal AParent, const char16_t* ALibelle, Integer ACoefficient) {
    return B.FServices->Creer(TypeServiceCmp{0, AMatiere, AParent, ALibelle, ACoefficient});
  }
  Cardinal Paire(TComparateurBases& C, const TClasse& AClasse, Cardinal ASrc) {
    Cardinal D = 0;
    C.TranslateurReferences().GetReference(AClasse, ASrc, D);
    return D;
  }

  std::unique_ptr<TBaseCmp> FSrc;
  std::unique_ptr<TBaseCmp> FDest;
};

// Identical articles are paired one to one, in the destination's order; one too many finds no
// free counterpart, and the count difference does not stop the other articles' comparison.
TEST_F(Comparateurs, ArticlesIdentiquesAppariesUnAUnEtCompteDifferent) {
  for (int I = 0; I < 3; ++I) FSrc->FNotes->Creer(TypeNoteCmp{0, 5});
  for (int I = 0; I < 2; ++I) FDest->FNotes->Creer(TypeNoteCmp{0, 5});
  auto LBases = TComparateurBases::Creer<TComparateurBases>(FSrc.get(), FDest.get());
  TRef<IErreur> LErreur;
  LBases->GetComparateur(TXiNotesCmp::Classe())->LancerComparaison(LBases->GetChampsNonCompares(TXiNotesCmp::Classe()), LErreur,
                                                                    {u"Valeur"});
  EXPECT_EQ(Paire(*LBases, TXiNotesCmp::Classe(), 1), 1u);
  EXPECT_EQ(Paire(*LBases, TXiNotesCmp::Classe(), 2), 2u);
  EXPECT_EQ(Paire(*LBases, TXiNotesCmp::Classe(), 3), 0u);
  EXPECT_EQ(Lignes(LErreur), (std::vector<std::string>{
                                 "Table [TXiNotesCmp]",
                                 "  Les deux tables n'ont pas le même nombre d'articles : Table source : 3 -> Table dest : 2",
                                 "  Table dest : aucun article correspondant à Valeur : 5",
                             }));
}

// A search whose translated record matches two destination articles fails; a whole-table
// comparison takes the first free one.
TEST_F(Comparateurs, RechercheAmbigueEchoueComparaisonPrendLePremierLibre) {
  FSrc->FNotes->Creer(TypeNoteCmp{0, 7});
  FDest->FNotes->Creer(TypeNoteCmp{0, 3});
  FDest->FNotes->Creer(TypeNoteCmp{0, 7});
  FDest->FNotes->Creer(TypeNoteCmp{0, 7});
  auto LDastrel = TComparateurBases::Creer<TComparateurBasesImportDastrel>(FSrc.get(), FDest.get());
  Cardinal LDest = 99;
  TRef<IErreur> LErreur;
  LDastrel->GetComparateur(TXiNotesCmp::Classe())->RechercheDepuisNumero(1, LDest, LErreur);
  EXPECT_EQ(LDest, 0u);
  // No field shown: the message ends right after its fixed text.
  EXPECT_EQ(Lignes(LErreur), (std::vector<std::string>{"Table dest : aucun article correspondant à "}));
  EXPECT_EQ(Paire(*LDastrel, TXiNotesCmp::Classe(), 1), 0u);

  auto LBases = TComparateurBases::Creer<TComparateurBases>(FSrc.get(), FDest.get());
  LBases->GetComparateur(TXiNotesCmp::Classe())->LancerComparaison(LBases->GetChampsNonCompares(TXiNotesCmp::Classe()), LErreur);
  EXPECT_EQ(Paire(*LBases, TXiNotesCmp::Classe(), 1), 2u);
  ASSERT_TRUE(LErreur);
  EXPECT_EQ(Lignes(LErreur)[1], "  Les deux tables n'ont pas le même nombre d'articles : Table source : 1 -> Table dest : 3");
}

// A search finds a reference's counterpart through that class's comparator (the pair recorded
// for both classes), whatever the numbering and the other fields' case.
TEST_F(Comparateurs, RechercheTraduitLesReferencesParLeurComparateur) {
  Matiere(*FDest, u"Anglais", u"ANG");
  const Cardinal LMathsDest = Matiere(*FDest, u"Mathématiques", u"MAT");
  const Cardinal LMathsSrc = Matiere(*FSrc, u"Maths", u"MAT");
  Service(*FDest, LMathsDest, 0, u"Autre", 1);
  const Cardinal LServiceDest = Service(*FDest, LMathsDest, 0, u"Groupe A", 2);
  const Cardinal LServiceSrc = Service(*FSrc, LMathsSrc, 0, u"Groupe A", 5);
  auto LDastrel = TComparateurBases::Creer<TComparateurBasesImportDastrel>(FSrc.get(), FDest.get());
  Cardinal LDest = 0;
  TRef<IErreur> LErreur;
  LDastrel->GetComparateur(TXiServicesCmp::Classe())->RechercheDepuisNumero(LServiceSrc, LDest, LErreur);
  EXPECT_FALSE(LErreur);
  EXPECT_EQ(LDest, LServiceDest);
  EXPECT_EQ(Paire(*LDastrel, TXiServicesCmp::Classe(), LServiceSrc), LServiceDest);
  EXPECT_EQ(Paire(*LDastrel, TXiMatieresCmp::Classe(), LMathsSrc), LMathsDest);

  // A service under a parent of its own table is found with the parent left out of the key,
  // then its parent's pair known.
  const Cardinal LSousServiceDest = Service(*FDest, LMathsDest, LServiceDest, u"Sous-groupe", 1);
  const Cardinal LSousServiceSrc = Service(*FSrc, LMathsSrc, LServiceSrc, u"Sous-groupe", 1);
  LDastrel->GetComparateur(TXiServicesCmp::Classe())->RechercheDepuisNumero(LSousServiceSrc, LDest, LErreur);
  EXPECT_FALSE(LErreur);
  EXPECT_EQ(LDest, LSousServiceDest);

  // An article the source does not have has no counterpart.
  LDastrel->GetComparateur(TXiServicesCmp::Classe())->RechercheDepuisNumero(40, LDest, LErreur);
  EXPECT_EQ(LDest, 0u);
  EXPECT_EQ(Lignes(LErreur), (std::vector<std::string>{"Table source : article numéro 40 inexistant"}));
}

// A reference of a class without comparator and without pair: 0 for the merge's comparator, the
// translation error for the plain one.
TEST_F(Comparateurs, ReferenceSansComparateur) {
  const Cardinal LMaths = Matiere(*FSrc, u"Maths", u"MAT");
  Service(*FSrc, LMaths, 0, u"Groupe A", 1);
  const Cardinal LSansMatiere = Service(*FDest, 0, 0, u"Groupe A", 1);
  TTranslateurReference LTranslateur(true);
  TAssociationClasseComparateur LVide;
  TComparateurTableXiImportDastrel LDastrel(FSrc->FServices, FDest->FServices, &LTranslateur, &LVide, TypeEnsembleString());
  Cardinal LDest = 0;
  TRef<IErreur> LErreur;
  LDastrel.RechercheDepuisNumero(1, LDest, LErreur);
  EXPECT_FALSE(LErreur);
  EXPECT_EQ(LDest, LSansMatiere);

  TTranslateurReference LTranslateurSimple(true);
  TComparateurTableXi LSimple(FSrc->FServices, FDest->FServices);
  LSimple.SetTranslateurReferences(&LTranslateurSimple);
  LSimple.SetAssociationClasseComparateur(&LVide);
  LSimple.LancerComparaison(TypeEnsembleString(), LErreur, {u"Libelle"});
  EXPECT_EQ(Lignes(LErreur),
            (std::vector<std::string>{"Table [TXiServicesCmp]", "  Erreur sur l'article d'Libelle : Groupe A",
                                      "    Référence non trouvée : Aucune correspondance dans la table TXiMatieresCmp n'a été "
                                      "trouvée pour le numéro 1"}));
}

// Contents compared once the natural key paired the articles; the articles of a table that
// refers to itself are compared in the second pass, after the first has paired them all.
TEST_F(Comparateurs, ContenusDifferentsEtAutoReferenceAuSecondPassage) {
  const Cardinal LMathsSrc = Matiere(*FSrc, u"Maths", u"MAT");
  const Cardinal LMathsDest = Matiere(*FDest, u"Mathématiques", u"MAT");
  Service(*FSrc, LMathsSrc, 0, u"Classe", 1);
  Service(*FSrc, LMathsSrc, 1, u"Groupe", 2);
  Service(*FDest, LMathsDest, 0, u"Classe", 1);
  Service(*FDest, LMathsDest, 1, u"Groupe", 3);
  auto LBases = TComparateurBases::Creer<TComparateurBasesVLT>(FSrc.get(), FDest.get());
  TRef<IErreur> LErreur;
  LBases->GetComparateur(TXiMatieresCmp::Classe())->LancerComparaison(LBases->GetChampsNonCompares(TXiMatieresCmp::Classe()),
                                                                       LErreur, {u"Code"});
  EXPECT_EQ(Lignes(LErreur), (std::vector<std::string>{
                                 "Table [TXiMatieresCmp]",
                                 "  Les articles d'ident 1 et 1 sont différents : (Article Source : Code : MAT)",
                                 "    Champs différents\nLibelle : Maths => Mathématiques",
                             }));
  LBases->GetComparateur(TXiServicesCmp::Classe())->LancerComparaison(LBases->GetChampsNonCompares(TXiServicesCmp::Classe()),
                                                                       LErreur, {u"Libelle", u"NumeroMatiere"});
  EXPECT_EQ(Paire(*LBases, TXiServicesCmp::Classe(), 1), 1u);
  EXPECT_EQ(Paire(*LBases, TXiServicesCmp::Classe(), 2), 2u);
  // The subject's reference described by its own comparator's restricted description.
  EXPECT_EQ(Lignes(LErreur),
            (std::vector<std::string>{
                "Table [TXiServicesCmp]",
                "  Les articles d'ident 2 et 2 sont différents : (Article Source : NumeroMatiere : 1 (Code : MAT), Libelle : Groupe)",
                "    Champs différents\nCoefficient : 2 => 3",
            }));
}

// The merge's comparator keeps its comparison index from one search to the next until the
// destination table changes.
TEST_F(Comparateurs, IndexDeRechercheGardeJusquAuChangementDeLaDestination) {
  FSrc->FNotes->Creer(TypeNoteCmp{0, 4});
  FSrc->FNotes->Creer(TypeNoteCmp{0, 6});
  FDest->FNotes->Creer(TypeNoteCmp{0, 4});
  auto LDastrel = TComparateurBases::Creer<TComparateurBasesImportDastrel>(FSrc.get(), FDest.get());
  TComparateurTableXiImportDastrel* LNotes = LDastrel->GetComparateur(TXiNotesCmp::Classe());
  Cardinal LDest = 0;
  TRef<IErreur> LErreur;
  LNotes->RechercheDepuisNumero(1, LDest, LErreur);
  EXPECT_EQ(LDest, 1u);
  const TIndexComparaisonChamps* LIndex = LNotes->IndexComparaisonChamps();
  LNotes->RechercheDepuisNumero(2, LDest, LErreur);
  EXPECT_EQ(LDest, 0u);
  EXPECT_EQ(LNotes->IndexComparaisonChamps(), LIndex);
  EXPECT_FALSE(LIndex->Perime());
  FDest->FNotes->Creer(TypeNoteCmp{0, 6});
  EXPECT_TRUE(LIndex->Perime());
  LNotes->RechercheDepuisNumero(2, LDest, LErreur);
  EXPECT_FALSE(LErreur);
  EXPECT_EQ(LDest, 2u);
}

// The fields each level never compares or shows, the merge's comparator only for the classes
// of both bases, and a second set for one class refused.
TEST_F(Comparateurs, ChampsDeclaresParNiveau) {
  auto LBases = TComparateurBases::Creer<TComparateurBasesVLT>(FSrc.get(), FDest.get());
  EXPECT_EQ(LBases->GetChampsNonCompares(TXiDevoir::Classe()).VersTableau(),
            (TStringDynArray{u"EstExtrait", u"EstExtraitListe", u"EstExtraitPeriode", u"EstExtraite", u"Ident", u"Ordre"}));
  EXPECT_EQ(LBases->GetChampsAAfficher(TXiProfesseur::Classe()).VersTableau(), (TStringDynArray{u"Ident", u"Nom", u"Prenom"}));
  EXPECT_EQ(LBases->GetChampsAAfficher(TXiNotesCmp::Classe()).VersTableau(), (TStringDynArray{u"Ident"}));
  auto LPlain = TComparateurBases::Creer<TComparateurBases>(FSrc.get(), FDest.get());
  EXPECT_EQ(LPlain->GetChampsAAfficher(TXiProfesseur::Classe()).VersTableau(), (TStringDynArray{u"Ident"}));

  TDictionnaireChampsTables LDictionnaire;
  LDictionnaire.SetListeChamps(TXiNotesCmp::Classe(), {u"Valeur"});
  EXPECT_THROW(LDictionnaire.SetListeChamps(TXiNotesCmp::Classe(), {u"Ident"}), Exception);

  auto LSansNotes = TBaseXi::Creer<TBaseCmp>(2, false);
  auto LDastrel = TComparateurBases::Creer<TComparateurBasesImportDastrel>(FSrc.get(), LSansNotes.get());
  EXPECT_EQ(LDastrel->GetComparateur(TXiNotesCmp::Classe()), nullptr);
  EXPECT_NE(LDastrel->GetComparateur(TXiServicesCmp::Classe()), nullptr);
}

}  // namespace
}  // namespace test
}  // namespace qv
