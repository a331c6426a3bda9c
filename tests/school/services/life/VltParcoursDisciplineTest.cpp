// The discipline's walks: each keyed walk visits its key's articles only, in its index's order; a
// callback may delete what it visits, a true answer stops the walk and is its result, the cursor
// is put back; the current dossier's elements counted (none without a current dossier, though
// elements of no dossier exist); whether a lateness reason is used, 0 standing for none.
#include "tests/school/services/life/AideDossiers.h"

#include "school/services/life/VltParcoursDiscipline.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_Retard.h"

namespace qv {
namespace {

class VltParcoursDiscipline : public test::BaseDossiers {
 protected:
  Cardinal Objet(const char16_t* ALibelle, TypeGenreCategorieDossier ACategorie) {
    TypeObjetDossier O{};
    FBase->Table<TXiObjetDossier>()->InitialiserContenu(O);
    O.Ident = ++FIdent;
    O.Libelle = ALibelle;
    O.GenreCategorieDossier = ACategorie;
    return FBase->Table<TXiObjetDossier>()->CreerArticleSansControle(O);
  }
  // The numbers a walk made current, in its order.
  template <class T>
  std::vector<Cardinal> Visites(const std::function<bool(const TRappelDiscipline&)>& AParcours) {
    std::vector<Cardinal> R;
    AParcours([&](void*) { return R.push_back(FBase->Table<T>()->Courant().NumeroArticleCourant()), false; });
    return R;
  }
};

TEST_F(VltParcoursDiscipline, LesParcoursAClefNeVisitentQueLeurClef) {
  const Cardinal P = Punition(), Autre = Punition();
  const Cardinal D = Dossier(), D2 = Dossier();
  const Cardinal E1 = Element(D, GE_Punition, P), E2 = Element(D, GE_Sanction, P), E3 = Element(D2, GE_Punition, P);
  Element(D2, GE_Punition, Autre);
  Element(0, GE_Punition, P + 100);  // an older element of no dossier
  const Cardinal Sante = Objet(u"Fièvre", CD_Sante), Bagarre = Objet(u"Bagarre", CD_Comportement);
  const Cardinal Absence = Objet(u"Absentéisme", CD_Comportement);
  Objet(u"Visite", CD_Stage);
  const struct {
    const char* Nom;
    std::function<bool(const TRappelDiscipline&)> Parcours;
    std::vector<Cardinal> Attendus;
    bool Objets;
  } Cas[] = {
      {"a dossier's elements", [&](const TRappelDiscipline& R) { return ParcourirElementsDeDossier(D, R, nullptr); },
       {E1, E2}, false},
      {"a punishment's elements, not the sanction's of the same number",
       [&](const TRappelDiscipline& R) { return ParcourirElementsDeGenre(GE_Punition, P, R, nullptr); }, {E1, E3}, false},
      {"a missing dossier", [&](const TRappelDiscipline& R) { return ParcourirElementsDeDossier(D2 + 50, R, nullptr); },
       {}, false},
      {"behaviour's subjects, by label",
       [&](const TRappelDiscipline& R) { return ParcourirObjetsDossierDeCategorie(R, CD_Comportement, nullptr); },
       {Absence, Bagarre}, true},
      {"health's", [&](const TRappelDiscipline& R) { return ParcourirObjetsDossierDeCategorie(R, CD_Sante, nullptr); },
       {Sante}, true},
  };
  for (const auto& K : Cas)
    EXPECT_EQ(K.Objets ? Visites<TXiObjetDossier>(K.Parcours) : Visites<TXiElementDossier>(K.Parcours), K.Attendus)
        << K.Nom;

  // The current dossier's elements: none without a current dossier, though some have none.
  TXiDossier& Dossiers = *FBase->Table<TXiDossier>();
  Dossiers.Courant().Acceder(0);
  EXPECT_EQ(NombreElementsDuDossierCourant(), 0);
  ASSERT_TRUE(Dossiers.Courant().Acceder(D2));
  EXPECT_EQ(NombreElementsDuDossierCourant(), 2);
  EXPECT_EQ(Visites<TXiElementDossier>([](const TRappelDiscipline& R) {
              return ParcourirElementsDuDossierCourant(R, nullptr);
            }),
            (std::vector<Cardinal>{E3, E3 + 1}));
  EXPECT_EQ(Dossiers.Courant().NumeroArticleCourant(), D2);
}

TEST_F(VltParcoursDiscipline, UnRappelPeutSupprimerCeQuIlVisiteEtArreterLeParcours) {
  EXPECT_FALSE(ParcourirPunitions([](void*) { return true; }, nullptr)) << "no punishment: false";
  const Cardinal P1 = Punition(), P2 = Punition(), P3 = Punition();
  TXiPunition& Punitions = *FBase->Table<TXiPunition>();
  ASSERT_TRUE(Punitions.Courant().Acceder(P2));
  // Each visited punishment deleted: the walk goes on to the next.
  std::vector<Cardinal> Vues;
  EXPECT_FALSE(ParcourirPunitions(
      [&](void* AData) {
        EXPECT_EQ(AData, &Vues);
        Vues.push_back(Punitions.Courant().NumeroArticleCourant());
        Punitions.SupprimerEnMemoire(Vues.back());
        return false;
      },
      &Vues));
  EXPECT_EQ(Vues, (std::vector<Cardinal>{P1, P2, P3}));
  EXPECT_EQ(Punitions.NombreArticles(), 0u);
  // A true answer stops the walk and is its result; the cursor is put back.
  const Cardinal Q1 = Punition(), Q2 = Punition();
  Punition();
  ASSERT_TRUE(Punitions.Courant().Acceder(Q1));
  Vues.clear();
  EXPECT_TRUE(ParcourirPunitions(
      [&](void*) { return Vues.push_back(Punitions.Courant().NumeroArticleCourant()), Vues.size() == 2; }, nullptr));
  EXPECT_EQ(Vues, (std::vector<Cardinal>{Q1, Q2}));
  EXPECT_EQ(Punitions.Courant().NumeroArticleCourant(), Q1);
}

TEST_F(VltParcoursDiscipline, UnMotifDeRetardUtilise) {
  TXiMotifRetard& Motifs = *FBase->Table<TXiMotifRetard>();
  const auto Motif = [&](const char16_t* ALibelle) {
    TypeMotifRetard M{};
    Motifs.InitialiserContenu(M);
    M.Ident = ++FIdent;
    M.Libelle = ALibelle;
    return Motifs.CreerArticleSansControle(M);
  };
  const Cardinal Transport = Motif(u"Transport"), Reveil = Motif(u"Réveil");
  const auto Retard = [&](Cardinal APlace, Cardinal AMotif) {
    TypeRetard R{};
    FBase->Table<TXiRetard>()->InitialiserContenu(R);
    R.Ident = ++FIdent;
    R.Place = APlace;
    R.NumeroMotif = AMotif;
    return FBase->Table<TXiRetard>()->CreerArticleSansControle(R);
  };
  Retard(3, Transport);
  EXPECT_FALSE(EstMotifRetardUtilise(0)) << "every lateness has a reason";
  const Cardinal SansMotif = Retard(4, 0);
  // A lateness naming a number no reason holds any more (an older record's).
  Retard(5, Reveil + 7);
  const struct {
    const char* Nom;
    Cardinal Motif;
    bool Utilise;
  } Cas[] = {
      {"used", Transport, true},
      {"unused", Reveil, false},
      {"no such reason, though a lateness names it", Reveil + 7, false},
      {"0: a lateness without reason", 0, true},
  };
  ASSERT_TRUE(FBase->Table<TXiRetard>()->Courant().Acceder(SansMotif));
  for (const auto& K : Cas) EXPECT_EQ(EstMotifRetardUtilise(K.Motif), K.Utilise) << K.Nom;
  EXPECT_EQ(FBase->Table<TXiRetard>()->Courant().NumeroArticleCourant(), SansMotif);
}

}  // namespace
}  // namespace qv
