#include "tables/IndexXi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/objets/Enregistrement.h"
#include "core/config/OptionsLibrairies.h"
#include "core/base/Unicode.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "tables/DbgXi.h"
#include "tables/Xi.h"

namespace qv {
namespace test {

#define QV_CHAMPS_TypeEleveIndex(C) C(String, Nom) C(Integer, Age) C(Boolean, Actif) C(Cardinal, Code) C(Int64, Gros)
QV_ENREGISTREMENT(TypeEleveIndex)

#define QV_CHAMPS_TypeLoginIndex(C) C(TypeLoginCrypte, Login) C(Cardinal, Code)
QV_ENREGISTREMENT(TypeLoginIndex)

#define QV_CHAMPS_TypeMesureIndex(C) C(Cardinal, Code) C(Boolean, Actif) C(Double, Taille)
QV_ENREGISTREMENT(TypeMesureIndex)

namespace {

TypeEleveIndex Eleve(const String& ANom, Integer AAge, bool AActif = true, Cardinal ACode = 0) {
  return TypeEleveIndex{ANom, AAge, AActif, ACode, 0};
}

// The index self-checks run in every test of this file.
class IndexXi : public testing::Test {
 protected:
  void SetUp() override { OptionsLibrairiesCourantes.xi.verifindexes = true; }
  void TearDown() override { OptionsLibrairiesCourantes.xi.verifindexes = false; }
};

// The expected order of "Nom", "!Age": names in the French collation ignoring case, then the
// older first, then by number.
TCardinalDynArray OrdreAttendu(const TXi<TypeEleveIndex>& AXi) {
  TCardinalDynArray R = AXi.ListeNumeros();
  std::stable_sort(R.begin(), R.end(), [&](Cardinal A, Cardinal B) {
    const TypeEleveIndex EA = AXi.Lire(A), EB = AXi.Lire(B);
    if (const Integer C = ComparerTextes(EA.Nom, EB.Nom, STX_SansCasse); C != 0) return C < 0;
    if (EA.Age != EB.Age) return EA.Age > EB.Age;
    return A < B;
  });
  return R;
}

TEST_F(IndexXi, DeuxChampsResteTrieParCreationsModificationsSuppressionsEtAnnulation) {
  TXi<TypeEleveIndex> LXi;
  TIndexComparaison<TypeEleveIndex>* LIndex = LXi.CreerIndex(false, {u"Nom", u"!Age"});
  const String LNoms[] = {u"Martin", u"martin", u"Bernard", u"Élodie", u"Dubois", u"Zoé", u"abel"};
  std::mt19937 LAlea(1234);
  const auto Tirer = [&](int N) { return static_cast<int>(LAlea() % static_cast<unsigned>(N)); };
  const auto UnEleve = [&] { return Eleve(LNoms[Tirer(7)], Tirer(5)); };
  const auto Operation = [&] {
    const int LChoix = Tirer(10);
    const TCardinalDynArray LNumeros = LXi.ListeNumeros();
    if (LChoix < 5 || LNumeros.empty()) {
      ASSERT_NE(LXi.Creer(UnEleve()), 0u);
    } else if (LChoix < 8) {
      ASSERT_TRUE(LXi.Modifier(LNumeros[static_cast<size_t>(Tirer(static_cast<int>(LNumeros.size())))], UnEleve()));
    } else {
      ASSERT_TRUE(LXi.Supprimer(LNumeros[static_cast<size_t>(Tirer(static_cast<int>(LNumeros.size())))]));
    }
  };

  // Many pending entries merged at once, into an empty list and then into a full one.
  for (int I = 0; I < 60; ++I) LXi.Creer(UnEleve());
  ASSERT_EQ(LIndex->ListeNumeros(), OrdreAttendu(LXi));
  for (int I = 0; I < 60; ++I) LXi.Creer(UnEleve());
  ASSERT_EQ(LIndex->ListeNumeros(), OrdreAttendu(LXi));

  for (int I = 0; I < 300; ++I) {
    Operation();
    // Reads at irregular moments, so that several pending entries are merged at once.
    if (I % 7 == 0) {
      ASSERT_EQ(LIndex->ListeNumeros(), OrdreAttendu(LXi)) << I;
    }
  }
  ASSERT_EQ(LIndex->ListeNumeros(), OrdreAttendu(LXi));

  for (int LEssai = 0; LEssai < 20; ++LEssai) {
    SCOPED_TRACE(LEssai);
    const TCardinalDynArray LAvant = LIndex->ListeNumeros();
    const TypeTransactionXi T1 = LXi.DebuterTransaction();
    for (int I = 0; I < 10; ++I) Operation();
    const TypeTransactionXi T2 = LXi.DebuterTransaction();
    for (int I = 0; I < 10; ++I) Operation();
    if (LEssai % 3 == 0) {
      EXPECT_EQ(LIndex->ListeNumeros(), OrdreAttendu(LXi));
    }
    if (LEssai % 2 == 0) {
      T2.Valider();
    } else {
      T2.Annuler();
      EXPECT_EQ(LIndex->ListeNumeros(), OrdreAttendu(LXi));
    }
    T1.Annuler();
    ASSERT_EQ(LIndex->ListeNumeros(), LAvant);
    ASSERT_EQ(LIndex->ListeNumeros(), OrdreAttendu(LXi));
  }
  // A merge rebuilt inside a level is undone with it.
  const TCardinalDynArray LAvant = LIndex->ListeNumeros();
  const TypeTransactionXi TG = LXi.DebuterTransaction();
  for (int I = 0; I < 40; ++I) LXi.Creer(UnEleve());
  ASSERT_EQ(LIndex->ListeNumeros(), OrdreAttendu(LXi));
  TG.Annuler();
  ASSERT_EQ(LIndex->ListeNumeros(), LAvant);

  // Committed levels keep their changes.
  const TypeTransactionXi T = LXi.DebuterTransaction();
  for (int I = 0; I < 30; ++I) Operation();
  T.Valider();
  EXPECT_EQ(LIndex->ListeNumeros(), OrdreAttendu(LXi));
  EXPECT_EQ(LIndex->NombreArticles(), static_cast<Integer>(LXi.NombreArticles()));
  EXPECT_EQ(LIndex->ToString(), u"TIndexComparaison_ [Nom, !Age]");
}

TEST_F(IndexXi, UniqueRefuseUnDoublonNonUniqueGardeLesDeuxParNumero) {
  TXi<TypeEleveIndex> LXi;
  auto* LUnique = LXi.CreerIndex(true, {u"Nom"});
  auto* LMultiple = LXi.CreerIndex(false, {u"Age"});
  ASSERT_EQ(LXi.Creer(Eleve(u"Martin", 12)), 1u);
  ASSERT_EQ(LXi.Creer(Eleve(u"Durand", 12)), 2u);

  EXPECT_EQ(LXi.Creer(Eleve(u"MARTIN", 13)), 0u);  // equal ignoring case
  EXPECT_EQ(LXi.HookRefusant(), LUnique);
  EXPECT_EQ(LXi.DernierResultat(), cResultatCreationRefusee);
  EXPECT_EQ(LXi.NombreArticles(), 2u);
  EXPECT_EQ(LUnique->ListeNumeros(), (TCardinalDynArray{2, 1}));
  EXPECT_EQ(LMultiple->ListeNumeros(), (TCardinalDynArray{1, 2}));

  // A modification onto another key is refused; onto its own key (case changed) it is not.
  EXPECT_FALSE(LXi.Modifier(2, Eleve(u"martin", 12)));
  EXPECT_EQ(LXi.HookRefusant(), LUnique);
  EXPECT_TRUE(LXi.Modifier(1, Eleve(u"MARTIN", 14)));
  EXPECT_TRUE(LXi.Modifier(2, Eleve(u"Zola", 14)));
  EXPECT_EQ(LUnique->ListeNumeros(), (TCardinalDynArray{1, 2}));
  EXPECT_EQ(LMultiple->ListeNumeros(), (TCardinalDynArray{1, 2}));
  ASSERT_EQ(LXi.Creer(Eleve(u"Abel", 14)), 3u);
  EXPECT_EQ(LMultiple->ListeNumeros(), (TCardinalDynArray{1, 2, 3}));
  EXPECT_EQ(LUnique->ListeNumeros(), (TCardinalDynArray{3, 1, 2}));
}

// Non-unique entries changed while other articles wait to be merged stay in order, also when a
// hook told of each change before the index reads the index between the change's two steps.
TEST_F(IndexXi, ModificationAvecEntreesEnAttenteEtFusionEntreLesDeuxEtapes) {
  struct THookLecteur : THookXi {
    using THookXi::THookXi;
    void ApresModification(Cardinal) override {
      if (FIndex) FLu = FIndex->ListeNumeros();
    }
    std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
    void AnnulerTransaction(TObjIntf*) override {}
    void ValiderTransaction(TObjIntf*) override {}
    TIndexXi* FIndex = nullptr;
    TCardinalDynArray FLu;
  };
  for (const bool LAvecLecteur : {false, true}) {
    SCOPED_TRACE(LAvecLecteur);
    TXi<TypeEleveIndex> LXi;
    auto* LLecteur = new THookLecteur(&LXi);  // the table owns its hooks
    LXi.AjouterHook(LLecteur);
    auto* LIndex = LXi.CreerIndex(false, {u"Nom", u"!Age"});
    const String LNoms[] = {u"Martin", u"Bernard", u"Zoé", u"abel"};
    for (int I = 0; I < 40; ++I) ASSERT_NE(LXi.Creer(Eleve(LNoms[I % 4], I % 5)), 0u);
    ASSERT_EQ(LIndex->ListeNumeros(), OrdreAttendu(LXi));
    if (LAvecLecteur) LLecteur->FIndex = LIndex;
    for (int I = 0; I < 30; ++I) {
      ASSERT_NE(LXi.Creer(Eleve(LNoms[(I + 1) % 4], I % 3)), 0u);  // waits to be merged
      // Articles of the sorted list, the later key field changed or both.
      ASSERT_TRUE(LXi.Modifier(static_cast<Cardinal>(1 + (I * 7) % 40), Eleve(LNoms[I % 4], 10 + I % 4)));
      ASSERT_TRUE(LXi.Modifier(static_cast<Cardinal>(1 + (I * 11) % 40), Eleve(LNoms[(I + 2) % 4], I % 6)));
    }
    EXPECT_EQ(LIndex->ListeNumeros(), OrdreAttendu(LXi));
    if (LAvecLecteur) {
      EXPECT_FALSE(LLecteur->FLu.empty());
    }
  }
}

// Two articles waiting to be merged, in either key order or on one key, on a short key (its
// prefix alone) and on a long one (a text first); a search on the leading field of a key of
// two lists the articles of that field's value only, though the entries' prefix holds both.
TEST_F(IndexXi, DeuxEntreesEnAttenteFusionneesDansLOrdreEtRechercheSurLePremierChamp) {
  struct TCas {
    Cardinal FCode1, FCode2;
  };
  for (const TCas& C : {TCas{3, 5}, TCas{5, 3}, TCas{4, 4}}) {
    SCOPED_TRACE(testing::Message() << C.FCode1 << " " << C.FCode2);
    TXi<TypeEleveIndex> LXi;
    auto* LCourt = LXi.CreerIndex(false, {u"Code"});
    auto* LLong = LXi.CreerIndex(false, {u"Nom", u"Code"});
    auto* LDeux = LXi.CreerIndex(false, {u"Code", u"Age"});
    const auto Creer = [&](const String& ANom, Cardinal ACode, Integer AAge) {
      ASSERT_NE(LXi.Creer(Eleve(ANom, AAge, true, ACode)), 0u);
    };
    for (Cardinal I = 1; I <= 6; ++I) Creer(I % 2 ? u"Martin" : u"Durand", I, static_cast<Integer>(I) * 1000);
    ASSERT_EQ(LCourt->ListeNumeros(), (TCardinalDynArray{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(LLong->NombreArticles(), 6);
    ASSERT_EQ(LDeux->NombreArticles(), 6);
    // Articles 7 and 8, waiting in all three indexes.
    Creer(u"Martin", C.FCode1, 0);
    Creer(u"Durand", C.FCode2, -1);
    ASSERT_EQ(LCourt->EnAttente().Count(), 2);
    const auto Ordre = [&](auto AAvant) {
      TCardinalDynArray R = LXi.ListeNumeros();
      std::stable_sort(R.begin(), R.end(), [&](Cardinal A, Cardinal B) { return AAvant(LXi.Lire(A), LXi.Lire(B)); });
      return R;
    };
    EXPECT_EQ(LCourt->ListeNumeros(), Ordre([](const TypeEleveIndex& A, const TypeEleveIndex& B) { return A.Code < B.Code; }));
    EXPECT_EQ(LLong->ListeNumeros(), Ordre([](const TypeEleveIndex& A, const TypeEleveIndex& B) {
                if (A.Nom != B.Nom) return A.Nom < B.Nom;
                return A.Code < B.Code;
              }));
    const TCardinalDynArray LParDeux = Ordre([](const TypeEleveIndex& A, const TypeEleveIndex& B) {
      if (A.Code != B.Code) return A.Code < B.Code;
      return A.Age < B.Age;
    });
    EXPECT_EQ(LDeux->ListeNumeros(), LParDeux);
    // Code 4 on the first field: article 4 and those created with it, whatever their age (the
    // prefix holds the age's bytes too), in index order.
    TypeEleveIndex K{};
    K.Code = 4;
    TCardinalDynArray LDeCode4;
    for (const Cardinal N : LParDeux)
      if (LXi.Lire(N).Code == 4) LDeCode4.push_back(N);
    EXPECT_EQ(LDeux->ListeNumerosDeCle(K, 1), LDeCode4);
    EXPECT_EQ(LCourt->ListeNumerosDeCle(K), (C.FCode1 == 4 ? TCardinalDynArray{4, 7, 8} : TCardinalDynArray{4}));
  }
}

// Searches on the leading fields of keys that end with a text (numbers and a Boolean first, one
// index descending on its first field): each search by key, count, list, rank and presence apart
// from one article gives what a sorted model of the same rows gives, on 4, 5, 8 and 9 leading
// bytes, for values below, between, at and above the stored ones, the signs crossed, with deleted
// rows and rows still waiting to be merged.
TEST_F(IndexXi, RecherchesSurLesPremiersChampsDUneCleLongue) {
  OptionsLibrairiesCourantes.xi.verifindexes = false;  // a whole check at each change: too slow here
  TXi<TypeEleveIndex> LXi;
  auto* LCroissant = LXi.CreerIndex(false, {u"Code", u"Actif", u"Age", u"Nom"});
  auto* LDescendant = LXi.CreerIndex(false, {u"!Age", u"Code", u"Nom"});
  // Each index's leading key fields as signed numbers in its order (a descending field negated);
  // every row has the same name.
  using TCle = std::array<int64_t, 3>;
  const auto CleCroissante = [](const TypeEleveIndex& E) { return TCle{E.Code, E.Actif ? 1 : 0, E.Age}; };
  const auto CleDescendante = [](const TypeEleveIndex& E) { return TCle{-int64_t{E.Age}, E.Code, 0}; };
  std::mt19937 LAlea(11);
  const auto Ligne = [&] {
    return Eleve(u"E", static_cast<Integer>(LAlea() % 9) * 1000 - 4000, LAlea() % 2 == 0, 2 * (LAlea() % 8) + 1);
  };
  for (int I = 0; I < 600; ++I) ASSERT_NE(LXi.Creer(Ligne()), 0u);
  ASSERT_EQ(LCroissant->NombreArticles(), 600);  // merged
  ASSERT_EQ(LDescendant->NombreArticles(), 600);
  for (Cardinal N = 3; N <= 600; N += 7) ASSERT_TRUE(LXi.Supprimer(N));
  for (int I = 0; I < 40; ++I) ASSERT_NE(LXi.Creer(Ligne()), 0u);  // waiting
  const std::vector<Cardinal> LCodes{0, 1, 2, 7, 15, 16, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
  const std::vector<Integer> LAges{std::numeric_limits<Integer>::min(), -5000, -4000, -1, 0, 1, 500, 4000,
                                   std::numeric_limits<Integer>::max()};
  struct TCas {
    TIndexComparaison<TypeEleveIndex>* FIndex;
    TCle (*FCle)(const TypeEleveIndex&);
    Integer FChamps;  // the leading fields searched, up to
  };
  for (const TCas& C : {TCas{LCroissant, +CleCroissante, 3}, TCas{LDescendant, +CleDescendante, 2}}) {
    // The model: every live row in index order (key, then number).
    TCardinalDynArray LOrdre = LXi.ListeNumeros();
    std::stable_sort(LOrdre.begin(), LOrdre.end(),
                     [&](Cardinal A, Cardinal B) { return C.FCle(LXi.Lire(A)) < C.FCle(LXi.Lire(B)); });
    for (const Cardinal LCode : LCodes)
      for (const Integer LAge : LAges)
        for (Integer LN = 1; LN <= C.FChamps; ++LN)
          for (const bool LActif : {false, true}) {
            const TypeEleveIndex K = Eleve(u"", LAge, LActif, LCode);
            const TCle LCle = C.FCle(K);
            const auto Devant = [&](Cardinal N) {
              const TCle E = C.FCle(LXi.Lire(N));
              return std::lexicographical_compare(E.begin(), E.begin() + LN, LCle.begin(), LCle.begin() + LN);
            };
            const auto Egal = [&](Cardinal N) {
              const TCle E = C.FCle(LXi.Lire(N));
              return std::equal(E.begin(), E.begin() + LN, LCle.begin());
            };
            TCardinalDynArray LEgaux;
            for (const Cardinal N : LOrdre)
              if (Egal(N)) LEgaux.push_back(N);
            const auto LDevant = std::count_if(LOrdre.begin(), LOrdre.end(), Devant);
            SCOPED_TRACE(testing::Message() << LCode << " " << LAge << " " << LActif << " " << LN);
            bool LExiste;
            ASSERT_EQ(C.FIndex->RangDeCle(K, LN, LExiste), LDevant + 1);
            EXPECT_EQ(LExiste, !LEgaux.empty());
            EXPECT_EQ(C.FIndex->NumeroDeCle(K, LN), LEgaux.empty() ? 0u : LEgaux.front());
            EXPECT_EQ(C.FIndex->NombreArticlesDeCle(K, LN), static_cast<Integer>(LEgaux.size()));
            EXPECT_EQ(C.FIndex->ListeNumerosDeCle(K, LN), LEgaux);
            EXPECT_EQ(C.FIndex->ExisteCleHors(&K, LN, LEgaux.empty() ? 0 : LEgaux.front()), LEgaux.size() > 1);
            TypeParcoursXi P;
            EXPECT_EQ(P.InitialiserSurCle(C.FIndex, &K, LN), !LEgaux.empty());
          }
  }
}

// A key whose coded fields (a number and a Boolean: 5 bytes) are followed by a real, which has
// no byte form and is compared on the contents: its pending entries are merged into an empty
// list, a few at a time into a long one, and many at once (the list rebuilt), inside a level
// that is then rolled back; after each, the order, and the searches on 1, 2 and 3 fields,
// against a sorted model.
TEST_F(IndexXi, ClesCodeesSurCinqOctetsPuisUnReelFusionneesEtCherchees) {
  TXi<TypeMesureIndex> LXi;
  auto* LIndex = LXi.CreerIndex(false, {u"Code", u"Actif", u"!Taille"});
  const std::array<Cardinal, 4> LCodes{0, 1, 7, 0xFFFFFFFFu};
  const std::array<Double, 4> LTailles{-2.5, 0, 1, 3.75};
  std::mt19937 LAlea(5);
  const auto Ligne = [&] {
    return TypeMesureIndex{LCodes[LAlea() % 4], LAlea() % 2 == 0, LTailles[LAlea() % 4]};
  };
  // The index order: code, then false before true, then the larger size first, then number.
  using TCle = std::tuple<Cardinal, bool, Double>;
  const auto Cle = [](const TypeMesureIndex& M) { return TCle{M.Code, M.Actif, -M.Taille}; };
  const auto Verifier = [&](const char* AEtape) {
    SCOPED_TRACE(AEtape);
    TCardinalDynArray LOrdre = LXi.ListeNumeros();
    std::stable_sort(LOrdre.begin(), LOrdre.end(), [&](Cardinal A, Cardinal B) { return Cle(LXi.Lire(A)) < Cle(LXi.Lire(B)); });
    ASSERT_EQ(LIndex->ListeNumeros(), LOrdre);
    for (const Cardinal LCode : LCodes)
      for (const bool LActif : {false, true})
        for (const Double LTaille : LTailles)
          for (Integer LN = 1; LN <= 3; ++LN) {
            const TypeMesureIndex K{LCode, LActif, LTaille};
            const auto Egal = [&](Cardinal N) {
              const TypeMesureIndex M = LXi.Lire(N);
              return M.Code == LCode && (LN < 2 || M.Actif == LActif) && (LN < 3 || M.Taille == LTaille);
            };
            const auto Devant = [&](Cardinal N) {
              const TCle A = Cle(LXi.Lire(N)), B = Cle(K);
              if (std::get<0>(A) != std::get<0>(B) || LN < 2) return std::get<0>(A) < std::get<0>(B);
              if (std::get<1>(A) != std::get<1>(B) || LN < 3) return std::get<1>(A) < std::get<1>(B);
              return std::get<2>(A) < std::get<2>(B);
            };
            TCardinalDynArray LEgaux;
            std::copy_if(LOrdre.begin(), LOrdre.end(), std::back_inserter(LEgaux), Egal);
            SCOPED_TRACE(testing::Message() << LCode << " " << LActif << " " << LTaille << " " << LN);
            bool LExiste;
            EXPECT_EQ(LIndex->RangDeCle(K, LN, LExiste), std::count_if(LOrdre.begin(), LOrdre.end(), Devant) + 1);
            EXPECT_EQ(LExiste, !LEgaux.empty());
            EXPECT_EQ(LIndex->ListeNumerosDeCle(K, LN), LEgaux);
            EXPECT_EQ(LIndex->NumeroDeCle(K, LN), LEgaux.empty() ? 0u : LEgaux.front());
          }
  };
  for (int I = 0; I < 300; ++I) ASSERT_NE(LXi.Creer(Ligne()), 0u);
  Verifier("fusion dans une liste vide");
  const TCardinalDynArray LAvant = LIndex->ListeNumeros();
  const TypeTransactionXi T = LXi.DebuterTransaction();
  for (int I = 0; I < 3; ++I) ASSERT_NE(LXi.Creer(Ligne()), 0u);
  Verifier("quelques entrées insérées");
  for (int I = 0; I < 60; ++I) ASSERT_NE(LXi.Creer(Ligne()), 0u);
  for (Cardinal N = 2; N <= 300; N += 11) ASSERT_TRUE(LXi.Supprimer(N));
  for (Cardinal N = 5; N <= 300; N += 13) {
    if (LXi.ArticleExiste(N)) {
      ASSERT_TRUE(LXi.Modifier(N, Ligne()));
    }
  }
  Verifier("liste refaite");
  T.Annuler();
  EXPECT_EQ(LIndex->ListeNumeros(), LAvant);
  Verifier("après l'annulation");
}

// Keys arriving above the last one go at the end; one equal to the last is still refused, and
// one below it still finds its place.
TEST_F(IndexXi, UniqueClesCroissantesEnFinDoublonDuDernierRefuse) {
  TXi<TypeEleveIndex> LXi;
  auto* LUnique = LXi.CreerIndex(true, {u"Nom"});
  for (const char16_t* LNom : {u"Abel", u"Bruno", u"Zola"}) ASSERT_NE(LXi.Creer(Eleve(LNom, 10)), 0u);
  EXPECT_EQ(LXi.Creer(Eleve(u"ZOLA", 11)), 0u);  // equal ignoring case
  EXPECT_EQ(LXi.HookRefusant(), LUnique);
  ASSERT_EQ(LXi.Creer(Eleve(u"Martin", 12)), 4u);
  ASSERT_EQ(LXi.Creer(Eleve(u"Zorro", 13)), 5u);
  EXPECT_EQ(LUnique->ListeNumeros(), (TCardinalDynArray{1, 2, 4, 3, 5}));
}

// While the table loads, unique entries wait unsorted beside the list: a duplicate of a waiting
// key or of a listed one is still refused at its creation, by the index it breaks, and the
// numbers follow as they always did; a hook that reads the index between a creation's two
// steps, changes, deletions and a level in between see every key in its place.
TEST_F(IndexXi, ChargementUniqueDoublonsRefusesALaCreationEtOrdreGarde) {
  struct THookLecteur : THookXi {
    using THookXi::THookXi;
    bool AvantCreation(Cardinal, const void*) override {
      if (FIndex) FLus = FIndex->NombreArticles();
      return true;
    }
    std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
    void AnnulerTransaction(TObjIntf*) override {}
    void ValiderTransaction(TObjIntf*) override {}
    TIndexXi* FIndex = nullptr;
    Integer FLus = 0;
  };
  // Off, then on: the self-check after each merge is no part of the path.
  for (const bool LVerifier : {false, true}) {
    SCOPED_TRACE(LVerifier);
    OptionsLibrairiesCourantes.xi.verifindexes = LVerifier;
    TXi<TypeEleveIndex> LXi;
    auto* LNoms = LXi.CreerIndex(true, {u"Nom"});
    auto* LAges = LXi.CreerIndex(true, {u"Age"});
    auto* LCodes = LXi.CreerIndexFiltre(true, {u"Code"}, u"Actif");
    auto* LLecteur = new THookLecteur(&LXi);  // after the indexes: asked between their two steps
    LXi.AjouterHook(LLecteur);
    const auto Nom = [](int I) { return u"E" + IntToStr(I * 7919 % 1000); };
    const auto Verifier = [&] {
      OptionsLibrairiesCourantes.xi.verifindexes = true;
      TCardinalDynArray LAttendu = LXi.ListeNumeros();
      std::sort(LAttendu.begin(), LAttendu.end(), [&](Cardinal A, Cardinal B) {
        return ComparerTextes(LXi.Lire(A).Nom, LXi.Lire(B).Nom, STX_SansCasse) < 0;
      });
      EXPECT_EQ(LNoms->ListeNumeros(), LAttendu);
      EXPECT_EQ(LAges->NombreArticles(), static_cast<Integer>(LXi.NombreArticles()));
      OptionsLibrairiesCourantes.xi.verifindexes = LVerifier;
    };
    LXi.DebuterChargement();
    Cardinal LNumero = 0;
    // 1,000 keys in a scattered order, each tenth key coming again at once and long after; now
    // and then read between the two steps of a creation.
    for (int I = 0; I < 1000; ++I) {
      LLecteur->FIndex = I % 97 == 50 ? LNoms : nullptr;
      ASSERT_EQ(LXi.Creer(Eleve(Nom(I), I, I % 2 == 0, static_cast<Cardinal>(I))), ++LNumero) << I;
      if (I % 10 == 3) {
        EXPECT_EQ(LXi.Creer(Eleve(u"e" + Nom(I - 1).substr(1), 5000 + I)), 0u);  // equal ignoring case
        EXPECT_EQ(LXi.HookRefusant(), LNoms);
        EXPECT_EQ(LXi.Creer(Eleve(Nom(I / 2), 6000 + I)), 0u);
        EXPECT_EQ(LXi.HookRefusant(), LNoms);
        EXPECT_EQ(LXi.Creer(Eleve(u"Z" + Nom(I), I - 1)), 0u);  // the age is taken
        EXPECT_EQ(LXi.HookRefusant(), LAges);
        EXPECT_EQ(LXi.Creer(Eleve(u"Y" + Nom(I), 7000 + I, true, static_cast<Cardinal>(I - 1))), 0u);  // active code
        EXPECT_EQ(LXi.HookRefusant(), LCodes);
        ASSERT_EQ(LXi.Creer(Eleve(u"X" + Nom(I), 8000 + I, false, static_cast<Cardinal>(I - 3))), ++LNumero);
      }
    }
    EXPECT_GT(LLecteur->FLus, 0);
    Verifier();
    // Changed, deleted and created again while loading (inactive: no code); a level opened over
    // some, rolled back.
    for (int I = 0; I < 5; ++I) ASSERT_EQ(LXi.Creer(Eleve(u"W" + IntToStr(9 - I), 2000 + I, false)), ++LNumero);
    EXPECT_FALSE(LXi.Modifier(LNumero - 4, Eleve(Nom(3), 2000)));
    EXPECT_TRUE(LXi.Modifier(LNumero - 3, Eleve(u"A0", 2001, false)));
    EXPECT_TRUE(LXi.Supprimer(LNumero - 2));
    ASSERT_EQ(LXi.Creer(Eleve(u"W7", 2100, false)), LNumero - 2);  // the free number
    EXPECT_EQ(LXi.Creer(Eleve(u"w7", 2101)), 0u);
    for (int I = 0; I < 3; ++I) ASSERT_NE(LXi.Creer(Eleve(u"V" + IntToStr(I), 3000 + I, false)), 0u);
    const TypeTransactionXi T = LXi.DebuterTransaction();
    ASSERT_NE(LXi.Creer(Eleve(u"U1", 4000, false)), 0u);
    EXPECT_EQ(LXi.Creer(Eleve(u"V1", 4001)), 0u);
    T.Annuler();
    EXPECT_EQ(LNoms->NumeroDeCle(Eleve(u"U1", 0)), 0u);
    for (int I = 0; I < 20; ++I) ASSERT_NE(LXi.Creer(Eleve(u"T" + IntToStr(I), 9000 + I, false)), 0u);
    LXi.TerminerChargement();
    EXPECT_EQ(LNoms->ListeTriee().Count(), static_cast<Integer>(LXi.NombreArticles()));
    EXPECT_EQ(LXi.Creer(Eleve(u"t3", 1)), 0u);
    Verifier();
  }
}

// A field set in place while the table loads leaves the table as Modifier does: the indexes that
// put their creations off take the article as it is then. A change that a hook would hear of
// (a field it watches, or a hook that watches none), the current article, a level and the end
// of the load each leave it to Modifier, with nothing done.
TEST_F(IndexXi, ChampChangeEnChargementCommeModifier) {
  const TypeEleveIndex LModele{};
  const auto Decalage = [&](const auto& AChamp) {
    return static_cast<size_t>(reinterpret_cast<const Byte*>(&AChamp) - reinterpret_cast<const Byte*>(&LModele));
  };
  const size_t KCode = Decalage(LModele.Code), KAge = Decalage(LModele.Age);
  const auto Remplir = [](TXi<TypeEleveIndex>& AXi) {
    AXi.DebuterChargement();
    for (int I = 0; I < 50; ++I) ASSERT_NE(AXi.Creer(Eleve(u"N" + IntToStr(I), I, true, static_cast<Cardinal>(I))), 0u);
  };
  const auto Changer = [](TXi<TypeEleveIndex>& AXi, Cardinal ANumero, size_t AOffset, Cardinal AValeur) {
    return AXi.ModifierChampEnChargement(ANumero, AOffset, sizeof(Cardinal), &AValeur);
  };
  // In place: the same contents and index orders as the changes made by Modifier.
  TXi<TypeEleveIndex> LEnPlace, LModifiee;
  TIndexComparaison<TypeEleveIndex>* LIndexes[2][2];
  for (int K = 0; K < 2; ++K) {
    TXi<TypeEleveIndex>& X = K == 0 ? LEnPlace : LModifiee;
    LIndexes[K][0] = X.CreerIndex(false, {u"Code"});
    LIndexes[K][1] = X.CreerIndex(true, {u"Nom"});
    Remplir(X);
  }
  for (Cardinal N = 1; N <= 50; N += 3) {
    const Cardinal LCode = 1000 - N;
    ASSERT_TRUE(Changer(LEnPlace, N, KCode, LCode)) << N;
    TypeEleveIndex E = LModifiee.Lire(N);
    E.Code = LCode;
    ASSERT_TRUE(LModifiee.Modifier(N, E));
  }
  EXPECT_EQ(LEnPlace.DernierResultat(), cResultatFait);
  for (TXi<TypeEleveIndex>* X : {&LEnPlace, &LModifiee}) X->TerminerChargement();
  for (Cardinal N = 1; N <= 50; ++N) EXPECT_EQ(LEnPlace.Lire(N), LModifiee.Lire(N)) << N;
  EXPECT_EQ(LIndexes[0][0]->ListeNumeros(), LIndexes[1][0]->ListeNumeros());
  EXPECT_EQ(LIndexes[0][0]->NumeroDeCle(Eleve(u"", 0, true, 1000 - 4)), 4u);
  EXPECT_EQ(LIndexes[0][1]->ListeNumeros(), LIndexes[1][1]->ListeNumeros());

  // Left to Modifier.
  struct TCas {
    const char* Nom;
    size_t Offset;
    bool Charge;
  };
  const TCas LCas[] = {
      {"a field an index that creates as it goes watches", KAge, true},
      {"the current article", KCode, true},
      {"inside a level", KCode, true},
      {"a missing article", KCode, true},
      {"once loaded", KCode, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TXi<TypeEleveIndex> LXi;
    LXi.CreerIndex(false, {u"Code"});
    LXi.CreerIndex(true, {u"Age"});
    Remplir(LXi);
    if (!C.Charge) LXi.TerminerChargement();
    Cardinal LNumero = 7;
    TypeTransactionXi T;
    if (C.Nom == LCas[1].Nom) LXi.GetGestionCourant()->Acceder(LNumero);
    if (C.Nom == LCas[2].Nom) T = LXi.DebuterTransaction();
    if (C.Nom == LCas[3].Nom) LNumero = 51;
    const TypeEleveIndex LAvant = LNumero <= 50 ? LXi.Lire(LNumero) : TypeEleveIndex{};
    EXPECT_FALSE(Changer(LXi, LNumero, C.Offset, 999));
    if (LNumero <= 50) {
      EXPECT_EQ(LXi.Lire(LNumero), LAvant);
    }
    if (T.FXi) T.Annuler();
  }
  // A hook that watches no field is told of every change.
  struct THookTemoin : THookXi {
    using THookXi::THookXi;
    bool AvantCreation(Cardinal, const void*) override { return true; }
    std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
    void AnnulerTransaction(TObjIntf*) override {}
    void ValiderTransaction(TObjIntf*) override {}
  };
  TXi<TypeEleveIndex> LXi;
  auto* LTemoin = new THookTemoin(&LXi);
  LXi.AjouterHook(LTemoin);
  Remplir(LXi);
  EXPECT_FALSE(Changer(LXi, 3, KCode, 999));
  EXPECT_EQ(LXi.Lire(3).Code, 2u);
}

// A table read in its keys' order: while the keys ascend, each is checked against the last one
// gathered; the first key out of order (a duplicate of an earlier one, or a new key below) makes
// every gathered key findable again, however many were gathered (below and above the hash
// table's threshold, and more than its first size), and a read in between starts the ascending
// run anew after the list.
TEST_F(IndexXi, ChargementCleCroissantesPuisDesordre) {
  for (const int LCroissantes : {5, 40, 300}) {
    SCOPED_TRACE(LCroissantes);
    TXi<TypeEleveIndex> LXi;
    auto* LNoms = LXi.CreerIndex(true, {u"Nom"});    // forms longer than 8 bytes
    auto* LCodes = LXi.CreerIndex(true, {u"Code"});  // 4 bytes
    const auto Nom = [](int I) { return u"Nom" + IntToStr(100000 + I); };
    const auto Creer = [&](int I, Cardinal ACode) {
      return LXi.Creer(Eleve(Nom(I), I, true, ACode));
    };
    LXi.DebuterChargement();
    Cardinal LNumero = 0;
    for (int I = 1; I <= LCroissantes; ++I) ASSERT_EQ(Creer(I * 2, static_cast<Cardinal>(I * 2)), ++LNumero) << I;
    // The last key again, then the first (out of order), each refused by the index it breaks.
    EXPECT_EQ(Creer(LCroissantes * 2, 1), 0u);
    EXPECT_EQ(LXi.HookRefusant(), LNoms);
    EXPECT_EQ(Creer(1, static_cast<Cardinal>(LCroissantes * 2)), 0u);
    EXPECT_EQ(LXi.HookRefusant(), LCodes);
    EXPECT_EQ(Creer(2, 1), 0u);
    EXPECT_EQ(LXi.HookRefusant(), LNoms);
    // New keys between the gathered ones, then duplicates of old and new ones.
    for (int I = 1; I <= LCroissantes; ++I) ASSERT_EQ(Creer(I * 2 - 1, static_cast<Cardinal>(I * 2 - 1)), ++LNumero) << I;
    EXPECT_EQ(Creer(LCroissantes, 100000), 0u);
    EXPECT_EQ(LXi.HookRefusant(), LNoms);
    EXPECT_EQ(Creer(100000, static_cast<Cardinal>(LCroissantes - 1)), 0u);
    EXPECT_EQ(LXi.HookRefusant(), LCodes);
    // A read lays them into the list; the next keys ascend again from there.
    EXPECT_EQ(LCodes->NombreArticles(), 2 * LCroissantes);
    EXPECT_EQ(Creer(3, 100001), 0u);
    EXPECT_EQ(LXi.HookRefusant(), LNoms);
    for (int I = 1; I <= 3; ++I) ASSERT_EQ(Creer(100000 + I, static_cast<Cardinal>(100000 + I)), ++LNumero) << I;
    EXPECT_EQ(Creer(100002, 7), 0u);
    EXPECT_EQ(LXi.HookRefusant(), LNoms);
    EXPECT_EQ(Creer(7, 100004), 0u);
    EXPECT_EQ(LXi.HookRefusant(), LNoms);
    EXPECT_EQ(Creer(100010, 100003), 0u);
    EXPECT_EQ(LXi.HookRefusant(), LCodes);
    LXi.TerminerChargement();
    ASSERT_EQ(LXi.NombreArticles(), static_cast<Cardinal>(2 * LCroissantes + 3));
    TCardinalDynArray LAttendu = LXi.ListeNumeros();
    std::sort(LAttendu.begin(), LAttendu.end(), [&](Cardinal A, Cardinal B) { return LXi.Lire(A).Code < LXi.Lire(B).Code; });
    EXPECT_EQ(LCodes->ListeNumeros(), LAttendu);
    EXPECT_EQ(LNoms->ListeNumeros(), LAttendu);
    for (Cardinal N : LAttendu) {
      EXPECT_EQ(LNoms->NumeroDeCle(LXi.Lire(N)), N);
      EXPECT_EQ(LCodes->NumeroDeCle(LXi.Lire(N)), N);
    }
  }
}

// Short keys (numbers signed and unsigned, either direction, two fields side by side, a mode
// per article, texts of a few letters beside a longer one) loaded in every order of three
// creations from a few records around the sign and high bits: each gathered key is placed and
// refused exactly as in a table that is not loading; and searched as the contents compare.
TEST_F(IndexXi, ChargementClesCourtesCommeUnParUn) {
  constexpr Integer KMin = std::numeric_limits<Integer>::min(), KMax = std::numeric_limits<Integer>::max();
  // The records differ on every number key below (the two-field keys share their first field in
  // some pairs); two names are equal ignoring case.
  const TypeEleveIndex LEleves[] = {
      Eleve(u"", KMin, true, 0x80000000u), Eleve(u"a", -1, false, 0u),         Eleve(u"B", 0, true, 0xFFFFFFFFu),
      Eleve(u"ab", 1, false, 1u),           Eleve(u"Abcdefghij", KMax, true, 0x7FFFFFFFu), Eleve(u"A", 256, false, 0x100u),
  };
  using TCreation = TIndexComparaison<TypeEleveIndex>* (*)(TXi<TypeEleveIndex>&);
  const TCreation LIndexes[] = {
      [](TXi<TypeEleveIndex>& X) { return X.CreerIndex(true, {u"Age"}); },
      [](TXi<TypeEleveIndex>& X) { return X.CreerIndex(true, {u"!Age"}); },
      [](TXi<TypeEleveIndex>& X) { return X.CreerIndex(true, {u"Nom"}); },
      [](TXi<TypeEleveIndex>& X) { return X.CreerIndex(true, {u"!Nom"}); },
      [](TXi<TypeEleveIndex>& X) { return X.CreerIndex(true, {u"Code"}); },
      [](TXi<TypeEleveIndex>& X) { return X.CreerIndex(true, {u"Actif", u"!Code"}); },  // 5 bytes
      [](TXi<TypeEleveIndex>& X) { return X.CreerIndex(true, {u"!Actif", u"Age"}); },
      [](TXi<TypeEleveIndex>& X) { return X.CreerIndex(true, {u"Code", u"Age"}); },  // 8 bytes
      [](TXi<TypeEleveIndex>& X) {
        return X.CreerIndexFiltre({u"Age"}, [](const TypeEleveIndex& E) { return E.Actif ? modeUnique : modeNonUnique; });
      },
  };
  const int N = static_cast<int>(std::size(LEleves));
  for (size_t LIndex = 0; LIndex < std::size(LIndexes); ++LIndex) {
    for (int A = 0; A < N; ++A)
      for (int B = 0; B < N; ++B)
        for (int C = 0; C < N; ++C) {
          SCOPED_TRACE(testing::Message() << LIndex << " " << A << B << C);
          TXi<TypeEleveIndex> LCharge, LSeul;
          auto* LIndexCharge = LIndexes[LIndex](LCharge);
          auto* LIndexSeul = LIndexes[LIndex](LSeul);
          LCharge.DebuterChargement();
          for (const int I : {A, B, C}) ASSERT_EQ(LCharge.Creer(LEleves[I]), LSeul.Creer(LEleves[I]));
          LCharge.TerminerChargement();
          ASSERT_EQ(LIndexCharge->ListeNumeros(), LIndexSeul->ListeNumeros());
          if (C != N - 1) continue;
          // Each record searched on the leading fields and on all: the rank of the first key not
          // below it and whether it is there, as the contents' comparison says.
          const TCardinalDynArray LListe = LIndexCharge->ListeNumeros();
          for (int J = 0; J < N; ++J)
            for (const Integer LN : {1, 0}) {
              const TypeEleveIndex& E = LEleves[J];
              Integer LAvant = 0;
              bool LEgal = false;
              for (Cardinal L : LListe) {
                const TypeEleveIndex LArticle = LCharge.Lire(L);
                const Integer R = LIndexCharge->Comparer(&LArticle, &E, LN);
                LAvant += R < 0 ? 1 : 0;
                LEgal = LEgal || R == 0;
              }
              bool LExiste;
              EXPECT_EQ(LIndexCharge->RangDeCle(E, LN, LExiste), LAvant + 1) << J << " " << LN;
              EXPECT_EQ(LExiste, LEgal) << J << " " << LN;
              EXPECT_EQ(LIndexCharge->NombreArticlesDeCle(E, LN) > 0, LEgal) << J << " " << LN;
            }
        }
  }
}

// One step of a random run given to a table that loads and to one that does not, by AChoix
// out of 20: a creation (below ACreations), a change made by AChanger(record, the choice's rank
// among the changes) up to AChangements, a deletion, a comparison (AComparer) of their indexes,
// or a level over three creations, kept or rolled back. Both tables answer alike.
template <class TTable, class TEleve, class TChanger, class TComparer>
void PasAleatoire(TTable& ACharge, TTable& ASeul, int AChoix, int ACreations, int AChangements, std::mt19937& AAlea,
                  TEleve&& AUnEleve, TChanger&& AChanger, TComparer&& AComparer) {
  const TCardinalDynArray LNumeros = ASeul.FXi.ListeNumeros();
  const Cardinal LNumero = LNumeros.empty() ? 0 : LNumeros[AAlea() % LNumeros.size()];
  if (AChoix < ACreations || LNumero == 0) {
    const TypeEleveIndex E = AUnEleve();
    ASSERT_EQ(ACharge.FXi.Creer(E), ASeul.FXi.Creer(E));
  } else if (AChoix < AChangements) {
    TypeEleveIndex E = ASeul.FXi.Lire(LNumero);
    AChanger(E, AChoix - ACreations);
    ASSERT_EQ(ACharge.FXi.Modifier(LNumero, E), ASeul.FXi.Modifier(LNumero, E));
  } else if (AChoix < 17) {
    ASSERT_EQ(ACharge.FXi.Supprimer(LNumero), ASeul.FXi.Supprimer(LNumero));
  } else if (AChoix < 19) {
    AComparer();
  } else {
    const bool LGarder = AAlea() % 2 == 0;
    const TypeTransactionXi TC = ACharge.FXi.DebuterTransaction();
    const TypeTransactionXi TS = ASeul.FXi.DebuterTransaction();
    for (int I = 0; I < 3; ++I) {
      const TypeEleveIndex E = AUnEleve();
      ASSERT_EQ(ACharge.FXi.Creer(E), ASeul.FXi.Creer(E));
    }
    if (LGarder) {
      TS.Valider();
      TC.Valider();
    } else {
      TS.Annuler();
      TC.Annuler();
    }
  }
  ASSERT_EQ(ACharge.Refusant(), ASeul.Refusant());
}

// A table loading from nothing puts off its non-unique indexes' creations and takes them at
// once; fed the same random creations, changes, deletions, reads and levels as a table that is
// not loading, every index answers the same order and refuses the same creations and changes.
TEST_F(IndexXi, ChargementNonUniqueDiffereCommeUnParUn) {
  struct TTable {
    TXi<TypeEleveIndex> FXi;
    std::vector<TIndexComparaison<TypeEleveIndex>*> FIndex{
        FXi.CreerIndex(false, {u"Nom", u"!Age"}), FXi.CreerIndexFiltre(false, {u"Age"}, u"Actif"),
        FXi.CreerIndex(true, {u"Code"}), FXi.CreerIndex(false, {u"Age"})};
    // The refusing index's position (-1: none).
    int Refusant() const {
      const auto P = std::find(FIndex.begin(), FIndex.end(), FXi.HookRefusant());
      return P == FIndex.end() ? -1 : static_cast<int>(P - FIndex.begin());
    }
  };
  for (const unsigned LGraine : {7u, 8u, 9u}) {
    SCOPED_TRACE(LGraine);
    TTable LCharge, LSeul;
    std::mt19937 LAlea(LGraine);
    const auto Tirer = [&](int N) { return static_cast<int>(LAlea() % static_cast<unsigned>(N)); };
    const String LNoms[] = {u"Martin", u"martin", u"Bernard", u"Élodie", u"Zoé"};
    const auto UnEleve = [&] {
      return Eleve(LNoms[Tirer(5)], Tirer(6), Tirer(2) == 0, static_cast<Cardinal>(Tirer(400)));
    };
    const auto Comparer = [&] {
      for (size_t I = 0; I < LSeul.FIndex.size(); ++I)
        ASSERT_EQ(LCharge.FIndex[I]->ListeNumeros(), LSeul.FIndex[I]->ListeNumeros()) << I;
    };
    LCharge.FXi.DebuterChargement();
    bool LDiffere = false;
    for (int LPas = 0; LPas < 600; ++LPas) {
      SCOPED_TRACE(LPas);
      // Creations only at first, then every kind of step.
      const int LChoix = LPas < 150 ? 0 : Tirer(20);
      // Changes: only the unique key (the non-unique ones unchanged), or the whole record.
      PasAleatoire(LCharge, LSeul, LChoix, 12, 15, LAlea, UnEleve, [&](TypeEleveIndex& E, int AChoix) {
        if (AChoix == 0) E.Code = static_cast<Cardinal>(Tirer(400)); else E = UnEleve();
      }, Comparer);
      if (HasFatalFailure()) return;
      if (LPas == 100) {
        LDiffere = LCharge.FIndex[0]->CreationsDifferees() && LCharge.FIndex[1]->CreationsDifferees() &&
                   !LCharge.FIndex[2]->CreationsDifferees() && !LSeul.FIndex[0]->CreationsDifferees();
      }
    }
    EXPECT_TRUE(LDiffere);
    LCharge.FXi.TerminerChargement();
    for (const auto* LIndex : LCharge.FIndex) EXPECT_FALSE(LIndex->CreationsDifferees());
    Comparer();
    EXPECT_EQ(LCharge.FIndex[0]->ListeNumeros(), OrdreAttendu(LCharge.FXi));
  }
}

// Unique keys of 4 bytes read in ascending order are checked by the table itself while it
// loads; fed the same creations (mostly ascending keys, now and then one taken or out of order),
// changes, deletions, reads (also between the table's look at a key and the end of its
// creation) and levels as a table that is not loading, every index answers the same order and
// refuses the same creations and changes.
TEST_F(IndexXi, ChargementClesCroissantesCommeUnParUn) {
  struct THookLecteur : THookXi {
    using THookXi::THookXi;
    bool AvantCreation(Cardinal, const void*) override {
      if (FIndex) FIndex->NombreArticles();
      return true;
    }
    std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
    void AnnulerTransaction(TObjIntf*) override {}
    void ValiderTransaction(TObjIntf*) override {}
    TIndexXi* FIndex = nullptr;
  };
  struct TTable {
    TXi<TypeEleveIndex> FXi;
    std::vector<TIndexComparaison<TypeEleveIndex>*> FIndex{FXi.CreerIndex(true, {u"Code"}), FXi.CreerIndex(true, {u"!Age"}),
                                                          FXi.CreerIndex(true, {u"Nom"}), FXi.CreerIndex(false, {u"Age"})};
    THookLecteur* FLecteur = new THookLecteur(&FXi);  // after the indexes
    TTable() { FXi.AjouterHook(FLecteur); }
    int Refusant() const {
      const auto P = std::find(FIndex.begin(), FIndex.end(), FXi.HookRefusant());
      return P == FIndex.end() ? -1 : static_cast<int>(P - FIndex.begin());
    }
  };
  for (const unsigned LGraine : {3u, 4u, 5u}) {
    SCOPED_TRACE(LGraine);
    TTable LCharge, LSeul;
    std::mt19937 LAlea(LGraine);
    const auto Tirer = [&](int N) { return static_cast<int>(LAlea() % static_cast<unsigned>(N)); };
    int LSuivant = 10;
    int LPas = 0;
    // The next code and age ascend (the age's index descends); after the first steps, one in ten
    // is taken or below.
    const auto UnEleve = [&] {
      LSuivant += 1 + Tirer(3);
      const bool LDesordre = LPas >= 60;
      const int LCode = LSuivant - (LDesordre && Tirer(10) == 0 ? Tirer(12) : 0);
      return Eleve(u"N" + IntToStr(Tirer(8) == 0 ? Tirer(LSuivant) : LSuivant), -LCode - (LDesordre && Tirer(9) == 0 ? 1 : 0),
                   true, static_cast<Cardinal>(LCode));
    };
    const auto Comparer = [&] {
      for (size_t I = 0; I < LSeul.FIndex.size(); ++I)
        ASSERT_EQ(LCharge.FIndex[I]->ListeNumeros(), LSeul.FIndex[I]->ListeNumeros()) << I;
    };
    LCharge.FXi.DebuterChargement();
    bool LCroissant = false;
    for (; LPas < 600; ++LPas) {
      SCOPED_TRACE(LPas);
      const int LChoix = LPas < 100 ? 0 : Tirer(20);
      // Reads of the age's index, the first one while its keys ascend.
      const bool LLire = (LPas >= 30 && LPas < 60 && LCharge.FIndex[1]->CleCroissante()) || (LPas >= 100 && Tirer(15) == 0);
      LCharge.FLecteur->FIndex = LLire ? LCharge.FIndex[1] : nullptr;
      // Changes: the key (to a free one or a taken one), or another field only.
      PasAleatoire(LCharge, LSeul, LChoix, 14, 16, LAlea, UnEleve, [&](TypeEleveIndex& E, int AChoix) {
        if (AChoix == 0) E.Code = static_cast<Cardinal>(Tirer(LSuivant + 5)); else E.Actif = !E.Actif;
      }, Comparer);
      if (HasFatalFailure()) return;
      if (LPas == 29) LCroissant = LCharge.FIndex[1]->CleCroissante();
      if (LPas == 50) LCroissant = LCroissant && LCharge.FIndex[0]->CleCroissante() && !LCharge.FIndex[1]->CleCroissante();
    }
    EXPECT_TRUE(LCroissant);
    LCharge.FXi.TerminerChargement();
    for (const auto* LIndex : LCharge.FIndex) EXPECT_FALSE(LIndex->CleCroissante());
    Comparer();
    for (const Cardinal N : LSeul.FXi.ListeNumeros()) EXPECT_EQ(LCharge.FXi.Lire(N), LSeul.FXi.Lire(N)) << N;
  }
  // A table read whole in ascending keys, one key taken twice: refused by that index as one by
  // one, the index's order the same after the load.
  TTable LCharge, LSeul;
  LCharge.FXi.DebuterChargement();
  for (int I = 1; I <= 200; ++I) {
    const TypeEleveIndex E = Eleve(u"N" + IntToStr(I), -I, true, static_cast<Cardinal>(I == 150 ? 149 : I));
    ASSERT_EQ(LCharge.FXi.Creer(E), LSeul.FXi.Creer(E)) << I;
    ASSERT_EQ(LCharge.Refusant(), LSeul.Refusant()) << I;
  }
  // The taken key ended the ascending run of its index only.
  EXPECT_FALSE(LCharge.FIndex[0]->CleCroissante());
  EXPECT_TRUE(LCharge.FIndex[1]->CleCroissante());
  EXPECT_EQ(LSeul.FXi.NombreArticles(), 199u);
  LCharge.FXi.TerminerChargement();
  for (size_t I = 0; I < LSeul.FIndex.size(); ++I) EXPECT_EQ(LCharge.FIndex[I]->ListeNumeros(), LSeul.FIndex[I]->ListeNumeros()) << I;
}

// Unique keys of 4 bytes (signed, or descending) loaded in ascending order are laid into the
// index at the end of the load from the keys the table let pass, or read again from the
// articles when the first creation let pass was then refused by a later hook (its number taken
// by the next one); either way the index answers, refuses, and follows a level rolled back, as
// in a table filled one by one.
TEST_F(IndexXi, ChargementClesCroissantesPasseesOuRelues) {
  struct THookRefus : THookXi {
    using THookXi::THookXi;
    bool AvantCreation(Cardinal, const void* A) override { return static_cast<const TypeEleveIndex*>(A)->Nom != u"Refus"; }
    std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
    void AnnulerTransaction(TObjIntf*) override {}
    void ValiderTransaction(TObjIntf*) override {}
  };
  for (const bool LAvecRefus : {false, true}) {
    SCOPED_TRACE(LAvecRefus);
    TXi<TypeEleveIndex> LCharge, LSeul;
    const auto Indexer = [&](TXi<TypeEleveIndex>& AXi) {
      std::vector<TIndexComparaison<TypeEleveIndex>*> R{AXi.CreerIndex(true, {u"Age"}), AXi.CreerIndex(true, {u"!Code"})};
      if (LAvecRefus) AXi.AjouterHook(new THookRefus(&AXi));
      return R;
    };
    const auto LIndexCharge = Indexer(LCharge), LIndexSeul = Indexer(LSeul);
    const auto Creer = [&](const TypeEleveIndex& E) {
      const Cardinal N = LCharge.Creer(E);
      EXPECT_EQ(N, LSeul.Creer(E));
      return N;
    };
    const auto Comparer = [&] {
      for (size_t I = 0; I < LIndexSeul.size(); ++I) ASSERT_EQ(LIndexCharge[I]->ListeNumeros(), LIndexSeul[I]->ListeNumeros()) << I;
    };
    LCharge.DebuterChargement();
    if (LAvecRefus) {
      ASSERT_EQ(Creer(Eleve(u"Refus", -5000, true, 90000)), 0u);
    }
    for (int I = 0; I < 1500; ++I) ASSERT_EQ(Creer(Eleve(u"N", I - 700, true, static_cast<Cardinal>(5000 - I))), static_cast<Cardinal>(I + 1));
    EXPECT_TRUE(LIndexCharge[0]->CleCroissante() && LIndexCharge[1]->CleCroissante());
    LCharge.TerminerChargement();
    Comparer();
    for (const int I : {0, 699, 700, 1499}) {
      EXPECT_EQ(LIndexCharge[0]->NumeroDeCle(Eleve(u"", I - 700)), static_cast<Cardinal>(I + 1));
      EXPECT_EQ(LIndexCharge[1]->NumeroDeCle(Eleve(u"", 0, true, static_cast<Cardinal>(5000 - I))), static_cast<Cardinal>(I + 1));
    }
    EXPECT_EQ(LIndexCharge[0]->NumeroDeCle(Eleve(u"", 800)), 0u);
    // After the load: a taken key refused by its index, a new one placed, and a level's changes
    // (a creation, a key moved, a deletion) undone.
    EXPECT_EQ(Creer(Eleve(u"N", 10, true, 1)), 0u);
    EXPECT_EQ(LCharge.HookRefusant(), LIndexCharge[0]);
    EXPECT_EQ(Creer(Eleve(u"N", -800, true, 6000)), 1501u);
    Comparer();
    const TCardinalDynArray LAvant = LIndexCharge[0]->ListeNumeros();
    {
      const TypeTransactionXi T = LCharge.DebuterTransaction();
      ASSERT_NE(LCharge.Creer(Eleve(u"N", 900, true, 2)), 0u);
      ASSERT_TRUE(LCharge.Modifier(10, Eleve(u"N", 2000, true, 3)));
      ASSERT_TRUE(LCharge.Supprimer(20));
      EXPECT_EQ(LIndexCharge[0]->RangDeNumero(10), 1501);
      EXPECT_EQ(LIndexCharge[1]->NumeroDeRang(1500), 10u);
      T.Annuler();
    }
    EXPECT_EQ(LIndexCharge[0]->ListeNumeros(), LAvant);
    Comparer();
  }
}

// While the table loads, a hook that reads an index putting off its creations, during a
// creation's pass and before or after that index is asked, makes it take them then: the article
// being created still reaches it, in that pass and in every later one, and a hook registered
// during a pass is asked from the next creation on.
TEST_F(IndexXi, ChargementIndexReprisPendantUneCreation) {
  struct THookLecteur : THookXi {
    using THookXi::THookXi;
    bool AvantCreation(Cardinal, const void*) override {
      if (FAvant) FAvant->NombreArticles();
      if (FAjoute) {
        Xi()->AjouterHook(FAjoute);
        FAjoute = nullptr;
      }
      return true;
    }
    void ApresCreation(Cardinal) override {
      ++FApres;
      if (FApresLu) FApresLu->NombreArticles();
    }
    std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
    void AnnulerTransaction(TObjIntf*) override {}
    void ValiderTransaction(TObjIntf*) override {}
    TIndexXi* FAvant = nullptr;
    TIndexXi* FApresLu = nullptr;
    THookXi* FAjoute = nullptr;
    int FApres = 0;
  };
  TXi<TypeEleveIndex> LXi;
  auto* LPremier = new THookLecteur(&LXi);  // before the indexes
  LXi.AjouterHook(LPremier);
  auto* LNoms = LXi.CreerIndex(false, {u"Nom"});
  auto* LAges = LXi.CreerIndex(false, {u"Age"});
  auto* LDernier = new THookLecteur(&LXi);  // after them
  LXi.AjouterHook(LDernier);
  auto* LNouveau = new THookLecteur(&LXi);  // registered by the first during one creation
  const auto Verifier = [&](int AEtape) {
    SCOPED_TRACE(AEtape);
    TCardinalDynArray LParNom = LXi.ListeNumeros(), LParAge = LParNom;
    std::stable_sort(LParNom.begin(), LParNom.end(), [&](Cardinal A, Cardinal B) {
      return ComparerTextes(LXi.Lire(A).Nom, LXi.Lire(B).Nom, STX_SansCasse) < 0;
    });
    std::stable_sort(LParAge.begin(), LParAge.end(), [&](Cardinal A, Cardinal B) { return LXi.Lire(A).Age < LXi.Lire(B).Age; });
    EXPECT_EQ(LNoms->ListeNumeros(), LParNom);
    EXPECT_EQ(LAges->ListeNumeros(), LParAge);
  };
  LXi.DebuterChargement();
  for (int I = 0; I < 60; ++I) {
    // The names index taken before it is asked, the ages index after it was not told.
    LPremier->FAvant = I == 20 ? LNoms : nullptr;
    LDernier->FApresLu = I == 40 ? LAges : nullptr;
    LPremier->FAjoute = I == 30 ? LNouveau : nullptr;
    ASSERT_EQ(LXi.Creer(Eleve(u"N" + IntToStr(I * 37 % 60), I * 11 % 60)), static_cast<Cardinal>(I + 1));
    if (I == 5) {
      ASSERT_TRUE(LNoms->CreationsDifferees() && LAges->CreationsDifferees());
    }
    if (I == 20) {
      ASSERT_FALSE(LNoms->CreationsDifferees());
    }
    if (I == 20 || I == 40) Verifier(I);
  }
  EXPECT_EQ(LNouveau->FApres, 29);
  EXPECT_EQ(LPremier->FApres, 60);
  LXi.TerminerChargement();
  Verifier(60);
  // Removed, the hook is no longer told.
  LXi.RetirerHook(LNouveau);
  ASSERT_NE(LXi.Creer(Eleve(u"Fin", 0)), 0u);
  EXPECT_EQ(LNouveau->FApres, 29);
  delete LNouveau;
  Verifier(61);
}

// While the table loads, a change outside any level leaves the indexes that put off their
// creations as they are (they take every article with its content when they take them); a change
// that opens a pending level makes them take the articles first, with their content of before.
TEST_F(IndexXi, ChangementPendantChargementDiffere) {
  TXi<TypeEleveIndex> LXi;
  auto* LNoms = LXi.CreerIndex(false, {u"Nom"});
  auto* LActifs = LXi.CreerIndexFiltre(false, {u"Age"}, u"Actif");
  LXi.DebuterChargement();
  for (const auto& E : {Eleve(u"C", 3), Eleve(u"A", 1, false), Eleve(u"B", 2)}) ASSERT_NE(LXi.Creer(E), 0u);
  ASSERT_TRUE(LNoms->CreationsDifferees() && LActifs->CreationsDifferees());
  // The first article's name and age change, the second becomes active.
  ASSERT_TRUE(LXi.Modifier(1, Eleve(u"0", 9)));
  ASSERT_TRUE(LXi.Modifier(2, Eleve(u"A", 1, true)));
  EXPECT_TRUE(LNoms->CreationsDifferees() && LActifs->CreationsDifferees());
  {
    // A pending level opened by the change: rolled back, the articles are as before it.
    const TypeTransactionXi T = LXi.DebuterTransaction();
    ASSERT_TRUE(LXi.Modifier(3, Eleve(u"Z", 0, false)));
    EXPECT_FALSE(LNoms->CreationsDifferees() || LActifs->CreationsDifferees());
    EXPECT_EQ(LNoms->ListeNumeros(), (TCardinalDynArray{1, 2, 3}));
    EXPECT_EQ(LActifs->ListeNumeros(), (TCardinalDynArray{2, 1}));
    T.Annuler();
  }
  ASSERT_TRUE(LXi.Modifier(3, Eleve(u"B", 5)));
  LXi.TerminerChargement();
  EXPECT_EQ(LNoms->ListeNumeros(), (TCardinalDynArray{1, 2, 3}));
  EXPECT_EQ(LActifs->ListeNumeros(), (TCardinalDynArray{2, 3, 1}));
}

TEST_F(IndexXi, FiltreSurUnBooleen) {
  TXi<TypeEleveIndex> LXi;
  auto* LActifs = LXi.CreerIndexFiltre(false, {u"Nom"}, u"Actif");
  auto* LInactifs = LXi.CreerIndexFiltre(true, {u"Nom"}, u"!actif");
  ASSERT_EQ(LXi.Creer(Eleve(u"B", 1, true)), 1u);
  ASSERT_EQ(LXi.Creer(Eleve(u"A", 1, false)), 2u);
  ASSERT_EQ(LXi.Creer(Eleve(u"C", 1, false)), 3u);
  EXPECT_EQ(LActifs->ListeNumeros(), (TCardinalDynArray{1}));
  EXPECT_EQ(LInactifs->ListeNumeros(), (TCardinalDynArray{2, 3}));
  EXPECT_EQ(LActifs->RangDeNumero(2), 0);

  ASSERT_TRUE(LXi.Modifier(2, Eleve(u"A", 1, true)));
  EXPECT_EQ(LActifs->ListeNumeros(), (TCardinalDynArray{2, 1}));
  EXPECT_EQ(LInactifs->ListeNumeros(), (TCardinalDynArray{3}));
  ASSERT_TRUE(LXi.Modifier(2, Eleve(u"A", 1, false)));
  EXPECT_EQ(LActifs->ListeNumeros(), (TCardinalDynArray{1}));
  EXPECT_EQ(LInactifs->ListeNumeros(), (TCardinalDynArray{2, 3}));
  // The unique filtered index refuses a duplicate among the indexed articles only.
  EXPECT_EQ(LXi.Creer(Eleve(u"C", 1, false)), 0u);
  EXPECT_EQ(LXi.Creer(Eleve(u"C", 1, true)), 4u);
  EXPECT_TRUE(LActifs->Filtre() && LInactifs->EstUnique() && !LActifs->EstUnique());

  // An empty filter name gives the unfiltered index; a filter field must be one byte.
  EXPECT_EQ(LXi.CreerIndexFiltre(false, {u"Nom"}, u"")->NombreArticles(), 0);
  EXPECT_THROW(LXi.CreerIndexFiltre(false, {u"Nom"}, u"Age"), EExceptionErreurCreationIndex);
  EXPECT_THROW(LXi.CreerIndexFiltre(false, {u"Nom"}, u"Rien"), EExceptionErreurCreationIndex);
}

TEST_F(IndexXi, RangsEtRecherchesParCle) {
  TXi<TypeEleveIndex> LXi;
  auto* LIndex = LXi.CreerIndex(false, {u"Nom", u"Age"});
  for (const auto& [N, A] : std::vector<std::pair<String, Integer>>{{u"B", 2}, {u"A", 1}, {u"B", 1}, {u"C", 9}, {u"B", 2}})
    LXi.Creer(Eleve(N, A));
  // Numbers 1..5 are pending: the first read merges them.
  EXPECT_EQ(LIndex->EnAttente().Count(), 5);
  EXPECT_EQ(LIndex->RangDeNumero(5), 4);
  EXPECT_EQ(LIndex->EnAttente().Count(), 0);
  EXPECT_EQ(LIndex->ListeNumeros(), (TCardinalDynArray{2, 3, 1, 5, 4}));
  // A just-created article has its final rank.
  ASSERT_EQ(LXi.Creer(Eleve(u"B", 1)), 6u);
  EXPECT_EQ(LIndex->RangDeNumero(6), 3);
  EXPECT_EQ(LIndex->RangDeNumero(3), 2);
  EXPECT_EQ(LIndex->RangDeNumero(1), 4);  // by the cache's next rank
  EXPECT_EQ(LIndex->RangDeNumero(99), 0);

  EXPECT_EQ(LIndex->NumeroDeRang(0), 0u);
  EXPECT_EQ(LIndex->NumeroDeRang(7), 0u);
  EXPECT_EQ(LIndex->NumeroDeRang(1), 2u);

  bool LExiste;
  EXPECT_EQ(LIndex->RangDeCle(Eleve(u"b", 0), 1, LExiste), 2);
  EXPECT_TRUE(LExiste);
  EXPECT_EQ(LIndex->NombreArticlesDeCle(Eleve(u"B", 0), 1), 4);
  EXPECT_EQ(LIndex->ListeNumerosDeCle(Eleve(u"B", 0), 1), (TCardinalDynArray{3, 6, 1, 5}));
  EXPECT_EQ(LIndex->NumeroDeCle(Eleve(u"B", 2), 0), 1u);
  EXPECT_EQ(LIndex->ListeContenusDeCle(Eleve(u"B", 2)).size(), 2u);
  EXPECT_EQ(LIndex->RangDeCle(Eleve(u"Bb", 0), 1, LExiste), 6);
  EXPECT_FALSE(LExiste);
  EXPECT_EQ(LIndex->NumeroDeCle(Eleve(u"Bb", 0), 1), 0u);
  EXPECT_EQ(LIndex->RangDeCle(Eleve(u"Z", 0), 1, LExiste), 7);

  EXPECT_EQ(LIndex->TrierNumerosSelonIndex({4, 1, 99, 2, 1}, false), (TCardinalDynArray{2, 1, 1, 4}));
  EXPECT_EQ(LIndex->TrierNumerosSelonIndex({4, 1, 99, 2, 1}, true), (TCardinalDynArray{2, 1, 4}));
}

// An index with no entry answers no key, without coding it; entries still pending are merged
// before that is decided, and an index emptied by deletions answers none again.
TEST_F(IndexXi, RecherchesSurUnIndexVideOuEnAttenteSeulement) {
  TXi<TypeEleveIndex> LXi;
  auto* LIndex = LXi.CreerIndex(false, {u"Nom", u"Age"});
  const TypeEleveIndex B = Eleve(u"B", 0), B2 = Eleve(u"B", 2);
  const auto Reponses = [&] {
    return std::make_tuple(LIndex->ListeNumerosDeCle(B, 1), LIndex->NombreArticlesDeCle(B, 1), LIndex->NumeroDeCle(B2, 0),
                           LIndex->ExisteCleHors(&B2, 0, 0));
  };
  EXPECT_EQ(Reponses(), std::make_tuple(TCardinalDynArray{}, 0, 0u, false));
  ASSERT_EQ(LXi.Creer(Eleve(u"B", 2)), 1u);
  ASSERT_EQ(LXi.Creer(Eleve(u"A", 1)), 2u);
  ASSERT_EQ(LXi.Creer(Eleve(u"B", 3)), 3u);
  ASSERT_EQ(LIndex->EnAttente().Count(), 3);
  EXPECT_EQ(Reponses(), std::make_tuple(TCardinalDynArray{1, 3}, 2, 1u, true));
  for (Cardinal N : {1u, 2u, 3u}) ASSERT_TRUE(LXi.Supprimer(N)) << N;
  EXPECT_EQ(Reponses(), std::make_tuple(TCardinalDynArray{}, 0, 0u, false));
}

// A long list searched many times while unchanged is searched through a summary of it: every
// key, present or not, below, between or above the entries, on the whole key or on its leading
// field (runs of equal leading fields across groups and blocks), finds what a sorted model of
// the keys gives; a creation, a change, a deletion, and a level rolled back or kept each leave
// the searches right at once.
// A key of 4 bytes shared by long runs of articles (a reference to the same row in each), over
// several blocks of the sorted list: each deletion and change, in a scattered order, finds its
// article's entry among the others of its key, in a level rolled back and in one kept; then a
// run of deletions in number order, which walks an index by descending age backwards.
TEST_F(IndexXi, CleCourtePartageeParDesMilliersRetrouveChaqueArticle) {
  OptionsLibrairiesCourantes.xi.verifindexes = false;  // a whole check at each change: too slow here
  TXi<TypeEleveIndex> LXi;
  auto* LCodes = LXi.CreerIndex(false, {u"Code"});
  auto* LActifs = LXi.CreerIndexFiltre(false, {u"Code"}, u"Actif");
  auto* LUniques = LXi.CreerIndex(true, {u"Code", u"Age"});
  auto* LAgesDecroissants = LXi.CreerIndex(false, {u"!Age"});
  std::map<Cardinal, TypeEleveIndex> LModele;
  for (int I = 0; I < 3000; ++I) {
    const TypeEleveIndex E = Eleve(u"E", I, I % 5 != 0, I % 3 == 0 ? 7 : 9);
    const Cardinal N = LXi.Creer(E);
    ASSERT_NE(N, 0u) << I;
    LModele[N] = E;
  }
  // By code, then by number (the numbers of one code in a non-unique index), or then by age.
  const auto Attendu = [&](bool AActifsSeuls, bool AParAge) {
    std::vector<std::pair<std::pair<Cardinal, Integer>, Cardinal>> L;
    for (const auto& [N, E] : LModele)
      if (!AActifsSeuls || E.Actif) L.push_back({{E.Code, AParAge ? E.Age : 0}, N});
    std::sort(L.begin(), L.end());
    TCardinalDynArray R;
    for (const auto& P : L) R.push_back(P.second);
    return R;
  };
  const auto Verifier = [&](const char* AEtape) {
    SCOPED_TRACE(AEtape);
    const TCardinalDynArray LOrdre = Attendu(false, false);
    ASSERT_EQ(LCodes->ListeNumeros(), LOrdre);
    ASSERT_EQ(LActifs->ListeNumeros(), Attendu(true, false));
    ASSERT_EQ(LUniques->ListeNumeros(), Attendu(false, true));
    TCardinalDynArray LParAge;
    for (const auto& P : LModele) LParAge.push_back(P.first);
    std::stable_sort(LParAge.begin(), LParAge.end(), [&](Cardinal A, Cardinal B) { return LModele[A].Age > LModele[B].Age; });
    ASSERT_EQ(LAgesDecroissants->ListeNumeros(), LParAge);
    for (size_t R = 0; R < LOrdre.size(); R += 7) ASSERT_EQ(LCodes->RangDeNumero(LOrdre[R]), static_cast<Integer>(R + 1));
    // A code's articles, over several of the list's blocks, read by key.
    for (const Cardinal LCode : {7u, 8u, 9u}) {
      TCardinalDynArray LDuCode;
      for (const Cardinal N : LOrdre)
        if (LModele[N].Code == LCode) LDuCode.push_back(N);
      const TypeEleveIndex K = Eleve(u"", 0, true, LCode);
      ASSERT_EQ(LCodes->ListeNumerosDeCle(K, 1), LDuCode);
      ASSERT_EQ(LCodes->NombreArticlesDeCle(K, 1), static_cast<Integer>(LDuCode.size()));
      TCardinalDynArray LVus;
      LCodes->ParcourirCle(&K, 1, [&](Cardinal N) {
        LVus.push_back(N);
        return true;
      });
      ASSERT_EQ(LVus, LDuCode);
    }
  };
  Verifier("created");
  std::vector<Cardinal> LNumeros;
  for (const auto& P : LModele) LNumeros.push_back(P.first);
  std::shuffle(LNumeros.begin(), LNumeros.end(), std::mt19937(11));
  // Every fourth changes its code (moved to the other run), the others go.
  const auto Changer = [&](size_t ADe, size_t AA) {
    for (size_t K = ADe; K < AA; ++K) {
      const Cardinal N = LNumeros[K];
      if (K % 4 == 0) {
        TypeEleveIndex E = LModele[N];
        E.Code = E.Code == 7 ? 9 : 7;
        ASSERT_TRUE(LXi.Modifier(N, E)) << N;
        LModele[N] = E;
      } else {
        ASSERT_TRUE(LXi.Supprimer(N)) << N;
        LModele.erase(N);
      }
    }
  };
  const std::map<Cardinal, TypeEleveIndex> LAvant = LModele;
  const TypeTransactionXi T1 = LXi.DebuterTransaction();
  Changer(0, 800);
  Verifier("changed in a level");
  T1.Annuler();
  LModele = LAvant;
  Verifier("rolled back");
  const TypeTransactionXi T2 = LXi.DebuterTransaction();
  Changer(0, 1600);
  T2.Valider();
  Verifier("kept");
  std::vector<Cardinal> LCode7;
  for (const auto& [N, E] : LModele)
    if (E.Code == 7) LCode7.push_back(N);
  for (const Cardinal N : LCode7) {
    ASSERT_TRUE(LXi.Supprimer(N)) << N;
    LModele.erase(N);
  }
  Verifier("code 7 deleted in number order");
}

TEST_F(IndexXi, LongueListeChercheeSansChangementPuisChangee) {
  OptionsLibrairiesCourantes.xi.verifindexes = false;  // a whole check at each change: too slow here
  TXi<TypeEleveIndex> LXi;
  auto* LAges = LXi.CreerIndex(true, {u"Age"});
  auto* LCodes = LXi.CreerIndex(false, {u"Code", u"Age"});
  std::map<Integer, Cardinal> LModele;  // age -> number
  std::map<Cardinal, Integer> LParCode;  // code -> articles
  constexpr int N = 20000;
  std::vector<int> LOrdre(N);
  for (int I = 0; I < N; ++I) LOrdre[static_cast<size_t>(I)] = I;
  std::shuffle(LOrdre.begin(), LOrdre.end(), std::mt19937(5));
  const auto Creer = [&](Integer AAge, Cardinal ACode) {
    const Cardinal LNumero = LXi.Creer(Eleve(u"E", AAge, true, ACode));
    ASSERT_NE(LNumero, 0u) << AAge;
    LModele[AAge] = LNumero;
    ++LParCode[ACode];
  };
  // Ages 10 apart from below zero, created in a scattered order; 37 articles per code.
  for (int I : LOrdre) Creer(10 * I - 50000, static_cast<Cardinal>(I / 37));
  const auto Verifier = [&](const char* AEtape) {
    SCOPED_TRACE(AEtape);
    std::vector<Integer> LTriees;
    for (const auto& [A, _] : LModele) LTriees.push_back(A);
    for (Integer A = -50020; A <= 10 * N - 49980; A += 5) {
      const auto It = LModele.find(A);
      const Cardinal LAttendu = It == LModele.end() ? 0 : It->second;
      ASSERT_EQ(LAges->NumeroDeCle(Eleve(u"", A)), LAttendu) << A;
      bool LExiste;
      const auto LRang = 1 + std::lower_bound(LTriees.begin(), LTriees.end(), A) - LTriees.begin();
      ASSERT_EQ(LAges->RangDeCle(Eleve(u"", A), 0, LExiste), LRang) << A;
      ASSERT_EQ(LExiste, LAttendu != 0) << A;
    }
    for (Cardinal C = 0; C <= N / 37 + 2; ++C) {
      const auto It = LParCode.find(C);
      ASSERT_EQ(LCodes->NombreArticlesDeCle(Eleve(u"", 0, true, C), 1), It == LParCode.end() ? 0 : It->second) << C;
    }
  };
  Verifier("created");
  Verifier("searched again");
  Creer(-49995, 0);  // between the first two
  Verifier("one created");
  const Cardinal LDernier = LModele.rbegin()->second;
  ASSERT_TRUE(LXi.Modifier(LDernier, Eleve(u"E", -60000, true, 7)));
  LModele.erase(LModele.rbegin()->first);
  LModele[-60000] = LDernier;
  --LParCode[static_cast<Cardinal>((N - 1) / 37)];
  ++LParCode[7];
  Verifier("the last moved first");
  const Cardinal LMilieu = LModele.at(0);
  ASSERT_TRUE(LXi.Supprimer(LMilieu));
  LModele.erase(0);
  --LParCode[static_cast<Cardinal>(5000 / 37)];
  Verifier("one deleted");
  const auto LAvant = LModele;
  const auto LCodesAvant = LParCode;
  {
    const TypeTransactionXi T = LXi.DebuterTransaction();
    for (int I = 0; I < 300; ++I) Creer(10 * I - 49997, 1000);
    Verifier("a level open");
    T.Annuler();
  }
  LModele = LAvant;
  LParCode = LCodesAvant;
  Verifier("the level rolled back");
  {
    const TypeTransactionXi T = LXi.DebuterTransaction();
    for (int I = 0; I < 50; ++I) Creer(10 * I - 49993, 999);
    T.Valider();
  }
  Verifier("a level kept");
}

// Lists of the sizes where the summary's levels change shape (a list just long enough for a
// summary, a top level of a few groups' ends, several levels), each searched enough times to be
// searched through its summary: every key, present or missing, below, between or above the
// entries, finds what a sorted model gives, on a unique index of one number and on the leading
// field of a two-field key (runs of one code across groups and levels, keys that differ only in
// the second field).
TEST_F(IndexXi, ListesDeToutesTaillesChercheesParLeurSommaire) {
  OptionsLibrairiesCourantes.xi.verifindexes = false;  // a whole check at each change: too slow here
  for (const int N : {1024, 1039, 1040, 4200, 10000, 70000}) {
    SCOPED_TRACE(N);
    TXi<TypeEleveIndex> LXi;
    auto* LAges = LXi.CreerIndex(true, {u"Age"});
    auto* LCodes = LXi.CreerIndex(false, {u"Code", u"Age"});
    std::vector<int> LOrdre(static_cast<size_t>(N));
    for (int I = 0; I < N; ++I) LOrdre[static_cast<size_t>(I)] = I;
    std::shuffle(LOrdre.begin(), LOrdre.end(), std::mt19937(static_cast<unsigned>(N)));
    std::map<Integer, Cardinal> LModele;  // age -> number
    std::map<Cardinal, Integer> LParCode;  // code -> articles
    // Even ages from below zero; 23 articles per code.
    for (const int I : LOrdre) {
      const Integer LAge = 2 * I - N;
      const auto LCode = static_cast<Cardinal>(I / 23);
      const Cardinal LNumero = LXi.Creer(Eleve(u"E", LAge, true, LCode));
      ASSERT_NE(LNumero, 0u) << I;
      LModele[LAge] = LNumero;
      ++LParCode[LCode];
    }
    std::vector<Integer> LTriees;
    for (const auto& [A, _] : LModele) LTriees.push_back(A);
    for (int LPasse = 0; LPasse < 2; ++LPasse) {
      for (Integer A = -N - 3; A <= N + 2; ++A) {
        const auto It = LModele.find(A);
        const Cardinal LAttendu = It == LModele.end() ? 0 : It->second;
        ASSERT_EQ(LAges->NumeroDeCle(Eleve(u"", A)), LAttendu) << A;
        bool LExiste;
        const auto LRang = 1 + std::lower_bound(LTriees.begin(), LTriees.end(), A) - LTriees.begin();
        ASSERT_EQ(LAges->RangDeCle(Eleve(u"", A), 0, LExiste), LRang) << A;
        ASSERT_EQ(LExiste, LAttendu != 0) << A;
      }
      for (Cardinal C = 0; C <= static_cast<Cardinal>(N / 23 + 2); ++C) {
        const auto It = LParCode.find(C);
        ASSERT_EQ(LCodes->NombreArticlesDeCle(Eleve(u"", 0, true, C), 1), It == LParCode.end() ? 0 : It->second) << C;
      }
    }
  }
}

// A long list changed between every two searches (never searched through its summary): runs of
// searches that go up key by key (the same block, then the next, across the blocks' bounds),
// down, or jump about, for keys present, absent between two entries, below and above them all,
// on the whole key and on its leading field, find what a sorted model gives.
TEST_F(IndexXi, LongueListeChangeeEntreLesRecherchesRetrouveChaqueCle) {
  OptionsLibrairiesCourantes.xi.verifindexes = false;  // a whole check at each change: too slow here
  TXi<TypeEleveIndex> LXi;
  auto* LAges = LXi.CreerIndex(true, {u"Age"});
  auto* LCodes = LXi.CreerIndex(false, {u"Code", u"Age"});
  std::map<Integer, Cardinal> LModele;  // age -> number
  std::map<Cardinal, Integer> LParCode;  // code -> articles
  constexpr int N = 6000;
  for (int I = 0; I < N; ++I) {
    const Cardinal LNumero = LXi.Creer(Eleve(u"E", 10 * I, true, static_cast<Cardinal>(I / 25)));
    ASSERT_NE(LNumero, 0u) << I;
    LModele[10 * I] = LNumero;
    ++LParCode[static_cast<Cardinal>(I / 25)];
  }
  // A change of a row far from the keys searched: the lists' contents move, their summary goes.
  Integer LCourant = -1;
  const auto Changer = [&] {
    const Cardinal LNumero = LXi.Creer(Eleve(u"E", LCourant, true, 100000));
    ASSERT_NE(LNumero, 0u);
    LModele[LCourant] = LNumero;
    ++LParCode[100000];
    --LCourant;
  };
  const auto Chercher = [&](Integer AAge) {
    Changer();
    const auto It = LModele.find(AAge);
    ASSERT_EQ(LAges->NumeroDeCle(Eleve(u"", AAge)), It == LModele.end() ? 0u : It->second) << AAge;
    bool LExiste;
    // Below AAge: the rows of ages -M to -1 made by the changes, and the ages 0, 10, ...
    const Integer M = -(LCourant + 1);
    const Integer LRang = 1 + (AAge > -1 ? M : std::max(0, AAge + M)) + (AAge <= 0 ? 0 : std::min(N, (AAge + 9) / 10));
    ASSERT_EQ(LAges->RangDeCle(Eleve(u"", AAge), 0, LExiste), LRang) << AAge;
    const auto LCode = static_cast<Cardinal>(std::max(0, AAge) / 250);
    const auto ItCode = LParCode.find(LCode);
    Changer();
    ASSERT_EQ(LCodes->NombreArticlesDeCle(Eleve(u"", 0, true, LCode), 1), ItCode == LParCode.end() ? 0 : ItCode->second)
        << LCode;
  };
  std::vector<Integer> LCles;
  for (Integer A = 0; A < 12000; A += 5) LCles.push_back(A);          // up, present and absent
  for (Integer A = 59990; A > 48000; A -= 10) LCles.push_back(A);     // down
  for (Integer A : {70000, -100000, 30000, 30005, 59995, 60000, 0, -3}) LCles.push_back(A);  // about
  std::mt19937 LAlea(3);
  for (int K = 0; K < 500; ++K) LCles.push_back(static_cast<Integer>(LAlea() % 62000) - 1000);
  for (const Integer A : LCles) {
    Chercher(A);
    if (HasFatalFailure()) return;
  }
}

// The sorted list's lower bound from a given place, the list changed before every search: runs
// of searches from one place and from the bound just found (a merge of pending entries), up and
// down, on the whole prefix and on its leading bytes, across the blocks' bounds, each give the
// first place from there whose masked prefix is not below the key, as a walk of a model does.
TEST_F(IndexXi, ListeTrieeBorneDepuisUnePlaceApresChaqueChangement) {
  using TEntree = TIndexComparaison_::TEntreeIndex;
  TIndexComparaison_::TListeTrieeParNumeros L;
  std::vector<TEntree> LModele;
  // Prefixes 0, 0, 0, 256, 256, 256, ...: runs of three, whose low byte a mask can hide.
  for (Cardinal I = 0; I < 6000; ++I) LModele.push_back({uint64_t{I / 3} << 8 | (I % 3), I + 1, 0});
  L.Assign(LModele);
  const auto Attendue = [&](Integer ADebut, uint64_t APrefixe, uint64_t AMasque) {
    Integer P = ADebut;
    while (P < static_cast<Integer>(LModele.size()) && (LModele[static_cast<size_t>(P)].FPrefixe & AMasque) < APrefixe) ++P;
    return P;
  };
  // An entry added at the end and taken away again: the list's blocks stay as they are, its
  // summary goes.
  const auto Changer = [&] {
    L.Insert(L.Count(), TEntree{~uint64_t{0}, 99999, 0});
    L.Delete(L.Count() - 1);
  };
  Changer();  // (the one array of Assign cut into blocks)
  std::mt19937 LAlea(7);
  for (const uint64_t LMasque : {~uint64_t{0}, ~uint64_t{0xFF}}) {
    SCOPED_TRACE(LMasque);
    Integer LDebut = 0;
    for (int K = 0; K < 3000; ++K) {
      // Keys up one run at a time, then down, then anywhere; the start the last bound found,
      // else a place before it or 0.
      const uint64_t LCle = (K < 1000 ? uint64_t(K) * 2 : K < 2000 ? uint64_t(4000 - K) * 2 : uint64_t(LAlea() % 2100)) << 8;
      if (K % 7 == 0) LDebut = K % 2 ? 0 : static_cast<Integer>(LAlea() % 6001);
      Changer();
      const Integer R = L.PremierPrefixe(LDebut, LCle & LMasque, LMasque);
      ASSERT_EQ(R, Attendue(LDebut, LCle & LMasque, LMasque)) << K << " " << LDebut << " " << LCle;
      LDebut = std::min(R, static_cast<Integer>(LModele.size()));
    }
  }
}

// Deletions along an index's order, against it, and after a look-up left the rank reached on
// another article, with a second index whose order they cross: each index keeps exactly the
// articles left, in its order, and a rolled-back run gives them back.
TEST_F(IndexXi, SuppressionsLeLongDUnIndexEtAContreSens) {
  TXi<TypeEleveIndex> LXi;
  auto* LNoms = LXi.CreerIndex(false, {u"Nom", u"!Age"});
  auto* LCodes = LXi.CreerIndex(true, {u"Code"});
  for (Cardinal I = 1; I <= 40; ++I) LXi.Creer(Eleve(I % 3 == 0 ? u"B" : u"A", static_cast<Integer>(I % 7), true, 41 - I));
  const auto Verifier = [&](const char* AEtape) {
    EXPECT_EQ(LNoms->ListeNumeros(), OrdreAttendu(LXi)) << AEtape;
    TCardinalDynArray LParCode = LXi.ListeNumeros();
    std::sort(LParCode.begin(), LParCode.end(), [&](Cardinal A, Cardinal B) { return LXi.Lire(A).Code < LXi.Lire(B).Code; });
    EXPECT_EQ(LCodes->ListeNumeros(), LParCode) << AEtape;
  };
  Verifier("créés");
  const TCardinalDynArray LDesA = LNoms->ListeNumerosDeCle(Eleve(u"A", 0), 1);
  // The first ten names in order, then the last ten of them from the end.
  for (size_t K = 0; K < 10; ++K) ASSERT_TRUE(LXi.Supprimer(LDesA[K]));
  Verifier("dans l'ordre");
  {
    const TypeTransactionXi T = LXi.DebuterTransaction();
    for (size_t K = LDesA.size(); K-- > LDesA.size() - 10;) ASSERT_TRUE(LXi.Supprimer(LDesA[K]));
    Verifier("à contre-sens");
    T.Annuler();
  }
  Verifier("annulé");
  // A look-up leaves the rank on an article; the next deletion is another.
  const TCardinalDynArray LReste = LNoms->ListeNumeros();
  EXPECT_EQ(LNoms->RangDeNumero(LReste[5]), 6);
  ASSERT_TRUE(LXi.Supprimer(LReste[6]));
  ASSERT_TRUE(LXi.Supprimer(LReste[5]));
  ASSERT_TRUE(LXi.Supprimer(LReste[7]));
  Verifier("après une recherche");
  EXPECT_EQ(LXi.NombreArticles(), 27u);
}

// Deletions among the pending articles (an index no search has merged yet): runs in ascending
// numbers, one behind the last, one after a creation moved the others, in a level undone.
TEST_F(IndexXi, SuppressionsParmiLesArticlesEnAttente) {
  TXi<TypeEleveIndex> LXi;
  auto* LNoms = LXi.CreerIndex(false, {u"Nom", u"!Age"});
  for (Cardinal I = 1; I <= 30; ++I) LXi.Creer(Eleve(I % 4 == 0 ? u"B" : u"A", static_cast<Integer>(I % 5)));
  ASSERT_EQ(LNoms->EnAttente().Count(), 30);
  {
    const TypeTransactionXi T = LXi.DebuterTransaction();
    for (Cardinal N : {5u, 6u, 7u, 8u, 3u, 20u, 14u, 21u}) ASSERT_TRUE(LXi.Supprimer(N)) << N;
    EXPECT_EQ(LXi.Creer(Eleve(u"A", 4)), 3u);  // the smallest free number, pending before the rest
    for (Cardinal N : {4u, 9u, 22u, 23u}) ASSERT_TRUE(LXi.Supprimer(N)) << N;
    ASSERT_GT(LNoms->EnAttente().Count(), 0);
    EXPECT_EQ(LNoms->ListeNumeros(), OrdreAttendu(LXi));
    EXPECT_EQ(LXi.NombreArticles(), 19u);
    T.Annuler();
  }
  EXPECT_EQ(LXi.NombreArticles(), 30u);
  EXPECT_EQ(LNoms->ListeNumeros(), OrdreAttendu(LXi));
}

TEST_F(IndexXi, Parcours) {
  TXi<TypeEleveIndex> LXi;
  auto* LIndex = LXi.CreerIndex(false, {u"Nom"});
  for (const char16_t* N : {u"D", u"B", u"A", u"C"}) LXi.Creer(Eleve(N, 0));
  const auto Parcourir = [&](TypeParcoursXi& P) {
    std::vector<String> R;
    TypeEleveIndex E;
    while (P.SuivantEtLire(&E)) R.push_back(E.Nom);
    return R;
  };
  TypeParcoursXi P;
  P.Initialiser(LIndex);
  EXPECT_EQ(Parcourir(P), (std::vector<String>{u"A", u"B", u"C", u"D"}));
  EXPECT_TRUE(P.InitialiserSurCle(LIndex, &static_cast<const TypeEleveIndex&>(Eleve(u"B", 0)), 0));
  EXPECT_EQ(Parcourir(P), (std::vector<String>{u"B", u"C", u"D"}));
  EXPECT_FALSE(P.InitialiserSurCle(LIndex, &static_cast<const TypeEleveIndex&>(Eleve(u"Z", 0)), 0));
  EXPECT_TRUE(Parcourir(P).empty());
  EXPECT_EQ(P.FEtat, 2);
  P.Initialiser(LXi.IndexCreation());
  EXPECT_EQ(Parcourir(P), (std::vector<String>{u"D", u"B", u"A", u"C"}));

  // Deleting the current article ends the traversal at the next step.
  P.Initialiser(LIndex);
  ASSERT_TRUE(P.Suivant());
  ASSERT_TRUE(P.Suivant());
  EXPECT_EQ(P.FNumero, 2u);
  ASSERT_TRUE(LXi.Supprimer(2));
  EXPECT_FALSE(P.Suivant());
  EXPECT_EQ(P.FNumero, 0u);

  // An article moved further on: the traversal goes on after it.
  P.Initialiser(LIndex);
  ASSERT_TRUE(P.Suivant());  // A (3)
  ASSERT_TRUE(LXi.Modifier(3, Eleve(u"CC", 0)));
  ASSERT_TRUE(P.Suivant());
  EXPECT_EQ(LXi.Lire(P.FNumero).Nom, u"D");
  // An empty table gives nothing.
  TXi<TypeEleveIndex> LVide;
  P.Initialiser(LVide.IndexCreation());
  EXPECT_FALSE(P.Suivant());
}

TEST_F(IndexXi, AnnulationRestaureListeTrieeEtEnAttente) {
  TXi<TypeEleveIndex> LXi;
  auto* LIndex = LXi.CreerIndex(false, {u"Age"});
  auto* LUnique = LXi.CreerIndex(true, {u"Nom"});
  LXi.Creer(Eleve(u"A", 3));
  LXi.Creer(Eleve(u"B", 1));
  ASSERT_EQ(LIndex->ListeNumeros(), (TCardinalDynArray{2, 1}));
  LXi.Creer(Eleve(u"C", 2));  // pending
  const std::vector<Cardinal> LListe = LIndex->ListeTriee().Items();
  const std::vector<Cardinal> LAttente = LIndex->EnAttente().Items();
  const TCardinalDynArray LUniques = LUnique->ListeNumeros();
  ASSERT_EQ(LAttente, (std::vector<Cardinal>{3}));

  const TypeTransactionXi T = LXi.DebuterTransaction();
  LXi.Creer(Eleve(u"D", 0));
  EXPECT_EQ(LIndex->NumeroDeRang(1), 4u);  // merges inside the level
  ASSERT_TRUE(LXi.Modifier(1, Eleve(u"E", 0)));
  ASSERT_TRUE(LXi.Supprimer(2));
  LXi.Creer(Eleve(u"F", 5));
  T.Annuler();
  EXPECT_EQ(LIndex->ListeTriee().Items(), LListe);
  EXPECT_EQ(LIndex->EnAttente().Items(), LAttente);
  EXPECT_EQ(LUnique->ListeNumeros(), LUniques);
  EXPECT_EQ(LIndex->ListeNumeros(), (TCardinalDynArray{2, 3, 1}));

  // Emptying the table inside a level is undone too.
  const TypeTransactionXi T2 = LXi.DebuterTransaction();
  LXi.Vider();
  EXPECT_EQ(LIndex->NombreArticles(), 0);
  T2.Annuler();
  EXPECT_EQ(LIndex->ListeNumeros(), (TCardinalDynArray{2, 3, 1}));
}

// An index joins a level of its table at its first change in it, and the levels outside it
// then too: a change that leaves its key alone leaves it out, and every rollback still brings
// back what the index held at the level's start.
TEST_F(IndexXi, NiveauPrisALaPremiereModificationDeLIndex) {
  struct TCas {
    bool FValiderInterieur, FValiderExterieur;
  };
  for (const TCas LCas : {TCas{true, true}, TCas{true, false}, TCas{false, true}, TCas{false, false}}) {
    SCOPED_TRACE(testing::Message() << LCas.FValiderInterieur << LCas.FValiderExterieur);
    TXi<TypeEleveIndex> LXi;
    auto* LNom = LXi.CreerIndex(true, {u"Nom"});
    auto* LAge = LXi.CreerIndex(false, {u"Age"});
    for (const char16_t* N : {u"A", u"B", u"C", u"D", u"E"}) LXi.Creer(Eleve(N, 10));
    const auto Niveaux = [](const TIndexComparaison_* AIndex) {
      return std::pair(AIndex->ListeTriee().NiveauTransaction(), AIndex->EnAttente().NiveauTransaction());
    };
    // Two rounds: the second shows that the ended levels were let go.
    for (int LTour = 0; LTour < 2; ++LTour) {
      SCOPED_TRACE(LTour);
      const TCardinalDynArray LAvantNoms = LNom->ListeNumeros(), LAvantAges = LAge->ListeNumeros();
      const TypeTransactionXi TExterieur = LXi.DebuterTransaction();
      TypeEleveIndex E = LXi.Lire(1);
      E.Actif = !E.Actif;
      ASSERT_TRUE(LXi.Modifier(1, E));  // no key changes
      EXPECT_EQ(Niveaux(LNom), std::pair(0, 0));
      EXPECT_EQ(Niveaux(LAge), std::pair(0, 0));
      const TCardinalDynArray LMilieuAges = LAge->ListeNumeros();

      const TypeTransactionXi TInterieur = LXi.DebuterTransaction();
      E = LXi.Lire(2);
      E.Age = 5 + LTour;
      ASSERT_TRUE(LXi.Modifier(2, E));  // the age only: the name index stays out
      EXPECT_EQ(Niveaux(LNom), std::pair(0, 0));
      EXPECT_EQ(Niveaux(LAge), std::pair(2, 2));
      EXPECT_LT(LAge->RangDeNumero(2), LAge->RangDeNumero(1));
      const TCardinalDynArray LMilieuNoms = LNom->ListeNumeros();
      const String LNouveauNom = LTour == 0 ? u"Z" : u"Y";
      E = LXi.Lire(3);
      E.Nom = LNouveauNom;
      E.Age = 1 + LTour;
      ASSERT_TRUE(LXi.Modifier(3, E));  // both keys, in the inner level only
      EXPECT_EQ(Niveaux(LNom), std::pair(2, 2));
      ASSERT_NE(LXi.Creer(Eleve(LTour == 0 ? u"F" : u"G", 0)), 0u);
      ASSERT_TRUE(LXi.Supprimer(static_cast<Cardinal>(4 + LTour)));
      // A name taken in the level is refused, and free again once it is rolled back.
      EXPECT_EQ(LXi.Creer(Eleve(LNouveauNom, 3)), 0u);

      if (LCas.FValiderInterieur) {
        TInterieur.Valider();
      } else {
        TInterieur.Annuler();
        EXPECT_EQ(LNom->ListeNumeros(), LMilieuNoms);
        EXPECT_EQ(LAge->ListeNumeros(), LMilieuAges);
        EXPECT_EQ(LNom->NumeroDeCle(&E, 0), 0u);
      }
      // Both joined the outer level with the inner one.
      EXPECT_EQ(Niveaux(LNom), std::pair(1, 1));
      EXPECT_EQ(Niveaux(LAge), std::pair(1, 1));
      const TCardinalDynArray LNomsFin = LNom->ListeNumeros(), LAgesFin = LAge->ListeNumeros();
      if (LCas.FValiderExterieur) {
        TExterieur.Valider();
        EXPECT_EQ(LNom->ListeNumeros(), LNomsFin);
        EXPECT_EQ(LAge->ListeNumeros(), LAgesFin);
      } else {
        TExterieur.Annuler();
        EXPECT_EQ(LNom->ListeNumeros(), LAvantNoms);
        EXPECT_EQ(LAge->ListeNumeros(), LAvantAges);
      }
      EXPECT_EQ(Niveaux(LNom), std::pair(0, 0));
      EXPECT_EQ(Niveaux(LAge), std::pair(0, 0));
      EXPECT_EQ(LNom->NombreArticles(), static_cast<Integer>(LXi.NombreArticles()));
      EXPECT_EQ(LAge->NombreArticles(), static_cast<Integer>(LXi.NombreArticles()));
    }
  }
}

TEST_F(IndexXi, IndexCreationDepuisLesNumerosLibres) {
  for (const int LNombreLibres : {0, 3, 12}) {
    SCOPED_TRACE(LNombreLibres);
    TXi<TypeEleveIndex> LXi;
    for (int I = 0; I < 40; ++I) LXi.Creer(Eleve(u"x", I));
    std::mt19937 LAlea(static_cast<unsigned>(LNombreLibres));
    while (static_cast<int>(LXi.NumerosLibres().Count()) < LNombreLibres) LXi.Supprimer(1 + LAlea() % 39);
    TIndexCreation_* LIndex = LXi.IndexCreation();
    const TCardinalDynArray LNumeros = LXi.ListeNumeros();
    ASSERT_EQ(LIndex->NombreArticles(), static_cast<Integer>(LNumeros.size()));
    for (size_t R = 0; R < LNumeros.size(); ++R) {
      EXPECT_EQ(LIndex->NumeroDeRang(static_cast<Integer>(R + 1)), LNumeros[R]);
      EXPECT_EQ(LIndex->RangDeNumero(LNumeros[R]), static_cast<Integer>(R + 1));
    }
    EXPECT_EQ(LIndex->NumeroDeRang(0), 0u);
    EXPECT_EQ(LIndex->NumeroDeRang(static_cast<Integer>(LNumeros.size()) + 1), 0u);
    for (Cardinal F : LXi.NumerosLibres().Items()) EXPECT_EQ(LIndex->RangDeNumero(F), 0);
    EXPECT_EQ(LIndex->RangDeNumero(0), 0);
  }
}

TEST_F(IndexXi, DeclarationsRefuseesEtComparaisonPropre) {
  TXi<TypeEleveIndex> LXi;
  const size_t LHooks = LXi.Hooks().size();
  EXPECT_THROW(LXi.CreerIndex(false, {u"Gros"}), EExceptionErreurCreationIndex);
  EXPECT_THROW(LXi.CreerIndex(false, {u"Nom", u"Inconnu"}), EExceptionErreurCreationIndex);
  EXPECT_EQ(LXi.Hooks().size(), LHooks);

  // An index ordered by a comparison of the table's own: codes by their last digit.
  auto* LIndex = LXi.CreerIndexAvecComparaison(true, [](const TypeEleveIndex& A, const TypeEleveIndex& B, Integer) {
    return static_cast<Integer>(A.Code % 10) - static_cast<Integer>(B.Code % 10);
  });
  EXPECT_EQ(LXi.Creer(Eleve(u"a", 0, true, 13)), 1u);
  EXPECT_EQ(LXi.Creer(Eleve(u"b", 0, true, 21)), 2u);
  EXPECT_EQ(LXi.Creer(Eleve(u"c", 0, true, 3)), 0u);
  EXPECT_EQ(LIndex->ListeNumeros(), (TCardinalDynArray{2, 1}));
  EXPECT_TRUE(LIndex->ChampsCle().empty());
  EXPECT_EQ(LIndex->ToString(), u"TIndexComparaison_");
}

TEST_F(IndexXi, AutoVerificationSignaleUnOrdreFaux) {
  TXi<TypeEleveIndex> LXi;
  bool LInverse = false;
  LXi.CreerIndexAvecComparaison(true, [&](const TypeEleveIndex& A, const TypeEleveIndex& B, Integer) {
    const Integer R = A.Age < B.Age ? -1 : (A.Age > B.Age ? 1 : 0);
    return LInverse ? -R : R;
  });
  LXi.Creer(Eleve(u"a", 1));
  LXi.Creer(Eleve(u"b", 2));
  LInverse = true;
  try {
    LXi.Creer(Eleve(u"c", 3));
    FAIL() << "no self-check";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Erreur de tri !");
  }
}

TEST_F(IndexXi, DumpsDeDebogage) {
  TXi<TypeEleveIndex> LXi;
  auto* LIndex = LXi.CreerIndex(false, {u"Nom"});
  LXi.Creer(Eleve(u"Zoé", 7));
  LXi.Creer(Eleve(u"Abel", 9));
  const auto Decoder = [](const TBytes& B) {
    EXPECT_GE(B.size(), 8u);
    EXPECT_EQ((TBytes{B.begin(), B.begin() + 4}), (TBytes{0xEF, 0xBE, 0xAD, 0xDE}));
    const uint32_t L = B[4] | B[5] << 8 | B[6] << 16 | static_cast<uint32_t>(B[7]) << 24;
    EXPECT_EQ(L, B.size() - 8);
    return TDebugStream::Decoder(B.data() + 8, static_cast<Int64>(B.size() - 8));
  };
  // The names: one per field of the record, in declaration order, as the field descriptions
  // give them.
  const auto LNoms = TDbgXi::NomsChamps(&LXi);
  ASSERT_TRUE(LNoms.has_value());
  TStringDynArray LNomsAttendus;
  for (const TInfoChamp* C : LXi.GetInfosChamps()->GetListeChamps())
    if (C->EstListe(mfStd)) LNomsAttendus.push_back(C->ToString());
  ASSERT_EQ(LNomsAttendus.size(), 5u) << "Nom, Age, Actif, Code, Gros";
  EXPECT_EQ(Decoder(*LNoms), LNomsAttendus);

  // Each rank: the article's number, then the text of each of its five fields; a rank past the
  // end: "0", then "<>" for each field.
  const auto Rangs = [](std::initializer_list<TStringDynArray> AArticles) {
    TStringDynArray R;
    for (const TStringDynArray& A : AArticles) R.insert(R.end(), A.begin(), A.end());
    return R;
  };
  const TStringDynArray Abel{u"2", u"Abel", u"9", u"True", u"0", u"0"};
  const TStringDynArray Zoe{u"1", u"Zoé", u"7", u"True", u"0", u"0"};
  const TStringDynArray Absent{u"0", u"<>", u"<>", u"<>", u"<>", u"<>"};
  const auto LContenus = TDbgXi::Contenus(&LXi, LIndex, 1, 3);
  ASSERT_TRUE(LContenus.has_value());
  EXPECT_EQ(Decoder(*LContenus), Rangs({Abel, Zoe, Absent})) << "the name index: Abel before Zoé";
  const auto LCreation = TDbgXi::Contenus(&LXi, nullptr, 1, 1);
  ASSERT_TRUE(LCreation.has_value());
  EXPECT_EQ(Decoder(*LCreation), Zoe) << "without index: the creation order";
  EXPECT_FALSE(TDbgXi::Rien().has_value());
}

// Random creations, modifications, deletions and emptyings inside up to three nested levels,
// committed or rolled back, with reads at irregular moments (merging what waits), against a
// plain model: four indexes (unique, non-unique, each filtered or not) keep the model's order
// and refuse exactly the model's duplicates, and a level that changed no index leaves it as it
// found it.
TEST_F(IndexXi, NiveauxImbriquesContreUnModele) {
  const String LNoms[] = {u"Martin", u"martin", u"Bernard", u"Élodie", u"Dubois", u"Zoé", u"abel", u"Roy"};
  for (unsigned LGraine : {11u, 12u, 13u, 14u, 15u, 16u}) {
    SCOPED_TRACE(testing::Message() << "graine " << LGraine);
    std::mt19937 LAlea(LGraine);
    const auto Tirer = [&](int N) { return static_cast<int>(LAlea() % static_cast<unsigned>(N)); };
    TXi<TypeEleveIndex> LXi;
    auto* LNomUnique = LXi.CreerIndex(true, {u"Nom"});
    auto* LAge = LXi.CreerIndex(false, {u"Age", u"!Code"});
    auto* LCodeActifs = LXi.CreerIndexFiltre(true, {u"Code"}, u"Actif");
    auto* LNomInactifs = LXi.CreerIndexFiltre(false, {u"Nom"}, u"!Actif");
    using TModele = std::map<Cardinal, TypeEleveIndex>;
    TModele LModele;
    std::vector<TModele> LPile;
    std::vector<TypeTransactionXi> LNiveaux;

    const auto MemeNom = [](const TypeEleveIndex& A, const TypeEleveIndex& B) {
      return ComparerTextes(A.Nom, B.Nom, STX_SansCasse) == 0;
    };
    // The model's refusal of that record for article ANumero (0: a creation).
    const auto Refuse = [&](Cardinal ANumero, const TypeEleveIndex& AE) {
      for (const auto& [N, E] : LModele)
        if (N != ANumero && (MemeNom(E, AE) || (AE.Actif && E.Actif && E.Code == AE.Code))) return true;
      return false;
    };
    // The model's order of an index: the articles its filter keeps, by key then by number.
    const auto Ordre = [&](auto AGarde, auto AAvant) {
      TCardinalDynArray R;
      for (const auto& [N, E] : LModele)
        if (AGarde(E)) R.push_back(N);
      std::stable_sort(R.begin(), R.end(), [&](Cardinal A, Cardinal B) { return AAvant(LModele.at(A), LModele.at(B)); });
      return R;
    };
    const auto ParNom = [](const TypeEleveIndex& A, const TypeEleveIndex& B) {
      return ComparerTextes(A.Nom, B.Nom, STX_SansCasse) < 0;
    };
    const auto Tous = [](const TypeEleveIndex&) { return true; };
    const auto Verifier = [&] {
      ASSERT_EQ(LNomUnique->ListeNumeros(), Ordre(Tous, ParNom));
      ASSERT_EQ(LAge->ListeNumeros(), Ordre(Tous, [](const TypeEleveIndex& A, const TypeEleveIndex& B) {
                  return A.Age != B.Age ? A.Age < B.Age : A.Code > B.Code;
                }));
      ASSERT_EQ(LCodeActifs->ListeNumeros(), Ordre([](const TypeEleveIndex& E) { return bool(E.Actif); },
                                                   [](const TypeEleveIndex& A, const TypeEleveIndex& B) { return A.Code < B.Code; }));
      ASSERT_EQ(LNomInactifs->ListeNumeros(), Ordre([](const TypeEleveIndex& E) { return !E.Actif; }, ParNom));
    };
    const auto NumeroAuHasard = [&]() -> Cardinal {
      if (LModele.empty()) return 1;
      auto I = LModele.begin();
      std::advance(I, Tirer(static_cast<int>(LModele.size())));
      return I->first;
    };

    for (int LEtape = 0; LEtape < 1200; ++LEtape) {
      SCOPED_TRACE(testing::Message() << "étape " << LEtape);
      const int LChoix = Tirer(100);
      bool LFerme = false;
      const TypeEleveIndex LNouveau =
          Eleve(LNoms[Tirer(8)] + Utf8VersString(std::to_string(Tirer(6))), Tirer(6), Tirer(3) != 0, static_cast<Cardinal>(Tirer(12)));
      if (LChoix < 30) {
        const bool LRefus = Refuse(0, LNouveau);
        const Cardinal N = LXi.Creer(LNouveau);
        ASSERT_EQ(N == 0, LRefus);
        if (N != 0) LModele[N] = LNouveau;
      } else if (LChoix < 45) {
        const Cardinal N = NumeroAuHasard();
        const bool LAttendu = LModele.count(N) == 1 && !Refuse(N, LNouveau);
        ASSERT_EQ(LXi.Modifier(N, LNouveau), LAttendu);
        if (LAttendu) LModele[N] = LNouveau;
      } else if (LChoix < 58) {
        const Cardinal N = NumeroAuHasard();
        ASSERT_EQ(LXi.Supprimer(N), LModele.erase(N) == 1);
      } else if (LChoix < 59) {
        LXi.Vider();
        LModele.clear();
      } else if (LChoix < 66) {
        // A read that merges what waits, inside or outside a level.
        LAge->NumeroDeRang(1);
        LNomInactifs->NombreArticles();
      } else if (LChoix < 80) {
        if (LNiveaux.size() < 3) {
          LNiveaux.push_back(LXi.DebuterTransaction());
          LPile.push_back(LModele);
        }
      } else if (!LNiveaux.empty()) {
        if (LChoix < 90) {
          LNiveaux.back().Valider();
        } else {
          LNiveaux.back().Annuler();
          LModele = LPile.back();
        }
        LNiveaux.pop_back();
        LPile.pop_back();
        LFerme = true;
      }
      if (LFerme || Tirer(4) == 0) Verifier();
      if (HasFatalFailure()) return;
      if (LNiveaux.empty()) {
        for (const auto* I : {LNomUnique, LAge, LCodeActifs, LNomInactifs}) {
          ASSERT_EQ(I->ListeTriee().NiveauTransaction(), 0);
          ASSERT_EQ(I->EnAttente().NiveauTransaction(), 0);
        }
      }
    }
  }
}

// Links of a period and a service (10 periods, 600 services): one service's links lie 600
// entries apart in the (period, service) order, across the sorted list's blocks. Whole services'
// links deleted and some links moved to another period, in a level nested in another: ranks,
// numbers, key ranges and traversals follow the model inside the level, after the inner level's
// rollback, after its commit and after the outer one's rollback.
TEST_F(IndexXi, LiensEloignesSupprimesEtDeplacesDansDesNiveaux) {
  OptionsLibrairiesCourantes.xi.verifindexes = false;  // checked below, not after every step
  TXi<TypeEleveIndex> LXi;
  auto* LIndex = LXi.CreerIndex(false, {u"Age", u"Code"});
  for (Integer P = 0; P < 10; ++P)
    for (Cardinal S = 0; S < 600; ++S) LXi.Creer(Eleve(u"L", P, true, S));
  using TModele = std::map<Cardinal, TypeEleveIndex>;
  TModele LModele;
  for (const Cardinal N : LXi.ListeNumeros()) LModele[N] = LXi.Lire(N);
  const auto Verifier = [&](const char* AEtat) {
    SCOPED_TRACE(AEtat);
    TCardinalDynArray LOrdre;
    for (const auto& [N, E] : LModele) LOrdre.push_back(N);
    std::stable_sort(LOrdre.begin(), LOrdre.end(), [&](Cardinal A, Cardinal B) {
      const TypeEleveIndex &EA = LModele.at(A), &EB = LModele.at(B);
      return EA.Age != EB.Age ? EA.Age < EB.Age : EA.Code < EB.Code;
    });
    ASSERT_EQ(LIndex->ListeNumeros(), LOrdre);
    ASSERT_EQ(LIndex->NombreArticles(), static_cast<Integer>(LOrdre.size()));
    // Ranks both ways, the numbers asked out of order (the rank cache no help).
    for (size_t I = 0; I < LOrdre.size(); I += 1 + I % 13) {
      const size_t J = LOrdre.size() - 1 - I;
      ASSERT_EQ(LIndex->RangDeNumero(LOrdre[J]), static_cast<Integer>(J + 1));
      ASSERT_EQ(LIndex->NumeroDeRang(static_cast<Integer>(I + 1)), LOrdre[I]);
    }
    // A period's links by its first field, a service's link in one period by both.
    for (Integer P = 0; P < 10; ++P) {
      TCardinalDynArray LDePeriode;
      for (const Cardinal N : LOrdre)
        if (LModele.at(N).Age == P) LDePeriode.push_back(N);
      ASSERT_EQ(LIndex->ListeNumerosDeCle(Eleve(u"", P), 1), LDePeriode) << "période " << P;
      for (const Cardinal S : {0u, 299u, 300u, 599u}) {
        Cardinal LAttendu = 0;
        for (const Cardinal N : LDePeriode)
          if (LModele.at(N).Code == S) LAttendu = LAttendu != 0 ? LAttendu : N;
        ASSERT_EQ(LIndex->NumeroDeCle(Eleve(u"", P, true, S)), LAttendu) << "période " << P << ", service " << S;
      }
    }
    TCardinalDynArray LParcourus;
    TypeParcoursXi LParcours;
    LParcours.Initialiser(LIndex);
    while (LParcours.Suivant()) LParcourus.push_back(LParcours.FNumero);
    ASSERT_EQ(LParcourus, LOrdre);
  };
  Verifier("créés");
  if (HasFatalFailure()) return;
  const auto Supprimer = [&](Cardinal ADe, Cardinal AA) {
    for (Cardinal S = ADe; S < AA; ++S)
      for (auto I = LModele.begin(); I != LModele.end();)
        if (I->second.Code == S) {
          ASSERT_TRUE(LXi.Supprimer(I->first));
          I = LModele.erase(I);
        } else {
          ++I;
        }
  };
  const auto Deplacer = [&](Cardinal ADe, Cardinal AA) {
    for (auto& [N, E] : LModele)
      if (E.Code >= ADe && E.Code < AA) {
        E.Age = 9 - E.Age;
        ASSERT_TRUE(LXi.Modifier(N, E));
      }
  };
  const TModele LDepart = LModele;
  TypeTransactionXi LExterne = LXi.DebuterTransaction();
  Supprimer(100, 160);
  if (HasFatalFailure()) return;
  const TModele LApresExterne = LModele;
  {
    TypeTransactionXi LInterne = LXi.DebuterTransaction();
    Supprimer(0, 40);
    Deplacer(400, 420);
    if (HasFatalFailure()) return;
    Verifier("dans le niveau interne");
    LInterne.Annuler();
    LModele = LApresExterne;
    Verifier("niveau interne annulé");
  }
  {
    TypeTransactionXi LInterne = LXi.DebuterTransaction();
    Deplacer(500, 530);
    Supprimer(550, 600);
    if (HasFatalFailure()) return;
    LInterne.Valider();
    Verifier("niveau interne validé");
  }
  LExterne.Annuler();
  LModele = LDepart;
  Verifier("niveau externe annulé");
}

// Every key moved on by one in number order (a whole timetable shifted a week): each change
// passes the entries not changed yet, far from its place. The index stays in order inside the
// level, after its commit and after a rollback, nested or not.
TEST_F(IndexXi, ToutesLesClesDecaleesLoinRestentTrieesEtSAnnulent) {
  TXi<TypeEleveIndex> LXi;
  auto* LAge = LXi.CreerIndex(false, {u"Age"});
  for (int I = 0; I < 600; ++I) LXi.Creer(Eleve(u"E", I % 3));
  const auto Ordre = [&] {
    TCardinalDynArray R = LXi.ListeNumeros();
    std::stable_sort(R.begin(), R.end(), [&](Cardinal A, Cardinal B) { return LXi.Lire(A).Age < LXi.Lire(B).Age; });
    return R;
  };
  const auto Decaler = [&] {
    for (const Cardinal N : LXi.ListeNumeros()) {
      TypeEleveIndex E = LXi.Lire(N);
      ++E.Age;
      ASSERT_TRUE(LXi.Modifier(N, E));
    }
  };
  const TCardinalDynArray LAvant = LAge->ListeNumeros();
  ASSERT_EQ(LAvant, Ordre());
  for (const bool LValider : {false, true}) {
    SCOPED_TRACE(LValider ? "committed" : "rolled back");
    TypeTransactionXi LExterne = LXi.DebuterTransaction();
    TypeTransactionXi LInterne = LXi.DebuterTransaction();
    Decaler();
    if (HasFatalFailure()) return;
    EXPECT_GT(LAge->EnAttente().Count(), 0);  // the far changes wait to be merged
    EXPECT_EQ(LAge->ListeNumeros(), Ordre());
    LInterne.Annuler();
    EXPECT_EQ(LAge->ListeNumeros(), LAvant);
    Decaler();
    if (HasFatalFailure()) return;
    if (LValider) {
      LExterne.Valider();
      EXPECT_EQ(LAge->NumeroDeRang(1), LAvant[0]);
      EXPECT_EQ(LAge->ListeNumeros(), Ordre());
      EXPECT_EQ(LXi.Lire(LAvant[0]).Age, 1);
    } else {
      LExterne.Annuler();
      EXPECT_EQ(LAge->ListeNumeros(), LAvant);
    }
  }
}

// A ciphered login's key is kept from one coding to the next of the same bytes only: a login
// looked up then created is found under its own text, another one coded in between takes its
// own key, and a duplicate is refused whatever was coded before it.
TEST_F(IndexXi, CleDeLoginChiffreReprisePourLesMemesOctetsSeulement) {
  TXi<TypeLoginIndex> LXi;
  auto* LLogins = LXi.CreerIndex(true, {u"Login"});
  const auto Login = [](const char16_t* ATexte, Cardinal ACode = 0) {
    TypeLoginIndex L{};
    L.Login.SetValeur(ATexte);
    L.Code = ACode;
    return L;
  };
  const TypeLoginIndex LDupont = Login(u"dupont", 1);
  EXPECT_EQ(LLogins->NumeroDeCle(LDupont), 0u);  // the uniqueness check, then the creation
  const Cardinal N1 = LXi.Creer(LDupont);
  ASSERT_NE(N1, 0u);
  EXPECT_EQ(LLogins->NumeroDeCle(Login(u"MARTIN")), 0u);
  const Cardinal N2 = LXi.Creer(Login(u"durand", 2));  // coded after another login's lookup
  ASSERT_NE(N2, 0u);
  EXPECT_EQ(LLogins->NumeroDeCle(Login(u"DUPONT")), N1);
  EXPECT_EQ(LLogins->NumeroDeCle(Login(u"Durand")), N2);
  EXPECT_EQ(LLogins->NumeroDeCle(Login(u"martin")), 0u);
  EXPECT_EQ(LXi.Creer(LDupont), 0u);
  EXPECT_EQ(LXi.Creer(Login(u"DURAND")), 0u);
  EXPECT_EQ(LLogins->ListeNumeros(), (TCardinalDynArray{N1, N2}));
}


// Changes of one field at a time, so that most indexes keep their keys (the table then asks them
// nothing): every index, one declared midway too, follows the model through creations,
// changes, refusals, deletions and levels, and so do the records; a hook that is no index is
// asked of every change. Without that hook every hook is an index, and a change of no key field
// asks none.
class IndexXiChangements : public IndexXi, public testing::WithParamInterface<bool> {};

TEST_P(IndexXiChangements, ChangementsDUnSeulChampSuiviParChaqueIndex) {
  const bool LAvecCompteur = GetParam();
  struct THookCompteur : THookXi {
    using THookXi::THookXi;
    bool AvantModification(Cardinal, const void*, const void*) override { return ++FAvant, true; }
    void ApresModification(Cardinal) override { ++FApres; }
    std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
    void AnnulerTransaction(TObjIntf*) override {}
    void ValiderTransaction(TObjIntf*) override {}
    int FAvant = 0, FApres = 0;
  };
  const String LNoms[] = {u"Martin", u"martin", u"Bernard", u"Élodie", u"Zoé", u"abel"};
  std::mt19937 LAlea(77);
  const auto Tirer = [&](int N) { return static_cast<int>(LAlea() % static_cast<unsigned>(N)); };
  TXi<TypeEleveIndex> LXi;
  THookCompteur* LCompteur = nullptr;
  if (LAvecCompteur) {
    LCompteur = new THookCompteur(&LXi);  // freed by the table
    LXi.AjouterHook(LCompteur);
  }
  auto* LNom = LXi.CreerIndex(true, {u"Nom"});
  auto* LAgeCode = LXi.CreerIndex(false, {u"Age", u"!Code"});
  auto* LCodeNom = LXi.CreerIndex(false, {u"Code", u"Nom"});
  auto* LActifCode = LXi.CreerIndex(true, {u"Actif", u"Code"});
  TIndexComparaison<TypeEleveIndex>* LCode = nullptr;  // declared midway
  std::map<Cardinal, TypeEleveIndex> LModele, LSauve;
  TypeTransactionXi LNiveau;
  bool LDansNiveau = false;

  const auto Refuse = [&](Cardinal ANumero, const TypeEleveIndex& AE) {
    for (const auto& [N, E] : LModele)
      if (N != ANumero && (ComparerTextes(E.Nom, AE.Nom, STX_SansCasse) == 0 || (E.Actif == AE.Actif && E.Code == AE.Code)))
        return true;
    return false;
  };
  const auto Ordre = [&](auto AAvant) {
    TCardinalDynArray R;
    for (const auto& [N, E] : LModele) R.push_back(N);
    std::stable_sort(R.begin(), R.end(), [&](Cardinal A, Cardinal B) { return AAvant(LModele.at(A), LModele.at(B)); });
    return R;
  };
  using E = const TypeEleveIndex&;
  const auto Verifier = [&] {
    ASSERT_EQ(LNom->ListeNumeros(), Ordre([](E A, E B) { return ComparerTextes(A.Nom, B.Nom, STX_SansCasse) < 0; }));
    ASSERT_EQ(LAgeCode->ListeNumeros(), Ordre([](E A, E B) { return A.Age != B.Age ? A.Age < B.Age : A.Code > B.Code; }));
    ASSERT_EQ(LCodeNom->ListeNumeros(), Ordre([](E A, E B) {
                return A.Code != B.Code ? A.Code < B.Code : ComparerTextes(A.Nom, B.Nom, STX_SansCasse) < 0;
              }));
    ASSERT_EQ(LActifCode->ListeNumeros(),
              Ordre([](E A, E B) { return A.Actif != B.Actif ? A.Actif < B.Actif : A.Code < B.Code; }));
    if (LCode) {
      ASSERT_EQ(LCode->ListeNumeros(), Ordre([](E A, E B) { return A.Code < B.Code; }));
    }
    for (const auto& [N, M] : LModele) {
      const TypeEleveIndex L = LXi.Lire(N);
      ASSERT_TRUE(L.Nom == M.Nom && L.Age == M.Age && L.Actif == M.Actif && L.Code == M.Code && L.Gros == M.Gros)
          << "article " << N;
    }
  };

  int LModifications = 0, LFaites = 0;
  for (int LEtape = 0; LEtape < 1500; ++LEtape) {
    SCOPED_TRACE(testing::Message() << "étape " << LEtape);
    if (LEtape == 700) {
      // A new index takes the articles created after it: it comes on the table emptied, outside
      // any level.
      if (LDansNiveau) LNiveau.Valider(), LDansNiveau = false;
      LXi.Vider();
      LModele.clear();
      LCode = LXi.CreerIndex(false, {u"Code"});
    }
    const int LChoix = Tirer(100);
    if (LChoix < 20 || LModele.size() < 3) {
      const TypeEleveIndex LNouveau{LNoms[Tirer(6)] + Utf8VersString(std::to_string(Tirer(8))), Tirer(5), Tirer(2) == 0,
                                    static_cast<Cardinal>(Tirer(20)), Tirer(4) - 2};
      const Cardinal N = LXi.Creer(LNouveau);
      ASSERT_EQ(N == 0, Refuse(0, LNouveau));
      if (N != 0) LModele[N] = LNouveau;
    } else if (LChoix < 85) {
      auto I = LModele.begin();
      std::advance(I, Tirer(static_cast<int>(LModele.size())));
      TypeEleveIndex LNouveau = I->second;
      switch (Tirer(6)) {
        case 0: LNouveau.Nom = LNoms[Tirer(6)] + Utf8VersString(std::to_string(Tirer(8))); break;
        case 1: LNouveau.Age = Tirer(5); break;
        case 2: LNouveau.Actif = !LNouveau.Actif; break;
        case 3: LNouveau.Code = static_cast<Cardinal>(Tirer(20)); break;
        case 4: LNouveau.Gros = LNouveau.Gros + (Int64{1} << 40); break;  // a field no index reads
        default: break;  // written back as it is
      }
      const bool LAttendu = !Refuse(I->first, LNouveau);
      ++LModifications;
      ASSERT_EQ(LXi.Modifier(I->first, LNouveau), LAttendu);
      if (LAttendu) ++LFaites, I->second = LNouveau;
    } else if (LChoix < 92) {
      auto I = LModele.begin();
      std::advance(I, Tirer(static_cast<int>(LModele.size())));
      ASSERT_TRUE(LXi.Supprimer(I->first));
      LModele.erase(I);
    } else if (!LDansNiveau) {
      LNiveau = LXi.DebuterTransaction();
      LSauve = LModele;
      LDansNiveau = true;
    } else {
      if (Tirer(2) == 0) {
        LNiveau.Valider();
      } else {
        LNiveau.Annuler();
        LModele = LSauve;
      }
      LDansNiveau = false;
    }
    Verifier();
    if (HasFatalFailure()) return;
  }
  // The hook registered first is asked of every change, before and after each one made.
  if (LCompteur) {
    EXPECT_EQ(LCompteur->FAvant, LModifications);
    EXPECT_EQ(LCompteur->FApres, LFaites);
  }
}

INSTANTIATE_TEST_SUITE_P(AvecOuSansHookNonIndex, IndexXiChangements, testing::Bool());

}  // namespace
}  // namespace test
}  // namespace qv
