// The meetings' services over a small school base: a session's deletion taking exactly what hangs
// on it, a teacher's room given twice, the subjects' clean-up before a subject's deletion, the
// availabilities' 45 words; the meetings' lengths, copy, wishes, user subjects, guardians moved
// after today, a guardian detached, places shifted with the session's start, a deletion leaving
// no link.
#include <gtest/gtest.h>

#include "core/base/AuFinal.h"
#include "core/base/DateHeure.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/life/I_CalculateurRencontres.h"
#include "school/services/life/I_ServiceDisponibiliteRencontre.h"
#include "school/services/life/I_ServiceRelationClasseSessionRencontre.h"
#include "school/services/life/I_ServiceRelationRencontreMatiere.h"
#include "school/services/life/I_ServiceRelationRencontreResponsable.h"
#include "school/services/life/I_ServiceRelationSessionRencontreProfSalle.h"
#include "school/services/life/I_ServiceRencontre.h"
#include "school/services/life/I_ServiceSessionRencontre.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.h"
#include "school/tables/life/TableDor_RelationClasseSessionRencontre.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/life/TableDor_RelationSessionRencontreProfSalle.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "services/ExceptionsServices.h"
#include "tests/support/school/services/core/ConnexionProfesseurEssai.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

// Fixture with one session, one student and one teacher, on which the tests hang meetings. A
// meeting is created first, then its subject and guardian links, then its place and state, because
// the later calls need its number. Places are minutes of the day, with 1440 standing for unplaced.
// Changes go through the services and checks read the tables. Tests that need another clock,
// connection or calculator put it in place for their own scope and take it away at the end.
class Rencontres : public ServicesEleves {
 protected:
  // The order matters: the period has to exist before Session() uses its number, and the blank
  // class has to be declared to its table before a test creates a meeting for the student, who has
  // no class.
  Rencontres() {
    PreparerProfesseursServis();
    FPeriode = Article<TXiPeriodeCalendrier>([&](TypePeriodeCalendrier& P) { P.Libelle = u"Année"; });
    TypeClasse C{};
    C.Ident = 1;
    C.Nom = u"6A";
    FClasse = Table<TXiClasse>().CreerArticleSansControle(C);
    // The blank class, which a meeting of a student without class takes.
    C.Ident = 2;
    C.Nom = u"";
    // The same record is reused with another ident and an empty name; the table must be told which
    // row is the blank class.
    Table<TXiClasse>().SetNumeroClasseVide(Table<TXiClasse>().CreerArticleSansControle(C));
    FSession = Session(u"Novembre");
    FEleve = Eleve(u"Durand");
    FProfesseur = ProfesseurServi(u"Dupont");
  }
  TRef<IServiceRencontre> Service() { return GetServiceRencontre(Liste()); }
  // The defaults are what the worked numbers of the tests rest on: day 46000, start at minute 1020
  // (17:00) and meetings of 10 minutes. AJour is there for the tests that need a session on the
  // following day.
  Cardinal Session(const char16_t* ALibelle, TDateTime AJour = 46000) {
    Cardinal N = 0;
    GetServiceSessionRencontre(Liste())->Creer(ALibelle, AJour, 1020, 120, 10, FPeriode, false, GCMR_LaPlusEnseignee, N);
    return N;
  }
  Cardinal Responsable(const char16_t* ANom) {
    Cardinal N = 0;
    GetServiceResponsable(Liste())->Creer(ANom, u"Jean", u"", 0, N);
    return N;
  }
  Cardinal Matiere(const char16_t* ACode) {
    return Article<TXiMatiere>([&](TypeMatiere& M) { M.Code = M.Libelle = ACode; });
  }
  Cardinal Salle(const char16_t* ANom) {
    // The site is made with the first room and its number kept, so later rooms of the same test
    // share it. A test without rooms creates no site.
    if (FSite == 0) FSite = Article<TXiSite>([](TypeSite& S) { S.Nom = u"Principal"; });
    return Article<TXiSalle>([&](TypeSalle& S) {
      S.Nom = ANom;
      S.NumeroSite = FSite;
    });
  }
  // A meeting of the session with those subjects and guardians, placed at APlace when not 1440.
  Cardinal Rencontre(Cardinal ASession, std::initializer_list<Cardinal> AMatieres = {},
                     std::initializer_list<Cardinal> AResponsables = {}, Cardinal APlace = cPlaceRencontreAucune) {
    Cardinal M = 0, L = 0;
    Service()->Creer(ASession, FEleve, FProfesseur, M);
    // L receives the link's number and is overwritten each time; the tests find the links again
    // through the meeting.
    for (const Cardinal X : AMatieres) GetServiceRelationRencontreMatiere(Liste())->Creer(M, X, L);
    for (const Cardinal G : AResponsables) GetServiceRelationRencontreResponsable(Liste())->Creer(M, G, L);
    // With the default value neither call is made and the meeting stays as created, unplaced. With
    // a real minute, both the place and the state are set, since the service takes them
    // separately.
    if (APlace != cPlaceRencontreAucune) {
      Service()->ModifierPlace(M, APlace);
      Service()->ModifierEtat(M, Pose);
    }
    return M;
  }
  TypeRencontre Lire(Cardinal M) { return Table<TXiRencontre>().Lire(M); }
  bool Existe(Cardinal M) { return Table<TXiRencontre>().ArticleExiste(M); }
  // Each link of the meeting as (subject, user's subject), in the table's order.
  std::vector<std::pair<Cardinal, Cardinal>> Matieres(Cardinal M) {
    std::vector<std::pair<Cardinal, Cardinal>> R;
    auto& Liens = Table<TXiRelationRencontreMatiere>();
    for (const Cardinal L : Liens.GetListeRelationsDeRencontreMatiere(M))
      R.emplace_back(Liens.Lire(L).NumeroMatiere, Liens.Lire(L).NumeroMatiereUtilisateur);
    return R;
  }
  // The 45 zero words are the length the service accepts; a shorter or longer array would be
  // refused before a row was made.
  Cardinal Disponibilite(Cardinal ASession, TypeGenreRencontre AGenre, Cardinal AElement) {
    Cardinal N = 0;
    GetServiceDisponibiliteRencontre(Liste())->Creer(ASession, AGenre, AElement, TCardinalDynArray(45, 0), N);
    return N;
  }
  Cardinal Vide() { return Table<TXiMatiere>().NumeroMatiereVide(); }

  Cardinal FSite = 0, FPeriode = 0, FClasse = 0, FSession = 0, FEleve = 0, FProfesseur = 0;
};

// Everything of the session goes, the session's own availability held in another session too;
// the other session's meeting, class, room and availabilities stay.
TEST_F(Rencontres, LaSuppressionDUneSessionEmporteCeQuiEnDepend) {
  // The second session gets the same subject, guardian, class, teacher and room as the first, so a
  // deletion going by one of those and not by the session would take too much.
  const Cardinal Autre = Session(u"Mars");
  const Cardinal G = Responsable(u"Durand"), X = Matiere(u"MATHS"), S1 = Salle(u"B12");
  const Cardinal M = Rencontre(FSession, {X}, {G});
  const Cardinal Gardee = Rencontre(Autre, {X}, {G});
  Cardinal L = 0;
  GetServiceRelationClasseSessionRencontre(Liste())->Creer(FClasse, FSession, L);
  GetServiceRelationClasseSessionRencontre(Liste())->Creer(FClasse, Autre, L);
  GetServiceRelationSessionRencontreProfSalle(Liste())->Creer(FProfesseur, S1, FSession, L);
  GetServiceRelationSessionRencontreProfSalle(Liste())->Creer(FProfesseur, S1, Autre, L);
  Disponibilite(FSession, GR_Professeur, FProfesseur);
  Disponibilite(FSession, GR_Responsable, G);
  Disponibilite(FSession, GR_Session, FSession);
  // The cross case: held in Autre, but about the deleted session. It has to go because of its
  // element, although its own session remains.
  Disponibilite(Autre, GR_Session, FSession);
  const Cardinal DispoGardee = Disponibilite(Autre, GR_Responsable, G);

  GetServiceSessionRencontre(Liste())->Supprimer(FSession);
  EXPECT_FALSE(Table<TXiSessionRencontre>().ArticleExiste(FSession));
  EXPECT_FALSE(Existe(M));
  EXPECT_TRUE(Existe(Gardee));
  EXPECT_EQ(Table<TXiRencontre>().NombreArticles(), 1u);
  // Each meeting had one subject link and one guardian link, so two of each existed and one of
  // each must remain, that of Gardee.
  EXPECT_EQ(Table<TXiRelationRencontreMatiere>().NombreArticles(), 1u);
  EXPECT_EQ(Table<TXiRelationRencontreResponsable>().NombreArticles(), 1u);
  EXPECT_EQ(Table<TXiRelationClasseSessionRencontre>().GetListeRelationsSessionsDeClasse(FClasse).size(), 1u);
  EXPECT_EQ(Table<TXiRelationSessionRencontreProfSalle>().GetListeRelationsProfSalleDeSession(Autre).size(), 1u);
  // Of the five availabilities, three were held in the deleted session and one named it from
  // Autre; the guardian's in Autre is the one left.
  EXPECT_EQ(Table<TXiDisponibiliteRencontre>().NombreArticles(), 1u);
  EXPECT_TRUE(Table<TXiDisponibiliteRencontre>().ArticleExiste(DispoGardee));
  EXPECT_TRUE(Table<TXiSalle>().ArticleExiste(S1));
  EXPECT_THROW(GetServiceSessionRencontre(Liste())->Supprimer(0), EExceptionArticleInexistant);
}

// Assigning a room is an update when the teacher already has one for the session: the second call
// hands back the first relation's number, and that relation now names S2.
TEST_F(Rencontres, LaSalleDuProfesseurAffecteeDeuxFoisResteUneRelation) {
  const Cardinal S1 = Salle(u"B12"), S2 = Salle(u"C3");
  // The local name hides the fixture's Service() inside this test, so the calls below go to the
  // room relations and not to the meetings.
  auto Service = GetServiceRelationSessionRencontreProfSalle(Liste());
  Cardinal Premier = 0, Second = 0;
  Service->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(FProfesseur, FSession, S1, Premier);
  Service->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(FProfesseur, FSession, S2, Second);
  EXPECT_EQ(Premier, Second);
  auto& Liens = Table<TXiRelationSessionRencontreProfSalle>();
  EXPECT_EQ(Liens.NombreArticles(), 1u);
  EXPECT_EQ(Liens.Lire(Premier).NumeroSalle, S2);
  EXPECT_THROW(Service->ModifierSalle(Premier, 0), EExceptionArticleInexistant);
}

// (X, Y) keeps Y; (X, 0) goes; (Z, X) shows none; (0, X) goes.
TEST_F(Rencontres, LeNettoyageDUneMatiereSuitLesQuatreCas) {
  const Cardinal X = Matiere(u"MATHS"), Y = Matiere(u"FRANC"), Z = Matiere(u"ALL");
  // One row per case: the pair stored, whether the link survives, and the pair it must then hold.
  // For a link that goes, the last column is left empty and not read.
  const struct {
    Cardinal Matiere, Utilisateur;
    bool Reste;
    std::pair<Cardinal, Cardinal> Apres;
  } Cas[] = {{X, Y, true, {0, Y}}, {X, 0, false, {}}, {Z, X, true, {Z, Vide()}}, {0, X, false, {}}};
  std::vector<Cardinal> Liens;
  for (const auto& C : Cas) {
    TypeRelationRencontreMatiere R{};
    // A separate meeting for each link, so the cases cannot act on one another as two links of the
    // same meeting might.
    R.NumeroRencontre = Rencontre(FSession);
    R.NumeroMatiere = C.Matiere;
    R.NumeroMatiereUtilisateur = C.Utilisateur;
    Cardinal N = 0;
    // Created from a model, since the simple creation takes a subject but no user's subject, and
    // the cases need both sides set freely.
    GetServiceRelationRencontreMatiere(Liste())->CreerSurModele(R, N);
    Liens.push_back(N);
  }
  // The clean-up is called by itself, with X still in its table, so what is seen here is the work
  // of this call alone and not of a subject's deletion.
  GetServiceRelationRencontreMatiere(Liste())->NettoyerSurSuppressionMatiere(X);
  auto& Table_ = Table<TXiRelationRencontreMatiere>();
  for (size_t I = 0; I < std::size(Cas); ++I) {
    SCOPED_TRACE(I);
    ASSERT_EQ(Table_.ArticleExiste(Liens[I]), Cas[I].Reste);
    if (Cas[I].Reste) {
      // In the third case the user's subject becomes the number of the blank subject, not 0: (Z,
      // X) ends as (Z, Vide()), whereas the first case empties the subject side with 0.
      EXPECT_EQ(std::make_pair(Table_.Lire(Liens[I]).NumeroMatiere, Table_.Lire(Liens[I]).NumeroMatiereUtilisateur), Cas[I].Apres);
    }
  }
}

// 45 words come back in order; 44 or 46 are refused and nothing is stored or changed.
TEST_F(Rencontres, UneDisponibiliteTientQuaranteCinqMots) {
  auto Service = GetServiceDisponibiliteRencontre(Liste());
  TCardinalDynArray Mots(45);
  // Distinct values, from 0x80000001 for word 0 to 0x8000002D for word 44, show a swapped or lost
  // word; the high bit shows that the full 32 bits are kept.
  for (Cardinal I = 0; I < 45; ++I) Mots[I] = 0x80000001u + I;
  const Cardinal D = Disponibilite(FSession, GR_Professeur, FProfesseur);
  Service->ModifierIndisponibilite(D, Mots);
  const TypeIndisponibiliteRencontre Lus = Table<TXiDisponibiliteRencontre>().Lire(D).Indisponibilites;
  // The form with four iterators compares the lengths too, so a missing word cannot pass.
  EXPECT_TRUE(std::equal(Mots.begin(), Mots.end(), Lus.begin(), Lus.end()));
  for (const size_t Taille : {44u, 46u}) {
    SCOPED_TRACE(Taille);
    Cardinal N = 0;
    EXPECT_EQ(Message([&] { Service->Creer(FSession, GR_Session, FSession, TCardinalDynArray(Taille, 7), N); }),
              u"Modification impossible");
    EXPECT_EQ(Message([&] { Service->ModifierIndisponibilite(D, TCardinalDynArray(Taille, 7)); }), u"Modification impossible");
  }
  // The refused creations added no row: the count is still that of D. The next line checks that
  // the refused changes left its words alone.
  EXPECT_EQ(Table<TXiDisponibiliteRencontre>().NombreArticles(), 1u);
  EXPECT_EQ(Table<TXiDisponibiliteRencontre>().Lire(D).Indisponibilites, Lus);
}

TEST_F(Rencontres, LaDureeResteEntreTroisEtTrente) {
  const Cardinal M = Rencontre(FSession);
  EXPECT_EQ(Lire(M).Duree, 10u);  // the session's default
  // The steps build on one another: 2 is ignored and 10 stays, 3 is taken, 31 is ignored so 3
  // stays, 30 is taken. Both limits are therefore accepted, and a value outside them is dropped
  // without an error.
  for (const auto& [Duree, Attendue] : {std::pair{2u, 10u}, {3u, 3u}, {31u, 3u}, {30u, 30u}}) {
    Service()->ModifierDuree(M, Duree);
    EXPECT_EQ(Lire(M).Duree, Attendue) << Duree;
  }
  // The length is checked before the meeting is looked up: 2 is out of range, so a missing meeting
  // goes unnoticed, while 20 is in range and reaches the lookup, which raises.
  EXPECT_NO_THROW(Service()->ModifierDuree(M + 100, 2));
  EXPECT_THROW(Service()->ModifierDuree(M + 100, 20), EExceptionArticleInexistant);
}

// A placed meeting with two subjects and a guardian: the copy is not placed, has the same
// subjects and no guardian.
TEST_F(Rencontres, LaCopieNEstPasPlaceeEtNAPasDeResponsable) {
  const Cardinal X = Matiere(u"MATHS"), Y = Matiere(u"FRANC");
  const Cardinal M = Rencontre(FSession, {X, Y}, {Responsable(u"Durand")}, 1030);
  // Wish and length are moved away from what a new meeting gets, 15 in place of 10, so that a copy
  // made with defaults would fail the comparison.
  Service()->ModifierVoeuEleve(M, Indispensable);
  Service()->ModifierDuree(M, 15);
  Cardinal Copie = 0;
  Service()->Dupliquer(M, Copie);
  const TypeRencontre A = Lire(M), B = Lire(Copie);
  // Seven fields compared at once through tuples of references. The place and the state are left
  // out, as they must differ from the original's.
  EXPECT_EQ(std::tie(B.NumeroEleve, B.NumeroProfesseur, B.NumeroClasse, B.NumeroSessionRencontre, B.Duree, B.VoeuEleve,
                     B.VoeuProfesseur),
            std::tie(A.NumeroEleve, A.NumeroProfesseur, A.NumeroClasse, A.NumeroSessionRencontre, A.Duree, A.VoeuEleve,
                     A.VoeuProfesseur));
  EXPECT_EQ(B.Place, cPlaceRencontreAucune);
  EXPECT_EQ(B.Etat, APoser);
  EXPECT_EQ(Matieres(Copie), Matieres(M));
  EXPECT_EQ(Matieres(Copie).size(), 2u);
  EXPECT_TRUE(Table<TXiRelationRencontreResponsable>().GetListeRelationsDeRencontre(Copie).empty());
}

// The flag depends on both wishes together, and the cases run on one meeting, so each starts from
// the wishes left by the one before.
TEST_F(Rencontres, LesVoeuxDecidentSiLaRencontreEstIndispensable) {
  const Cardinal M = Rencontre(FSession);
  const struct {
    bool Eleve;
    TypeVoeuRencontre Voeu;
    bool Indispensable;
  } Cas[] = {{true, PasRencontre, false}, {false, Facultatif, false}, {true, Souhaite, true}, {true, Facultatif, false},
             {false, Indispensable, true}};
  for (const auto& C : Cas) {
    if (C.Eleve) Service()->ModifierVoeuEleve(M, C.Voeu);
    else Service()->ModifierVoeuProfesseur(M, C.Voeu);
    EXPECT_EQ(Lire(M).EstIndispensable, C.Indispensable) << C.Eleve << " " << int(C.Voeu);
  }
}

TEST_F(Rencontres, LesMatieresDeLUtilisateur) {
  const Cardinal X = Matiere(u"MATHS"), Y = Matiere(u"FRANC"), Z = Matiere(u"ALL");
  const Cardinal M = Rencontre(FSession, {X});
  // Two values over one link: a second link, each one value in ascending order.
  Service()->ModifierMatieresUtilisateur(M, {Z, Y}, {});
  // Ordered by number, since the expected pairs follow the subjects' numbers and not the order
  // given. If Y is 2 and Z is 3, passing {Z, Y} must give (0, 2) and (X, 3).
  const Cardinal Petite = std::min(Y, Z), Grande = std::max(Y, Z);
  EXPECT_EQ(Matieres(M), (std::vector<std::pair<Cardinal, Cardinal>>{{0, Petite}, {X, Grande}}));
  // The meeting's own subject: the user's subjects cleared, the link left without one deleted.
  Service()->ModifierMatieresUtilisateur(M, {X}, {});
  EXPECT_EQ(Matieres(M), (std::vector<std::pair<Cardinal, Cardinal>>{{X, 0}}));
  // The blank subject alone: cleared likewise.
  Service()->ModifierMatiereUtilisateur(M, Y);
  Service()->ModifierMatieresUtilisateur(M, {Vide()}, {});
  EXPECT_EQ(Matieres(M), (std::vector<std::pair<Cardinal, Cardinal>>{{X, 0}}));
  // A subject of its own changed to the one it has writes nothing and raises nothing.
  const Cardinal L = Table<TXiRelationRencontreMatiere>().GetListeRelationsDeRencontreMatiere(M).front();
  EXPECT_NO_THROW(GetServiceRelationRencontreMatiere(Liste())->ModifierMatiere(L, X));
  EXPECT_EQ(Matieres(M), (std::vector<std::pair<Cardinal, Cardinal>>{{X, 0}}));
}

// Today's meeting keeps its guardian, tomorrow's takes the new one.
TEST_F(Rencontres, LeResponsableNeChangeQuAPartirDeDemain) {
  // The clock is held at noon of day 46000, the day of FSession, so that session is today's
  // whatever the real date. The previous clock is kept to be put back.
  const THorloge Ancienne = DefinirHorloge([] { return TDateTime(46000) + 0.5; });
  // Puts the old clock back when the test's scope ends, an early exit included; otherwise the
  // tests run afterwards in the same process would live on day 46000.
  const TAuFinal Horloge([&] { DefinirHorloge(Ancienne); });
  const Cardinal Demain = Session(u"Demain", 46001);
  const Cardinal Ancien = Responsable(u"Ancien"), Nouveau = Responsable(u"Nouveau");
  const Cardinal Aujourdhui = Rencontre(FSession, {}, {Ancien}), Future = Rencontre(Demain, {}, {Ancien});
  Service()->RemplacerResponsableAVenirDEleve(FEleve, Ancien, Nouveau);
  auto& Liens = Table<TXiRelationRencontreResponsable>();
  EXPECT_EQ(Liens.GetListeResponsablesDeRencontre(Aujourdhui), TCardinalDynArray{Ancien});
  EXPECT_EQ(Liens.GetListeResponsablesDeRencontre(Future), TCardinalDynArray{Nouveau});
  // Guardian 0 as the one to replace is refused as a missing row, not taken to mean meetings
  // without a guardian.
  EXPECT_THROW(Service()->RemplacerResponsableAVenirDEleve(FEleve, 0, Nouveau), EExceptionArticleInexistant);
}

// The only guardian, whoever he is, takes the meeting; with two, only the named one goes.
TEST_F(Rencontres, DetacherLeSeulResponsableSupprimeLaRencontre) {
  const Cardinal G1 = Responsable(u"Un"), G2 = Responsable(u"Deux");
  // Seul has G2 as its guardian, yet the call below names G1: with a single guardian the meeting
  // is deleted without regard to the one named.
  const Cardinal Seul = Rencontre(FSession, {Matiere(u"MATHS")}, {G2}), Deux = Rencontre(FSession, {}, {G1, G2});
  Service()->SupprimerOuDetacherResponsable(Seul, G1);
  EXPECT_FALSE(Existe(Seul));
  Service()->SupprimerOuDetacherResponsable(Deux, G1);
  // With two guardians the meeting stays and loses the named link, so G2 is left as its sole
  // guardian.
  EXPECT_EQ(Table<TXiRelationRencontreResponsable>().GetListeResponsablesDeRencontre(Deux), TCardinalDynArray{G2});
  Service()->Supprimer(Deux);
  EXPECT_EQ(Table<TXiRencontre>().NombreArticles(), 0u);
  EXPECT_EQ(Table<TXiRelationRencontreResponsable>().NombreArticles(), 0u);
  // Seul had a subject link as well, so this zero also covers the deletion that came about through
  // the detaching.
  EXPECT_EQ(Table<TXiRelationRencontreMatiere>().NombreArticles(), 0u);
}

// 1020 to 1080: 1030 becomes 1090, an unplaced meeting stays at 1440; a shift below minute 0 or
// to 1440 is refused and changes nothing (the session's own start is not changed here).
TEST_F(Rencontres, LesPlacesSuiventLeDebutDeLaSession) {
  const Cardinal Placee = Rencontre(FSession, {}, {}, 1030), Libre = Rencontre(FSession);
  // The shift is the new start less the session's stored start: 1080 - 1020 = 60, and 1030 + 60 =
  // 1090. The caller must therefore give the new start before storing it in the session.
  Service()->RecalerPlaceApresModifDebutSession(FSession, 1080);
  EXPECT_EQ(Lire(Placee).Place, 1090u);
  EXPECT_EQ(Lire(Libre).Place, cPlaceRencontreAucune);
  const Cardinal Tot = Rencontre(FSession, {}, {}, 30);
  // 980 - 1020 = -40 would put Tot at -10. Placee could have gone to 1050, but it must stay at
  // 1090: the shift is made for the whole session or not at all.
  EXPECT_EQ(Message([&] { Service()->RecalerPlaceApresModifDebutSession(FSession, 980); }), u"Modification impossible");
  EXPECT_EQ(Lire(Placee).Place, 1090u);
  EXPECT_EQ(Lire(Tot).Place, 30u);
  // 1370 - 1020 = 350 would bring Placee from 1090 to exactly 1440, the value that means unplaced,
  // so the last usable minute is 1439.
  EXPECT_EQ(Message([&] { Service()->RecalerPlaceApresModifDebutSession(FSession, 1370); }), u"Modification impossible");
  EXPECT_EQ(Lire(Placee).Place, 1090u);
}

// A teacher's connection makes his own meeting, room and availability; another teacher's are
// refused, nothing made.
TEST_F(Rencontres, UnProfesseurNAgitQuePourLuiMeme) {
  // The second teacher and the room are made before the teacher's connection becomes current, so
  // their creation is not subject to his rights.
  const Cardinal Autre = ProfesseurServi(u"Martin"), S1 = Salle(u"B12");
  TConnexionProfesseur Connexion(Table<TXiProfesseur>().Lire(FProfesseur).Ident, 2);
  // From here to the end of the test the service calls are made on behalf of this teacher; the
  // fixture's own setup ran without that connection.
  TConnexionAppelanteEnCours EnCours(&Connexion);
  Cardinal N = 0;
  for (const Cardinal P : {FProfesseur, Autre}) {
    SCOPED_TRACE(P == Autre ? "autre" : "lui");
    // "(rien)" is the text Message gives when the call raises nothing, so one comparison serves
    // for the accepted and the refused case.
    const String Attendu = P == Autre ? u"Droits insuffisants" : u"(rien)";
    EXPECT_EQ(Message([&] { Service()->Creer(FSession, FEleve, P, N); }), Attendu);
    EXPECT_EQ(Message([&] { GetServiceRelationSessionRencontreProfSalle(Liste())->Creer(P, S1, FSession, N); }), Attendu);
    EXPECT_EQ(Message([&] {
                GetServiceDisponibiliteRencontre(Liste())->Creer(FSession, GR_Professeur, P, TCardinalDynArray(45, 0), N);
              }),
              Attendu);
  }
  // Two creations were tried for each table, one per teacher; a single row shows that the refused
  // one wrote nothing before raising.
  EXPECT_EQ(Table<TXiRencontre>().NombreArticles(), 1u);
  EXPECT_EQ(Table<TXiRelationSessionRencontreProfSalle>().NombreArticles(), 1u);
  EXPECT_EQ(Table<TXiDisponibiliteRencontre>().NombreArticles(), 1u);
}

// A published calculator: it notes the meetings it is told to unplace, finds every new guardian
// incompatible and no place.
class TCalculateurEssai : public TObjetInterfacable, public virtual ICalculateurRencontres {
  QV_INTERFACES(TObjetInterfacable, ICalculateurRencontres)
 public:
  TCalculateurEssai() : TObjetInterfacable(true) {}
  // Answering true for whichever guardian is asked about makes a replacement of guardian lead to
  // an unplacing, without any real timetable behind it.
  bool EstIncompatibleAvecResponsable(TBaseXi*, Cardinal, Cardinal) override { return true; }
  void Depositionner(TBaseXi*, Cardinal ANumeroRencontre, Boolean AValeur) override {
    EXPECT_TRUE(AValeur);
    // Notes the number and changes nothing in the tables, so a meeting handed over in one case is
    // still placed for the next. The order of the calls is kept.
    FDepositionnees.push_back(ANumeroRencontre);
  }
  bool EstPlaceIncompatible(TBaseXi*, Cardinal, Cardinal) override { return false; }
  std::vector<Cardinal> FDepositionnees;
};

// With a calculator published: a placed meeting no longer indispensable, one shifted past the end
// of its hour, one given a new guardian, and every meeting of an unplaced session are handed to it;
// an unplaced one whose wish changes is not.
TEST_F(Rencontres, LeCalculateurPublieRecoitLesRencontresADepositionner) {
  const TRef<TCalculateurEssai> Calculateur = Creer<TCalculateurEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(ICalculateurRencontres::IID, TRef<IInterface>(Calculateur));
  // The extension dictionary is shared by the process, so the calculator has to be withdrawn at
  // the end of the scope or later tests would find it.
  const TAuFinal Retrait([] { TSingletonDictionnaireExtensions::SupprimerExtension(ICalculateurRencontres::IID); });
  const Cardinal G = Responsable(u"Ancien"), H = Responsable(u"Nouveau");
  const Cardinal Placee = Rencontre(FSession, {}, {}, 1030), Libre = Rencontre(FSession);
  const Cardinal Longue = Rencontre(FSession, {}, {}, 1070);
  // 15 minutes are needed for the shift case: from 1070 the meeting goes to 1130 and ends at 1145,
  // past 1140, the end of its hour. With the default 10 it would end at 1140 exactly. Placee goes
  // to 1090 and ends at 1100, so it is not handed over.
  Service()->ModifierDuree(Longue, 15);
  const Cardinal Demain = Session(u"Demain", 46001);
  const Cardinal Future = Rencontre(Demain, {}, {G});
  const THorloge Ancienne = DefinirHorloge([] { return TDateTime(46000) + 0.5; });
  const TAuFinal Horloge([&] { DefinirHorloge(Ancienne); });
  // The calls are stored as functions and run in this order on the same rows, so the guardian case
  // leaves H on Future before the session case unplaces it.
  const struct {
    const char* Nom;
    std::function<void()> Appel;
    std::vector<Cardinal> Attendues;
  } Cas[] = {
      {"wish", [&] { Service()->ModifierVoeuEleve(Placee, PasRencontre); }, {Placee}},
      {"unplaced wish", [&] { Service()->ModifierVoeuEleve(Libre, PasRencontre); }, {}},
      {"shift", [&] { Service()->RecalerPlaceApresModifDebutSession(FSession, 1080); }, {Longue}},
      {"guardian", [&] { Service()->RemplacerResponsableAVenirDEleve(FEleve, G, H); }, {Future}},
      {"session", [&] { Service()->DepositionnerSession(Demain); }, {Future}},
  };
  for (const auto& C : Cas) {
    // Cleared before each case, which also drops what the setup may have noted, so the list
    // compared below comes from this one call.
    Calculateur->FDepositionnees.clear();
    C.Appel();
    EXPECT_EQ(Calculateur->FDepositionnees, C.Attendues) << C.Nom;
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
