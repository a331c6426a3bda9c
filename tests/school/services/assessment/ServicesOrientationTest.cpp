// The orientation catalogue (an orientation's deletion with what names it, a nature's, the level
// links' checks), the pupils' orientation entries carried from one stage to another, the
// statistics models, and the teacher-edition bases' log.
#include <gtest/gtest.h>

#include <vector>

#include "core/base/Exception.h"
#include "school/services/core/ServicesConversionNetServices.h"
#include "school/services/assessment/ServiceSpecialite.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.h"
#include "school/services/assessment/ServicesOrientation.h"
#include "school/services/assessment/ServicesOrientationEleve.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_ModeleOrientation.h"
#include "school/tables/assessment/TableDor_Nature.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/assessment/TableDor_BasesProfesseurs.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "services/ResultatsServices.h"
#include "tests/support/core/systeme/OutilsEssai.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

// The pupils' entries' service refusing the whole change of one entry.
class TOrientationsEleveRefusantes : public TServiceOrientationEleve {
 public:
  using TServiceOrientationEleve::TServiceOrientationEleve;
  // Number of the entry whose change is refused. With the initial 0 no existing entry is refused
  // and the class behaves like its base.
  Cardinal Refusee = 0;
  // Throws before calling the base class, so the refused entry is not written. The others take the
  // real path, which means that a caller may have rewritten some entries by the time it meets the
  // refused one.
  void Modifier(Cardinal N, const TypeOrientationEleve& AOrientation) override {
    if (N == Refusee) throw Exception(u"Refus du service");
    TServiceOrientationEleve::Modifier(N, AOrientation);
  }
};

// The students' services' base and list (every row of the local lists), with a default print
// header for the schools made here.
class Orientations : public ServicesEleves {
 protected:
  Orientations() {
    Table<TXiEtablissementBase>().SetCompteurIdent(1);
    Table<TXiEntete>().SetNumeroEntetePrincipal(CreerArticleVide(&Table<TXiEntete>(), [](TypeEnteteCP&) {}));
  }
  TRef<IServiceOrientation> Catalogue() { return GetServiceOrientation(Liste()); }
  TRef<IServiceRelationOrientationNiveau> Niveaux() { return GetServiceRelationOrientationNiveau(Liste()); }
  TRef<IServiceNature> Natures() { return GetServiceNature(Liste()); }
  TRef<IServiceOrientationEleve> Voeux() { return GetServiceOrientationEleve(Liste()); }
  // Makes the orientation through the service, with CycleLong for all, and returns its number.
  Cardinal Orientation(const String& ALibelle) {
    Cardinal N = 0;
    Catalogue()->Creer(ALibelle, CycleLong, N);
    return N;
  }
  // Written straight into the table, without the level's service.
  Cardinal Niveau(const String& ALibelle) {
    return CreerArticleVide(&Table<TXiNiveau>(), [&](TypeNiveau& N) { N.Libelle = ALibelle; });
  }
  // A pupil's entry of a stage and rank naming an orientation.
  Cardinal Voeu(Cardinal AEleve, TypeGenreOrientation AGenre, Cardinal AOrdre, Cardinal AOrientation = 0,
                const String& ACommentaire = u"") {
    // Creer takes the pupil, the stage, the rank and the origin but neither orientation nor
    // comment. These are added by reading the record back and writing it whole with Modifier;
    // starting from an empty record instead would wipe what Creer has just set. With AOrientation
    // at 0 the entry names no orientation.
    Cardinal N = 0;
    Voeux()->Creer(AEleve, AGenre, AOrdre, OSO_Veltrac, N);
    TypeOrientationEleve R = Table<TXiOrientationEleve>().Lire(N);
    R.NumeroOrientation = AOrientation;
    R.Commentaire = ACommentaire;
    Voeux()->Modifier(N, R);
    return N;
  }
};

// Offered at two levels, with a speciality, a school and three wishes: the links go, the wishes
// stay without it; the flag changes nothing; another orientation keeps its own.
TEST_F(Orientations, SupprimerUneOrientationEmporteSesLiensEtGardeLesVoeux) {
  // Both passes run in the same base, so the labels depend on Forcer to keep the articles of the
  // second pass apart from those of the first.
  for (const Boolean Forcer : {false, true}) {
    SCOPED_TRACE(Forcer);
    const Cardinal O = Orientation(Forcer ? u"BAC PRO" : u"BAC GENERAL");
    const Cardinal Autre = Orientation(Forcer ? u"CAP 1" : u"CAP 2");
    Cardinal L1 = 0, L2 = 0, Gardee = 0, S = 0, E = 0, Offre = 0;
    Niveaux()->Creer(O, Niveau(Forcer ? u"2NDE A" : u"2NDE B"), 0, L1);
    Niveaux()->Creer(O, Niveau(Forcer ? u"1ERE A" : u"1ERE B"), 0, L2);
    // This link joins the other orientation to the very level of L1, read from that link. It must
    // survive, which shows that the links to delete are chosen by orientation and not by level.
    Niveaux()->Creer(Autre, Table<TXiRelationOrientationNiveau>().Lire(L1).NumeroNiveau, 0, Gardee);
    GetServiceSpecialite(Liste())->Creer(u"Informatique", O, S);
    GetServiceEtablissement(Liste())->Creer(Forcer ? u"Lycée A" : u"Lycée B", u"", {}, E);
    GetServiceRelationOrientationEtablissement(Liste())->Creer(O, E, Offre);
    const Cardinal P = Eleve(Forcer ? u"DURAND" : u"MARTIN");
    // One entry at each of three stages, all at rank 1, so clearing the orientation at a single
    // stage would not be enough. The first has a comment, used below to see what else the
    // rewriting changes.
    const std::vector<Cardinal> Choix = {Voeu(P, CO_DemandeFamilleT2, 1, O, u"premier"), Voeu(P, CO_DemandeFamilleT3, 1, O),
                                         Voeu(P, CO_AvisConseil, 1, O)};

    Catalogue()->Supprimer(O, Forcer);
    EXPECT_FALSE(Table<TXiOrientation>().ArticleExiste(O));
    for (const Cardinal L : {L1, L2}) EXPECT_FALSE(Table<TXiRelationOrientationNiveau>().ArticleExiste(L));
    EXPECT_FALSE(Table<TXiSpecialite>().ArticleExiste(S));
    EXPECT_FALSE(Table<TXiRelationOrientationEtablissement>().ArticleExiste(Offre));
    // Lire also proves that the entry is still there: its reference is set to 0 and the record is
    // not deleted.
    for (const Cardinal C : Choix) EXPECT_EQ(Table<TXiOrientationEleve>().Lire(C).NumeroOrientation, 0u);
    // The comment is intact, so the entry was rewritten with its other content kept.
    EXPECT_EQ(Table<TXiOrientationEleve>().Lire(Choix[0]).Commentaire, u"premier");
    EXPECT_TRUE(Table<TXiRelationOrientationNiveau>().ArticleExiste(Gardee));
  }
  EXPECT_THROW(Catalogue()->Supprimer(0, false), EExceptionArticleInexistant);
}

// A wish that cannot be rewritten undoes the whole deletion: links, speciality and orientation.
TEST_F(Orientations, UnVoeuRefuseLaisseLOrientationEntiere) {
  const Cardinal O = Orientation(u"BTS");
  Cardinal L = 0, S = 0;
  Niveaux()->Creer(O, Niveau(u"TERM"), 0, L);
  GetServiceSpecialite(Liste())->Creer(u"Commerce", O, S);
  const Cardinal P = Eleve(u"PETIT");
  const Cardinal V1 = Voeu(P, CO_DemandeFamilleT2, 1, O), V2 = Voeu(P, CO_DemandeFamilleT2, 2, O);
  // Creating it in the same list is enough for the catalogue's service to reach it in place of the
  // plain one. This comes after the two entries because Refusee needs the number of V2.
  const TRef<TOrientationsEleveRefusantes> Refusante = Creer<TOrientationsEleveRefusantes>(Liste(), FBase.get());
  Refusante->Refusee = V2;
  EXPECT_THROW(Catalogue()->Supprimer(O, false), Exception);
  EXPECT_TRUE(Table<TXiOrientation>().ArticleExiste(O));
  EXPECT_TRUE(Table<TXiRelationOrientationNiveau>().ArticleExiste(L));
  EXPECT_TRUE(Table<TXiSpecialite>().ArticleExiste(S));
  // V1 matters as much as V2: if it was rewritten before V2 refused, its reference to O must have
  // come back with the rollback.
  for (const Cardinal V : {V1, V2}) EXPECT_EQ(Table<TXiOrientationEleve>().Lire(V).NumeroOrientation, O);
  // The same refusal through the array form raises nothing under OOT_ContinuerSiErreur: the result
  // lists O among the numbers in error.
  const TRef<IResultat> R = Catalogue()->SupprimerTableau({O}, OOT_ContinuerSiErreur);
  TCardinalDynArray EnErreur;
  Supports<IResultatOperationTableau>(R)->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, TCardinalDynArray{O});
}

// A user's nature leaves its two level links without a nature; a built-in one is refused whole,
// though it may be rewritten.
TEST_F(Orientations, UneNatureSupprimeeQuitteSesLiensUnePredefinieEstRefusee) {
  const Cardinal O = Orientation(u"CAP");
  Cardinal Utilisateur = 0, Passage = 0;
  Natures()->Creer(u"Passerelle", Utilisateur);
  // Creer gives the origin of a user's nature. A built-in one has to come from CreerSurModele,
  // which keeps the origin of the model, as below.
  EXPECT_EQ(Table<TXiNature>().Lire(Utilisateur).OrigineCreation, OCNO_Utilisateur);
  TypeNature Predefinie{};
  Predefinie.OrigineCreation = OCNO_Pre_Passage;
  Predefinie.Libelle = u"Passage";
  Natures()->CreerSurModele(Predefinie, Passage);
  Cardinal L1 = 0, L2 = 0, L3 = 0;
  Niveaux()->Creer(O, Niveau(u"3EME"), Utilisateur, L1);
  Niveaux()->Creer(O, Niveau(u"4EME"), Utilisateur, L2);
  Niveaux()->Creer(O, Niveau(u"5EME"), Passage, L3);

  // The wording is compared as well as the refusal, so changing the message in the services means
  // changing it here. The link L3 still names the nature afterwards: the check comes before the
  // links are touched.
  EXPECT_EQ(essai::MessageDe<EResultat>([&] { Natures()->Supprimer(Passage); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(Table<TXiRelationOrientationNiveau>().Lire(L3).NumeroNature, Passage);
  // Reads the stored record before changing its label, so the origin written back is the one
  // already there.
  Predefinie = Table<TXiNature>().Lire(Passage);
  Predefinie.Libelle = u"Passage en seconde";
  Natures()->Modifier(Passage, Predefinie);
  EXPECT_EQ(Table<TXiNature>().Lire(Passage).Libelle, u"Passage en seconde");

  Natures()->Supprimer(Utilisateur);
  EXPECT_FALSE(Table<TXiNature>().ArticleExiste(Utilisateur));
  for (const Cardinal L : {L1, L2}) {
    // The links stay and lose the nature alone: they still join an orientation to a level, and 0
    // is an accepted nature.
    EXPECT_TRUE(Table<TXiRelationOrientationNiveau>().ArticleExiste(L));
    EXPECT_EQ(Table<TXiRelationOrientationNiveau>().Lire(L).NumeroNature, 0u);
  }
  TCardinalDynArray EnErreur;
  Supports<IResultatOperationTableau>(Natures()->SupprimerTableau({Passage}, OOT_ContinuerSiErreur))
      ->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, TCardinalDynArray{Passage});
}

// The orientation and level required, the nature 0 or existing, checked in that order; nothing
// written on a refusal. ModifierNature accepts 0.
TEST_F(Orientations, UnLienDeNiveauVerifieOrientationNiveauPuisNature) {
  const Cardinal O = Orientation(u"BEP"), N = Niveau(u"6EME");
  Cardinal Nature = 0, L = 0;
  Natures()->Creer(u"Autre", Nature);
  // One accepted row, then four refused ones with a single fault each: level 0, orientation 0, an
  // absent nature, an absent orientation. As no row has two faults, each refusal can be put down
  // to one argument.
  const struct {
    Cardinal Orientation, Niveau, Nature;
    bool Accepte;
  } Cas[] = {{O, N, 0, true}, {O, 0, 0, false}, {0, N, 0, false}, {O, N, Nature + 50, false}, {O + 50, N, 0, false}};
  for (const auto& C : Cas) {
    SCOPED_TRACE(testing::Message() << C.Orientation << " " << C.Niveau << " " << C.Nature);
    // Counted again for each row, because the accepted row adds a link. A refusal must leave this
    // count as it is.
    const Cardinal Avant = Table<TXiRelationOrientationNiveau>().NombreArticles();
    Cardinal Cree = 0;
    if (C.Accepte) {
      Niveaux()->Creer(C.Orientation, C.Niveau, C.Nature, Cree);
      // The link of the accepted row is kept for the changes of nature after the loop, so that row
      // has to remain in the table.
      L = Cree;
      EXPECT_EQ(Table<TXiRelationOrientationNiveau>().Lire(L).NumeroNature, 0u);
    } else {
      EXPECT_THROW(Niveaux()->Creer(C.Orientation, C.Niveau, C.Nature, Cree), EExceptionArticleInexistant);
      EXPECT_EQ(Table<TXiRelationOrientationNiveau>().NombreArticles(), Avant);
    }
  }
  Niveaux()->ModifierNature(L, Nature);
  EXPECT_EQ(Table<TXiRelationOrientationNiveau>().Lire(L).NumeroNature, Nature);
  EXPECT_THROW(Niveaux()->ModifierNature(L, Nature + 50), EExceptionArticleInexistant);
  Niveaux()->ModifierNature(L, 0);
  EXPECT_EQ(Table<TXiRelationOrientationNiveau>().Lire(L).NumeroNature, 0u);
  Cardinal Offre = 0;
  // The orientation is valid here and the school is 0, so the link to a school requires its second
  // end too.
  EXPECT_THROW(GetServiceRelationOrientationEtablissement(Liste())->Creer(O, 0, Offre), EExceptionArticleInexistant);
}

// Stage-1 ranks 1, 2, 5 onto stage-2 ranks 2 and 4: rank 1 created, 2 overwritten, 3 created, 4
// kept; stage 1 unchanged; a pupil without entries unchanged; no pupil counted a success.
TEST_F(Orientations, LeReportCopieLeKiemeVoeuAuRangK) {
  const Cardinal O1 = Orientation(u"A"), O2 = Orientation(u"B"), O5 = Orientation(u"C"), Ancienne = Orientation(u"D");
  const Cardinal P = Eleve(u"REPORT"), Vide = Eleve(u"VIDE");
  // The ranks have a gap, 1, 2 then 5, which separates an entry's position from its rank: S5 is
  // the third entry and must land at rank 3.
  const Cardinal S1 = Voeu(P, CO_DemandeFamilleT2, 1, O1, u"un"), S2 = Voeu(P, CO_DemandeFamilleT2, 2, O2),
                 S5 = Voeu(P, CO_DemandeFamilleT2, 5, O5);
  // Both target entries name Ancienne, an orientation absent from the source stage. Reading O2 in
  // C2 afterwards therefore proves the overwrite, and C4 is compared whole with the copy taken
  // here.
  const Cardinal C2 = Voeu(P, CO_DemandeFamilleT3, 2, Ancienne), C4 = Voeu(P, CO_DemandeFamilleT3, 4, Ancienne, u"quatre");
  const TypeOrientationEleve Avant4 = Table<TXiOrientationEleve>().Lire(C4);
  // Measured rather than assumed to be 0, so the test holds whatever a new pupil starts with.
  const Cardinal VideAvant = Table<TXiOrientationEleve>().OrientationsDEleve(Vide).size();

  const TRef<IResultat> R = Voeux()->ReporterOrientationTableauElevesDeType1VersType2(
      {P, Vide}, CO_DemandeFamilleT2, CO_DemandeFamilleT3, OOT_ContinuerSiErreurRetourSucces);
  const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R);
  ASSERT_TRUE(Partiel);
  EXPECT_EQ(Partiel->NbSucces(), 0);
  EXPECT_EQ(R->NbResultats(), 0);
  const auto& T = Table<TXiOrientationEleve>();
  // Number of the pupil's entry at rank K of the target stage, 0 when there is none. T refers to
  // the table itself, so these reads see the state after the carry-over.
  const auto Rang = [&](Cardinal K) { return T.GetNumeroParEleveGenreEtOrdre(P, CO_DemandeFamilleT3, K); };
  EXPECT_EQ(T.Lire(Rang(1)).NumeroOrientation, O1);
  EXPECT_EQ(T.Lire(Rang(1)).Commentaire, u"un");
  EXPECT_EQ(T.Lire(Rang(1)).OrigineSaisie, OSO_Veltrac);
  // Same number as before: the entry was rewritten in place, not deleted and made again, and
  // whatever refers to it remains valid.
  EXPECT_EQ(Rang(2), C2);
  EXPECT_EQ(T.Lire(C2).NumeroOrientation, O2);
  EXPECT_EQ(T.Lire(Rang(3)).NumeroOrientation, O5);
  EXPECT_EQ(T.Lire(C4), Avant4);
  // The source rank 5 is not carried as such: its entry went to rank 3 and nothing was made at
  // rank 5.
  EXPECT_EQ(Rang(5), 0u);
  // The source entries keep their ranks and their orientations: the carry-over copies and does not
  // move.
  EXPECT_EQ(T.Lire(S1).Ordre, 1u);
  EXPECT_EQ(T.Lire(S2).NumeroOrientation, O2);
  EXPECT_EQ(T.Lire(S5).Ordre, 5u);
  EXPECT_EQ(T.OrientationsDEleve(Vide).size(), VideAvant);
}

// A pupil whose carry-over fails part-way keeps his stage-2 entries as they were and is reported;
// the next pupil is carried.
TEST_F(Orientations, UnEleveEnEchecGardeSesVoeuxCommeIlsEtaient) {
  const Cardinal O1 = Orientation(u"A"), O2 = Orientation(u"B"), Ancienne = Orientation(u"D");
  const Cardinal P = Eleve(u"ECHEC"), Q = Eleve(u"SUIVANT");
  Voeu(P, CO_AvisConseil, 1, O1);
  Voeu(P, CO_AvisConseil, 2, O2);
  // The target stage has an entry at rank 2 and none at rank 1. The carry-over thus creates rank 1
  // first and fails next, on rewriting this entry, which leaves something to undo.
  const Cardinal Bloquee = Voeu(P, CO_DecisionConseil, 2, Ancienne);
  Voeu(Q, CO_AvisConseil, 1, O1);
  const Cardinal AvantP = Table<TXiOrientationEleve>().OrientationsDEleve(P).size();
  const TRef<TOrientationsEleveRefusantes> Refusante = Creer<TOrientationsEleveRefusantes>(Liste(), FBase.get());
  Refusante->Refusee = Bloquee;

  // The failing pupil comes first, so finding Q carried shows both that the loop went on and that
  // undoing P did not reach beyond him.
  const TRef<IResultat> R = Voeux()->ReporterOrientationTableauElevesDeType1VersType2({P, Q}, CO_AvisConseil,
                                                                                     CO_DecisionConseil, OOT_ContinuerSiErreur);
  TCardinalDynArray EnErreur;
  Supports<IResultatOperationTableau>(R)->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, TCardinalDynArray{P});
  // Q was carried and yet the count is 0: with this option the result speaks of the failures and
  // not of the successes.
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 0);
  const auto& T = Table<TXiOrientationEleve>();
  EXPECT_EQ(T.GetNumeroParEleveGenreEtOrdre(P, CO_DecisionConseil, 1), 0u);  // the rank-1 entry made is undone
  EXPECT_EQ(T.OrientationsDEleve(P).size(), AvantP);
  EXPECT_EQ(T.Lire(Bloquee).NumeroOrientation, Ancienne);
  EXPECT_EQ(T.Lire(T.GetNumeroParEleveGenreEtOrdre(Q, CO_DecisionConseil, 1)).NumeroOrientation, O1);
  Cardinal N = 0;
  EXPECT_THROW(Voeux()->Creer(0, CO_AvisConseil, 1, OSO_Aucune, N), EExceptionArticleInexistant);
}

// A new model: every column in enumeration order, shown, at the widths of its row; the built-in
// standard one is refused, a user's deleted.
TEST_F(Orientations, UnNouveauModeleDeStatistiquesEtLeStandardGarde) {
  const TRef<IServiceModeleOrientation> Modeles = GetServiceModeleOrientation(Liste());
  Cardinal N = 0, Standard = 0;
  Modeles->Creer(u"Mon modèle", N);
  const TypeModeleOrientation M = Table<TXiModeleOrientation>().Lire(N);
  EXPECT_EQ(M.OrigineCreation, OCMO_Utilisateur);
  EXPECT_EQ(M.Libelle, u"Mon modèle");
  // Each column's first three widths, then the one of the seven others.
  const Integer Largeurs[15][4] = {{50, 60, 80, 120}, {60, 60, 80, 112}, {80, 80, 80, 82},  {60, 60, 80, 112},
                                   {60, 60, 80, 112}, {50, 60, 80, 120}, {30, 30, 30, 40},  {50, 60, 80, 120},
                                   {50, 60, 80, 120}, {50, 60, 80, 120}, {50, 60, 80, 120}, {80, 80, 80, 100},
                                   {85, 85, 85, 50},  {50, 60, 80, 120}, {40, 40, 50, 60}};
  for (Integer C = 0; C < 15; ++C) {
    SCOPED_TRACE(C);
    const auto Colonne = static_cast<TypeColonneStatOrientationClasse>(C);
    // Ranks start at 1 while the enumeration starts at 0, so column 0 has rank 1 and column 14 has
    // rank 15.
    EXPECT_EQ(M.TabRangCol[Colonne], Cardinal(C + 1));
    EXPECT_TRUE(M.TabVisibleCol[Colonne]);
    for (Integer T = 0; T < 10; ++T)
      EXPECT_EQ(M.TabLargeurCol[Colonne][static_cast<TypeGenreTailleColonne>(T)], Largeurs[C][T < 3 ? T : 3]) << T;
  }
  // The standard model is a copy of the user's one with another origin and label. The widths and
  // ranks are the same, so the refusal below depends on what was changed here.
  TypeModeleOrientation S = M;
  S.OrigineCreation = OCMO_Pre_Standard;
  S.Libelle = u"Standard";
  Modeles->CreerSurModele(S, Standard);
  EXPECT_EQ(essai::MessageDe<EResultat>([&] { Modeles->Supprimer(Standard); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_TRUE(Table<TXiModeleOrientation>().ArticleExiste(Standard));
  Modeles->Supprimer(N);
  EXPECT_FALSE(Table<TXiModeleOrientation>().ArticleExiste(N));
}

// The stored layouts' conversions create the catalogue's articles through the services: a level
// link of level 0 is refused by the service's check (the table alone would refuse its reference
// otherwise).
TEST_F(Orientations, LesConversionsCreentParLesServices) {
  // The conversions are given the base and no list, so the base must know the services before the
  // first conversion runs. The link is removed at the end of the test so that the base keeps no
  // pointer to the list.
  FBase->SetServices(Liste());
  const auto Conversions = Creer<TServicesConversionNetServices>();
  const Cardinal O = Conversions->CreerOrientation(FBase.get(), u"CAP", CycleCourt);
  // CycleCourt differs from the CycleLong that the fixture's helper uses, so the value read here
  // was passed on by the conversion.
  EXPECT_EQ(Table<TXiOrientation>().Lire(O).Cycle, CycleCourt);
  // Orientation valid, level 0, nature 0. Nature 0 is accepted, as the next creation shows, so the
  // refusal is about the level.
  EXPECT_THROW(Conversions->CreerRelationOrientationNiveau(FBase.get(), O, 0, 0), EExceptionArticleInexistant);
  const Cardinal L = Conversions->CreerRelationOrientationNiveau(FBase.get(), O, Niveau(u"3EME"), 0);
  EXPECT_EQ(Table<TXiRelationOrientationNiveau>().Lire(L).NumeroOrientation, O);
  FBase->SetServices(nullptr);
}

// The teacher-edition log: each direction fills its own entry only; teacher 0 refused; an array
// deletion over [record, missing] deletes the first and names the second.
TEST_F(Orientations, UnJournalDeBaseProfesseurParSens) {
  const TRef<IServiceBasesProfesseurs> Bases = GetServiceBasesProfesseurs(Liste());
  TypeProfesseur P{};
  P.Ident = 810;
  P.Nom = u"MARTIN";
  // Written through the table without its checks, since the log needs nothing but a teacher that
  // exists.
  const Cardinal Prof = Table<TXiProfesseur>().CreerArticleSansControle(P);
  // One record per direction. Together the two passes show that the direction chooses which
  // element of InfosRecuperees is filled, whichever of the two it is.
  for (const TypeGenreImportExport Sens : {ExportBaseProfesseur, ImportBaseProfesseur}) {
    SCOPED_TRACE(Integer(Sens));
    Cardinal N = 0;
    // The four counts 10, 20, 30 and 4 are all different, so two of them swapped on the way to the
    // record would show in the comparison below.
    Bases->CreerInfosBaseProf(Prof, 3 + Cardinal(Sens), VBP_Email, Sens, 10, 20, 30, 4, u"Secrétariat", 46000.5, N);
    const TypeBasesProfesseurs B = Table<TXiBasesProfesseurs>().Lire(N);
    EXPECT_EQ(B.NumeroProfesseur, Prof);
    EXPECT_EQ(B.Vecteur, VBP_Email);
    const TypeNbInfosRecuperees& Rempli = B.InfosRecuperees[Sens];
    EXPECT_EQ((std::vector<Cardinal>{Rempli.NbDevoirs, Rempli.NbNotes, Rempli.NbAppreciations, Rempli.NbOrientationsEleve}),
              (std::vector<Cardinal>{10, 20, 30, 4}));
    EXPECT_EQ(Rempli.NomExecuteur, u"Secrétariat");
    EXPECT_EQ(Rempli.Date, 46000.5);
    // The entry of the other direction must be blank in full: counts at 0, no name, date 0.
    const TypeGenreImportExport Autre = Sens == ExportBaseProfesseur ? ImportBaseProfesseur : ExportBaseProfesseur;
    const TypeNbInfosRecuperees& Vide = B.InfosRecuperees[Autre];
    EXPECT_EQ((std::vector<Cardinal>{Vide.NbDevoirs, Vide.NbNotes, Vide.NbAppreciations, Vide.NbOrientationsEleve}),
              (std::vector<Cardinal>{0, 0, 0, 0}));
    EXPECT_TRUE(Vide.NomExecuteur.empty());
    EXPECT_EQ(Vide.Date, 0);
  }
  // Counted after the loop, which left records in the table. It serves twice: the refused creation
  // must not change it, and the array deletion must lower it by exactly one.
  const Cardinal Avant = Table<TXiBasesProfesseurs>().NombreArticles();
  Cardinal N = 0;
  EXPECT_THROW(Bases->CreerInfosBaseProf(0, 1, VBP_Aucun, ExportBaseProfesseur, 0, 0, 0, 0, u"", 0, N),
               EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiBasesProfesseurs>().NombreArticles(), Avant);

  // Needs at least one record in the table, which the loop above provides. Premier + 50 is far
  // beyond the records made here and stands for a missing one.
  const Cardinal Premier = Table<TXiBasesProfesseurs>().ListeNumeros()[0];
  TCardinalDynArray EnErreur;
  Supports<IResultatOperationTableau>(Bases->SupprimerTableauInfosBaseProf({Premier, Premier + 50}, OOT_ContinuerSiErreur))
      ->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, TCardinalDynArray{Premier + 50});
  EXPECT_FALSE(Table<TXiBasesProfesseurs>().ArticleExiste(Premier));
  EXPECT_EQ(Table<TXiBasesProfesseurs>().NombreArticles(), Avant - 1);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

// A level's deletion takes the orientations' links to it through their service; another level's
// stay.
TEST_F(Orientations, UnNiveauSupprimeEmporteSesLiensDOrientation) {
  // Both links name the same orientation and differ by level, the reverse of the orientation's own
  // deletion test: the selection must now be made by level.
  const Cardinal O = Orientation(u"BAC"), Seconde = Niveau(u"2NDE"), Premiere = Niveau(u"1ERE");
  Cardinal L1 = 0, L2 = 0;
  Niveaux()->Creer(O, Seconde, 0, L1);
  Niveaux()->Creer(O, Premiere, 0, L2);
  GetServiceNiveau(Liste())->Supprimer(Seconde);
  EXPECT_FALSE(Table<TXiNiveau>().ArticleExiste(Seconde));
  EXPECT_FALSE(Table<TXiRelationOrientationNiveau>().ArticleExiste(L1));
  EXPECT_TRUE(Table<TXiRelationOrientationNiveau>().ArticleExiste(L2));
}

// A teacher's deletion takes his log records through the log's service; another's stays.
TEST_F(Orientations, UnProfesseurSupprimeEmporteSonJournalDeBases) {
  PreparerProfesseursServis();
  // The teachers are made by the helpers for served teachers, not by a bare write in the table as
  // in the test above, because the deletion goes through the teachers' service.
  const Cardinal Parti = ProfesseurServi(u"PARTI"), Reste = ProfesseurServi(u"RESTE");
  const TRef<IServiceBasesProfesseurs> Bases = GetServiceBasesProfesseurs(Liste());
  Cardinal B1 = 0, B2 = 0, Gardee = 0;
  Bases->CreerInfosBaseProf(Parti, 1, VBP_Email, ExportBaseProfesseur, 1, 2, 3, 0, u"A", 46000, B1);
  // The teacher's second record differs from the first in medium, direction and date. Both must
  // go, so the deletion chooses by teacher alone. Gardee has the same values as B1 apart from the
  // teacher and must stay.
  Bases->CreerInfosBaseProf(Parti, 2, VBP_Disquette, ImportBaseProfesseur, 1, 2, 3, 0, u"A", 46001, B2);
  Bases->CreerInfosBaseProf(Reste, 1, VBP_Email, ExportBaseProfesseur, 1, 2, 3, 0, u"A", 46000, Gardee);
  GetServiceProfesseur(Liste())->Supprimer(Parti);
  for (const Cardinal B : {B1, B2}) EXPECT_FALSE(Table<TXiBasesProfesseurs>().ArticleExiste(B));
  EXPECT_TRUE(Table<TXiBasesProfesseurs>().ArticleExiste(Gardee));
}

}  // namespace
}  // namespace test
}  // namespace qv
