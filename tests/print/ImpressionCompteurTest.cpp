// The counter printout over the recording canvas (the test target: 254 pixels per inch, A4).
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "print/ImpressionCompteur.h"
#include "tests/support/print/RapportEssai.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {
namespace {

using essai::TCibleEssai;

// N tables named T0, T1 ..., counter 100 + i, largest identifier 50 + i, i × 3 records; the
// positions in Absentes hold no table.
class TSourceEssai : public ISourceCompteurs {
 public:
  TSourceEssai(Integer N, std::vector<Integer> AAbsentes = {}) : FN(N), FAbsentes(std::move(AAbsentes)) {}
  Integer NombreTables() override { return FN; }
  std::optional<TLigneCompteur> Ligne(Integer I) override {
    if (std::find(FAbsentes.begin(), FAbsentes.end(), I) != FAbsentes.end()) return std::nullopt;
    return TLigneCompteur{u"T" + Format(u"%d", {I}), 100 + I, 50 + I, 3 * I};
  }

 private:
  Integer FN;
  std::vector<Integer> FAbsentes;
};

// A target that keeps the texts of every page it is asked to print, where the first page wrote
// them, and what the report was set to.
class TCibleGardee : public TCibleEssai {
 public:
  TCibleGardee(TRapport& R, std::vector<std::vector<String>>& APages) : TCibleEssai(R), FPages(APages) {}
  bool Lancer() override {
    TCibleEssai::Lancer();
    for (Integer P = 1; P <= FRapport.NumeroDernierePage(); ++P) FPages.push_back(PageEnregistree(P).Textes());
    Positions.clear();
    if (FRapport.NumeroDernierePage() >= 1)
      for (const essai::TOperationDessin& O : PageEnregistree(1).Operations)
        if (O.Genre == essai::TOperationDessin::Texte) Positions.emplace_back(O.Chaine, TPointImp{O.X, O.Y});
    NbReservations = FRapport.ReservationRectsNumeroPage().Count();
    Orientation = FRapport.Options().Orientation;
    Job = FRapport.Options().NomDuJob;
    Produit = FRapport.Options().NomProduit;
    Base = FRapport.Options().NomBase;
    return true;
  }
  inline static Integer NbReservations = -1;
  inline static TPrinterOrientation Orientation = poLandscape;
  inline static String Job, Produit, Base;
  inline static std::vector<std::pair<String, TPointImp>> Positions;

 private:
  std::vector<std::vector<String>>& FPages;
};

Integer Compter(const std::vector<String>& ATextes, const String& ATexte) {
  return Integer(std::count(ATextes.begin(), ATextes.end(), ATexte));
}

TEST(ImpressionCompteur, UneLigneParTable) {
  std::vector<std::vector<String>> Pages;
  TSourceEssai Source(6, {2});
  const bool R = TImpressionCompteur::Lancer(Source, u"ecole.vtx", [&](TRapport& Rapport) {
    return std::make_unique<TCibleGardee>(Rapport, Pages);
  });
  EXPECT_TRUE(R);
  ASSERT_EQ(Pages.size(), 1u);  // a small base takes one page
  const std::vector<String>& T = Pages[0];
  EXPECT_EQ(Compter(T, u"Valeur des compteurs"), 1);
  for (Integer I : {0, 1, 3, 4, 5}) {
    EXPECT_EQ(Compter(T, Format(u"T%d", {I})), 1) << I;
    EXPECT_EQ(Compter(T, Format(u"%d", {100 + I})), 1) << I;
    EXPECT_EQ(Compter(T, Format(u"%d", {50 + I})), 1) << I;
  }
  EXPECT_EQ(Compter(T, u"T2"), 0);
  EXPECT_EQ(Compter(T, u"NC"), 1);
  EXPECT_EQ(Compter(T, u"15"), 1);  // the records of T5
  EXPECT_EQ(TCibleGardee::NbReservations, 0);
  EXPECT_EQ(TCibleGardee::Orientation, poPortrait);
  EXPECT_EQ(TCibleGardee::Job, u"Compteurs");
  EXPECT_EQ(TCibleGardee::Produit, u"VELTRAC");
  EXPECT_EQ(TCibleGardee::Base, u"ecole.vtx");
  // Each row on a line of its own below the heading, in the tables' order, a row's cells on its
  // line and left to right.
  const auto Position = [](const String& ATexte) {
    for (const auto& [T, P] : TCibleGardee::Positions)
      if (T == ATexte) return P;
    ADD_FAILURE() << StringVersUtf8(ATexte);
    return TPointImp{};
  };
  Integer Precedente = Position(u"Valeur des compteurs").Y;
  for (const char16_t* Ligne : {u"T0", u"T1", u"NC", u"T3", u"T4", u"T5"}) {
    EXPECT_GT(Position(Ligne).Y, Precedente) << StringVersUtf8(Ligne);
    Precedente = Position(Ligne).Y;
  }
  EXPECT_EQ(Position(u"103").Y, Position(u"T3").Y);
  EXPECT_LT(Position(u"T3").X, Position(u"103").X);
  EXPECT_LT(Position(u"103").X, Position(u"53").X);
  EXPECT_LT(Position(u"53").X, Position(u"9").X);
}

TEST(ImpressionCompteur, PlusieursPagesSansPerte) {
  std::vector<std::vector<String>> Pages;
  TSourceEssai Source(150);
  EXPECT_TRUE(TImpressionCompteur::Lancer(Source, u"b", [&](TRapport& Rapport) {
    return std::make_unique<TCibleGardee>(Rapport, Pages);
  }));
  ASSERT_GE(Pages.size(), 2u);
  Integer Heading = 0;
  for (Integer I = 0; I < 150; ++I) {
    Integer N = 0;
    for (const auto& P : Pages) N += Compter(P, Format(u"T%d", {I}));
    EXPECT_EQ(N, 1) << I;
  }
  for (const auto& P : Pages) Heading += Compter(P, u"Valeur des compteurs");
  EXPECT_EQ(Heading, Integer(Pages.size()));  // the heading on each block
}

TEST(ImpressionCompteur, EchecAnnonceRendFaux) {
  // A base without tables has nothing to print: the failure is shown and the answer is false.
  const TAfficheurMessage Ancien = AfficheurMessage();
  std::vector<String> Messages;
  AfficheurMessage() = [&](bool, const String& M, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
    Messages.push_back(M);
    return Integer(0);
  };
  std::vector<std::vector<String>> Pages;
  TSourceEssai Source(0);
  EXPECT_FALSE(TImpressionCompteur::Lancer(Source, u"b", [&](TRapport& Rapport) {
    return std::make_unique<TCibleGardee>(Rapport, Pages);
  }));
  AfficheurMessage() = Ancien;
  EXPECT_TRUE(Pages.empty());
  EXPECT_EQ(Messages, std::vector<String>{u"Aucune donnée à imprimer !"});
}

}  // namespace
}  // namespace qv
