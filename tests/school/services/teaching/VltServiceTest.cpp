// The teaching services seen from the helpers: a student's services over his classes and groups,
// the students of a service, the teaching teams of a class and a group (services, then courses)
// and a class's council date in a grading period.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <tuple>

#include "school/services/teaching/VltClasse.h"
#include "school/services/people/VltEleve.h"
#include "school/services/teaching/VltGroupe.h"
#include "school/services/people/VltProfesseur.h"
#include "school/services/teaching/VltService.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {
namespace test {
namespace {

using L = TCardinalDynArray;

class VltService : public BaseCourante {
 protected:
  Cardinal Classe(Cardinal AIdent, const String& ANom) {
    TypeClasse K{};
    K.Ident = AIdent;
    K.Nom = ANom;
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
  }
  Cardinal Groupe(Cardinal AIdent, const String& ANom) {
    TypeGroupe G{};
    G.Ident = AIdent;
    G.NomVELTRAC = ANom;
    return FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
  }
  Cardinal Professeur(Cardinal AIdent) {
    TypeProfesseur P{};
    P.Ident = AIdent;
    P.Nom = u"P" + IntToStr(AIdent);
    return FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
  }
  void LienCours(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    TXiRelationCoursRessource& T = *FBase->Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource R{};
    R.Ident = 900 + T.NombreArticles();
    R.NumeroCours = ACours;
    R.GenreRessource = AGenre;
    R.NumeroRessource = ARessource;
    T.CreerArticleSansControle(R);
  }
  TParametresAnnee& Annee() { return *FBase->Parametres<TParametresAnnee>(); }
};

// A student who changes class mid-year gets both classes' services, and his group's part only
// in the class he was in while a member; the students of a service follow the same rules.
TEST_F(VltService, ServicesDUnEleveEtElevesDUnService) {
  enum : Cardinal { Maths = 1, Francais = 2, Latin = 3 };
  Annee().SetPremiereEtDerniereDate(true, 45471, 45170);  // 1 September 2023 to 28 June 2024
  const TDateTime Debut = Annee().GetPremiereDate(), Fin = Annee().GetDerniereDate(), Milieu = Debut + 100;
  ASSERT_EQ(Fin, 45471);
  const Cardinal A = Classe(1, u"5A"), B = Classe(2, u"5B"), G = Groupe(3, u"LATIN"), P = Professeur(10);
  const Cardinal E1 = Eleve(u"Change"), E2 = Eleve(u"Reste"), E3 = Eleve(u"Autre");
  Membre(E1, qv::Classe, A, Debut, Milieu);
  Membre(E1, qv::Classe, B, Milieu + 1, Fin);
  Membre(E1, qv::Groupe, G, Debut, Milieu);
  Membre(E2, qv::Classe, A, Debut, Fin);
  Membre(E3, qv::Classe, B, Debut, Fin);
  Membre(E3, qv::Groupe, G, Debut, Fin);

  const Cardinal SA = Service(GS_Matiere, Maths, A, 0, P), SousA = Service(GS_SousMatiere, 50, A, 0, P, SA),
                 SB = Service(GS_Matiere, Francais, B, 0, P), SG = Service(GS_Matiere, Latin, 0, G, P),
                 SGA = Service(GS_Matiere, Latin, A, G, P, SG), SGB = Service(GS_Matiere, Latin, B, G, P, SG);

  EXPECT_EQ(ServicesDeLEleve(E1, Debut, Fin), (L{SA, SousA, SB, SGA}));
  EXPECT_EQ(ServicesDeLEleve(E1, Milieu + 1, Fin), (L{SB}));
  EXPECT_EQ(ServicesDeLEleve(E3, Debut, Fin), (L{SB, SGB}));
  EXPECT_TRUE(ServicesDeLEleve(0, Debut, Fin).empty());
  EXPECT_EQ(TEleve::ListeNumeroServicesPeresEleve(E1, Debut, Fin), (L{SA, SB, SGA}));
  EXPECT_TRUE(TEleve::TrouverMatiereDansServicesDeLEleve(Francais, E1));
  EXPECT_FALSE(TEleve::TrouverMatiereDansServicesDeLEleve(Francais, E2));
  EXPECT_EQ(TEleve::ListeServicesDansLaMatiereNumeroPourEleveNumero(Latin, E1), L{SGA});
  Cardinal Vus = 0;
  TGestionCourant<TypeService>& Courant = FBase->Table<TXiService>()->Courant();
  EXPECT_TRUE(ParcourirServicesDeLEleve([&](void*) { return ++Vus, Courant.NumeroArticleCourant() == SousA; }, nullptr,
                                        E1, Debut, Fin));
  EXPECT_EQ(Vus, 2u);

  TypePeriodeNotationCalcul Annuelle{}, FinDAnnee{};
  Annuelle.DateDebutNotation = Debut;
  Annuelle.DateFinNotation = Fin;
  FinDAnnee.DateDebutNotation = Milieu + 1;
  FinDAnnee.DateFinNotation = Fin;
  const std::tuple<Cardinal, TypePeriodeNotationCalcul, L> Cas[] = {
      {SGA, Annuelle, {E1}},           // the group's students who were in 5A
      {SG, Annuelle, {E1, E3}},        // a group's service without class: every member
      {SA, Annuelle, {E1, E2}},        // a class's service: its students over the period
      {SA, FinDAnnee, {E2}},           // E1 had left
      {9999, Annuelle, {}},            // no such service
  };
  for (const auto& [S, Calcul, Attendus] : Cas) EXPECT_EQ(TEleve::ListeElevesDuServiceNumero(S, Calcul), Attendus) << S;
}

// The walk that filters leaves out the art-history services only while the diploma's settings
// hide that subject; the walk that does not filter keeps them.
TEST_F(VltService, LesServicesDHistoireDesArtsFiltresSelonLeBrevet) {
  Annee().SetPremiereEtDerniereDate(true, 45471, 45170);
  const TDateTime Debut = Annee().GetPremiereDate(), Fin = Annee().GetDerniereDate();
  TypeMetaMatiere Meta{};
  Meta.Ident = 60;
  Meta.OrigineCreation = OCMM_Pre_HistoireDesArts;
  Meta.Libelle = u"HDA";
  TypeMatiere M;
  FBase->Table<TXiMatiere>()->InitialiserContenu(M);
  M.Ident = 61;
  M.Libelle = u"Histoire des arts";
  M.NumeroMetaMatiere = FBase->Table<TXiMetaMatiere>()->CreerArticleSansControle(Meta);
  const Cardinal Arts = FBase->Table<TXiMatiere>()->CreerArticleSansControle(M);
  const Cardinal A = Classe(1, u"3A"), P = Professeur(10), E = Eleve(u"Arts");
  Membre(E, qv::Classe, A, Debut, Fin);
  const Cardinal SArts = Service(GS_Matiere, Arts, A, 0, P), SAutre = Service(GS_Matiere, 2, A, 0, P);
  const L Tous = SArts < SAutre ? L{SArts, SAutre} : L{SAutre, SArts};
  for (const bool Masquer : {false, true}) {
    SCOPED_TRACE(Masquer);
    FBase->Parametres<TParametresBrevet>()->SetMasquerMatiereHistoireDesArts(Masquer);
    EXPECT_EQ(ServicesDeLEleve(E, Debut, Fin), Tous);
    EXPECT_EQ(ServicesDeLEleve(E, Debut, Fin, true), Masquer ? L{SAutre} : Tous);
    L Vus;
    EXPECT_FALSE(ParcourirServicesDeLEleve(
        [&](void*) { return Vus.push_back(FBase->Table<TXiService>()->Courant().NumeroArticleCourant()), false; },
        nullptr, E, Debut, Fin, true));
    EXPECT_EQ(Vus, Masquer ? L{SAutre} : Tous);
  }
}

// A team takes the teachers of the services (co-teachers included), then of the courses, each
// once; a class's team takes its groups' parts on request; a group's never takes the services
// that name a class.
TEST_F(VltService, EquipesPedagogiquesDesServicesEtDesCours) {
  const Cardinal K = Classe(1, u"4A"), G = Groupe(2, u"ESP");
  const Cardinal P1 = Professeur(11), P2 = Professeur(12), P3 = Professeur(13), P4 = Professeur(14),
                 P5 = Professeur(15);
  const Cardinal Maths = Service(GS_Matiere, 1, K, 0, P1, 0, true);
  Service(GS_SousMatiere, 60, K, 0, P2, Maths);
  const Cardinal Espagnol = Service(GS_Matiere, 2, 0, G, P4);
  Service(GS_Matiere, 2, K, G, P3, Espagnol);
  LienCours(1, qv::Classe, K);
  LienCours(1, qv::Professeur, P5);
  LienCours(1, qv::Professeur, P1);

  EXPECT_EQ(TClasseVlt::GetTableauEquipePedagogiqueDeClasse(K, true), (L{P1, P2, P3, P5}));
  EXPECT_EQ(TClasseVlt::GetTableauEquipePedagogiqueDeClasse(K, false), (L{P1, P2, P5}));
  EXPECT_EQ(TGroupe::GetTableauEquipePedagogiqueDeGroupe(G), L{P4});
  EXPECT_TRUE(TGroupe::GetTableauEquipePedagogiqueDeGroupe(0).empty());
  EXPECT_EQ(GetProfesseursDeClasse(K), (L{P1, P2, P3, P5}));
  EXPECT_TRUE(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDeClasse(P3, K, true));
  EXPECT_FALSE(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDeClasse(P3, K, false));
  EXPECT_FALSE(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(P3, G));
}

// The council date of a class: only in a built-in period, 0 without a relation or when negative.
TEST_F(VltService, DateDeConseilDUneClasse) {
  TXiPeriodeNotation& Periodes = *FBase->Table<TXiPeriodeNotation>();
  TXiRelationPeriodeNotationClasse& Relations = *FBase->Table<TXiRelationPeriodeNotationClasse>();
  const auto Periode = [&](Cardinal AIdent, TypeOrigineCreationPeriodeNotation AOrigine) {
    TypePeriodeNotation P{};
    P.Ident = AIdent;
    P.OrigineCreation = AOrigine;
    P.Libelle = u"Période " + IntToStr(AIdent);
    const Cardinal N = Periodes.CreerArticleSansControle(P);
    EXPECT_NE(N, 0u);
    return N;
  };
  const auto Conseil = [&](Cardinal AClasse, Cardinal APeriode, TDateTime ADate) {
    TypeRelationPeriodeNotationClasse R{};
    R.Ident = 600 + Relations.NombreArticles();
    R.NumeroClasse = AClasse;
    R.NumeroPeriodeNotation = APeriode;
    R.DateConseilSaisie = ADate;
    Relations.CreerArticleSansControle(R);
  };
  const Cardinal K = Classe(1, u"3A"), Autre = Classe(2, u"3B");
  const Cardinal T1 = Periode(1, OCPN_Pre_Trimestre1), T2 = Periode(2, OCPN_Pre_Trimestre2),
                 Blanc = Periode(3, OCPN_Expl_BrevetBlanc), Perso = Periode(4, OCPN_Utilisateur);
  Conseil(K, T1, 45000);
  Conseil(K, T2, -3);
  Conseil(K, Blanc, 45100);
  Conseil(K, Perso, 45200);
  const std::tuple<Cardinal, Cardinal, TDateTime> Cas[] = {
      {K, T1, 45000}, {K, T2, 0}, {K, Blanc, 0}, {K, Perso, 0}, {Autre, T1, 0}, {K, 9999, 0},
  };
  for (const auto& [C, P, Date] : Cas) EXPECT_EQ(TClasseVlt::GetDateConseilDeClasse(C, P), Date) << C << " " << P;
}

}  // namespace
}  // namespace test
}  // namespace qv
