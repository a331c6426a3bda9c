// Next year's forecast services: the derivation of root fathers from the curriculum lines of a
// forecast class's MEFs (reuse across MEFs, deactivated and split lines, the forced deactivation
// of each connection), the sons of each kind and their alignments, the computed head-count,
// groupings, deletions, the duration changes handed to sons and needs, the alignments' removal
// and detachment, a cascade over links read in a cycle. The courses, father/son links and class
// needs are the real services; the alignments, their lines and the teacher needs the stand-ins
// acting on their tables.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/ServiceServicePrevisionnel.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/people/ServicesSuiviProvisoires.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {
namespace test {
namespace {

// Given to ModifierEffectif in place of a head-count, it asks the service to work the figure out.
// It is not stored itself: the head-count tests read back 25 after it, or 0 when nothing can be
// computed.
constexpr Cardinal CCalcule = 4294967195u;

TypeDuree HeuresStockees(double AValeur) { return TypeDuree{AValeur}; }

// A connection of the transport as the services see it: the values they keep for it.
class TConnexionEssai : public IConnexionAppelante {
 public:
  Cardinal GetTypesClientDeclares() override { return 0xFFFFFFFFu; }
  void AjouterTypesClientDeclares(Cardinal) override {}
  // A service that never stored anything for this connection reads 0. The lookup uses find, so
  // reading does not add an entry to the map.
  Cardinal GetValeurService(const TGUID& AService) override {
    const auto I = FValeurs.find(AService);
    return I == FValeurs.end() ? 0 : I->second;
  }
  void SetValeurService(const TGUID& AService, Cardinal AValeur) override { FValeurs[AService] = AValeur; }

 private:
  // Keyed by service and held per connection object, so what one connection sets stays unseen by
  // another. The forced deactivation test relies on this with its two connections.
  std::map<TGUID, Cardinal> FValeurs;
};

// Fixture holding one class, one MEF and the link between them. Helpers named for an entity write
// rows directly to the tables, while Deriver and Pere go through the service under test. Calls
// that change a service in the tests therefore start from rows the service made itself.
class ServicesPrevisionnels : public ServicesEleves {
 protected:
  // The order matters, because each row names earlier ones: the subject needs the discipline, the
  // MEF and the class need the level, and the link needs both class and MEF. The link carries 25
  // pupils while the MEF has 30 by default, so a test can tell which of the two head-counts was
  // used.
  ServicesPrevisionnels() {
    FPonderation = Article<TXiPonderation>([](TypePonderation&) {});
    Table<TXiPonderation>().SetNumeroPonderationPrincipale(FPonderation);
    FDiscipline = Article<TXiDiscipline>([](TypeDiscipline& D) { D.Nom = u"LETTRES"; });
    FMatiere = Matiere(u"FRANCAIS");
    FNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"2NDE"; });
    FMEF = MEF(u"2GT");
    FClasse = ClassePrev(u"2A");
    FLien = LienClasseMEF(FClasse, FMEF, 25);
  }

  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  // Creates the row through the table and lets the caller's function fill in the fields that
  // matter. No rule of the service applies, which lets tests set up states the service would not
  // produce.
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return CreerArticleVide(&Table<T>(), AChanger);
  }
  TRef<IServiceServicePrevisionnel> Service() { return GetServiceServicePrevisionnel(Liste()); }
  TXiServicePrevisionnel& Services() { return Table<TXiServicePrevisionnel>(); }
  TypeServicePrevisionnel Lire(Cardinal N) { return Services().Lire(N); }

  Cardinal Matiere(const String& ACode) {
    return Article<TXiMatiere>([&](TypeMatiere& M) {
      M.Libelle = M.Code = ACode;
      M.NumeroDiscipline = FDiscipline;
    });
  }
  Cardinal MEF(const String& ACode, Cardinal AEffectif = 30) {
    return Article<TXiMEF>([&](TypeMEF& M) {
      M.Code = M.Libelle = ACode;
      M.NumeroNiveau = FNiveau;
      M.EffectifMEF = AEffectif;
    });
  }
  Cardinal ClassePrev(const String& ANom) {
    return Article<TXiClassePrev>([&](TypeClassePrev& K) {
      K.Nom = ANom;
      K.NumeroNiveau = FNiveau;
    });
  }
  Cardinal LienClasseMEF(Cardinal AClasse, Cardinal AMEF, Cardinal AEffectif) {
    return Article<TXiRelationClassePrevMEF>([&](TypeRelationClassePrevMEF& L) {
      L.NumeroClassePrev = AClasse;
      L.NumeroMEF = AMEF;
      L.Effectif = AEffectif;
    });
  }
  // A root curriculum line of the MEF (its head-count the MEF's), with those durations.
  Cardinal Relation(Cardinal AMEF, double AClasse, double ADedoublee = 0, double AReduite = 0, Cardinal AMatiere = 0) {
    // Taking the MEF's own head-count marks the line as concerning the whole MEF. A test that
    // wants a partial line changes this field afterwards.
    const Cardinal R = Article<TXiRelationMatiereMEF>([&](TypeRelationMatiereMEF& L) {
      L.NumeroMatiere = AMatiere ? AMatiere : FMatiere;
      L.NumeroMEF = AMEF;
      L.NumeroDiscipline = FDiscipline;
      L.NumeroPonderation = FPonderation;
      L.Effectif = Table<TXiMEF>().Lire(AMEF).EffectifMEF;
      L.DureeClasseEtablissement = HeuresStockees(AClasse);
      L.DureeDedoubleeEtablissement = HeuresStockees(ADedoublee);
      L.DureeReduiteEtablissement = HeuresStockees(AReduite);
    });
    // A root line is its own mother. Its number exists only once the row is created, hence this
    // second write.
    ModifierArticleExistant(&Table<TXiRelationMatiereMEF>(), R, [&](TypeRelationMatiereMEF& L) { L.NumeroRelationMere = R; });
    return R;
  }
  // The root fathers of the class, by subject.
  TCardinalDynArray Racines(Cardinal AClasse) { return Services().NumerosDeClassePrevRacines(AClasse, true); }
  // The root father derived for the relation in FClasse.
  Cardinal Deriver(Cardinal ARelation) {
    // The service call's outcome is read back through the links between services and curriculum
    // lines. An empty list gives 0, which is how tests see that a line produced no father. When
    // several services are linked, the last one listed is returned.
    Service()->CreerSelonRelationClassePrevMEF(FLien, ARelation);
    const TCardinalDynArray S = Table<TXiRelationServicePrevisionnelMatiereMEF>().ServicesDeRelation(ARelation);
    return S.empty() ? 0 : S.back();
  }
  // Reads the father/son links, not the NumeroServicePere field, so a test that also checks that
  // field on the sons verifies both records of the same relation.
  TCardinalDynArray Fils(Cardinal APere) { return Table<TXiRelationServicesPrevisionnels>().FilsDeService(APere, false).GetTableau(); }
  TCardinalDynArray RelationsDe(Cardinal AService) {
    return Table<TXiRelationServicePrevisionnelMatiereMEF>().RelationsDeService(AService);
  }
  // The class need of that kind linked to the service (0 when none).
  Cardinal BesoinDe(Cardinal AService, TypeGenreDureePrev AGenre) {
    return Table<TXiRelationStructureServiceClassePrev>().StructureDeServiceDeGenreDuree(AService, AGenre);
  }
  Cardinal NombreBesoins() { return NombreDe(Table<TXiStructureClassePrev>()); }
  Cardinal NombreDe(const TXiClientServeur_& ATable) { return static_cast<Cardinal>(ATable.ListeNumeros().size()); }
  Cardinal AlignementDe(Cardinal AFils) { return Services().AlignementDe(AFils); }
  // A father with a son of each kind given, made by the service as a curriculum line gives it.
  Cardinal Pere(double AClasse, double ADedoublee = 0, double AReduite = 0) {
    // Each call uses a new subject (M1, M2 and so on), so two fathers made in one test never come
    // from lines of the same subject and cannot be merged. Pere(2, 1) gives a father with a
    // whole-class son of 2 and a split son of 1.
    return Deriver(Relation(FMEF, AClasse, ADedoublee, AReduite, Matiere(u"M" + IntToStr(Integer(++FMatieres)))));
  }

  Cardinal FPonderation = 0, FDiscipline = 0, FMatiere = 0, FNiveau = 0, FMEF = 0, FClasse = 0, FLien = 0;
  Integer FMatieres = 0;
};

TEST_F(ServicesPrevisionnels, UneRelationDonneUnPereRacineLieAvecUnFilsParGenreDansLOrdreClasseReduiteDedoublee) {
  struct TCas {
    double Classe, Dedoublee, Reduite;
    std::vector<TypeGenreDureePrev> Genres;
  };
  // Durations are given as class, split, reduced, but the sons are expected as class, reduced,
  // split. The first case gives one son, since a kind of zero duration gives none; the second
  // gives three.
  for (const TCas& Cas : {TCas{0, 1.5, 0, {gdpDedoublee}}, TCas{2, 1, 1, {gdpClasse, gdpReduite, gdpDedoublee}}}) {
    const Cardinal R = Relation(FMEF, Cas.Classe, Cas.Dedoublee, Cas.Reduite, Matiere(u"M" + IntToStr(Integer(++FMatieres))));
    const Cardinal P = Deriver(R);
    ASSERT_NE(P, 0u);
    const TypeServicePrevisionnel Pere = Lire(P);
    EXPECT_TRUE(Pere.EstPere && !Pere.Desactive);
    // A root father names itself as its father, whereas a son names P. This is what separates a
    // root from a member of a grouping, which is a father too.
    EXPECT_EQ(Pere.NumeroServicePere, P);
    EXPECT_EQ(Pere.Effectif, 25u) << "the class's head-count in the MEF";
    EXPECT_EQ(Pere.NombreDeFils, Cas.Genres.size());
    const TCardinalDynArray F = Fils(P);
    ASSERT_EQ(F.size(), Cas.Genres.size());
    for (size_t I = 0; I < F.size(); ++I) {
      const TypeServicePrevisionnel Fils = Lire(F[I]);
      EXPECT_FALSE(Fils.EstPere);
      EXPECT_EQ(Fils.NumeroServicePere, P);
      EXPECT_EQ(Fils.Effectif, 25u);
      EXPECT_GT(TXiServicePrevisionnel::DureeDeGenreDe(Cas.Genres[I], Fils).FValeur, 0) << I;
      // The total equals the duration of the son's own kind, so its other kinds are zero. In the
      // second case the first son has 2 for the class and 2 in total, not the 4 of its father.
      EXPECT_EQ(TXiServicePrevisionnel::DureeTotaleDe(Fils).FValeur,
                TXiServicePrevisionnel::DureeDeGenreDe(Cas.Genres[I], Fils).FValeur);
      // Each active son is alone on a line of its own alignment, with its course and a need.
      const Cardinal A = AlignementDe(F[I]);
      ASSERT_NE(A, 0u);
      // A course hangs either on an alignment or on a service. One held by an alignment is found
      // with service 0, one held by a lone service with alignment 0.
      EXPECT_EQ(Table<TXiCoursPrevisionnel>().ChercherParServiceEtAlignement(0, A) != 0, true);
      EXPECT_EQ(Table<TXiProfesseurPrevisionnel>().NumerosDeAlignementMatiere(Fils.NumeroAlignementMatiere).size(), 1u);
      // The father holds one class need of each of its kinds.
      EXPECT_NE(BesoinDe(P, Cas.Genres[I]), 0u) << I;
    }
  }
  // Both cases derive into the same class, so their needs add up: one for the split-only father
  // and three for the other.
  EXPECT_EQ(NombreBesoins(), 4u);
}

TEST_F(ServicesPrevisionnels, UneRelationDesactiveeOuMereDeSousServicesNeDonneRien) {
  const Cardinal Desactivee = Relation(FMEF, 2);
  ModifierArticleExistant(&Table<TXiRelationMatiereMEF>(), Desactivee, [](TypeRelationMatiereMEF& L) { L.Desactivee = true; });
  const Cardinal Mere = Relation(FMEF, 2, 0, 0, Matiere(u"ANGLAIS"));
  const Cardinal Fille = Relation(FMEF, 1, 0, 0, Matiere(u"ANGLAIS-ORAL"));
  // This link splits the first line into sub-services, and that alone keeps it from being derived:
  // its durations and state are those of an ordinary line.
  Article<TXiRelationRelationsMatiereMEF>([&](TypeRelationRelationsMatiereMEF& L) {
    L.NumeroRelationMere = Mere;
    L.NumeroRelationFille = Fille;
  });
  EXPECT_EQ(Deriver(Desactivee), 0u);
  EXPECT_EQ(Deriver(Mere), 0u);
  EXPECT_TRUE(Services().ListeNumeros().empty());
}

TEST_F(ServicesPrevisionnels, DeuxMEFEquivalentsPartagentUnPereUnTroisiemeDuPremierEnDonneUnSecond) {
  const Cardinal MEF2 = MEF(u"2GT-B", 20);
  LienClasseMEF(FClasse, MEF2, 5);
  // R1 and R2 have the same subject and durations in two MEFs, so they can share a father. R3 is
  // equal to R1 but sits in the same MEF, so it stands for a second teaching and needs its own
  // father.
  const Cardinal R1 = Relation(FMEF, 2), R2 = Relation(MEF2, 2), R3 = Relation(FMEF, 2);
  Service()->CreerDeMEFPourClassePrev(FMEF, FClasse);
  Service()->CreerDeMEFPourClassePrev(MEF2, FClasse);
  const TCardinalDynArray Peres = Racines(FClasse);
  ASSERT_EQ(Peres.size(), 2u);
  EXPECT_EQ(RelationsDe(Peres[0]), (TCardinalDynArray{R1, R2}));
  // 25 from the first link plus 5 from the second. The 20 pupils of the second MEF itself are not
  // counted, only those this class takes from it.
  EXPECT_EQ(Lire(Peres[0]).Effectif, 30u) << "both MEFs' head-counts";
  EXPECT_EQ(RelationsDe(Peres[1]), (TCardinalDynArray{R3}));
}

TEST_F(ServicesPrevisionnels, DesDureesNullesDonnentUnPereDesactiveSansFilsNiBesoin) {
  const Cardinal P = Deriver(Relation(FMEF, 0));
  // Unlike a deactivated line, which gives no service at all, a line without duration still gives
  // a father; it is only inactive.
  ASSERT_NE(P, 0u);
  EXPECT_TRUE(Lire(P).Desactive);
  EXPECT_TRUE(Fils(P).empty());
  EXPECT_EQ(NombreBesoins(), 0u);
}

TEST_F(ServicesPrevisionnels, LaDesactivationForceeEstCelleDeLaConnexionQuiLaDemande) {
  TConnexionEssai A, B;
  const Cardinal R1 = Relation(FMEF, 2), R2 = Relation(FMEF, 1, 0, 0, Matiere(u"ANGLAIS"));
  Cardinal P1 = 0, P2 = 0;
  {
    // Makes A the calling connection until the end of the block, so the flag set next is recorded
    // for A and not for the service as a whole.
    const TConnexionAppelanteEnCours EnCours(&A);
    Service()->ForcerDesactivationCrees(true);
    P1 = Deriver(R1);
  }
  {
    const TConnexionAppelanteEnCours EnCours(&B);
    // The cast reaches the concrete service, where the flag can be read. B has stored nothing, so
    // it reads as not forced although A has just asked for it.
    EXPECT_FALSE(dynamic_cast<TServiceServicePrevisionnel&>(*Service()).DesactivationForcee());
    P2 = Deriver(R2);
  }
  EXPECT_TRUE(Lire(P1).Desactive);
  EXPECT_TRUE(Fils(P1).empty());
  EXPECT_FALSE(Lire(P2).Desactive);
  // No connection is current any more, so the service answers with its own setting, which A's
  // request has not altered.
  EXPECT_FALSE(dynamic_cast<TServiceServicePrevisionnel&>(*Service()).DesactivationForcee()) << "the server's own";
}

TEST_F(ServicesPrevisionnels, LEffectifCalculeEstCeluiDeLaRacinePasseAuxFilsEtNulPourUneRelationPartielle) {
  const Cardinal P = Pere(2, 1);
  const TCardinalDynArray F = Fils(P);
  ASSERT_EQ(F.size(), 2u);
  // The value 7 matches no expected result, so any row the next calls touch, or fail to touch,
  // shows up.
  for (const Cardinal N : {P, F[0], F[1]}) ModifierArticleExistant(&Services(), N, [](TypeServicePrevisionnel& S) { S.Effectif = 7; });
  // Asked on one son, the computation takes the root's 25 from the class link and writes it to
  // that son only; the other son keeps 7.
  Service()->ModifierEffectif(F[0], CCalcule);
  EXPECT_EQ(Lire(F[0]).Effectif, 25u);
  EXPECT_EQ(Lire(F[1]).Effectif, 7u);
  // A change on the father goes down to each of its sons, overwriting the 25 just computed for the
  // first one.
  Service()->ModifierEffectif(P, 12);
  EXPECT_EQ(Lire(F[0]).Effectif, 12u);
  EXPECT_EQ(Lire(F[1]).Effectif, 12u);
  // A relation whose head-count is not its MEF's concerns part of it: nothing is computed.
  ModifierArticleExistant(&Table<TXiRelationMatiereMEF>(), RelationsDe(P).front(),
                          [](TypeRelationMatiereMEF& L) { L.Effectif = 12; });
  // The line now says 12 while its MEF has 30, so the result is 0. That zero goes down to the sons
  // as the plain 12 did before.
  Service()->ModifierEffectif(P, CCalcule);
  for (const Cardinal N : {P, F[0], F[1]}) EXPECT_EQ(Lire(N).Effectif, 0u) << N;
}

TEST_F(ServicesPrevisionnels, CreerDesFilsSurUnFilsOuUnRegroupementEstRefuseEnLeNommant) {
  const Cardinal P = Pere(2);
  Service()->CreerRegroupement(P);
  // Grouping P put a member between it and its sons, so a plain son is now two levels down: first
  // the member, then the member's own son.
  const Cardinal F = Fils(Fils(P).front()).front();
  struct TCas {
    Cardinal Service;
    String Message;
  };
  // The expected texts quote the service's Ident, not its record number, so the two must not be
  // swapped when the message changes.
  for (const TCas& Cas : {TCas{F, u"Le service prévisionnel " + IntToStr(Integer(Lire(F).Ident)) + u" n'est pas un service père"},
                          TCas{P, u"Le service prévisionnel " + IntToStr(Integer(Lire(P).Ident)) + u" est un regroupement"}}) {
    const Cardinal Avant = NombreDe(Services());
    // The exception is caught by hand because its result must be opened to compare the message.
    // ADD_FAILURE covers the case where nothing is thrown, which would otherwise pass unnoticed.
    try {
      Service()->CreerFilsDePere(Cas.Service, false);
      ADD_FAILURE() << "accepted";
    } catch (EResultat& E) {
      const TRef<IResultat> R = E.GetResultat();
      ASSERT_EQ(R->NbResultats(), 1);
      EXPECT_EQ(R->GetResultats()[0]->GetMessage(), Cas.Message);
    }
    // A refused call must not leave a half-made son behind.
    EXPECT_EQ(NombreDe(Services()), Avant);
  }
}

TEST_F(ServicesPrevisionnels, UnRegroupementNeSeFaitQueSurUnPereRacineActifEtGagneUnMembreParAppel) {
  const Cardinal P = Pere(2, 1);
  const Cardinal Son = Fils(P).front();
  const Cardinal Desactive = Pere(1);
  Service()->ModifierDesactive(Desactive, true);
  const Cardinal Avant = NombreDe(Services());
  // A son or a deactivated father is passed over in silence: no exception and no new service, in
  // contrast to CreerFilsDePere, which throws.
  for (const Cardinal N : {Son, Desactive}) Service()->CreerRegroupement(N);
  EXPECT_EQ(NombreDe(Services()), Avant);

  Service()->CreerRegroupement(P);
  EXPECT_TRUE(Lire(P).EstRegroupement);
  TCardinalDynArray Membres = Fils(P);
  ASSERT_EQ(Membres.size(), 1u);
  EXPECT_EQ(Lire(P).NombreDeFils, 1u) << "the grouping's sons gone, one member";
  const TypeServicePrevisionnel M = Lire(Membres[0]);
  EXPECT_TRUE(M.EstPere && !M.EstRegroupement);
  // The member's father is P rather than itself, so it is not a root although it is a father. That
  // is why grouping it below does nothing.
  EXPECT_EQ(M.NumeroServicePere, P);
  EXPECT_EQ(Fils(Membres[0]).size(), 2u) << "the member takes the sons";
  const Cardinal Apres = NombreDe(Services());
  Service()->CreerRegroupement(Membres[0]);
  EXPECT_EQ(NombreDe(Services()), Apres) << "a member is no root";
  // P is already a grouping, so this call does not move sons again; it adds a second member beside
  // the first.
  Service()->CreerRegroupement(P);
  EXPECT_EQ(Fils(P).size(), 2u);
  EXPECT_EQ(Lire(P).NombreDeFils, 2u);
}

TEST_F(ServicesPrevisionnels, LesSuppressionsDuDernierFilsEtDuDernierMembre) {
  const Cardinal P = Pere(2, 1);
  // Both sons go in one call. Losing the last one does not delete the father: it is deactivated,
  // and its needs go with the alignments and courses of the sons.
  Service()->SupprimerTableau(Fils(P), OOT_AnnulerSiErreur);
  EXPECT_TRUE(Lire(P).Desactive);
  EXPECT_EQ(Lire(P).NombreDeFils, 0u);
  EXPECT_EQ(BesoinDe(P, gdpClasse) + BesoinDe(P, gdpDedoublee), 0u) << "its needs dropped";
  EXPECT_EQ(NombreBesoins(), 0u);
  EXPECT_EQ(NombreDe(Table<TXiAlignementPrevisionnel>()), 0u);
  EXPECT_EQ(NombreDe(Table<TXiCoursPrevisionnel>()), 0u);

  const Cardinal G = Pere(2);
  Service()->CreerRegroupement(G);
  // The grouping had a single member, so removing it turns G back into a plain father. Its son and
  // its class need must then be present again, or G would be active with nothing under it.
  Service()->Supprimer(Fils(G).front());
  const TypeServicePrevisionnel Redevenu = Lire(G);
  EXPECT_FALSE(Redevenu.EstRegroupement);
  EXPECT_EQ(Fils(G).size(), 1u) << "a plain father with its son again";
  EXPECT_FALSE(Lire(Fils(G).front()).EstPere);
  EXPECT_NE(BesoinDe(G, gdpClasse), 0u) << "its need again";
}

TEST_F(ServicesPrevisionnels, UneSuppressionRefuseeLaisseTout) {
  const Cardinal P = Pere(2, 1);
  // A course that still names the father: the table refuses the father's deletion, last.
  Article<TXiCoursPrevisionnel>([&](TypeCoursPrevisionnel& C) { C.NumeroServicePrev = P; });
  // Counted once the blocking course is in place. Equal counts afterwards mean that whatever was
  // taken away before the father's refusal has been put back.
  const Cardinal Services0 = NombreDe(Services()), Alignements0 = NombreDe(Table<TXiAlignementPrevisionnel>());
  EXPECT_ANY_THROW(Service()->Supprimer(P));
  EXPECT_EQ(NombreDe(Services()), Services0);
  EXPECT_EQ(NombreDe(Table<TXiAlignementPrevisionnel>()), Alignements0);
  EXPECT_EQ(Fils(P).size(), 2u);
  EXPECT_EQ(RelationsDe(P).size(), 1u);
}

TEST_F(ServicesPrevisionnels, UneDureeDePereVaAuPremierFilsAutomatiqueSinonAUnNouveauFils) {
  const Cardinal P = Pere(2);
  const Cardinal F = Fils(P).front();
  // The only son is automatic, so it absorbs the change: father and son both go from 2 to 3 and no
  // son is added.
  Service()->ActualisationDureeClasseEntiere(P, HeuresStockees(3));
  EXPECT_EQ(Lire(F).DureeClasse.FValeur, 3);
  EXPECT_EQ(Lire(P).DureeClasse.FValeur, 3);
  EXPECT_EQ(Fils(P).size(), 1u);

  Service()->ModifierCreationManuelle(F, true);
  // The son made by hand keeps its 3, so the missing part goes to a new automatic son: 4 - 3 = 1.
  Service()->ActualisationDureeClasseEntiere(P, HeuresStockees(4));
  EXPECT_EQ(Lire(F).DureeClasse.FValeur, 3) << "made by hand";
  const TCardinalDynArray Deux = Fils(P);
  ASSERT_EQ(Deux.size(), 2u);
  EXPECT_EQ(Lire(Deux[1]).DureeClasse.FValeur, 1);
  EXPECT_FALSE(Lire(Deux[1]).CreationManuelle);
}

TEST_F(ServicesPrevisionnels, UnFilsDedoubleRamenéAZeroDisparaitSaufFaitALaMain) {
  const Cardinal P = Pere(0, 1);
  const Cardinal Manuel = Fils(P).front();
  Service()->ModifierCreationManuelle(Manuel, true);
  // The son is marked as made by hand, so the request is ignored without an exception and its
  // duration stays at 1.
  Service()->ActualisationDureeDedoublee(Manuel, HeuresStockees(0));
  EXPECT_EQ(Lire(Manuel).DureeDedoublee.FValeur, 1);
  Service()->ModifierCreationManuelle(Manuel, false);
  // Now automatic, the son is deleted when its duration reaches zero. It was the last one, so its
  // father is deactivated as well.
  Service()->ActualisationDureeDedoublee(Manuel, HeuresStockees(0));
  EXPECT_FALSE(Services().ArticleExiste(Manuel));
  EXPECT_TRUE(Lire(P).Desactive);
}

TEST_F(ServicesPrevisionnels, UnGenreDuPereQuiApparaitOuDisparaitDonneOuRetireSonBesoin) {
  const Cardinal P = Pere(2);
  const Cardinal Classe = BesoinDe(P, gdpClasse);
  ASSERT_NE(Classe, 0u);
  EXPECT_EQ(BesoinDe(P, gdpReduite), 0u);
  // The father goes from one kind to two and so gains a reduced need. Setting the duration back to
  // zero below must take that need away and no other.
  Service()->ActualisationDureeReduite(P, HeuresStockees(1));
  EXPECT_NE(BesoinDe(P, gdpReduite), 0u);
  Service()->ActualisationDureeReduite(P, HeuresStockees(0));
  EXPECT_EQ(BesoinDe(P, gdpReduite), 0u);
  // Comparing numbers, not just presence, shows that the class need was kept rather than deleted
  // and made again.
  EXPECT_EQ(BesoinDe(P, gdpClasse), Classe) << "the other kind's need untouched";
  EXPECT_EQ(NombreBesoins(), 1u);
}

TEST_F(ServicesPrevisionnels, UneActualisationAuxDureesStockeesNeFaitRien) {
  const Cardinal P = Pere(2, 1);
  const Cardinal Services0 = NombreDe(Services());
  // What a command to the needs or the courses would change: which exist, and the courses' values.
  const auto Etat = [&] {
    std::vector<double> E;
    for (const Cardinal B : Table<TXiStructureClassePrev>().ListeNumeros()) E.push_back(B);
    for (const Cardinal C : Table<TXiCoursPrevisionnel>().ListeNumeros()) {
      const TypeCoursPrevisionnel Cours = Table<TXiCoursPrevisionnel>().Lire(C);
      E.insert(E.end(), {double(C), double(Cours.NumeroServicePrev), double(Cours.NumeroAlignementPrev)});
      for (Integer I = 0; I < Cours.ListeCompositions.Count(); ++I) {
        const TypeCompositionCoursPrev K = Cours.ListeCompositions.Lire(I);
        E.insert(E.end(), {double(K.NombreCours), K.DureeCours.FValeur, double(K.Dedoublement)});
      }
    }
    return E;
  };
  const std::vector<double> Avant = Etat();
  // The durations are exactly those P already holds: 2 for the class, 1 split, 0 reduced.
  Service()->ActualisationDuree(P, HeuresStockees(2), HeuresStockees(1), HeuresStockees(0));
  EXPECT_EQ(NombreDe(Services()), Services0);
  EXPECT_EQ(Etat(), Avant);
}

TEST_F(ServicesPrevisionnels, CreerUnAlignementNeFaitRienHorsDUnFilsActifSansLigne) {
  const Cardinal P = Pere(2);
  const Cardinal Aligne = Fils(P).front();
  const Cardinal Desactive = Fils(Pere(1)).front();
  Service()->ModifierDesactive(Desactive, true);
  // A copy of the aligned son with no line and no class duration. It is active and not aligned, so
  // the lack of duration is the only thing left to stop an alignment.
  const Cardinal SansDuree = Services().Creer([&] {
    TypeServicePrevisionnel S = Lire(Aligne);
    S.Ident = 0;
    S.NumeroAlignementMatiere = 0;
    S.DureeClasse = HeuresStockees(0);
    return S;
  }());
  const Cardinal Alignements = NombreDe(Table<TXiAlignementPrevisionnel>());
  // Each of the four misses a condition: P is a father, the next already has a line, the third is
  // deactivated and the last has no duration. The calls return without error and the count must
  // not move.
  for (const Cardinal N : {P, Aligne, Desactive, SansDuree}) Service()->CreerAlignement(N);
  EXPECT_EQ(NombreDe(Table<TXiAlignementPrevisionnel>()), Alignements);
}

// Two sons of two fathers of the class, the second put on the first's alignment (its own line,
// course and alignment gone).
class AlignementsPartages : public ServicesPrevisionnels {
 protected:
  // The order follows the references: the course naming the second alignment is deleted and the
  // line naming it is moved before the alignment itself goes. F1 and F2 keep separate lines, now
  // both in A1, which has a single course.
  AlignementsPartages() {
    F1 = Fils(Pere(2)).front();
    F2 = Fils(Pere(2)).front();
    A1 = AlignementDe(F1);
    const Cardinal A2 = AlignementDe(F2);
    Table<TXiCoursPrevisionnel>().Supprimer(Table<TXiCoursPrevisionnel>().ChercherParServiceEtAlignement(0, A2));
    ModifierArticleExistant(&Table<TXiAlignementMatierePrevisionnel>(), Lire(F2).NumeroAlignementMatiere,
                            [&](TypeAlignementMatierePrevisionnel& L) { L.NumeroAlignementPrev = A1; });
    Table<TXiAlignementPrevisionnel>().Supprimer(A2);
    Cours1 = Table<TXiCoursPrevisionnel>().ChercherParServiceEtAlignement(0, A1);
  }
  Cardinal F1 = 0, F2 = 0, A1 = 0, Cours1 = 0;
};

TEST_F(AlignementsPartages, SeulDansSonAlignementUnFilsReprendLeCoursPartageIlPartAvecUneCopie) {
  // Kept before the call, because the son's reference to its line is reset to 0 and the line could
  // no longer be found through it.
  const Cardinal Ligne2 = Lire(F2).NumeroAlignementMatiere;
  Service()->SupprimerAlignement(F2);
  EXPECT_EQ(Lire(F2).NumeroAlignementMatiere, 0u);
  EXPECT_FALSE(Table<TXiAlignementMatierePrevisionnel>().ArticleExiste(Ligne2));
  // F2 left an alignment that still serves F1, so it gets a copy of the course, held by the
  // service itself and therefore looked up with alignment 0.
  const Cardinal Copie = Table<TXiCoursPrevisionnel>().ChercherParServiceEtAlignement(F2, 0);
  ASSERT_NE(Copie, 0u);
  EXPECT_EQ(Table<TXiCoursPrevisionnel>().Lire(Copie).NumeroNiveau, FNiveau);
  EXPECT_TRUE(Table<TXiCoursPrevisionnel>().ArticleExiste(Cours1)) << "the others keep the alignment's course";
  const TypeAlignementPrevisionnel A = Table<TXiAlignementPrevisionnel>().Lire(A1);
  // With F1 alone left in it, the alignment takes that son's subject and loses its colour.
  EXPECT_EQ(A.NumeroMatiere, Lire(F1).NumeroMatiere);
  EXPECT_EQ(A.Couleur, TXiAlignementPrevisionnel::CouleurIndefinie());

  // F1 is now the last one in the alignment, so no copy is needed: the alignment goes and Cours1
  // itself passes to the service.
  Service()->SupprimerAlignement(F1);
  EXPECT_FALSE(Table<TXiAlignementPrevisionnel>().ArticleExiste(A1));
  const TypeCoursPrevisionnel Rendu = Table<TXiCoursPrevisionnel>().Lire(Cours1);
  EXPECT_EQ(Rendu.NumeroServicePrev, F1);
  EXPECT_EQ(Rendu.NumeroAlignementPrev, 0u);
}

TEST_F(AlignementsPartages, DetacherUnFilsSeulNeRendQueSaMatiereEtAucuneCouleurPartageIlEmporteSesBesoinsOuNon) {
  const Cardinal Seul = Fils(Pere(1)).front();
  const Cardinal ASeul = AlignementDe(Seul);
  // Gives the alignment a colour and a subject other than its son's, so that the reset made by the
  // detachment can be seen.
  ModifierArticleExistant(&Table<TXiAlignementPrevisionnel>(), ASeul, [&](TypeAlignementPrevisionnel& A) {
    A.Couleur = 5;
    A.NumeroMatiere = FMatiere;
  });
  // The son is already alone, so it keeps its alignment; only the subject and the colour are
  // brought back to those of a lone son.
  Service()->DetacherDAlignement(Seul, false);
  EXPECT_EQ(AlignementDe(Seul), ASeul);
  EXPECT_EQ(Table<TXiAlignementPrevisionnel>().Lire(ASeul).NumeroMatiere, Lire(Seul).NumeroMatiere);
  EXPECT_EQ(Table<TXiAlignementPrevisionnel>().Lire(ASeul).Couleur, TXiAlignementPrevisionnel::CouleurIndefinie());

  // F3 shares F1's line: detached with its teachers kept, it takes copies of the line's needs.
  for (const bool Conserver : {true, false}) {
    // The copy keeps F1's line number, which is what makes them share a line. A new one is made on
    // each pass, since the previous one has left the line by then.
    const Cardinal F3 = Services().Creer([&] {
      TypeServicePrevisionnel S = Lire(F1);
      S.Ident = 0;
      return S;
    }());
    const Cardinal Ligne1 = Lire(F1).NumeroAlignementMatiere;
    // Adds a need to the shared line so that its count differs from the single need of a new line.
    // F1's line has 2 on the first pass, so F3 must get 2; on the second it has 3, and F3 must get
    // 1.
    Article<TXiProfesseurPrevisionnel>([&](TypeProfesseurPrevisionnel& B) { B.NumeroAlignementMatiere = Ligne1; });
    const size_t DuPartage = Table<TXiProfesseurPrevisionnel>().NumerosDeAlignementMatiere(Ligne1).size();
    Service()->DetacherDAlignement(F3, Conserver);
    const Cardinal Ligne3 = Lire(F3).NumeroAlignementMatiere;
    EXPECT_NE(Ligne3, Ligne1);
    EXPECT_NE(AlignementDe(F3), A1);
    EXPECT_NE(Table<TXiCoursPrevisionnel>().ChercherParServiceEtAlignement(0, AlignementDe(F3)), 0u);
    EXPECT_EQ(Table<TXiProfesseurPrevisionnel>().NumerosDeAlignementMatiere(Ligne3).size(),
              Conserver ? DuPartage : 1u);
    // The needs are copied, not moved: the line F3 leaves keeps its full number in both cases.
    EXPECT_EQ(Table<TXiProfesseurPrevisionnel>().NumerosDeAlignementMatiere(Ligne1).size(), DuPartage);
  }
}

TEST_F(ServicesPrevisionnels, UneCascadeSurDesLiensEnCycleSArreteAuServiceDejaSurSonChemin) {
  const Cardinal A = Pere(1), B = Pere(1);
  // Removes the ordinary sons so that the two links below are the only ones left under A and B.
  for (const Cardinal N : {A, B}) Service()->SupprimerTableau(Fils(N), OOT_AnnulerSiErreur);
  auto& Liens = Table<TXiRelationServicesPrevisionnels>();
  for (const auto& [De, Vers] : {std::pair{A, B}, std::pair{B, A}}) {
    TypeRelationServicesPrevisionnels L{};
    L.NumeroServicePere = De;
    L.NumeroServiceFils = Vers;
    L.Ident = Liens.CompteurIdent() + 1;  // each link its own ident, so that both make the cycle
    // Written to the table without control, so the loop can be stored: A is father of B and B is
    // father of A.
    Liens.CreerArticleSansControle(L);
    // Moves the counter past the ident just used, so the next pass computes a different one.
    Liens.SetCompteurIdent(L.Ident);
  }
  // Deleting the sons had brought both counts down to 0; each father now has one son again through
  // the new links.
  for (const Cardinal N : {A, B}) Service()->ModifierNombreDeFils(N, 1);
  // The value goes from A to B, then meets A again, already on the path, and stops there. Without
  // that check the call would go round the cycle without end.
  Service()->ModifierEffectif(A, 9);
  EXPECT_EQ(Lire(A).Effectif, 9u);
  EXPECT_EQ(Lire(B).Effectif, 9u);
}

}  // namespace
}  // namespace test
}  // namespace qv
