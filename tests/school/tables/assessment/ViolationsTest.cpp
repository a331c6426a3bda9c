// The violations and their accomplice courses: one violation per identity, compared as bytes; the
// built-in resources refused; a resource's violations apart from another kind's of the same
// number; the links by violation, course and second course.
#include "../timetable/AideRelationsCours.h"

#include "school/tables/life/TableDor_RelationViolationCours.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"

namespace qv {
namespace {

// The constructor gives each kind of resource a blank article 1, registered as that table's
// built-in one, and a usable article 2. The tests rely on this numbering: 1 is to be refused, 2
// accepted, and the same number exists under several kinds.
class Violations : public TAideRelationsCours {
 protected:
  Violations() {
    FClasses.SetNumeroClasseVide(UneClasse(1, u""));
    FClasse = UneClasse(2, u"6A");
    FProfesseurs.SetNumeroProfesseurVide(UnProfesseur(1, u""));
    FProfesseur = UnProfesseur(2, u"MARTIN");
    TXiSalle& Salles = *FBase->Table<TXiSalle>();
    Salles.SetNumeroSalleParDefaut(Article(Salles, 1, [](TypeSalle& S) { S.Nom = u""; }));
    FSalle = Article(Salles, 2, [](TypeSalle& S) { S.Nom = u"S1"; });
    TXiPartieDeClasse& Parties = *FBase->Table<TXiPartieDeClasse>();
    Parties.SetNumeroPartieVide(Article(Parties, 1, [](TypePartieDeClasse& P) { P.Nom = u""; }));
    FPartie = Article(Parties, 2, [](TypePartieDeClasse& P) { P.Nom = u"A"; });
    // Called once the built-in class, teacher, room and class part have been registered above, so
    // keep it last when adding another table to the fixture.
    FBase->DeclarerValeursInterditesDesTables();
  }
  // L{} zeroes the fields not set here, such as the subject constraint, so two calls with the same
  // arguments give equal identities. The duplicate checks and the lookups by identity depend on
  // that. The days are fixed at 1 to 2, which leaves kind, resource, part of the day and
  // diagnostic to tell identities apart.
  static TypeIdentiteViolation Identite(TypeGenreRessource AGenre, Cardinal ARessource,
                                        TypePlageViolation APlage = pvJournee,
                                        TypeDiagnostic ADiagnostic = DiagMaximumHoraireRessourceJourneeAB) {
    TypeIdentiteViolation L{};
    L.FGenreRessource = AGenre;
    L.FNumeroRessource = ARessource;
    L.FPremierJour = 1;
    L.FDernierJour = 2;
    L.FPlage = APlage;
    L.FDiagnostic = ADiagnostic;
    return L;
  }
  // Goes through Creer, the checked creation, so a refused identity reaches the test as an
  // exception and not as a number.
  Cardinal Violation(const TypeIdentiteViolation& AIdentite) {
    TypeViolation L{};
    L.FIdentite = AIdentite;
    return FViolations.Creer(L);
  }
  // An AEsclave of 0 makes a link without second course. Creer checks the link, so a missing
  // violation or course throws.
  Cardinal Lien(Cardinal AViolation, Cardinal ACours, Cardinal AEsclave) {
    TypeRelationViolationCours L{};
    L.FNumeroViolation = AViolation;
    // The course is recorded as its own parent, and the second course likewise below, so a test
    // needs no separate parent course.
    L.FNumeroCours = L.FNumeroCoursPere = ACours;
    L.FContribution.FNumeroCompliceEsclave = L.FContribution.FNumeroPereDeCompliceEsclave = AEsclave;
    return FLiensViolation.Creer(L);
  }

  // These references are bound before the constructor body runs. That works because FBase belongs
  // to a base class and is therefore already built.
  TXiViolation& FViolations = *FBase->Table<TXiViolation>();
  TXiRelationViolationCours& FLiensViolation = *FBase->Table<TXiRelationViolationCours>();
  Cardinal FClasse = 0, FProfesseur = 0, FSalle = 0, FPartie = 0;
};

// Each identity once (the part of the day counts); the built-in class, class part, teacher and
// room, a resource of 0 or missing, a missing subject constraint are refused.
TEST_F(Violations, IdentitesEtRessources) {
  // The two identities differ in the part of the day alone, which is enough to make two
  // violations.
  const Cardinal Journee = Violation(Identite(TypeGenreRessource::Classe, FClasse));
  const Cardinal Matin = Violation(Identite(TypeGenreRessource::Classe, FClasse, pvMatin));
  EXPECT_NE(Journee, Matin);
  // Same identity as Journee, field for field, hence the refusal.
  EXPECT_THROW(Violation(Identite(TypeGenreRessource::Classe, FClasse)), EExceptionCreationImpossible);
  EXPECT_EQ(FViolations.GetNumeroViolation(Identite(TypeGenreRessource::Classe, FClasse, pvMatin)), Matin);
  // An identity that was never created gives 0 and does not throw.
  EXPECT_EQ(FViolations.GetNumeroViolation(Identite(TypeGenreRessource::Classe, FClasse, pvSoir)), 0u);

  // Number 1 is the built-in article, 0 and 99 match no article, and 2 is the usable one. Class 2
  // is left out of the accepted cases because its whole-day violation exists already and would be
  // refused as a duplicate.
  const struct {
    TypeGenreRessource Genre;
    Cardinal Ressource;
    bool Acceptee;
  } Cas[] = {
      {TypeGenreRessource::Classe, 1, false},         {TypeGenreRessource::PartieDivision, 1, false},
      {TypeGenreRessource::Professeur, 1, false},     {TypeGenreRessource::Salle, 1, false},
      {TypeGenreRessource::Professeur, 0, false},     {TypeGenreRessource::Salle, 99, false},
      {TypeGenreRessource::PartieDivision, 2, true},  {TypeGenreRessource::Professeur, 2, true},
      {TypeGenreRessource::Salle, 2, true},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(testing::Message() << Integer(C.Genre) << " " << C.Ressource);
    if (C.Acceptee)
      EXPECT_NE(Violation(Identite(C.Genre, C.Ressource)), 0u);
    else
      EXPECT_ANY_THROW(Violation(Identite(C.Genre, C.Ressource)));
  }
  // The week has not been used yet for this class, so the refusal cannot come from a duplicate: it
  // comes from constraint 7, which the test never created.
  TypeIdentiteViolation SansContrainte = Identite(TypeGenreRessource::Classe, FClasse, pvSemaine);
  SansContrainte.FNumeroContrainteMatiere = 7;
  EXPECT_ANY_THROW(Violation(SansContrainte));
}

// Teacher 2's violations are not class 2's; by diagnostic, then article number.
TEST_F(Violations, ViolationsDUneRessource) {
  // Without equal numbers the test would pass even if the lookup ignored the kind of resource, so
  // it stops here when they differ.
  ASSERT_EQ(FClasse, FProfesseur);
  const Cardinal Classe = Violation(Identite(TypeGenreRessource::Classe, FClasse));
  // Tard is created before Tot but expected after it in the list: the order follows the
  // diagnostic, not the article number.
  const Cardinal Tard = Violation(Identite(TypeGenreRessource::Professeur, FProfesseur, pvJournee, DiagRecreation));
  const Cardinal Tot = Violation(Identite(TypeGenreRessource::Professeur, FProfesseur, pvSoir));
  EXPECT_EQ(FViolations.GetListeViolationsDeRessource(FProfesseur, TypeGenreRessource::Professeur),
            (TCardinalDynArray{Tot, Tard}));
  EXPECT_EQ(FViolations.GetListeViolationsDeRessource(FClasse, TypeGenreRessource::Classe), (TCardinalDynArray{Classe}));
  EXPECT_TRUE(FViolations.GetListeViolationsDeRessource(FSalle, TypeGenreRessource::Salle).empty());
}

// The identities compare as bytes, a number from its least significant byte: resource 256 comes
// before resource 1 of the same kind.
TEST_F(Violations, OrdreDesIdentitesParOctets) {
  // Worked out on the first two bytes: 256 is 00 01 and 1 is 01 00, so 256 comes first; 2 is 02 00
  // and 257 is 01 01, so 2 comes last. The kind is compared before the number, which is why
  // teacher 999 precedes class 1.
  const struct {
    TypeIdentiteViolation A, B;
    Integer Attendu;
  } Cas[] = {
      {Identite(TypeGenreRessource::Salle, 256), Identite(TypeGenreRessource::Salle, 1), -1},
      {Identite(TypeGenreRessource::Salle, 2), Identite(TypeGenreRessource::Salle, 257), 1},
      {Identite(TypeGenreRessource::Professeur, 999), Identite(TypeGenreRessource::Classe, 1), -1},
      {Identite(TypeGenreRessource::Salle, 1, pvSoir), Identite(TypeGenreRessource::Salle, 1, pvMatin), 1},
      {Identite(TypeGenreRessource::Salle, 1), Identite(TypeGenreRessource::Salle, 1), 0},
  };
  for (const auto& C : Cas) EXPECT_EQ(ComparerIdentitesViolations(C.A, C.B), C.Attendu);

  // Created without checks, with numbers set by hand, because Creer would refuse both: room 1 is
  // the built-in one and room 256 does not exist.
  TypeViolation L{};
  L.Ident = 1;
  L.FIdentite = Identite(TypeGenreRessource::Salle, 1);
  const Cardinal Un = FViolations.CreerArticleSansControle(L);
  L.Ident = 2;
  L.FIdentite = Identite(TypeGenreRessource::Salle, 256);
  const Cardinal DeuxCentCinquanteSix = FViolations.CreerArticleSansControle(L);
  // The index must use the same byte order as the comparison function: article 2, for room 256, is
  // listed before article 1, for room 1.
  EXPECT_EQ(FViolations.FIndexIdentite->ListeNumeros(), (TCardinalDynArray{DeuxCentCinquanteSix, Un}));
}

// A link without second course is accepted, once per violation, course and second course; the
// links of a violation, of a course, of a second course.
TEST_F(Violations, LiensAuxCours) {
  const Cardinal V = Violation(Identite(TypeGenreRessource::Classe, FClasse));
  const Cardinal W = Violation(Identite(TypeGenreRessource::Classe, FClasse, pvMatin));
  const Cardinal C1 = Cours(1, 2), C2 = Cours(5, 2);
  const Cardinal Seul = Lien(V, C2, 0);
  EXPECT_NE(Seul, 0u);
  EXPECT_THROW(Lien(V, C2, 0), EExceptionCreationImpossible);
  // Both are accepted because each differs from the first link in at least one part of the key:
  // (V, C1, C2) and (W, C1, 0) against (V, C2, 0).
  const Cardinal AvecC2 = Lien(V, C1, C2), Autre = Lien(W, C1, 0);
  EXPECT_ANY_THROW(Lien(V, 999, 0));
  EXPECT_ANY_THROW(Lien(0, C1, 0));
  // Seul was created first yet comes second, as its course C2 follows C1.
  EXPECT_EQ(FLiensViolation.GetListeRelationsDeViolation(V), (TCardinalDynArray{AvecC2, Seul}));
  EXPECT_EQ(FLiensViolation.GetListeRelationsDeCours(C1), (TCardinalDynArray{AvecC2, Autre}));
  // Seul has C2 as its main course and is not returned: this lookup looks at the second course
  // alone.
  EXPECT_EQ(FLiensViolation.GetListeRelationsDeCompliceEsclave(C2), (TCardinalDynArray{AvecC2}));
  // The deletion may be refused by returning false or by throwing. Both leave the flag false, so
  // the test accepts either; what matters is that W, still held by the link Autre, remains.
  bool Supprimee = false;
  try {
    Supprimee = FViolations.Supprimer(W);
  } catch (const Exception&) {
  }
  EXPECT_FALSE(Supprimee);  // a linked violation stays
  EXPECT_TRUE(FViolations.ArticleExiste(W));
}

}  // namespace
}  // namespace qv
