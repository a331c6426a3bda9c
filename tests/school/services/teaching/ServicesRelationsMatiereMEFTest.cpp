// The subject/MEF relations and what they hand on to next year's forecast: a relation's creation
// (its own mother, or a daughter copying her mother), a sub-service taking over its mother's
// forecast services and structures and giving them back when it goes, the establishment
// durations' structures, a field change handed to the forecast services as each one stands
// (shared, replaced by a matching one, changed itself), the activation, the array operations'
// count. The forecast services and the structures are their real services.
#include "tests/support/school/services/teaching/AideJournalServices.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/ServicesRelationsMatiereMEF.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "store/ResultatsNetXi.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/services/timetable/ServiceRelationStructureMatiereMEF.interface.h"
#include "school/services/timetable/ServiceStructurePRV.interface.h"

namespace qv {
namespace test {
namespace {

class RelationsMatiereMEF : public ServicesEleves {
 protected:
  RelationsMatiereMEF() {
    FPonderation = Article<TXiPonderation>([](TypePonderation&) {});
    Table<TXiPonderation>().SetNumeroPonderationPrincipale(FPonderation);
    FAutrePonderation = Article<TXiPonderation>([](TypePonderation& P) { P.Numerateur = 2; P.Denominateur = 1; });
    CreerServicesJournalises(Liste(), FBase.get(), &FJournal);
    FDiscipline = Article<TXiDiscipline>([](TypeDiscipline& D) { D.Nom = u"LETTRES"; });
    FMatiere = Article<TXiMatiere>([&](TypeMatiere& M) {
      M.Libelle = M.Code = u"FRANCAIS";
      M.NumeroDiscipline = FDiscipline;
      M.EffectifParGroupe = 12;
    });
    FNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"2NDE"; });
  }

  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return CreerArticleVide(&Table<T>(), AChanger);
  }
  TRef<IServiceRelationMatiereMEF> Service() { return GetServiceRelationMatiereMEF(Liste()); }
  Cardinal MEF(const String& ACode, Cardinal ANiveau, Cardinal AEffectif = 30) {
    return Article<TXiMEF>([&](TypeMEF& M) {
      M.Code = M.Libelle = ACode;
      M.NumeroNiveau = ANiveau;
      M.EffectifMEF = AEffectif;
    });
  }
  // A forecast class of the MEF.
  Cardinal ClassePrev(const String& ANom, Cardinal AMEF) {
    const Cardinal C = Article<TXiClassePrev>([&](TypeClassePrev& K) { K.Nom = ANom; });
    Article<TXiRelationClassePrevMEF>([&](TypeRelationClassePrevMEF& L) {
      L.NumeroClassePrev = C;
      L.NumeroMEF = AMEF;
      L.Effectif = 25;
    });
    return C;
  }
  // A root relation of FMatiere made by the service, with those establishment durations.
  Cardinal Relation(Cardinal AMEF, double AClasse = 0, double ADedoublee = 0, double AReduite = 0) {
    Cardinal R = 0;
    Service()->Creer(0, FMatiere, AMEF, false, 0, R);
    ModifierArticleExistant(&Table<TXiRelationMatiereMEF>(), R, [&](TypeRelationMatiereMEF& L) {
      L.DureeClasseEtablissement = Heures(AClasse);
      L.DureeDedoubleeEtablissement = Heures(ADedoublee);
      L.DureeReduiteEtablissement = Heures(AReduite);
    });
    return R;
  }
  // A root father of the class matching the relation as it stands (without sons), linked to it.
  Cardinal ServiceDe(Cardinal AClassePrev, Cardinal ARelation, bool ALier = true) {
    const TypeRelationMatiereMEF R = Table<TXiRelationMatiereMEF>().Lire(ARelation);
    const Cardinal S = Article<TXiServicePrevisionnel>([&](TypeServicePrevisionnel& P) {
      P.EstPere = true;
      P.NumeroClassePrev = AClassePrev;
      P.NumeroMatiere = R.NumeroMatiere;
      P.NumeroDiscipline = R.NumeroDiscipline;
      P.NumeroPonderation = R.NumeroPonderation;
      P.ModaliteDElection = R.ModaliteDElection;
      P.DureeClasse = R.DureeClasseEtablissement;
      P.DureeDedoublee = R.DureeDedoubleeEtablissement;
      P.DureeReduite = R.DureeReduiteEtablissement;
    });
    ModifierArticleExistant(&Table<TXiServicePrevisionnel>(), S,
                            [&](TypeServicePrevisionnel& P) { P.NumeroServicePere = S; });
    if (ALier) Lier(S, ARelation);
    return S;
  }
  Cardinal Lier(Cardinal AService, Cardinal ARelation) {
    return Article<TXiRelationServicePrevisionnelMatiereMEF>([&](TypeRelationServicePrevisionnelMatiereMEF& L) {
      L.NumeroServicePrev = AService;
      L.NumeroRelationMatiereMEF = ARelation;
    });
  }
  // A structure of the relation for that kind (as the structures' service makes it), linked to it.
  Cardinal Structure(Cardinal ARelation, TypeGenreDureePrev AGenre) {
    Cardinal S = 0, L = 0;
    GetServiceStructurePRV(Liste())->CreerDeRelationMatiereMEF(ARelation, AGenre, S);
    GetServiceRelationStructureMatiereMEF(Liste())->Creer(S, ARelation, L);
    FJournal.Appels.clear();
    return S;
  }
  // The kind and duration of each structure linked to the relation, in link order.
  std::vector<std::pair<TypeGenreDureePrev, double>> GenresStructures(Cardinal R) {
    std::vector<std::pair<TypeGenreDureePrev, double>> G;
    for (const Cardinal L : LiensStructures(R)) {
      const TypeStructurePRV S = Table<TXiStructurePRV>().Lire(Table<TXiRelationStructureMatiereMEF>().Lire(L).NumeroStructure);
      G.emplace_back(S.GenreDuree, S.DureeMEF.FValeur);
    }
    std::sort(G.begin(), G.end());
    return G;
  }
  std::vector<String> Lignes() {
    std::vector<String> L = FJournal.Lignes();
    FJournal.Appels.clear();
    return L;
  }
  TCardinalDynArray LiensStructures(Cardinal R) {
    return Table<TXiRelationStructureMatiereMEF>().NumerosDeRelationMatiereMEF(R);
  }
  TCardinalDynArray ServicesDe(Cardinal R) { return Table<TXiRelationServicePrevisionnelMatiereMEF>().ServicesDeRelation(R); }
  TypeServicePrevisionnel LireService(Cardinal S) { return Table<TXiServicePrevisionnel>().Lire(S); }
  // The service, linked to the relation, is a root father of the class as the relation gives it
  // now (its weighting, its durations, active when it lasts).
  void VerifierPereDe(Cardinal AService, Cardinal AClassePrev, Cardinal ARelation) {
    const TypeServicePrevisionnel S = LireService(AService);
    const TypeRelationMatiereMEF R = Table<TXiRelationMatiereMEF>().Lire(ARelation);
    EXPECT_TRUE(S.EstPere);
    EXPECT_EQ(S.NumeroServicePere, AService);
    EXPECT_EQ(S.NumeroClassePrev, AClassePrev);
    EXPECT_EQ(S.NumeroMatiere, R.NumeroMatiere);
    EXPECT_EQ(S.NumeroPonderation, R.NumeroPonderation);
    EXPECT_EQ(S.DureeClasse.FValeur, R.DureeClasseEtablissement.FValeur);
    EXPECT_EQ(S.DureeReduite.FValeur, R.DureeReduiteEtablissement.FValeur);
    EXPECT_FALSE(S.Desactive);
  }
  Cardinal NombreServices() { return Cardinal(Table<TXiServicePrevisionnel>().NombreArticles()); }

  TJournalEssai FJournal;
  Cardinal FPonderation = 0, FAutrePonderation = 0, FDiscipline = 0, FMatiere = 0, FNiveau = 0;
};

TEST_F(RelationsMatiereMEF, UneRelationSansMereTientDeSaMatiereEtDeSonMEFUneFilleDeSaMere) {
  const Cardinal M = MEF(u"2GT", FNiveau, 30);
  Cardinal R = 0;
  Service()->Creer(0, FMatiere, M, false, 0, R);
  const TypeRelationMatiereMEF Racine = Table<TXiRelationMatiereMEF>().Lire(R);
  EXPECT_EQ(Racine.NumeroRelationMere, R);
  EXPECT_EQ(Racine.NumeroDiscipline, FDiscipline);
  EXPECT_EQ(Racine.EffectifParGroupe, 12u);
  EXPECT_EQ(Racine.Effectif, 30u);
  EXPECT_EQ(Racine.NumeroPonderation, FPonderation);

  // A daughter: linked, her mother's discipline and head-counts, whatever her own subject says.
  const Cardinal Autre = Article<TXiMatiere>([](TypeMatiere& X) { X.Libelle = X.Code = u"LATIN"; });
  ModifierArticleExistant(&Table<TXiRelationMatiereMEF>(), R, [](TypeRelationMatiereMEF& L) { L.Effectif = 18; });
  Cardinal F = 0;
  Service()->Creer(R, Autre, M, false, 0, F);
  const TypeRelationMatiereMEF Fille = Table<TXiRelationMatiereMEF>().Lire(F);
  EXPECT_EQ(Fille.NumeroRelationMere, R);
  EXPECT_EQ(Fille.NumeroDiscipline, FDiscipline);
  EXPECT_EQ(Fille.Effectif, 18u);
  EXPECT_EQ(Fille.EffectifParGroupe, 12u);
  EXPECT_NE(Table<TXiRelationRelationsMatiereMEF>().ChercherParFille(F), 0u);

  // A MEF of none: refused, nothing left, nothing said created.
  const Cardinal Avant = Table<TXiRelationMatiereMEF>().NombreArticles();
  Cardinal Refusee = 77;
  EXPECT_ANY_THROW(Service()->Creer(0, FMatiere, 999, false, 0, Refusee));
  EXPECT_EQ(Refusee, 0u);
  EXPECT_EQ(Table<TXiRelationMatiereMEF>().NombreArticles(), Avant);
}

TEST_F(RelationsMatiereMEF, UnSousServiceReprendLesServicesEtStructuresDeSaMereQuiLesRetrouveASaSuppression) {
  const Cardinal M = MEF(u"2GT", FNiveau);
  const Cardinal C1 = ClassePrev(u"2A", M), C2 = ClassePrev(u"2B", M);
  const Cardinal Mere = Relation(M, 1, 0, 2);
  const Cardinal S1 = ServiceDe(C1, Mere);
  const Cardinal ST = Structure(Mere, gdpClasse);

  Cardinal D = 0;
  Service()->CreerUnSousService(Mere, D);
  ASSERT_NE(D, 0u);
  const TypeRelationMatiereMEF Fille = Table<TXiRelationMatiereMEF>().Lire(D);
  EXPECT_EQ(Fille.NumeroRelationMere, Mere);
  EXPECT_TRUE(Fille.CreationManuelle);
  EXPECT_EQ(Fille.DureeReduiteEtablissement.FValeur, 2.0);
  // C1's service and the structure pass to the daughter; C2, which had none, gets one for her.
  EXPECT_TRUE(ServicesDe(Mere).empty());
  const TCardinalDynArray ServicesFille = ServicesDe(D);
  ASSERT_EQ(ServicesFille.size(), 2u);
  EXPECT_EQ(ServicesFille[0], S1);
  EXPECT_EQ(Table<TXiServicePrevisionnel>().Lire(ServicesFille[1]).NumeroClassePrev, C2);
  EXPECT_TRUE(LiensStructures(Mere).empty());
  ASSERT_EQ(LiensStructures(D).size(), 1u);
  EXPECT_EQ(Table<TXiRelationStructureMatiereMEF>().Lire(LiensStructures(D)[0]).NumeroStructure, ST);
  Lignes();

  VerifierPereDe(ServicesFille[1], C2, D);
  // C2's service was derived as a whole: its sons of each kind the daughter lasts.
  EXPECT_EQ(LireService(ServicesFille[1]).NombreDeFils, 2u);
  Lignes();

  // A daughter has no sub-service of her own.
  Cardinal Rien = 5;
  const Cardinal Avant = Table<TXiRelationMatiereMEF>().NombreArticles();
  const Cardinal ServicesAvant = NombreServices();
  Service()->CreerUnSousService(D, Rien);
  EXPECT_EQ(Rien, 0u);
  EXPECT_EQ(Table<TXiRelationMatiereMEF>().NombreArticles(), Avant);
  EXPECT_EQ(NombreServices(), ServicesAvant);
  EXPECT_TRUE(Lignes().empty());

  // The only daughter gone, the mother is a root again with a service per class and her
  // structures for the kinds she lasts.
  Service()->Supprimer(D);
  EXPECT_FALSE(Table<TXiRelationMatiereMEF>().ArticleExiste(D));
  EXPECT_EQ(Table<TXiRelationRelationsMatiereMEF>().NombreDeFilles(Mere), 0u);
  const TCardinalDynArray ServicesMere = ServicesDe(Mere);
  ASSERT_EQ(ServicesMere.size(), 2u);
  // The daughter's services went with her (their numbers may be reused): each class holds one
  // root father, the mother's.
  for (const Cardinal C : {C1, C2}) {
    const TCardinalDynArray Racines = Table<TXiServicePrevisionnel>().NumerosDeClassePrevRacines(C, true);
    ASSERT_EQ(Racines.size(), 1u);
    EXPECT_NE(std::find(ServicesMere.begin(), ServicesMere.end(), Racines[0]), ServicesMere.end());
    VerifierPereDe(Racines[0], C, Mere);
  }
  // Her whole-class structure of 1 h and her reduced one of 2 h, through the structures' service.
  EXPECT_EQ(GenresStructures(Mere), (std::vector<std::pair<TypeGenreDureePrev, double>>{{gdpClasse, 1.0}, {gdpReduite, 2.0}}));
}

// The class duration of a relation going from nothing to an hour, and back, as its structures see it.
TEST_F(RelationsMatiereMEF, LaDureeClasseFaitOuDefaitLaStructureDeClasse) {
  struct TCas {
    const char* Nom;
    bool Niveau;
    double Avant, Apres;
    bool Partagee;
    size_t LiensApres;
    bool StructureGardee;
  };
  for (const TCas& Cas : {TCas{"0 -> 1 h, MEF with a level", true, 0, 1, false, 1, true},
                          TCas{"0 -> 1 h, MEF without level", false, 0, 1, false, 0, false},
                          TCas{"1 h -> 0, structure of its own", true, 1, 0, false, 0, false},
                          TCas{"1 h -> 0, shared structure", true, 1, 0, true, 0, true}}) {
    SCOPED_TRACE(Cas.Nom);
    // A level of its own, so that each case's structures are its own.
    const String Cle = IntToStr(Integer(Table<TXiMEF>().NombreArticles()));
    const Cardinal Niveau = Article<TXiNiveau>([&](TypeNiveau& N) { N.Libelle = u"N" + Cle; });
    const Cardinal M = MEF(u"M" + Cle, Cas.Niveau ? Niveau : 0);
    const Cardinal R = Relation(M, Cas.Avant);
    Cardinal ST = 0;
    if (Cas.Avant > 0) {
      ST = Structure(R, gdpClasse);
      if (Cas.Partagee) {
        // Another MEF's relation on the same structure.
        const Cardinal Autre = Relation(MEF(u"AUTRE" + Cle, Niveau), Cas.Avant);
        Cardinal L = 0;
        ServiceDeListe<IServiceRelationStructureMatiereMEF>(Liste())->Creer(ST, Autre, L);
      }
    }
    Lignes();
    Service()->ModifierDureeClasseEtablissement(R, Heures(Cas.Apres));
    EXPECT_EQ(Table<TXiRelationMatiereMEF>().Lire(R).DureeClasseEtablissement.FValeur, Cas.Apres);
    EXPECT_EQ(LiensStructures(R).size(), Cas.LiensApres);
    if (Cas.Avant > 0) {
      EXPECT_EQ(Table<TXiStructurePRV>().ArticleExiste(ST), Cas.StructureGardee);
    }
    if (Cas.Avant == 0 && Cas.Niveau) {
      EXPECT_EQ(Table<TXiStructurePRV>().Lire(Table<TXiRelationStructureMatiereMEF>().Lire(LiensStructures(R)[0]).NumeroStructure)
                    .DureeMEF.FValeur,
                1.0);
    }
  }
}

// A field change reaches each forecast service of the relation as that service stands.
TEST_F(RelationsMatiereMEF, UnChangementDeChampVaAuxServicesSelonCeQuIlsSont) {
  const Cardinal M = MEF(u"2GT", FNiveau);
  const Cardinal C = ClassePrev(u"2A", M);

  // Alone and no other matching service: the service is changed itself.
  {
    const Cardinal R = Relation(M, 1);
    const Cardinal S = ServiceDe(C, R);
    Lignes();
    Service()->ModifierPonderation(R, FAutrePonderation);
    EXPECT_EQ(ServicesDe(R), (TCardinalDynArray{S}));
    EXPECT_EQ(LireService(S).NumeroPonderation, FAutrePonderation);
  }
  // Another service of the class already matches the relation changed: it takes the relation
  // and the first one goes.
  {
    const Cardinal R = Relation(M, 2);
    const Cardinal S = ServiceDe(C, R);
    const Cardinal T = ServiceDe(C, R, false);
    ModifierArticleExistant(&Table<TXiServicePrevisionnel>(), T,
                            [&](TypeServicePrevisionnel& P) { P.NumeroPonderation = FAutrePonderation; });
    Lignes();
    Service()->ModifierPonderation(R, FAutrePonderation);
    EXPECT_EQ(ServicesDe(R), (TCardinalDynArray{T}));
    EXPECT_FALSE(Table<TXiServicePrevisionnel>().ArticleExiste(S));
    EXPECT_EQ(LireService(T).NumeroPonderation, FAutrePonderation);
  }
  // A service shared with another MEF's relation leaves this one, which gets a service of its own.
  {
    const Cardinal R = Relation(M, 3);
    const Cardinal S = ServiceDe(C, R);
    const Cardinal M2 = MEF(u"2STI", FNiveau);
    const Cardinal R2 = Relation(M2, 3);
    Lier(S, R2);
    Lignes();
    Service()->ModifierPonderation(R, FAutrePonderation);
    EXPECT_EQ(ServicesDe(R2), (TCardinalDynArray{S}));
    const TCardinalDynArray Nouveaux = ServicesDe(R);
    ASSERT_EQ(Nouveaux.size(), 1u);
    EXPECT_NE(Nouveaux[0], S);
    VerifierPereDe(Nouveaux[0], C, R);
    // The shared one keeps its weighting for the other MEF.
    EXPECT_EQ(LireService(S).NumeroPonderation, FPonderation);
  }
}

TEST_F(RelationsMatiereMEF, UneActivationSansEffetNeFaitRienEtLesTableauxNeComptentAucunSucces) {
  const Cardinal M = MEF(u"2GT", FNiveau);
  const Cardinal C = ClassePrev(u"2A", M);
  const Cardinal R = Relation(M, 1), R2 = Relation(M, 2);
  const Cardinal ST = Structure(R, gdpClasse);
  Lignes();
  Service()->GererActivation(R, true);
  EXPECT_TRUE(Lignes().empty());
  EXPECT_FALSE(Table<TXiRelationMatiereMEF>().Lire(R).Desactivee);
  EXPECT_EQ(NombreServices(), 0u);

  const TRef<IResultat> Resultat =
      Service()->ModifierPonderationTableau({R, R2}, FAutrePonderation, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Resultat);
  EXPECT_EQ(Supports<IResultatOperationTableau>(Resultat)->NbSucces(), 0);
  EXPECT_EQ(Table<TXiRelationMatiereMEF>().Lire(R2).NumeroPonderation, FAutrePonderation);

  // Switched off: its structures detached, its services gone; switched on again for each class.
  Service()->GererActivation(R, false);
  EXPECT_TRUE(Table<TXiRelationMatiereMEF>().Lire(R).Desactivee);
  // The structure's only link detached takes the structure with it.
  EXPECT_TRUE(LiensStructures(R).empty());
  EXPECT_FALSE(Table<TXiStructurePRV>().ArticleExiste(ST));
  Service()->GererActivation(R, true);
  const TCardinalDynArray Services = ServicesDe(R);
  ASSERT_EQ(Services.size(), 1u);
  VerifierPereDe(Services[0], C, R);
}

}  // namespace
}  // namespace test
}  // namespace qv
