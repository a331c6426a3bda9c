// Course-resource links in a school base: the references refused with nothing stored, a new
// link's defaults, the index orders, the week filter limited to weeks 1 to 52, the filtered
// courses of a resource, the subject of a link, conflicts, duplicate group names and the link at
// the same rank in another course.
#include "AideRelationsCours.h"

namespace qv {
namespace {

// GoogleTest builds a new fixture object for each test, so every test below creates the courses,
// resources and links it needs before asserting on them.
class RelationsCoursRessource : public TAideRelationsCours {};

TEST_F(RelationsCoursRessource, ReferencesEtValeursParDefaut) {
  const Cardinal LCours = Cours(0, 2), LProf = Article(FProfesseurs, 1);
  // Value-initialised first, so the non-zero defaults checked below come from InitialiserContenu
  // and not from the declaration.
  TypeRelationCoursRessource LNouveau{};
  FLiens.InitialiserContenu(LNouveau);
  EXPECT_EQ(LNouveau.DomaineRelation, DomaineAnneeComplete);
  EXPECT_TRUE(LNouveau.RessourceObligatoire);
  EXPECT_EQ(LNouveau.GenreRessource, Professeur);
  EXPECT_EQ(LNouveau.NumeroAlternance, FVide);
  EXPECT_EQ(LNouveau.NumeroMatiere, FMatiereVide);
  EXPECT_EQ(LNouveau.NumeroPonderation, 0u);

  struct TCas {
    const char* FQuoi;
    void (*FChanger)(TypeRelationCoursRessource&);
  };
  // Each case breaks one reference of an otherwise valid link. Zero is refused for the course,
  // alternation, subject and resource, but the weighting has only an unknown-number case because 0
  // is accepted there. The last case keeps the teacher's number and changes only the kind: no room
  // has been created, so the number must be looked up among the resources of the link's own kind.
  const TCas cRefuses[] = {
      {"cours 0", [](TypeRelationCoursRessource& L) { L.NumeroCours = 0; }},
      {"cours inconnu", [](TypeRelationCoursRessource& L) { L.NumeroCours = 99; }},
      {"alternance 0", [](TypeRelationCoursRessource& L) { L.NumeroAlternance = 0; }},
      {"alternance inconnue", [](TypeRelationCoursRessource& L) { L.NumeroAlternance = 99; }},
      {"matière 0", [](TypeRelationCoursRessource& L) { L.NumeroMatiere = 0; }},
      {"matière inconnue", [](TypeRelationCoursRessource& L) { L.NumeroMatiere = 99; }},
      {"pondération inconnue", [](TypeRelationCoursRessource& L) { L.NumeroPonderation = 99; }},
      {"ressource 0", [](TypeRelationCoursRessource& L) { L.NumeroRessource = 0; }},
      {"professeur inconnu", [](TypeRelationCoursRessource& L) { L.NumeroRessource = 99; }},
      {"salle inconnue de ce numéro", [](TypeRelationCoursRessource& L) { L.GenreRessource = Salle; }},
  };
  for (const TCas& C : cRefuses) {
    // Rebuilt on each turn so that a case carries only its own change; otherwise the first bad
    // reference would make every later case throw.
    TypeRelationCoursRessource L = Lien(LCours, Professeur, LProf);
    C.FChanger(L);
    EXPECT_ANY_THROW(FLiens.Creer(L)) << C.FQuoi;
  }
  // A refusal must come before anything is stored: after ten failed creations the table is still
  // empty.
  EXPECT_EQ(FLiens.NombreArticles(), 0u);
  EXPECT_NE(Relier(LCours, Professeur, LProf), 0u);  // weighting 0 accepted
}

TEST_F(RelationsCoursRessource, OrdresDesIndexEtSemaines) {
  const Cardinal LC1 = Cours(0, 2), LC2 = Cours(4, 2), LProf = Article(FProfesseurs, 1);
  // The class created first has the lower number.
  const Cardinal LClasse3 = UneClasse(1, u"3A"), LClasse7 = UneClasse(2, u"7A"), LGroupe = Article(FGroupes, 1);
  // Links are created out of the expected order on purpose: the second course comes before the
  // first, class 7 before class 3, and the group last. Lists sorted by link number would therefore
  // fail the checks below.
  const Cardinal LP2 = Relier(LC2, Professeur, LProf);
  const Cardinal LP1a = Relier(LC1, Professeur, LProf, Semaines(1, 10));
  const Cardinal LP1b = Relier(LC1, Professeur, LProf, Semaines(20, 30));
  const Cardinal LCl7 = Relier(LC1, Classe, LClasse7);
  const Cardinal LCl3 = Relier(LC1, Classe, LClasse3);
  const Cardinal LG = Relier(LC1, Groupe, LGroupe);
  EXPECT_EQ(FLiens.NumerosRelationsDeRessource(Professeur, LProf), (TCardinalDynArray{LP1a, LP1b, LP2}));
  // Within a course the links are grouped by kind (teacher, group, class), then ordered by
  // resource number, so LCl3 precedes LCl7 although it was created later. The two links to the
  // same teacher stay side by side.
  EXPECT_EQ(FLiens.NumerosRelationsDeCours(LC1), (TCardinalDynArray{LP1a, LP1b, LG, LCl3, LCl7}));
  // Two links to the same teacher give one entry, so callers get distinct teachers.
  EXPECT_EQ(FLiens.ProfesseursDeCours(LC1), TCardinalDynArray{LProf});
  // With several classes on the course, the first in index order is returned.
  EXPECT_EQ(FLiens.ClasseDeCours(LC1), LClasse3);
  EXPECT_EQ(FLiens.GroupeDeCours(LC1), LGroupe);
  EXPECT_EQ(FLiens.GroupeDeCours(LC2), 0u);
  EXPECT_EQ(FLiens.CoursDeProfesseur(LProf), (TCardinalDynArray{LC1, LC2}));
  // The course has five links but four distinct resources, since the teacher is linked twice. The
  // fourth argument decides between the two counts: false merges duplicates, true keeps one entry
  // per link.
  EXPECT_EQ(FLiens.ListeRessourcesDeCours(LC1, true, false, false, DomaineVide).Count(), 4);
  EXPECT_EQ(FLiens.ListeRessourcesDeCours(LC1, true, false, true, DomaineVide).Count(), 5);
  EXPECT_EQ(FLiens.DomaineDeRessourceDansCours(LC1, Professeur, LProf, DomaineAnneeComplete),
            Semaines(1, 10) + Semaines(20, 30));
  // Weeks 11 to 19 fall in the gap between the teacher's two links, so neither is kept.
  EXPECT_EQ(FLiens.NumerosRelationsDeCoursEtGenreSurDomaine(LC1, Professeur, Semaines(11, 19)), TCardinalDynArray{});

  // Bits outside weeks 1 to 52 never meet.
  EXPECT_FALSE(EstDomaineCommun(TypeDomaine(1), TypeDomaine(1)));
  // The shifted mask sets bits 53 to 60, just above week 52. Both sides hold the same bits, so a
  // plain AND without the limit would report a common week.
  EXPECT_FALSE(EstDomaineCommun(TypeDomaine(uint64_t{0xFF} << 53), TypeDomaine(uint64_t{0xFF} << 53)));
  EXPECT_TRUE(EstDomaineCommun(Semaines(52, 52), DomaineAnneeComplete));

  // A link without weeks passes no filter; the empty-links flag brings it back.
  const Cardinal LC3 = Cours(8, 1);
  Relier(LC3, Professeur, LProf, DomaineVide);
  EXPECT_EQ(FLiens.ListeRessourcesDeCours(LC3, false, false, false, DomaineAnneeComplete).Count(), 0);
  EXPECT_EQ(FLiens.ListeRessourcesDeCours(LC3, false, true, false, DomaineAnneeComplete).Count(), 1);
}

TEST_F(RelationsCoursRessource, CoursFiltresEtConflits) {
  const Cardinal LProf = Article(FProfesseurs, 1);
  // Courses cover places from their start: LAvant takes 6 to 9, LNormal 10 and 11, LAnnule 20 and
  // 21, LPere 30 and 31. LAvant is created last though it starts earliest, which shows that the
  // lists below do not follow the place.
  const Cardinal LNormal = Cours(10, 2), LAnnule = Cours(20, 2, DomaineAnneeComplete, EnseignementAnnule),
                 LPere = Cours(30, 2, DomaineAnneeComplete, EnseignementNormal, CoursPere), LDisparu = Cours(40, 2),
                 LAvant = Cours(6, 4, Semaines(1, 26));
  // LNormal is linked twice so that the results can prove a course is listed once.
  for (Cardinal C : {LNormal, LNormal, LAnnule, LPere, LDisparu}) Relier(C, Professeur, LProf);
  Relier(LAvant, Professeur, LProf, Semaines(1, 26));
  // Removed after its link was made, so the queries run on a teacher who was once linked to a
  // course that is gone; it must appear in none of the lists.
  FCours.SupprimerEnMemoire(LDisparu);
  // The father course has the normal status too, so a status filter alone keeps it; only the set
  // of excluded kinds takes it out.
  const TypeStatutsCours LNormaux{EnseignementNormal};
  EXPECT_EQ(FLiens.CoursDeRessourceFiltres(Professeur, LProf, LNormaux, DomaineVide, {}, true),
            (TCardinalDynArray{LNormal, LPere, LAvant}));
  EXPECT_EQ(FLiens.CoursDeRessourceFiltres(Professeur, LProf, cTousStatuts, DomaineVide, {CoursPere}, true),
            (TCardinalDynArray{LNormal, LAnnule, LAvant}));
  // With the last argument false the weeks do filter: LAvant stops at week 26 and drops out. With
  // true, as above, the empty set of weeks excludes nothing.
  EXPECT_EQ(FLiens.CoursDeRessourceFiltres(Professeur, LProf, cTousStatuts, Semaines(30, 40), {}, false),
            (TCardinalDynArray{LNormal, LAnnule, LPere}));

  // A course ending where the placement starts does not conflict; father courses never do.
  EXPECT_EQ(FLiens.CoursDeRessourceEnConflit(Professeur, LProf, 10, 25, DomaineAnneeComplete, cTousStatuts),
            (TCardinalDynArray{LNormal, LAnnule}));
  // Place 9 is the last one LAvant occupies, so the places overlap and only the weeks separate
  // them: 1 to 26 against 27 to 52. The next check starts at week 26, and that single shared week
  // is enough for a conflict.
  EXPECT_EQ(FLiens.CoursDeRessourceEnConflit(Professeur, LProf, 9, 1, Semaines(27, 52), cTousStatuts),
            TCardinalDynArray{});
  EXPECT_EQ(FLiens.CoursDeRessourceEnConflit(Professeur, LProf, 9, 1, Semaines(26, 52), cTousStatuts),
            TCardinalDynArray{LAvant});
  // A placement at the top of the places does not wrap round.
  EXPECT_EQ(FLiens.CoursDeRessourceEnConflit(Professeur, LProf, 0xFFFFFFF0u, 0x20, DomaineAnneeComplete, cTousStatuts),
            TCardinalDynArray{});
}

TEST_F(RelationsCoursRessource, MatiereNomsDeGroupeEtRang) {
  const Cardinal LC1 = Cours(0, 2), LC2 = Cours(4, 2), LProf = Article(FProfesseurs, 1), LSalle = Article(*FBase->Table<TXiSalle>(), 1);
  TypeRelationCoursRessource L = Lien(LC1, Professeur, LProf);
  const Cardinal LSansMatiere = FLiens.Creer(L);
  L.NumeroMatiere = FMaths;
  L.NomGroupe = u"g1";
  const Cardinal LAvecMatiere = FLiens.Creer(L);
  // Starting from a fresh link clears the subject and group name left by the previous one.
  L = Lien(LC1, Salle, LSalle);
  L.NumeroMatiere = FMaths;
  L.NomGroupe = u"G1";
  const Cardinal LSalleMaths = FLiens.Creer(L);
  EXPECT_EQ(FLiens.MatiereDeRelation(LSansMatiere), FFrancais);
  EXPECT_EQ(FLiens.MatiereDeRelation(LAvecMatiere), FMaths);
  // The room link carries maths, yet the course's subject comes back: a link's own subject counts
  // for the teacher but not for the room.
  EXPECT_EQ(FLiens.MatiereDeRelation(LSalleMaths), FFrancais);

  TypeEnsembleCardinal LEnDouble;
  EXPECT_FALSE(FLiens.RelationsAvecNomGroupeEnDouble(LC1, LEnDouble)) << "g1 and G1 differ";
  L = Lien(LC1, Professeur, LProf);
  L.NomGroupe = u"g1";
  // Same course, teacher and group name as an existing link: creation accepts it, and the
  // duplicate is only reported by the query that follows.
  const Cardinal LAutre = FLiens.Creer(L);
  EXPECT_TRUE(FLiens.RelationsAvecNomGroupeEnDouble(LC1, LEnDouble));
  EXPECT_EQ(LEnDouble.GetTableau(), (std::vector<Cardinal>{LAvecMatiere, LAutre}));

  // C1's links to the teacher meet C2's by rank; the third has no match in C2, which has two.
  const Cardinal LC2a = Relier(LC2, Professeur, LProf);
  const Cardinal LC2b = Relier(LC2, Professeur, LProf);
  // The second course given is the one whose links are listed; each is paired with its counterpart
  // in the first course, or with 0 when there is none.
  const auto LPaires = FLiens.RelationsEtCorrespondantes(LC2, LC1);
  // Since 0 is also the normal answer for a link without a counterpart, a link absent from the
  // list has to raise its own failure.
  const auto LDe = [&](Cardinal ALien) {
    for (const auto& [L, C] : LPaires)
      if (L == ALien) return C;
    ADD_FAILURE() << "link " << ALien << " not listed";
    return Cardinal(0);
  };
  // The room link is listed as well, although the other course has no room.
  EXPECT_EQ(LPaires.size(), FLiens.NumerosRelationsDeCours(LC1).size());
  EXPECT_EQ(LDe(LSansMatiere), LC2a);
  EXPECT_EQ(LDe(LAvecMatiere), LC2b);
  EXPECT_EQ(LDe(LAutre), 0u);
}

TEST_F(RelationsCoursRessource, RessourcesParGenreSallesGroupesEtMatieres) {
  TXiSalle& LSalles = *FBase->Table<TXiSalle>();
  // This local name hides the room kind for the rest of the test, hence the qualified qv::Salle
  // below.
  const auto Salle = [&](Cardinal AIdent, const char16_t* ANom) {
    return Article(LSalles, AIdent, [&](TypeSalle& S) { S.Nom = ANom; });
  };
  const Cardinal LSansNom = Salle(1, u""), LB12 = Salle(2, u"B12"), LA01 = Salle(3, u"A01");
  const Cardinal LC = Cours(0, 2), LAnnule = Cours(8, 2, DomaineAnneeComplete, EnseignementAnnule);
  const Cardinal LT1 = UnProfesseur(1, u"UN"), LT2 = UnProfesseur(2, u"DEUX"), LT3 = UnProfesseur(3, u"TROIS");
  const Cardinal LClasse = UneClasse(1, u"6A"), LGroupe = Article(FGroupes, 1);
  TypeRelationCoursRessource L = Lien(LC, Professeur, LT1, Semaines(1, 10));
  L.NomGroupe = u"G1";
  FLiens.Creer(L);
  L = Lien(LC, Professeur, LT2, Semaines(20, 30));
  L.NomGroupe = u"G1";
  FLiens.Creer(L);
  Relier(LC, Professeur, LT3, DomaineVide);
  // Rooms are linked in descending number order, with the unnamed one as number 1. The expected
  // B12 therefore rules out link order and alphabetical order, which would both give A01, and
  // shows that empty names are skipped.
  for (Cardinal S : {LA01, LB12, LSansNom}) Relier(LC, qv::Salle, S);
  Relier(LC, qv::Classe, LClasse);
  Relier(LC, Groupe, LGroupe);
  L = Lien(LAnnule, Professeur, LT1, Semaines(30, 40));
  L.NumeroMatiere = FMaths;
  FLiens.Creer(L);

  const auto Ensemble = [](const TypeEnsembleCardinal& E) { return E.GetTableau(); };
  // Of the three teachers only LT1, present in weeks 1 to 10, meets weeks 1 to 5; LT2 starts at
  // week 20 and LT3 has no weeks.
  TypeEnsemblesCardinalParGenre LParGenre = FLiens.RessourcesParGenreDeCoursSurDomaine(LC, Semaines(1, 5));
  EXPECT_EQ(Ensemble(LParGenre[Professeur]), (TCardinalDynArray{LT1}));
  EXPECT_EQ(Ensemble(LParGenre[qv::Salle]), (TCardinalDynArray{LSansNom, LB12, LA01}));
  EXPECT_EQ(Ensemble(LParGenre[qv::Classe]), (TCardinalDynArray{LClasse}));
  EXPECT_EQ(Ensemble(LParGenre[Groupe]), (TCardinalDynArray{LGroupe}));
  EXPECT_EQ(LParGenre[PartieDivision].Count(), 0);
  // Outside the teachers' weeks only the link without weeks, and only when asked for.
  EXPECT_EQ(Ensemble(FLiens.RessourcesParGenreDeCours(LC, Semaines(45, 46), true, false)[Professeur]),
            (TCardinalDynArray{LT3}));
  EXPECT_EQ(FLiens.RessourcesParGenreDeCours(LC, Semaines(45, 46), false, false)[Professeur].Count(), 0);
  // The last argument lifts the week filter altogether, so even the link without weeks is counted
  // while the empty-links flag is false.
  EXPECT_EQ(FLiens.RessourcesParGenreDeCours(LC, DomaineVide, false, true)[Professeur].Count(), 3);
  ViderEnsemblesParGenre(LParGenre);
  EXPECT_EQ(LParGenre[qv::Salle].Count(), 0);

  // The lowest-numbered room with a name.
  EXPECT_EQ(FLiens.NomSalleDeCours(LC), u"B12");
  EXPECT_EQ(FLiens.NomSalleDeCours(LAnnule), u"");
  // One teacher in the weeks gives its group name; two, even of the same name, none.
  EXPECT_EQ(FLiens.NomGroupeDuProfesseurDeCours(LC, Semaines(1, 5)), u"G1");
  EXPECT_EQ(FLiens.NomGroupeDuProfesseurDeCours(LC, DomaineAnneeComplete), u"");
  EXPECT_EQ(FLiens.NomGroupeDuProfesseurDeCours(LC, Semaines(45, 46)), u"");

  // A teacher's subjects: its own on the cancelled course, the course's otherwise.
  EXPECT_EQ(FLiens.MatieresDeProfesseur(LT1, cTousStatuts, true, DomaineVide), (TCardinalDynArray{FMaths, FFrancais}));
  EXPECT_EQ(FLiens.MatieresDeProfesseur(LT1, {EnseignementNormal}, true, DomaineVide), (TCardinalDynArray{FFrancais}));
  // Week 35 lies only in the link to the cancelled course, weeks 30 to 40, so the subject of the
  // other course is left out.
  EXPECT_EQ(FLiens.MatieresDeProfesseur(LT1, cTousStatuts, false, Semaines(35, 35)), (TCardinalDynArray{FMaths}));

  // The weeks asked for select links but do not trim them: 5 to 35 overlaps both, and each comes
  // back with its full range, 1 to 10 and 30 to 40.
  const TypeNumerosEtDomaines LCours = FLiens.CoursEtDomainesDeRessource(Professeur, LT1, Semaines(5, 35), cTousStatuts);
  EXPECT_EQ(LCours, (TypeNumerosEtDomaines{{LC, Semaines(1, 10), 0}, {LAnnule, Semaines(30, 40), 0}}));
  EXPECT_EQ(FLiens.CoursEtDomainesDeRessource(Professeur, LT1, Semaines(5, 35), {EnseignementNormal}).size(), 1u);
  EXPECT_TRUE(FLiens.CoursEtDomainesDeRessource(Professeur, LT1, Semaines(41, 52), cTousStatuts).empty());
}

}  // namespace
}  // namespace qv
