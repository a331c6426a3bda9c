// The helpers over the current base's students: lookups, the extraction flag through its index,
// the IdPrv and attestations through the students' service, and the students' share of the
// corrections after a load.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <map>
#include <type_traits>

#include "school/services/people/VltEleve.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

using VltEleve = BaseCourante;

// The cases build on one student, N. His record is changed in steps, so each check depends on the
// writes above it.
TEST_F(VltEleve, RecherchesEtTextes) {
  TXiEleve_Base& Eleves = *TableEleves(*FBase);
  const Cardinal N = Eleve(u"Martin");
  TypeEleve Modele = Eleves.Lire(N);
  // A number is found from a whole record here, and the answer is 0 when no stored student matches
  // it.
  EXPECT_EQ(TEleve::GetArticleNumero(Modele), N);
  Modele.Nom = u"MARTIN";  // the index finds him, the exact comparison does not
  EXPECT_EQ(TEleve::GetArticleNumero(Modele), 0u);

  EXPECT_EQ(TEleve::StrNomEtPrenom(N), u"Martin Léa");
  EXPECT_EQ(TEleve::StrOptionLangueRegionaleActive(N), u"N");
  EXPECT_THROW(TEleve::StrNomEtPrenom(9999), EExceptionArticleInexistant);
  // One unknown number makes the whole call raise, even though N beside it is valid.
  EXPECT_THROW(TEleve::ListeDesElevesDuTableauAvecOptionLangueRegionale({N, 9999}), EExceptionArticleInexistant);

  TypeEleve E = Eleves.Lire(N);
  E.NumeroNational = u"123456789AB";
  E.DateSortieEtablissement = 45000;
  Eleves.Modifier(N, E);
  // The match is on the full number: the same text without its last character gives 0 below.
  EXPECT_EQ(GetEleveParNumeroNational(u"123456789AB"), N);
  EXPECT_EQ(GetEleveParNumeroNational(u"123456789A"), 0u);
  EXPECT_EQ(GetDateSortieEleve(N), 45000.0);
  // Number 0 stands for no student and gives date 0 without raising, unlike the 9999 passed to
  // StrNomEtPrenom.
  EXPECT_EQ(GetDateSortieEleve(0), 0.0);
  // ExisteEleve takes the Ident, not the article number, and leaves the cursor on the student it
  // finds. The current-student text below relies on that side effect.
  EXPECT_TRUE(ExisteEleve(E.Ident));
  EXPECT_EQ(Eleves.Courant().NumeroArticleCourant(), N);
  EXPECT_EQ(StrIdentiteEleveCourant(), u"Martin Léa");
  // Only the first given name is shown. The cut falls at the space and not at the hyphen, and the
  // letter after the hyphen keeps its capital: "LÉA-MARIE ANNE" gives "Léa-Marie".
  E.Prenom = u"LÉA-MARIE ANNE";
  Eleves.Modifier(N, E);
  ASSERT_TRUE(ExisteEleve(E.Ident));
  EXPECT_EQ(StrIdentiteEleveCourant(), u"Martin Léa-Marie");
  // At article 0 there is no current student, and the text must come back empty instead of
  // raising.
  Eleves.Courant().Acceder(0);
  EXPECT_EQ(StrIdentiteEleveCourant(), u"");

  // Only blank texts are refused. "abc" passes, so neither length nor format is tested, and spaces
  // around the text do no harm.
  for (auto [Texte, Valide] : {std::pair{u"   ", false}, std::pair{u"", false}, std::pair{u"abc", true},
                               std::pair{u" 0123456789X ", true}})
    EXPECT_EQ(TEleve::IneValid(Texte), Valide) << StringVersUtf8(Texte);

  // Texte is the input; P1 to P3 are the pieces expected, in order.
  struct TCas {
    String Texte, P1, P2, P3;
  };
  // Cutting takes at least two usable spaces. "Jean" stays whole, and " Jean Luc" does too because
  // its first space is at the very start. In "Un  Deux" the first space ends "Un" and the second
  // stays at the head of " Deux", leaving the third piece empty.
  for (const TCas& C : {TCas{u"Jean", u"Jean", u"", u""}, TCas{u" Jean Luc", u" Jean Luc", u"", u""},
                        TCas{u"Un Deux Trois Quatre", u"Un", u"Deux", u"Trois Quatre"},
                        TCas{u"Un  Deux", u"Un", u" Deux", u""}}) {
    // The outputs start as "x", so a piece the function failed to overwrite would show up in the
    // comparison.
    String A = u"x", B = u"x", D = u"x";
    DecouperNomPrenoms(C.Texte, A, B, D);
    EXPECT_EQ((std::vector<String>{A, B, D}), (std::vector<String>{C.P1, C.P2, C.P3})) << StringVersUtf8(C.Texte);
  }
}

TEST_F(VltEleve, ExtractionParLIndex) {
  TXiEleve_Base& Eleves = *TableEleves(*FBase);
  const Cardinal A = Eleve(u"Alpha"), B = Eleve(u"Bravo"), C = Eleve(u"Charlie");
  // Reads the three stored flags by number, always in the order A, B, C. These reads must leave
  // the cursor alone, since its position is checked after them.
  const auto Extraits = [&] {
    std::vector<bool> R;
    for (Cardinal N : {A, B, C}) R.push_back(Eleves.Lire(N).EstExtrait);
    return R;
  };
  // The cursor is parked on the middle student so that a mass change ending on the first or last
  // one would be noticed.
  Eleves.Courant().Acceder(B);
  ModifierExtractionDeTousLesEleves(true);
  EXPECT_EQ(Extraits(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Eleves.Courant().NumeroArticleCourant(), B);  // the cursor restored

  // The selection replaces the earlier state: all three were extracted, and A and B lose the flag
  // though they are not named.
  ExtraireElevesSelectionnes({C});
  EXPECT_EQ(Extraits(), (std::vector<bool>{false, false, true}));
  ModifierExtractionDeTousLesEleves(false);
  EXPECT_EQ(Extraits(), (std::vector<bool>{false, false, false}));
  // Number 0 and an unknown number answer false without raising, and the next reading of the flags
  // shows that nobody else was touched.
  EXPECT_FALSE(ModifierEstExtraitEleve(0, true));
  EXPECT_FALSE(ModifierEstExtraitEleve(9999, true));
  EXPECT_TRUE(ModifierEstExtraitEleve(A, true));
  EXPECT_EQ(Extraits(), (std::vector<bool>{true, false, false}));

  // The 42 already in the array must disappear: the call replaces the content and returns the
  // count.
  TCardinalDynArray Tous{42};
  EXPECT_EQ(RemplirTableauDeTousLesEleves(Tous), 3);
  EXPECT_EQ(Tous, (TCardinalDynArray{A, B, C}));
}

TEST_F(VltEleve, IdPrvEtAttestationsParLeService) {
  TXiEleve_Base& Eleves = *TableEleves(*FBase);
  const Cardinal A = Eleve(u"Alpha"), B = Eleve(u"Bravo");
  // The value comes first and the student second. An IdPrv has one holder at most, so giving 77 to
  // B has to release A.
  AffecterIdPrvEleve(77, A);
  AffecterIdPrvEleve(77, B);  // A loses it
  EXPECT_EQ(Eleves.Lire(A).IdPrv, IdPrvNonAttribue());
  EXPECT_EQ(Eleves.Lire(B).IdPrv, 77u);
  Cardinal N = 0;
  EXPECT_TRUE(GetEleveParIdPrv(77, N));
  EXPECT_EQ(N, B);
  // The wrapper reports an unknown student as false; no exception reaches the caller.
  EXPECT_FALSE(ModifierIdPrvEleve(9999, 1));

  // Both attestations start as delivered and dated, so what the import changes can be told from
  // what it leaves.
  TypeEleve E = Eleves.Lire(A);
  E.ASSR1 = ATT_Delivree;
  E.DateASSR1 = 44000;
  E.ASSR2 = ATT_Delivree;
  E.DateASSR2 = 44001;
  Eleves.Modifier(A, E);
  // Only ASSR1 is set in the imported record. ASSR2 keeps its initial value, which counts as
  // "nothing imported", so A's 44001 survives while his 44000 falls to 0.
  TypeEleve Importe{};
  Importe.ASSR1 = ATT_NonDelivree;  // a delivered date is lost
  ReporterAttestationsASSREleve(A, Importe);
  ReporterAttestationsASSREleve(9999, Importe);  // swallowed
  E = Eleves.Lire(A);
  EXPECT_EQ(E.ASSR1, ATT_NonDelivree);
  EXPECT_EQ(E.DateASSR1, 0.0);
  EXPECT_EQ(E.ASSR2, ATT_Delivree);  // not imported: kept
  EXPECT_EQ(E.DateASSR2, 44001.0);
}

// Steps 1 to 3 by the version read and the converting state, as the correction step gives them.
TEST_F(VltEleve, EtapesApresChargement) {
  // One row: the version read, whether the base is converting, then the three effects expected on
  // the student.
  struct TCas {
    TypeVersion Version;
    bool Conversion;
    bool ExportEfface, IdPrvLibere, InfosBrevet;
  };
  const TCas Cas[] = {
      {CreerVersion({9, 0, 0, 15}), false, true, true, true},
      {CreerVersion({9, 0, 0, 16}), false, false, true, true},
      {CreerVersion({10, 0, 1, 0}), false, false, false, true},
      {CreerVersion({11, 0, 0, 0}), true, false, false, true},
      {CreerVersion({12, 0, 0, 1}), false, false, false, false},
      {CreerVersion({21, 0, 0, 1}), false, false, false, false},
      {CreerVersion({21, 0, 0, 1}), true, false, false, true},
  };
  TXiEleve_Base& Eleves = *TableEleves(*FBase);
  const Cardinal N = Eleve(u"Alpha");
  TXiInfosBrevetEleve& Infos = *FBase->Table<TXiInfosBrevetEleve>();
  // Without the level "P3" there is no exam information to make.
  TraitementApresChargementBaseEleves(CreerVersion({11, 0, 0, 0}), *FNetBase, 4u);
  EXPECT_EQ(Infos.NombreArticles(), 0);
  // The level is created only now, because the call above had to run without it.
  TypePalier Palier{};
  Palier.Libelle = u"Palier 3";
  Palier.Code = u"P3";
  Palier.Ordre = 3;
  const Cardinal P3 = FBase->Table<TXiPalier>()->Creer(Palier);
  for (const TCas& C : Cas) {
    // Each case starts without the record.
    if (const Cardinal I = Infos.GetNumeroInfosBrevet(N, P3)) Infos.Supprimer(I);
    // All the cases share this student, so the flag and the IdPrv are set again each time; an
    // earlier case may have cleared them.
    TypeEleve E = Eleves.Lire(N);
    E.EstExportePostBac = true;
    E.IdPrv = 5;
    Eleves.Modifier(N, E);
    // Parties is a bit mask and stays 0 when the students' step is not among those applicable. The
    // call below must then change nothing.
    Cardinal Parties = 0;
    for (const TypeEtapeApplicable& A : EtapesCorrectionApplicables(C.Version, CreerVersion({21, 0, 0, 15}),
                                                                     C.Conversion ? 1u << EB_Conversion : 0u))
      if (A.Etape == ECC_ElevesEtHistorique) Parties = A.Parties;
    TraitementApresChargementBaseEleves(C.Version, *FNetBase, Parties);
    E = Eleves.Lire(N);
    EXPECT_EQ(E.EstExportePostBac, !C.ExportEfface) << StringVersUtf8(VersionEnChaine(C.Version, u"."));
    EXPECT_EQ(E.IdPrv, C.IdPrvLibere ? IdPrvNonAttribue() : 5u) << StringVersUtf8(VersionEnChaine(C.Version, u"."));
    // The one student's record at "P3", and no other.
    EXPECT_EQ(Infos.GetNumeroInfosBrevet(N, P3) != 0, C.InfosBrevet) << StringVersUtf8(VersionEnChaine(C.Version, u"."));
    EXPECT_EQ(Infos.NombreArticles(), C.InfosBrevet ? 1 : 0);
  }
  // A student who holds his "P3" exam information already (the last case made it) gets none
  // again.
  const Cardinal Avant = Infos.GetNumeroInfosBrevet(N, P3);
  // Without an existing record the repeat below would prove nothing, so the test stops here if
  // there is none.
  ASSERT_NE(Avant, 0u);
  // The mask 4u asks for the exam information part alone. The same record number and a count still
  // at 1 together rule out both a replacement and a duplicate.
  TraitementApresChargementBaseEleves(CreerVersion({11, 0, 0, 0}), *FNetBase, 4u);
  EXPECT_EQ(Infos.GetNumeroInfosBrevet(N, P3), Avant);
  EXPECT_EQ(Infos.NombreArticles(), 1);
}

// Converting, each student's new "P3" exam information names his first modern language's
// "LVE-A2" result at "P3" when his class of the year is of a college level: a college student
// with such a result gets it, one of another level and one without any get none.
TEST_F(VltEleve, LaFicheDeBrevetDUneBaseConvertieNommeLaRelationDeLV1) {
  // Creates a zeroed record of the table's own type, lets the callback fill it and returns its
  // number for later references. The Ident is 900 plus the current count, so a table holding two
  // records gives 902; it stays distinct as long as nothing is deleted in between.
  const auto Creer_ = [&](auto& ATable, auto AChanger) {
    typename std::remove_reference_t<decltype(ATable)>::TEnregistrement R{};
    R.Ident = 900 + ATable.NombreArticles();
    AChanger(R);
    return ATable.CreerArticleSansControle(R);
  };
  // The later day is passed first here, whereas Membre takes the earlier one first. Both describe
  // the same span, 46266 to 46568, so the students belong to their class for the whole year.
  FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, 46568, 46266);
  const Cardinal P3 = Creer_(*FBase->Table<TXiPalier>(), [](TypePalier& P) { P.Code = u"P3"; P.Ordre = 3; });
  const Cardinal LVE = Creer_(*FBase->Table<TXiPilierDeCompetence>(), [](TypePilierDeCompetence& P) { P.Code = u"LVE-A2"; });
  const Cardinal LV1 = Creer_(*FBase->Table<TXiMetaMatiere>(), [](TypeMetaMatiere& M) { M.Libelle = u"LV1"; });
  // This reference is what makes the subject a first modern language: the result points to a
  // service, the service to this subject, and the subject to "LV1".
  const Cardinal Anglais = Creer_(*FBase->Table<TXiMatiere>(), [&](TypeMatiere& M) { M.Code = u"ANG"; M.NumeroMetaMatiere = LV1; });
  TXiNiveau& Niveaux = *FBase->Table<TXiNiveau>();
  const Cardinal Sixieme = Creer_(Niveaux, [](TypeNiveau& N) { N.OrigineCreation = OCN_Pre_6EME; N.Libelle = u"6EME"; });
  // The level is also registered as the predefined one. "BTS" below gets neither an origin nor
  // this registration, which is what sets it apart from a college level.
  Niveaux.SetNiveauPredefini(OCN_Pre_6EME, Sixieme);
  const Cardinal Autre = Creer_(Niveaux, [](TypeNiveau& N) { N.Libelle = u"BTS"; });
  const auto Classe = [&](const char16_t* ANom, Cardinal ANiveau) {
    return Creer_(*FBase->Table<TXiClasse>(), [&](TypeClasse& K) { K.Nom = ANom; K.NumeroNiveau = ANiveau; });
  };
  const Cardinal K6 = Classe(u"6A", Sixieme), KBts = Classe(u"BTS1", Autre);
  const Cardinal Service = Creer_(*FBase->Table<TXiService>(), [&](TypeService& S) {
    S.GenreService = GS_Matiere;
    S.NumeroMatiere = Anglais;
    S.NumeroClasse = K6;
  });
  // The results differ only in their student; pillar, level and service are shared.
  const auto RelationLVE = [&](Cardinal AEleve) {
    return Creer_(*FBase->Table<TXiRelationElevePilierDeCompetence>(), [&](TypeRelationElevePilierDeCompetence& R) {
      R.NumeroEleve = AEleve;
      R.NumeroPilierDeCompetence = LVE;
      R.NumeroPalier = P3;
      R.NumeroService = Service;
    });
  };
  const Cardinal College = Eleve(u"Alpha"), SansRelation = Eleve(u"Beta"), DAutreNiveau = Eleve(u"Gamma");
  for (const auto& [E, K] : {std::pair{College, K6}, {SansRelation, K6}, {DAutreNiveau, KBts}})
    Membre(E, TypeGenreRessource::Classe, K, 46266, 46568);
  const Cardinal Attendue = RelationLVE(College);
  // This student has a result as well, so the 0 expected for him can only come from the level of
  // his class.
  RelationLVE(DAutreNiveau);
  Cardinal Parties = 0;
  for (const TypeEtapeApplicable& A :
       EtapesCorrectionApplicables(CreerVersion({21, 0, 0, 1}), CreerVersion({21, 0, 0, 15}), 1u << EB_Conversion))
    if (A.Etape == ECC_ElevesEtHistorique) Parties = A.Parties;
  ASSERT_TRUE(Parties & 4u);
  TraitementApresChargementBaseEleves(CreerVersion({21, 0, 0, 1}), *FNetBase, Parties);
  const TXiInfosBrevetEleve& Infos = *FBase->Table<TXiInfosBrevetEleve>();
  // A student without a record is absent from the map, while one whose record names no result is
  // present with 0. The comparison therefore also proves that all three records were made.
  std::map<double, double> RelationDe;
  for (const Cardinal E : {College, SansRelation, DAutreNiveau})
    if (const Cardinal I = Infos.GetNumeroInfosBrevet(E, P3)) RelationDe[E] = Infos.Lire(I).NumeroRelationElevePilier;
  EXPECT_EQ(RelationDe, (std::map<double, double>{{College, Attendue}, {SansRelation, 0}, {DAutreNiveau, 0}}));
}

}  // namespace
}  // namespace test
}  // namespace qv
