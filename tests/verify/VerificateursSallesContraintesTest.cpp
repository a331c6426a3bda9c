// The verifiers of the rooms, the availabilities, the subject constraints, the constraint records
// and the families, each case seeded in a school base and run by the base's verifier, without
// then with correction.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/VerificateurBaseVlt.h"

namespace qv {
namespace test {
namespace {

// Fixture for the verifiers of rooms, availabilities, subject constraints, class constraint
// records and families. Its helpers put records into the tables of FBase and return their numbers,
// which the tests use both to build the expected report lines and to read the records back. A case
// runs in a fixed order: seed everything, call Verifier for the faults with the data left alone,
// call Corriger, then read the tables. Most cases end with another Verifier whose report must no
// longer name the fault. Each run covers the whole base, so a case must not seed a fault it does
// not expect.
class VerificateursSallesContraintes : public BaseCourante {
 protected:
  // The parent's SetUp comes first because the next lines already work through FBase.
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    // The year's frequency covers weeks 1 to 52, so the weeks seeded by the tests, such as 1 to 20
    // or 1 to 21, lie inside it.
    TypeDomaine Annee;
    Annee.InclureIntervalle(1, 52);
    FBase->Parametres<TParametresAnnee>()->SetDomaineFrequence(H, Annee);
    TypeSite S{};
    // The counter is raised before use: the site takes 1001, not the starting 1000.
    S.Ident = ++FIdent;
    S.Nom = u"Principal";
    // The inner call creates the site and returns its number, which the outer call then registers
    // as the main site.
    FBase->Table<TXiSite>()->SetNumeroSitePrincipal(FBase->Table<TXiSite>()->CreerArticleSansControle(S));
  }
  String Verifier(TypeOptionsVerification AOptions) { return VerifierBase(FBase, AOptions); }
  String Verifier() { return VerifierBase(FBase); }
  String Corriger() { return CorrigerBase(FBase); }

  // The name is kept exactly as given, blanks included: RenommageDeSalleRefuseSignale reads "B12 "
  // back with its final blank.
  Cardinal SalleNommee(const String& ANom) {
    return ArticleEssai<TXiSalle>(*FBase, FIdent, [&](TypeSalle& S) { S.Nom = ANom; });
  }
  Cardinal Professeur() {
    // The lambda captures by reference, so the name uses the value FIdent has when ArticleEssai
    // runs the lambda, not the value before the call.
    return ArticleEssai<TXiProfesseur>(*FBase, FIdent, [&](TypeProfesseur& P) { P.Nom = u"P" + IntToStr(FIdent); });
  }
  // Tests that do not concern constraint records pass 0; otherwise each call adds one reference to
  // the record whose number is given.
  Cardinal ClasseAvecContraintes(Cardinal AContraintes) {
    return ArticleEssai<TXiClasse>(*FBase, FIdent, [&](TypeClasse& C) {
      C.Nom = u"C" + IntToStr(FIdent);
      C.NumeroContraintes = AContraintes;
    });
  }
  Cardinal Matiere() {
    return ArticleEssai<TXiMatiere>(*FBase, FIdent, [&](TypeMatiere& M) { M.Code = u"M" + IntToStr(FIdent); });
  }
  // The kind of unavailability is fixed here, so two records seeded by a test differ only through
  // the arguments: owner, places and weeks. The places are stored as given, even a start after the
  // end.
  Cardinal Disponibilite(TypeGenreArticleDispo AGenre, Cardinal AArticle, Cardinal ADebut, Cardinal AFin,
                         TypeDomaine ADomaine) {
    return ArticleEssai<TXiDisponibilite>(*FBase, FIdent, [&](TypeDisponibilite& D) {
      D.GenreArticle = AGenre;
      D.NumeroArticle = AArticle;
      D.GenreDisponibilite = GD_IndisponibiliteDure;
      D.PlaceDebut = ADebut;
      D.PlaceFin = AFin;
      D.DomaineDisponibilite = ADomaine;
    });
  }
  // The order of the subjects matters: the mirror of a constraint has the same class with
  // AMatiere1 and AMatiere2 exchanged. The default succession, gsiAucune, is also the value the
  // correction puts back.
  Cardinal Contrainte(Cardinal AClasse, Cardinal AMatiere1, Cardinal AMatiere2, TypeIncompatibiliteMatiereClasse AGenre,
                      Cardinal AMaxHeures, TypeGenreSuccessionImposee ASuccession = gsiAucune) {
    return ArticleEssai<TXiContrainteMatiereClasse>(*FBase, FIdent, [&](TypeContrainteMatiereClasse& C) {
      C.NumeroClasse = AClasse;
      C.NumeroMatiere1 = AMatiere1;
      C.NumeroMatiere2 = AMatiere2;
      C.Incompatibilite = AGenre;
      C.MaxHeures = AMaxHeures;
      C.GenreSuccessionImposee = ASuccession;
    });
  }
  static TypeDomaine Semaines(Integer ADebut, Integer AFin) {
    TypeDomaine D;
    D.InclureIntervalle(ADebut, AFin);
    return D;
  }

  // GoogleTest builds a new fixture object for each test, so the numbering starts again from 1000
  // every time.
  Cardinal FIdent = 1000;
};

// A name with blanks around it: trimmed when no room bears the result, else suffixed with the
// first free "_n"; reported as existing without blanks when the trimmed name is taken.
TEST_F(VerificateursSallesContraintes, NomDeSalleAvecEspaces) {
  // Homonymes are the rooms that already bear the trimmed name or one of its suffixed forms;
  // Attendu is the name once corrected.
  struct Cas {
    const char16_t* Nom;
    std::vector<const char16_t*> Homonymes;
    const char16_t* Attendu;
  };
  // For " D12 ", the trimmed D12 is taken and so is D12_1, hence D12_2. The three base names
  // differ, so no case takes a name from another and one run can serve them all.
  const Cas Table[] = {
      {u"B12", {}, u"B12"},
      {u"C12", {u"C12"}, u"C12_1"},
      {u"D12", {u"D12", u"D12_1"}, u"D12_2"},
  };
  std::vector<Cardinal> Salles;
  for (const Cas& C : Table) {
    for (const char16_t* H : C.Homonymes) SalleNommee(H);
    // Salles receives one number per case, in the order of Table, so the same index serves both
    // below.
    Salles.push_back(SalleNommee(u" " + String(C.Nom) + u" "));
  }
  const String Texte = Verifier();
  for (size_t I = 0; I < std::size(Table); ++I) {
    const String N = IntToStr(Salles[I]);
    // The message depends on the namesakes alone: none means the blanks are reported, at least one
    // means the room already exists without them.
    EXPECT_TRUE(LigneDuRapport(Texte, Table[I].Homonymes.empty() ? u"Le nom de la salle numéro " + N + u" contient des espaces"
                                                           : u"La salle numéro " + N + u" existe déjà sans espace"))
        << StringVersUtf8(Texte);
  }
  const String Corrige = Corriger();
  for (size_t I = 0; I < std::size(Table); ++I) {
    // Both faults share the same correction line; only the resulting name tells a plain trim from
    // a suffix.
    EXPECT_TRUE(LigneDuRapport(Corrige, u"Correction Nom pour la salle numéro " + IntToStr(Salles[I]))) << StringVersUtf8(Corrige);
    EXPECT_EQ(FBase->Table<TXiSalle>()->Lire(Salles[I]).Nom, Table[I].Attendu);
  }
  // The search is for any room at all, so the namesakes and the newly suffixed names must pass
  // too.
  EXPECT_EQ(Verifier().find(u"salle numéro"), String::npos);
}

// The rename refused (no rooms' service): the refusal reported, the room kept as it was.
TEST_F(VerificateursSallesContraintes, RenommageDeSalleRefuseSignale) {
  const Cardinal S = SalleNommee(u"B12 ");
  // An empty list of services stands in for the base's own during the correction only. The real
  // list is put back before the checks, because the base holds the address of a local and the
  // ASSERT below can leave the test early.
  TListeProxiesServicesInvocables Vide;
  TSetupBaseXi::SetServices(FBase, &Vide);
  const String Corrige = Corriger();
  TSetupBaseXi::SetServices(FBase, Liste());
  const String Correction = u"Correction Nom pour la salle numéro " + IntToStr(S);
  EXPECT_TRUE(LigneDuRapport(Corrige, Correction)) << StringVersUtf8(Corrige);
  // The refusal repeats the correction's text followed by " impossible", so both are looked for.
  EXPECT_TRUE(LigneDuRapport(Corrige, Correction + u" impossible")) << StringVersUtf8(Corrige);
  // Stops the test if the room is gone, so that Lire is reached only for an existing record.
  ASSERT_TRUE(FBase->Table<TXiSalle>()->ArticleExiste(S));
  EXPECT_EQ(FBase->Table<TXiSalle>()->Lire(S).Nom, u"B12 ");
}

// Two identical availabilities of a teacher: the first reported and corrected by deleting the
// second, which is never tested; one that differs by its weeks only is no copy; a class's
// availability on places 10 to 4 is deleted.
TEST_F(VerificateursSallesContraintes, DoublonsEtPlacesDesDisponibilites) {
  const Cardinal P = Professeur();
  const Cardinal Classe = ClasseAvecContraintes(0);
  // The order of creation counts: the correction is expected to keep this record and delete the
  // later copy.
  const Cardinal Premiere = Disponibilite(GA_Professeur, P, 4, 7, Semaines(1, 20));
  const Cardinal Copie = Disponibilite(GA_Professeur, P, 4, 7, Semaines(1, 20));
  const Cardinal AutresSemaines = Disponibilite(GA_Professeur, P, 4, 7, Semaines(1, 21));
  const Cardinal Inversee = Disponibilite(GA_Classe, Classe, 10, 4, Semaines(1, 20));
  const String Doublons = u"Il existe des doublons pour la disponibilité numéro ";

  const String Texte = Verifier();
  EXPECT_TRUE(LigneDuRapport(Texte, Doublons + IntToStr(Premiere))) << StringVersUtf8(Texte);
  // Without correction both records are still there, so each one finds the other and both are
  // reported.
  EXPECT_TRUE(LigneDuRapport(Texte, Doublons + IntToStr(Copie)));
  EXPECT_FALSE(LigneDuRapport(Texte, Doublons + IntToStr(AutresSemaines)));
  EXPECT_TRUE(LigneDuRapport(Texte, u"PlaceDebut > PlaceFin pour la disponibilité numéro " + IntToStr(Inversee)));
  // Reporting alone deletes nothing: the four seeded records remain.
  EXPECT_EQ(FBase->Table<TXiDisponibilite>()->NombreArticles(), 4);

  const String Corrige = Corriger();
  EXPECT_TRUE(LigneDuRapport(Corrige, Doublons + IntToStr(Premiere))) << StringVersUtf8(Corrige);
  EXPECT_TRUE(LigneDuRapport(Corrige, u"Correction doublons pour la disponibilité numéro " + IntToStr(Premiere)));
  // By the time the copy's turn would come, correcting the first has already removed it, so no
  // line names it.
  EXPECT_FALSE(LigneDuRapport(Corrige, Doublons + IntToStr(Copie)));
  const TXiDisponibilite& Dispos = *FBase->Table<TXiDisponibilite>();
  EXPECT_TRUE(Dispos.ArticleExiste(Premiere));
  EXPECT_FALSE(Dispos.ArticleExiste(Copie));
  EXPECT_TRUE(Dispos.ArticleExiste(AutresSemaines));
  EXPECT_FALSE(Dispos.ArticleExiste(Inversee));
  EXPECT_EQ(Verifier().find(u"disponibilité numéro"), String::npos);
}

// The mirror of a constraint: a MemeJournee one with other hours passes, a MaxHJournee one is
// deleted; a SuccessionInterdite one needs none. The hours and the succession genre set on kinds
// that do not use them are set back through the service.
TEST_F(VerificateursSallesContraintes, ContraintesEntreDeuxMatieres) {
  const Cardinal C = ClasseAvecContraintes(0);
  const Cardinal M3 = Matiere(), M5 = Matiere(), M7 = Matiere();
  // The pair is (M3, M5) and (M5, M3) with 0 hours on both sides. Only the first number is kept,
  // as the final run covers its mirror.
  const Cardinal Journee = Contrainte(C, M3, M5, MemeJournee, 0);
  Contrainte(C, M5, M3, MemeJournee, 0);
  // The mirror exists but the hours disagree, 2 against 3, so both records are at fault and both
  // are deleted.
  const Cardinal Horaire = Contrainte(C, M3, M5, MaxHJournee, 2);
  const Cardinal HoraireMiroir = Contrainte(C, M5, M3, MaxHJournee, 3);
  // No (M7, M3) record is seeded, which shows that this kind is accepted without a mirror.
  const Cardinal Interdite = Contrainte(C, M3, M7, SuccessionInterdite, 0);
  // The same subject stands on both sides, so the record reads the same when exchanged and only
  // its 4 hours can be at fault.
  const Cardinal Heures = Contrainte(C, M7, M7, DeuxJours, 4);
  const Cardinal Succession = Contrainte(C, M5, M5, MemeDemiJournee, 0, gsiJplus1);
  const String Symetrique = u"Contrainte symétrique incorrect pour le ContrainteMatiereClasse numéro ";

  const String Texte = Verifier();
  EXPECT_FALSE(LigneDuRapport(Texte, Symetrique + IntToStr(Journee))) << StringVersUtf8(Texte);
  EXPECT_TRUE(LigneDuRapport(Texte, Symetrique + IntToStr(Horaire)));
  EXPECT_TRUE(LigneDuRapport(Texte, Symetrique + IntToStr(HoraireMiroir)));
  EXPECT_FALSE(LigneDuRapport(Texte, Symetrique + IntToStr(Interdite)));
  EXPECT_TRUE(LigneDuRapport(Texte, u"ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire numéro " +
                                  IntToStr(Heures)));
  EXPECT_TRUE(LigneDuRapport(Texte, u"ContrainteMatiereClasse avec GenreSuccessionImposee sur contrainte de type non "
                              u"SuccessionImposee numéro " +
                                  IntToStr(Succession)));

  const String Corrige = Corriger();
  EXPECT_TRUE(LigneDuRapport(Corrige, u"Correction MaxHeure pour la ContrainteMatiereClasse numéro " + IntToStr(Heures)))
      << StringVersUtf8(Corrige);
  EXPECT_TRUE(LigneDuRapport(Corrige, u"Correction GenreSuccessionImposee pour la ContrainteMatiereClasse numéro " +
                                    IntToStr(Succession)));
  const TXiContrainteMatiereClasse& T = *FBase->Table<TXiContrainteMatiereClasse>();
  EXPECT_TRUE(T.ArticleExiste(Journee));
  EXPECT_FALSE(T.ArticleExiste(Horaire));
  EXPECT_FALSE(T.ArticleExiste(HoraireMiroir));
  EXPECT_TRUE(T.ArticleExiste(Interdite));
  // These two faults are mended in place: the record stays and only the misplaced value changes,
  // here from 4 hours to 0.
  EXPECT_EQ(T.Lire(Heures).MaxHeures, 0u);
  EXPECT_EQ(T.Lire(Succession).GenreSuccessionImposee, gsiAucune);
  EXPECT_EQ(Verifier().find(u"ContrainteMatiereClasse"), String::npos);
}

// The families of the groups alone are deleted; with the students too they stay.
TEST_F(VerificateursSallesContraintes, FamillesDesSeulsGroupes) {
  // The set holds FAM_Groupe and nothing else, which is the fault; the next family adds FAM_Eleve
  // and passes.
  const Cardinal Groupes = ArticleEssai<TXiFamille>(*FBase, FIdent, [](TypeFamille& F) {
    F.Nom = u"Groupes";
    F.GenresFamille = TypeGenresFamille{FAM_Groupe};
  });
  const Cardinal GroupesEleves = ArticleEssai<TXiFamille>(*FBase, FIdent, [](TypeFamille& F) {
    F.Nom = u"Groupes et élèves";
    F.GenresFamille = TypeGenresFamille{FAM_Groupe, FAM_Eleve};
  });
  const String Ligne = u"GenreFamille incorrect pour la Famille numéro ";
  const String Texte = Verifier();
  EXPECT_TRUE(LigneDuRapport(Texte, Ligne + IntToStr(Groupes))) << StringVersUtf8(Texte);
  EXPECT_FALSE(LigneDuRapport(Texte, Ligne + IntToStr(GroupesEleves)));
  // The report is not read here; the tables alone show which family went.
  Corriger();
  EXPECT_FALSE(FBase->Table<TXiFamille>()->ArticleExiste(Groupes));
  EXPECT_TRUE(FBase->Table<TXiFamille>()->ArticleExiste(GroupesEleves));
}

// A class constraint record referenced by two classes is reported at each run and kept; one
// referenced once passes; one referenced by none is deleted without a line.
TEST_F(VerificateursSallesContraintes, ReferencementsDesContraintesDeClasse) {
  TXiContraintesClasse& T = *FBase->Table<TXiContraintesClasse>();
  const auto Enregistrement = [&] { return ArticleEssai<TXiContraintesClasse>(*FBase, FIdent, [](TypeContraintesClasse&) {}); };
  // The three declarators are evaluated from left to right, so the records are created in that
  // order.
  const Cardinal Deux = Enregistrement(), Un = Enregistrement(), Aucun = Enregistrement();
  // The references come from the classes: two for Deux, one for Un, none for Aucun.
  ClasseAvecContraintes(Deux);
  ClasseAvecContraintes(Deux);
  ClasseAvecContraintes(Un);
  const String Trop = u"Article est trop référencé !!! Il faut penser à mettre dans le ModifierContraintesClasse des "
                      u"tables référencantes pour empêcher le multiréférencement (Table TXiContraintesClasse "
                      u"ArticleNumero ";
  const String Non = u"Article n'est pas référencé !!! (Table TXiContraintesClasse ArticleNumero ";

  const String Texte = Verifier();
  EXPECT_TRUE(LigneDuRapport(Texte, Trop + IntToStr(Deux) + u")")) << StringVersUtf8(Texte);
  EXPECT_TRUE(LigneDuRapport(Texte, Non + IntToStr(Aucun) + u")"));
  // The search uses the number alone, so neither of the two messages may name this record. The
  // closing parenthesis keeps a number such as 12 from matching inside 123.
  EXPECT_EQ(Texte.find(u"ArticleNumero " + IntToStr(Un) + u")"), String::npos);

  const String Corrige = Corriger();
  EXPECT_TRUE(LigneDuRapport(Corrige, Trop + IntToStr(Deux) + u")")) << StringVersUtf8(Corrige);
  EXPECT_TRUE(T.ArticleExiste(Deux));
  EXPECT_TRUE(T.ArticleExiste(Un));
  EXPECT_FALSE(T.ArticleExiste(Aucun));
  const String Apres = Verifier();
  // The correction does not choose between the two classes, so the same line comes back on the
  // next run, while the unreferenced record is gone and its message with it.
  EXPECT_TRUE(LigneDuRapport(Apres, Trop + IntToStr(Deux) + u")"));
  EXPECT_EQ(Apres.find(u"n'est pas référencé"), String::npos);
}

}  // namespace
}  // namespace test
}  // namespace qv
