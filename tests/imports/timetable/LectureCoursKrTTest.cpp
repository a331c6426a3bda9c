#include "imports/timetable/LectureCoursKrT.h"

#include <gtest/gtest.h>

#include "imports/timetable/VltUtilitaireImportConseilDeClasseKRT.h"
#include "imports/timetable/exchange/GestionVersionImportDonneesExternes.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "tests/imports/timetable/AideImportKrT.h"
#include "tests/imports/timetable/TableDBaseEssai.h"

namespace qv {
namespace test {
namespace {

TypeDomaine Semaines(std::initializer_list<Integer> ASemaines) {
  TypeDomaine D;
  for (const Integer S : ASemaines) D.Inclure(S);
  return D;
}
TypeDomaine Intervalle(Integer A, Integer B) {
  TypeDomaine D;
  D.InclureIntervalle(A, B);
  return D;
}

const std::string CChampsCours = "IDENT:N6 STATUT:C20 ETAT:C10 PLACE:N6 DUREE:N6 MATIERE:N6 PERIODE:C10 COURSPERE:N6 PARENTE:C6";

// The readers over the run's context of an update from the timetabling product, every week of
// the year imported from the year's first date.
class LectureCoursKrT : public ImportKrTEssai {
 protected:
  void SetUp() override {
    ImportKrTEssai::SetUp();
    EtatCalendrierKrT = {};
    FContexte->Genre = cGenreImportRecuperationKRT;
    FContexte->Donnees = TypeSetDonneeImportKRT{I_KRT_Cours};
    ContexteLectureKrT = FContexte.get();
    TGestionVersionImportDonneesExternes::SetDomaineImport(Intervalle(1, 52));
    TGestionVersionImportDonneesExternes::SetDateDebutImport(Annee().GetPremiereDate());
  }
  void TearDown() override {
    ContexteLectureKrT = nullptr;
    EtatCalendrierKrT = {};
    TGestionVersionImportDonneesExternes::SetDomaineImport({});
    ImportKrTEssai::TearDown();
  }
  TParametresAnnee& Annee() { return *FBase->Parametres<TParametresAnnee>(); }

  // A course record of the common fields, then the extra fields' texts.
  static std::vector<std::string> Cours(const std::string& AIdent, const std::string& AStatut, const std::string& AEtat,
                                        const std::string& APlace = "0", const std::string& ADuree = "1",
                                        const std::string& APeriode = "", const std::string& APere = "0",
                                        const std::string& AParente = "") {
    return {AIdent, AStatut, AEtat, APlace, ADuree, "9", APeriode, APere, AParente};
  }
  static std::vector<std::string> Avec(std::vector<std::string> A, const std::vector<std::string>& B) {
    A.insert(A.end(), B.begin(), B.end());
    return A;
  }
  void LireCours(const std::string& AChamps, const std::vector<std::vector<std::string>>& ALignes) {
    TTableDBaseEssai(u"KRT_COURS.DBF", AChamps, ALignes).Lire(&LireCoursKrT);
  }
  // The import's course of that ident; false when there is none.
  bool CoursKrT(Cardinal AIdent, TypeCoursKrT& ACours) {
    const Cardinal N = FTables.XiCoursKrT->NumeroDeIdent(AIdent);
    return N != 0 && FTables.XiCoursKrT->LireSiExiste(N, ACours);
  }
  // A course put straight into the import's table.
  void PoserCours(Cardinal AIdent, TypeStatutCours AStatut, const TypeDomaine& ADomaine, Cardinal APlace = 0,
                  Cardinal ADuree = 1, TypeParenteCoursKrT AParente = CoursSimple, Cardinal APere = 0) {
    TypeCoursKrT C{};
    C.Ident = AIdent;
    C.StatutCours = AStatut;
    C.DomaineCours = ADomaine;
    C.Place = APlace;
    C.Duree = ADuree;
    C.Parente = AParente;
    C.IdentPereKrT = APere;
    ASSERT_NE(FTables.XiCoursKrT->Creer(C), 0u);
  }
};

// What each course record gives: taken or not, the product's kind of import and the weeks.
TEST_F(LectureCoursKrT, EtatsTraitementsEtSemaines) {
  struct TCas {
    const char* Nom;
    Byte Genre;
    std::vector<std::string> Ligne;  // the common fields then TRAITAF
    bool Pris;
    TypeImportCoursKrT TypeImport;
  };
  const std::vector<TCas> Cas = {
      {"à poser, à traiter en notation", cGenreImportRecuperationKRT, Avec(Cours("1", "ENSEIGNEMENT", "APOSER"), {"3"}), true,
       TI_SvceNotation},
      {"en échec, à traiter en notation", cGenreImportRecuperationKRT, Avec(Cours("2", "enseignement", "echec"), {"3"}), true,
       TI_SvceNotation},
      {"à poser, à ignorer", cGenreImportRecuperationKRT, Avec(Cours("3", "ENSEIGNEMENT", "APOSER"), {"2"}), false, TI_Aucun},
      {"posé, à importer", cGenreImportRecuperationKRT, Avec(Cours("4", "ENSEIGNEMENT", "POSE"), {"0"}), true, TI_Importer},
      {"toujours posé", cGenreImportRecuperationKRT, Avec(Cours("5", "ENSEIGNEMENT", "TJSPOSE"), {"1"}), true,
       TI_ImporterCours},
      {"permanence à ignorer", cGenreImportRecuperationKRT, Avec(Cours("6", "PERMANENCE", "POSE"), {"2"}), true,
       TI_ImporterCours},
      {"statut inconnu", cGenreImportRecuperationKRT, Avec(Cours("7", "AUTRE", "POSE"), {"0"}), false, TI_Aucun},
      {"état vide", cGenreImportRecuperationKRT, Avec(Cours("8", "ENSEIGNEMENT", ""), {"0"}), false, TI_Aucun},
      {"planification : à poser", cGenreImportRecuperationZQ, Avec(Cours("9", "ENSEIGNEMENT", "APOSER"), {"3"}), false,
       TI_Aucun},
      {"planification : état vide", cGenreImportRecuperationZQ, Avec(Cours("10", "ENSEIGNEMENT", ""), {"0"}), true,
       TI_Importer},
      {"planification : autre état", cGenreImportRecuperationZQ, Avec(Cours("11", "ENSEIGNEMENT", "BIDULE"), {"2"}), true,
       TI_Ignorer},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    FContexte->Genre = C.Genre;
    // Per-week fields with no week set: only a course for the grading service stays without week.
    const Integer Ident = std::stoi(C.Ligne[0]);
    std::vector<std::string> Ligne = Avec(C.Ligne, ValeursSemaines(52, {}));
    if (C.TypeImport != TI_SvceNotation) Ligne = Avec(C.Ligne, ValeursSemaines(52, {4, 5}));
    LireCours(CChampsCours + " TRAITAF:N2" + ChampsSemaines(52), {Ligne});
    TypeCoursKrT Lu;
    ASSERT_EQ(CoursKrT(static_cast<Cardinal>(Ident), Lu), C.Pris);
    if (!C.Pris) continue;
    EXPECT_EQ(Lu.TypeImport, C.TypeImport);
    EXPECT_EQ(Lu.DomaineCours, C.TypeImport == TI_SvceNotation ? TypeDomaine() : Semaines({4, 5}));
  }
}

// Without TRAITAF, the course has no kind of import and one without week is dropped.
TEST_F(LectureCoursKrT, SansTraitementNiSemaineLeCoursEstAbandonne) {
  LireCours(CChampsCours + ChampsSemaines(52),
            {Avec(Cours("1", "ENSEIGNEMENT", "POSE"), ValeursSemaines(52, {})),
             Avec(Cours("2", "ENSEIGNEMENT", "POSE"), ValeursSemaines(52, {7}))});
  TypeCoursKrT Lu;
  EXPECT_FALSE(CoursKrT(1, Lu));
  ASSERT_TRUE(CoursKrT(2, Lu));
  EXPECT_EQ(Lu.TypeImport, TI_Aucun);
  EXPECT_EQ(Lu.DomaineCours, Semaines({7}));
}

// Without per-week fields the period gives the weeks: A those of the year's week-A set, AB all,
// any other text (an empty one too) those not in the week-A set.
TEST_F(LectureCoursKrT, SemainesDeLaPeriode) {
  Annee().SetDomaineFrequence(QZ1, Semaines({1, 3, 5}));
  LireCours(CChampsCours, {Cours("1", "ENSEIGNEMENT", "POSE", "0", "1", "SEMAINEA"),
                           Cours("2", "ENSEIGNEMENT", "POSE", "0", "1", "semaineab"),
                           Cours("3", "ENSEIGNEMENT", "POSE", "0", "1", ""),
                           Cours("4", "ENSEIGNEMENT", "POSE", "0", "1", "SEMAINEQ")});
  TypeCoursKrT Lu;
  ASSERT_TRUE(CoursKrT(1, Lu));
  EXPECT_EQ(Lu.DomaineCours, Semaines({1, 3, 5}));
  EXPECT_EQ(Lu.Periode, SemaineA);
  ASSERT_TRUE(CoursKrT(2, Lu));
  EXPECT_EQ(Lu.DomaineCours, Intervalle(1, 52));
  TypeDomaine B = Intervalle(1, 52);
  for (const Integer S : {1, 3, 5}) B.Exclure(S);
  for (const Cardinal I : {3u, 4u}) {
    ASSERT_TRUE(CoursKrT(I, Lu));
    EXPECT_EQ(Lu.DomaineCours, B);
    EXPECT_EQ(Lu.Periode, SemaineB);
  }
}

// With an offset of 2, base week i reads the field D_(i-2): base week 5 from D_3, base weeks 1
// and 2 never set; the weeks past the import's last week are not read.
TEST_F(LectureCoursKrT, DecalageDesSemaines) {
  EtatCalendrierKrT.DecalageSemainesKrT = 2;
  EtatCalendrierKrT.PremiereSemaineImportKrT = 3;
  EtatCalendrierKrT.NombreSemainesImportKrT = 52;
  LireCours(CChampsCours + ChampsSemaines(52), {Avec(Cours("1", "ENSEIGNEMENT", "POSE"), ValeursSemaines(52, {1, 2, 3, 50}))});
  TypeCoursKrT Lu;
  ASSERT_TRUE(CoursKrT(1, Lu));
  EXPECT_EQ(Lu.DomaineCours, Semaines({3, 4, 5, 52}));

  // Calendar values out of range never put a week above 52 in a set.
  FTables.XiCoursKrT->Supprimer(FTables.XiCoursKrT->NumeroDeIdent(1));
  EtatCalendrierKrT.DecalageSemainesKrT = -10;
  EtatCalendrierKrT.PremiereSemaineImportKrT = 0;
  EtatCalendrierKrT.NombreSemainesImportKrT = 4000;
  LireCours(CChampsCours + ChampsSemaines(60), {Avec(Cours("1", "ENSEIGNEMENT", "POSE"), ValeursSemaines(60, {11, 60}))});
  ASSERT_TRUE(CoursKrT(1, Lu));
  EXPECT_EQ(Lu.DomaineCours, Semaines({1, 50}));
}

// The other fields of a course, and what a replacement keeps of its weeks.
TEST_F(LectureCoursKrT, ChampsDuCours) {
  TGestionVersionImportDonneesExternes::SetDomaineImport(Intervalle(10, 52));
  LireCours(CChampsCours + " ID_COURS:N6 COENS:N1" + ChampsSemaines(52),
            {Avec(Cours("1", "ENSEIGNEMENT", "IMPOSE", "12", "2", "SEMAINEA", "0", "pere"), Avec({"77", "1"}, ValeursSemaines(52, {5, 12}))),
             Avec(Cours("2", "REMPLACEMENT", "POSE", "3", "1", "", "1", "Fils"), Avec({"", "0"}, ValeursSemaines(52, {5})))});
  TypeCoursKrT Lu;
  ASSERT_TRUE(CoursKrT(1, Lu));
  EXPECT_EQ(Lu.Place, 12u);
  EXPECT_EQ(Lu.Duree, 2u);
  EXPECT_EQ(Lu.IdentMatiereKrT, 9u);
  EXPECT_EQ(Lu.Parente, CoursPere);
  EXPECT_EQ(Lu.IdentCoursKRT, 77u);
  EXPECT_TRUE(Lu.EstUnCoursEnCoEnseignement);
  EXPECT_EQ(Lu.StatutCours, EnseignementNormal);
  // Cut to the import's domain.
  EXPECT_EQ(Lu.DomaineCours, Semaines({12}));
  ASSERT_TRUE(CoursKrT(2, Lu));
  EXPECT_EQ(Lu.Parente, CoursFils);
  EXPECT_EQ(Lu.IdentPereKrT, 1u);
  EXPECT_FALSE(Lu.EstUnCoursEnCoEnseignement);
  // A replacement keeps its weeks as read, outside the import's domain too.
  EXPECT_EQ(Lu.DomaineCours, Semaines({5}));
}

// Starts more than 360 days apart: no course, cancellation or substitution is read.
TEST_F(LectureCoursKrT, GardeDesDates) {
  EtatCalendrierKrT.DebutSemaineBase = EncodeDate(2024, 9, 2);
  EtatCalendrierKrT.DebutSemaineKrT = EncodeDate(2024, 9, 2) + 361;
  LireCours(CChampsCours + ChampsSemaines(52), {Avec(Cours("1", "ENSEIGNEMENT", "POSE"), ValeursSemaines(52, {5}))});
  EXPECT_EQ(FTables.XiCoursKrT->NombreArticles(), 0u);
  EtatCalendrierKrT.DebutSemaineKrT = EncodeDate(2024, 9, 2) + 360;
  LireCours(CChampsCours + ChampsSemaines(52), {Avec(Cours("1", "ENSEIGNEMENT", "POSE"), ValeursSemaines(52, {5}))});
  EXPECT_EQ(FTables.XiCoursKrT->NombreArticles(), 1u);
}

// A field of another type stops the table on a dBASE error naming the file, the field and the
// record.
TEST_F(LectureCoursKrT, ChampDUnAutreTypeNommeFichierChampEtEnregistrement) {
  TTableDBaseEssai T(u"KRT_COURS.DBF", "IDENT:N6 STATUT:C20 ETAT:N6",
                     {{"1", "ENSEIGNEMENT", "1"}, {"2", "ENSEIGNEMENT", "1"}});
  try {
    T.Lire(&LireCoursKrT);
    FAIL() << "no error";
  } catch (const ELectureKrT& E) {
    const String M = E.Message();
    EXPECT_NE(M.find(u"Conversion en chaîne impossible."), String::npos);
    EXPECT_NE(M.find(u"KRT_COURS.DBF"), String::npos);
    EXPECT_NE(M.find(u"\"ETAT\""), String::npos);
    EXPECT_NE(M.find(u"Enregistrement 1"), String::npos);
  }
  EXPECT_EQ(FTables.XiCoursKrT->NombreArticles(), 0u);
}

// The course of the first import week that ends before the import's start loses that week; one
// that ends exactly at the start keeps it. A child course is trimmed by its father's place plus
// its own, and deleted when no week is left; a child without father counts a father place of 0.
TEST_F(LectureCoursKrT, PremiereSemaineAvantLeDebutDeLImport) {
  TParametresGrille& Grille = *FBase->Parametres<TParametresGrille>();
  Grille.SetJoursOuvres({true, true, true, true, true, true, true});
  Grille.SetPlacesParSequence(1);
  Grille.SetSequencesParJour(10);
  const TRequetesPlaces& Places = *RequetesCourantes<TRequetesPlaces>();
  // The import starts on the second day of the year's first week: its first place is 10 places
  // after the week's first.
  const TDateTime Debut = Annee().GetPremiereDateSemaine() + 1;
  ASSERT_EQ(Places.PremierePlaceDeDate(Debut) - Places.PremierePlaceDeDate(Annee().GetPremiereDateSemaine()), 10);
  ASSERT_EQ(Places.PlaceAnnuelleDePlaceEtSemaine(0, 1), Places.PremierePlaceDeDate(Annee().GetPremiereDateSemaine()));
  TGestionVersionImportDonneesExternes::SetDateDebutImport(Debut);
  LireCours(CChampsCours + ChampsSemaines(52), {
                                                  Avec(Cours("1", "ENSEIGNEMENT", "POSE", "0", "9"), ValeursSemaines(52, {1, 2})),
                                                  Avec(Cours("2", "ENSEIGNEMENT", "POSE", "0", "10"), ValeursSemaines(52, {1, 2})),
                                                  // A father on place 4; its children on places 1 and 5 of it.
                                                  Avec(Cours("3", "ENSEIGNEMENT", "POSE", "4", "12"), ValeursSemaines(52, {1})),
                                                  Avec(Cours("4", "ENSEIGNEMENT", "POSE", "1", "4", "", "3", "FILS"),
                                                       ValeursSemaines(52, {1})),
                                                  Avec(Cours("5", "ENSEIGNEMENT", "POSE", "1", "4", "", "3", "FILS"),
                                                       ValeursSemaines(52, {1, 3})),
                                                  Avec(Cours("6", "ENSEIGNEMENT", "POSE", "5", "4", "", "3", "FILS"),
                                                       ValeursSemaines(52, {1})),
                                                  // No father: place 5 + 4 = 9 ends before 10.
                                                  Avec(Cours("7", "ENSEIGNEMENT", "POSE", "5", "4", "", "99", "FILS"),
                                                       ValeursSemaines(52, {1, 2})),
                                              });
  TypeCoursKrT Lu;
  ASSERT_TRUE(CoursKrT(1, Lu));
  EXPECT_EQ(Lu.DomaineCours, Semaines({2}));
  ASSERT_TRUE(CoursKrT(2, Lu));
  EXPECT_EQ(Lu.DomaineCours, Semaines({1, 2}));
  ASSERT_TRUE(CoursKrT(3, Lu));
  EXPECT_EQ(Lu.DomaineCours, Semaines({1}));
  // Read, not yet trimmed.
  ASSERT_TRUE(CoursKrT(4, Lu));
  EXPECT_TRUE(FinaliserCoursKrT());
  // 4 + 1 + 4 = 9 < 10: deleted; the same with another week keeps that one; 4 + 5 + 4 = 13 kept.
  EXPECT_FALSE(CoursKrT(4, Lu));
  ASSERT_TRUE(CoursKrT(5, Lu));
  EXPECT_EQ(Lu.DomaineCours, Semaines({3}));
  ASSERT_TRUE(CoursKrT(6, Lu));
  EXPECT_EQ(Lu.DomaineCours, Semaines({1}));
  ASSERT_TRUE(CoursKrT(7, Lu));
  EXPECT_EQ(Lu.DomaineCours, Semaines({2}));
  ASSERT_TRUE(CoursKrT(3, Lu));
  EXPECT_EQ(Lu.DomaineCours, Semaines({1}));
}

// A replacement course that substitutes another keeps its weeks; one that substitutes nothing is
// cut to the import's domain, and deleted when nothing is left.
TEST_F(LectureCoursKrT, RemplacementsEtSubstitutions) {
  TGestionVersionImportDonneesExternes::SetDomaineImport(Intervalle(10, 52));
  PoserCours(1, EnseignementNormal, Intervalle(10, 20));
  PoserCours(2, EnseignementRemplacement, Semaines({3, 12}));
  PoserCours(3, EnseignementRemplacement, Semaines({3, 12}));
  PoserCours(4, EnseignementRemplacement, Semaines({3}));
  TTableDBaseEssai(u"KRT_RELATIONCOURSSUBSTITUT.DBF", "IDENT:N6 CRSNORM:N6 CRSSUBST:N6" + ChampsSemaines(52),
                   {Avec({"1", "1", "2"}, ValeursSemaines(52, {3, 12, 15})),
                    // Weeks the normal course does not have: nothing left.
                    Avec({"2", "1", "3"}, ValeursSemaines(52, {3})),
                    // A substitute missing from the import.
                    Avec({"3", "1", "99"}, ValeursSemaines(52, {12})),
                    // A normal course missing.
                    Avec({"4", "98", "4"}, ValeursSemaines(52, {12}))})
      .Lire(&LireSubstitutionsCoursKrT);
  ASSERT_EQ(FTables.XiRelationCoursSubstitutKRT->NombreArticles(), 1u);
  TypeParcoursXi P;
  FTables.XiRelationCoursSubstitutKRT->InitialiserParcours(P);
  TypeRelationCoursSubstitutKRT S;
  ASSERT_TRUE(FTables.XiRelationCoursSubstitutKRT->SuivantEtLire(P, S));
  EXPECT_EQ(S.IdentCoursSubstitutKrt, 2u);
  EXPECT_EQ(S.Domaine, Semaines({12, 15}));
  EXPECT_TRUE(FinaliserSubstitutionsCoursKrT());
  TypeCoursKrT Lu;
  ASSERT_TRUE(CoursKrT(2, Lu));
  EXPECT_EQ(Lu.DomaineCours, Semaines({3, 12}));
  ASSERT_TRUE(CoursKrT(3, Lu));
  EXPECT_EQ(Lu.DomaineCours, Semaines({12}));
  EXPECT_FALSE(CoursKrT(4, Lu));
  ASSERT_TRUE(CoursKrT(1, Lu));
  EXPECT_EQ(Lu.DomaineCours, Intervalle(10, 20));
}

// The cancellations: the cause, the weeks kept within the course's, the others dropped.
TEST_F(LectureCoursKrT, Annulations) {
  PoserCours(1, EnseignementNormal, Intervalle(1, 10));
  TTableDBaseEssai(u"KRT_ANNULATIONCOURS.DBF", "IDENT:N6 COURS:N6 CAUSE:N6" + ChampsSemaines(52),
                   {Avec({"1", "1", "7"}, ValeursSemaines(52, {2, 20})), Avec({"2", "1", "-2"}, ValeursSemaines(52, {3})),
                    Avec({"3", "1", "-3"}, ValeursSemaines(52, {4})), Avec({"4", "1", "-1"}, ValeursSemaines(52, {5})),
                    Avec({"5", "1", "0"}, ValeursSemaines(52, {6})),
                    // No week of the course left; a course missing from the import.
                    Avec({"6", "1", "7"}, ValeursSemaines(52, {30})), Avec({"7", "99", "7"}, ValeursSemaines(52, {2}))})
      .Lire(&LireAnnulationsCoursKrT);
  struct TAttendu {
    Cardinal Ident;
    TypeCauseAnnulationCours Cause;
    Cardinal IdentCause;
    TypeDomaine Domaine;
  };
  const std::vector<TAttendu> Attendus = {{1, cacAbsence, 7, Semaines({2})},
                                          {2, cacTemporaire, 0, Semaines({3})},
                                          {3, cacConseilDeClasse, 0, Semaines({4})},
                                          {4, cacPourFairePlace, 0, Semaines({5})},
                                          {5, cacManuelle, 0, Semaines({6})}};
  ASSERT_EQ(FTables.XiCoursKRTAnnule->NombreArticles(), Attendus.size());
  for (const TAttendu& A : Attendus) {
    SCOPED_TRACE(A.Ident);
    TypeCoursKRTAnnule L{};
    L.Ident = A.Ident;
    const Cardinal N = FTables.XiCoursKRTAnnule->NumeroDeCle(FTables.XiCoursKRTAnnule->FIndexIdent, L);
    ASSERT_NE(N, 0u);
    L = FTables.XiCoursKRTAnnule->Lire(N);
    EXPECT_EQ(L.IdentCoursKrt, 1u);
    EXPECT_EQ(L.Cause, A.Cause);
    EXPECT_EQ(L.IdentCause, A.IdentCause);
    EXPECT_EQ(L.Domaine, A.Domaine);
  }
}

// The resources of a course: the genre as the product writes it ("salle" is a teacher's), only
// for the courses kept; precisions are all kept.
TEST_F(LectureCoursKrT, RessourcesEtPrecisions) {
  PoserCours(1, EnseignementNormal, Semaines({1}));
  TTableDBaseEssai(u"KRT_RELATIONCOURS.DBF", "IDENT:N6 GENRE:C20 MATIERE:N6 COURS:N6 RESSOURCE:N6",
                   {{"1", "Classe", "9", "1", "31"},
                    {"2", "salle", "9", "1", "32"},
                    {"3", "PartieDivision", "9", "1", "33"},
                    {"4", "Salle", "9", "1", "34"},
                    {"5", "Groupe", "9", "1", "35"},
                    {"6", "Classe", "9", "99", "36"}})
      .Lire(&LireRelationsCoursKrT);
  const std::vector<std::pair<Cardinal, TypeGenreRessource>> Attendus = {
      {1, Classe}, {2, Professeur}, {3, PartieDivision}, {4, Salle}, {5, Groupe}};
  ASSERT_EQ(FTables.XiRelationCoursKrT->NombreArticles(), Attendus.size());
  for (const auto& [Ident, Genre] : Attendus) {
    const TypeRelationCoursKrT R = FTables.XiRelationCoursKrT->Lire(FTables.XiRelationCoursKrT->NumeroDeIdent(Ident));
    EXPECT_EQ(R.GenreRessource, Genre) << Ident;
    EXPECT_EQ(R.IdentRessourceKrT, 30 + Ident);
    EXPECT_EQ(R.IdentMatiereKrT, 9u);
  }
  TTableDBaseEssai(u"KRT_PRECISION.DBF", "GENRE:C20 IDENT:N6 RELATCOURS:N6 COURS:N6 PROFESSEUR:N6 RESSOURCE:N6",
                   {{"Salle", "1", "4", "99", "7", "34"}, {"Professeur", "2", "0", "0", "0", "0"}})
      .Lire(&LirePrecisionsKrT);
  ASSERT_EQ(FTables.XiPrecisionKrT->NombreArticles(), 2u);
  const TypePrecisionKrT P = FTables.XiPrecisionKrT->Lire(FTables.XiPrecisionKrT->NumeroDeIdent(1));
  EXPECT_EQ(P.GenreRessource, Salle);
  EXPECT_EQ(P.IdentRelationCoursKrT, 4u);
  EXPECT_EQ(P.IdentCoursKrT, 99u);
  EXPECT_EQ(P.IdentProfesseurKrT, 7u);
  EXPECT_EQ(P.IdentRessourceKrT, 34u);
}

// Labels: the newer layout as given; an older one's standard text takes the built-in label's
// origin, code and texts, any other text makes a user's label; an empty reason is not kept, so
// its label weeks are dropped, as is a week the course does not have or one above 55.
TEST_F(LectureCoursKrT, EtiquettesEtSemainesDEtiquette) {
  TTableDBaseEssai(u"KRT_ETIQUETTECOURS.DBF", "IDENT:N6 CODE:C4 LIBELLE:C40",
                   {{"1", "X", "Cours annulé"}, {"2", "ZZ", "Sortie au musée"}, {"3", "", ""}})
      .Lire(&LireEtiquettesCoursKrT);
  TTableDBaseEssai(u"KRT_ETIQUETTECOURS.DBF",
                   "IDENT:N6 ORIGCREAT:N4 CODE:C4 RAISON:C40 LIBELPROF:C40 LIBELCLASS:C40 LIBELSALLE:C40",
                   {{"4", "18", "K", "Grève", "Prof. en grève", "Classe sans cours", "Salle libre"},
                    {"5", "7", "D", "Déplacé ailleurs", "", "", ""}})
      .Lire(&LireEtiquettesCoursKrT);
  ASSERT_EQ(FTables.XiEtiquetteCoursKRT->NombreArticles(), 4u);
  TypeEtiquetteCoursKRT E = FTables.XiEtiquetteCoursKRT->Lire(FTables.XiEtiquetteCoursKRT->NumeroDeIdent(1));
  EXPECT_EQ(E.OrigineCreation, OCEC_Pre_Annule);
  EXPECT_EQ(E.Code, u"CA");
  EXPECT_EQ(E.Raison, u"Annulation de séance");
  EXPECT_EQ(E.Libelles[Classe], u"Cours annulé");
  E = FTables.XiEtiquetteCoursKRT->Lire(FTables.XiEtiquetteCoursKRT->NumeroDeIdent(2));
  EXPECT_EQ(E.OrigineCreation, OCEC_Utilisateur);
  EXPECT_EQ(E.Code, u"ZZ");
  for (const TypeGenreRessource G : {Professeur, Classe, Salle}) EXPECT_EQ(E.Libelles[G], u"Sortie au musée");
  EXPECT_EQ(E.Raison, u"Sortie au musée");
  EXPECT_EQ(E.Libelles[Groupe], u"");
  EXPECT_EQ(E.IdentEtiquetteVLT, 0u);
  E = FTables.XiEtiquetteCoursKRT->Lire(FTables.XiEtiquetteCoursKRT->NumeroDeIdent(4));
  EXPECT_EQ(E.OrigineCreation, OCEC_Utilisateur);
  EXPECT_EQ(E.Code, u"K");
  EXPECT_EQ(E.Raison, u"Grève");
  EXPECT_EQ(E.Libelles[Professeur], u"Prof. en grève");
  EXPECT_EQ(E.Libelles[Classe], u"Classe sans cours");
  EXPECT_EQ(E.Libelles[Salle], u"Salle libre");
  E = FTables.XiEtiquetteCoursKRT->Lire(FTables.XiEtiquetteCoursKRT->NumeroDeIdent(5));
  EXPECT_EQ(E.OrigineCreation, OCEC_Pre_Deplace);

  PoserCours(10, EnseignementNormal, Semaines({4, 5}));
  TTableDBaseEssai(u"KRT_RELATIONCOURSETIQUETTE.DBF", "IDENT:N6 COURS:N6 ETIQUETTE:N6 SEMAINE:N6",
                   {{"1", "10", "1", "4"}, {"2", "10", "3", "4"}, {"3", "10", "2", "6"}, {"4", "10", "2", "60"},
                    {"5", "11", "2", "4"}, {"6", "10", "2", "5"}})
      .Lire(&LireRelationsCoursEtiquetteKrT);
  ASSERT_EQ(FTables.XiRelationCoursEtiquetteKRT->NombreArticles(), 2u);
  EXPECT_NE(FTables.XiRelationCoursEtiquetteKRT->NumeroDeIdent(1), 0u);
  const TypeRelationCoursEtiquetteKRT R =
      FTables.XiRelationCoursEtiquetteKRT->Lire(FTables.XiRelationCoursEtiquetteKRT->NumeroDeIdent(6));
  EXPECT_EQ(R.IdentEtiquetteKrt, 2u);
  EXPECT_EQ(R.Semaine, 5u);
}

// The base label is found by reason, else by the built-in origin.
TEST_F(LectureCoursKrT, EtiquetteDeLaBase) {
  TXiEtiquetteCours* Base = TableCourante<TXiEtiquetteCours>();
  ASSERT_NE(Base, nullptr);
  const Cardinal NAnnule = ArticleEssai<TXiEtiquetteCours>(*FBase, FIdent, [](TypeEtiquetteCours& E) {
    E.OrigineCreation = OCEC_Pre_Annule;
    E.Raison = u"Annulation de séance";
  });
  const Cardinal NSortie = ArticleEssai<TXiEtiquetteCours>(*FBase, FIdent, [](TypeEtiquetteCours& E) {
    E.OrigineCreation = OCEC_Utilisateur;
    E.Raison = u"Sortie";
  });
  ASSERT_EQ(Base->ChercherEtiquettePredefinie(OCEC_Pre_Annule), NAnnule);
  TTableDBaseEssai(u"KRT_ETIQUETTECOURS.DBF", "IDENT:N6 ORIGCREAT:N4 CODE:C4 RAISON:C40",
                   {{"1", "6", "CA", "Un autre texte"}, {"2", "0", "U", "Un autre texte"}, {"3", "6", "S", "Sortie"}})
      .Lire(&LireEtiquettesCoursKrT);
  const auto Vlt = [&](Cardinal AIdent) {
    return FTables.XiEtiquetteCoursKRT->Lire(FTables.XiEtiquetteCoursKRT->NumeroDeIdent(AIdent)).IdentEtiquetteVLT;
  };
  EXPECT_EQ(Vlt(1), Base->Lire(NAnnule).Ident);
  EXPECT_EQ(Vlt(2), 0u);
  // The reason first.
  EXPECT_EQ(Vlt(3), Base->Lire(NSortie).Ident);
}

// Council courses, their classes and teachers, sessions and the courses of each session go to
// the council importer when the run imports councils, and only when it has one.
TEST_F(LectureCoursKrT, Conseils) {
  TImportConseilsDeClasseKRT Conseils;
  FContexte->Donnees = TypeSetDonneeImportKRT{I_KRT_Cours, I_KRT_ConseilDeClasse};
  const std::string Champs = "IDENT:N6 STATUT:C20 ETAT:C10 PLACE:N6 DUREE:N6";
  // Without importer nothing is kept (and nothing fails).
  TTableDBaseEssai(u"KRT_COURS.DBF", Champs, {{"50", "CONSEIL", "POSE", "30", "4"}}).Lire(&LireCoursKrT);
  FContexte->ImportConseils = &Conseils;
  TTableDBaseEssai(u"KRT_COURS.DBF", Champs,
                   {{"51", "conseil", "impose", "30", "4"}, {"52", "CONSEIL", "APOSER", "30", "4"}, {"0", "CONSEIL", "POSE", "1", "1"}})
      .Lire(&LireCoursKrT);
  EXPECT_FALSE(Conseils.EstUnCoursConseil(50));
  EXPECT_TRUE(Conseils.EstUnCoursConseil(51));
  EXPECT_FALSE(Conseils.EstUnCoursConseil(52));
  ASSERT_EQ(Conseils.CoursConseil().size(), 1u);
  EXPECT_EQ(FTables.XiCoursKrT->NombreArticles(), 0u);
  TTableDBaseEssai(u"KRT_RELATIONCOURS.DBF", "IDENT:N6 GENRE:C20 COURS:N6 RESSOURCE:N6",
                   {{"1", "Classe", "51", "31"}, {"2", "Professeur", "51", "32"}, {"3", "Salle", "51", "33"},
                    {"4", "Classe", "51", "0"}, {"5", "Classe", "53", "31"}})
      .Lire(&LireRelationsCoursKrT);
  EXPECT_EQ(FTables.XiRelationCoursKrT->NombreArticles(), 0u);
  TTableDBaseEssai(u"KRT_SESSIONCONSEIL.DBF", "IDENT:N6 LIBELLE:C30 DATEDEBUT:D8 DATEFIN:D8 PLACEEDT:N6",
                   {{"7", "Conseils du 1er trimestre", "20241202", "20241213", "3"}, {"0", "Sans ident", "", "", ""}})
      .Lire(&LireSessionsConseilKrT);
  ASSERT_EQ(Conseils.Sessions().size(), 1u);
  TTableDBaseEssai(u"KRT_CONSEILDECLASSE.DBF", "SESSION:N6 COURS:N6", {{"7", "51"}}).Lire(&LireConseilsDeClasseKrT);

  // An update that did not choose the councils hands nothing over.
  TImportConseilsDeClasseKRT Autres;
  FContexte->ImportConseils = &Autres;
  FContexte->Donnees = TypeSetDonneeImportKRT{I_KRT_Cours};
  TTableDBaseEssai(u"KRT_COURS.DBF", Champs, {{"60", "CONSEIL", "POSE", "30", "4"}}).Lire(&LireCoursKrT);
  EXPECT_FALSE(Autres.EstUnCoursConseil(60));
  FContexte->ImportConseils = nullptr;
}

// The readers are bound by table name, two of them with their post-load.
TEST_F(LectureCoursKrT, TableDesLecteurs) {
  for (const TypeLecteurTableKrT& L : LecteursCoursKrT) {
    EXPECT_NE(L.FLecteur, nullptr) << StringVersUtf8(L.FNomFichier);
    const bool AvecPostChargement = String(L.FNomFichier) == u"KRT_COURS.DBF" ||
                                    String(L.FNomFichier) == u"KRT_RELATIONCOURSSUBSTITUT.DBF";
    EXPECT_EQ(L.FPostChargement != nullptr, AvecPostChargement) << StringVersUtf8(L.FNomFichier);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
