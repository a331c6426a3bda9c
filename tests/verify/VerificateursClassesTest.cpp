// The verifiers of the classes, groups, class parts, their links and the students' memberships,
// each case seeded in a school base and run by the base's verifier, without then with
// correction.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideEtablissementPrincipal.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/tables/VerificateurDor_Groupe.h"
#include "verify/tables/VerificateurDor_PartieDeClasse.h"
#include "verify/VerificateurBaseVlt.h"

namespace qv {
namespace test {
namespace {

// Seeds small school bases with chosen faults, runs the base's verifier over them, and checks both
// the report's text and the rows left in the tables. The helpers insert through
// CreerArticleSansControle, which lets a case store rows the verifier will object to, and return
// the new row's number for use in later rows. Most cases then call Verifier for the report alone
// or Corriger to mend as well, and read rows back by number. Two cases instead call a single check
// of one verifier directly and look at the list of numbers it fills.
class VerificateursClasses : public BaseCourante {
 protected:
  void SetUp() override {
    // The parent's set-up runs first, because the next line dereferences FBase.
    BaseCourante::SetUp();
    CompleterEtablissementPrincipal(*FBase);
  }
  String Verifier(TypeOptionsVerification AOptions) { return VerifierBase(FBase, AOptions); }
  String Verifier() { return VerifierBase(FBase); }
  String Corriger() { return CorrigerBase(FBase); }

  TXiClasse& Classes() { return *FBase->Table<TXiClasse>(); }
  TXiGroupe& Groupes() { return *FBase->Table<TXiGroupe>(); }
  TXiPartieDeClasse& Parties() { return *FBase->Table<TXiPartieDeClasse>(); }
  TXiRelationPartiesDeClasse& Liens() { return *FBase->Table<TXiRelationPartiesDeClasse>(); }
  // A class of that name, whole: its constraints and layout.
  Cardinal ClasseNommee(const String& ANom) {
    TypeClasse C;
    Classes().InitialiserContenu(C);
    // Ident grows with the row count: 900 for the first class of an empty table, 901 for the next.
    // The values stay distinct while a case only adds rows; seeding again after a deletion could
    // repeat one.
    C.Ident = 900 + Classes().NombreArticles();
    C.Nom = ANom;
    TypeContraintesClasse K{};
    K.Ident = 950 + Classes().NombreArticles();
    // The constraints row is created before the class because the class stores its number.
    C.NumeroContraintes = FBase->Table<TXiContraintesClasse>()->CreerArticleSansControle(K);
    C.NumeroEtablissementBase = FBase->Table<TXiEtablissementBase>()->GetNumeroEtablissementPrincipal();
    // 0 means that no standard layout is set yet. The first class seeded creates and registers
    // one, and later classes share it, so a case with three classes adds a single layout.
    if (FBase->Table<TXiMaquetteReleve>()->GetNumeroMaquetteStandard() == 0) {
      TypeMaquetteReleve M{};
      M.Ident = 899;
      FBase->Table<TXiMaquetteReleve>()->SetNumeroMaquetteStandard(
          FBase->Table<TXiMaquetteReleve>()->CreerArticleSansControle(M));
    }
    C.NumeroMaquetteReleve = FBase->Table<TXiMaquetteReleve>()->GetNumeroMaquetteStandard();
    return Classes().CreerArticleSansControle(C);
  }
  Cardinal Calendrier(Cardinal ARang) {
    TypeCalendrier C{};
    // Ident follows the rank, not the row count: rank 2 gives 882. Calendars may be created in any
    // order, but two of one rank would repeat an Ident.
    C.Ident = 880 + ARang;
    C.Rang = ARang;
    return FBase->Table<TXiCalendrier>()->CreerArticleSansControle(C);
  }
  Cardinal GroupeNomme(const String& AKRT, const String& AVELTRAC) {
    TypeGroupe G;
    Groupes().InitialiserContenu(G);
    G.Ident = 860 + Groupes().NombreArticles();
    // The two names are set separately, so a case can put a space in one and leave the other
    // whole.
    G.NomKRT = AKRT;
    G.NomVELTRAC = AVELTRAC;
    return Groupes().CreerArticleSansControle(G);
  }
  Cardinal Partition(Cardinal AClasse, const String& ANom, bool AGaev) {
    TypePartition P{};
    P.Ident = 840 + FBase->Table<TXiPartition>()->NombreArticles();
    P.Nom = ANom;
    P.NumeroClasse = AClasse;
    P.Gaev = AGaev;
    return FBase->Table<TXiPartition>()->CreerArticleSansControle(P);
  }
  Cardinal Partie(Cardinal AClasse, Cardinal APartition, const String& ANom) {
    TypePartieDeClasse P{};
    P.Ident = 820 + Parties().NombreArticles();
    P.Nom = ANom;
    P.NumeroClasse = AClasse;
    // Stored as given; cases that need no partition pass 0.
    P.NumeroPartition = APartition;
    return Parties().CreerArticleSansControle(P);
  }
  Cardinal Lien(Cardinal A, Cardinal B, bool AObligatoire, bool ACreationManuelle) {
    TypeRelationPartiesDeClasse L{};
    L.Ident = 800 + Liens().NombreArticles();
    // One row is one direction, from A to B. A reciprocal link takes a second call with the parts
    // swapped, and leaving that call out is how a case seeds a reciprocity fault.
    L.NumeroPartie1 = A;
    L.NumeroPartie2 = B;
    L.Obligatoire = AObligatoire;
    L.CreationManuelle = ACreationManuelle;
    return Liens().CreerArticleSansControle(L);
  }
  Cardinal Composante(Cardinal AGroupe, TypeGenreRessource AGenre, Cardinal AComposante) {
    TXiRelationGroupeComposante& T = *FBase->Table<TXiRelationGroupeComposante>();
    TypeRelationGroupeComposante R{};
    R.Ident = 780 + T.NombreArticles();
    R.NumeroGroupe = AGroupe;
    R.NumeroComposante = AComposante;
    // ChercherRelation takes the same group, kind and number, so a case finds the row again with
    // the arguments it passed here.
    R.GenreComposante = AGenre;
    return T.CreerArticleSansControle(R);
  }
};

// The default class is exempt from the calendar check; another class without calendar fails it
// once a calendar exists, and gets the calendar of rank 1.
TEST_F(VerificateursClasses, CalendrierDesClasses) {
  const Cardinal ParDefaut = ClasseNommee(u"");
  Classes().SetNumeroClasseVide(ParDefaut);
  const Cardinal A = ClasseNommee(u"4A");
  // Class 4A already lacks a calendar here, yet nothing is reported while the base holds none.
  EXPECT_EQ(Verifier().find(u"NumeroCalendrier incorrect"), String::npos);
  // Rank 2 is created before rank 1, so a correction that took the first calendar stored instead
  // of the one of rank 1 would fail the check on Premier below.
  Calendrier(2);
  const Cardinal Premier = Calendrier(1);
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(u"NumeroCalendrier incorrect pour la classe " + IntToStr(A) + u" (calendrier 0)"), String::npos)
      << StringVersUtf8(Texte);
  // The space after the number keeps a longer one from matching: without it, a search for class 1
  // would also hit class 12.
  EXPECT_EQ(Texte.find(u"NumeroCalendrier incorrect pour la classe " + IntToStr(ParDefaut) + u" "), String::npos);
  Corriger();
  EXPECT_EQ(Classes().Lire(A).NumeroCalendrier, Premier);
  EXPECT_EQ(Classes().Lire(ParDefaut).NumeroCalendrier, 0u);
}

// "A " beside "A" is named "A_1", " B" alone "B"; a group's NomVELTRAC " X" counts another's
// NomVELTRAC "X", never its NomKRT.
TEST_F(VerificateursClasses, NomsAvecEspaces) {
  ClasseNommee(u"A");
  const Cardinal AEspace = ClasseNommee(u"A "), BEspace = ClasseNommee(u" B");
  GroupeNomme(u"K1", u"X");
  const Cardinal GX = GroupeNomme(u"K2", u" X");
  // "Y " trimmed gives "Y", which another group bears only as its NomKRT. The text expected for GY
  // is therefore the plain "contient des espaces", and the name becomes "Y", not "Y_1".
  GroupeNomme(u"Y", u"V3");
  const Cardinal GY = GroupeNomme(u"K4", u"Y ");
  // Each expected text joins the finding and its correction by a line break, so the search
  // succeeds only if the two stand next to each other in the report.
  const struct {
    String Ligne;
  } cCas[] = {
      {u"La classe numéro " + IntToStr(AEspace) + u" existe déjà sans espace\r\nCorrection Nom pour la classe numéro " +
       IntToStr(AEspace)},
      {u"Le nom de la classe numéro " + IntToStr(BEspace) + u" contient des espaces\r\nCorrection Nom pour la classe numéro " +
       IntToStr(BEspace)},
      {u"Le NomVELTRAC du groupe numéro " + IntToStr(GX) + u" existe déjà sans espace\r\nCorrection NomVELTRAC pour groupe "
       u"numéro " + IntToStr(GX)},
      {u"Le NomVELTRAC du groupe numéro " + IntToStr(GY) + u" contient des espaces\r\nCorrection NomVELTRAC pour groupe numéro " +
       IntToStr(GY)},
  };
  const String Corrige = Corriger();
  for (const auto& C : cCas) EXPECT_NE(Corrige.find(C.Ligne), String::npos) << StringVersUtf8(C.Ligne) << "\n" << StringVersUtf8(Corrige);
  EXPECT_EQ(Classes().Lire(AEspace).Nom, u"A_1");
  EXPECT_EQ(Classes().Lire(BEspace).Nom, u"B");
  EXPECT_EQ(Groupes().Lire(GX).NomVELTRAC, u"X_1");
  EXPECT_EQ(Groupes().Lire(GY).NomVELTRAC, u"Y");
}

// The groups' service refusing the rename: reported as impossible, the group kept.
TEST_F(VerificateursClasses, RenommageRefuseSignaleEtGroupeGarde) {
  // Only NomKRT has a space to trim, so NomVELTRAC brings no correction of its own.
  const Cardinal G = GroupeNomme(u" Atelier", u"Atelier");
  TListeProxiesServicesInvocables Vide;
  // The empty list leaves the run without the groups' service, which is how the refusal is
  // provoked.
  TSetupBaseXi::SetServices(FBase, &Vide);
  const String Corrige = Corriger();
  // The fixture's own list goes back right after the run, before a failed ASSERT can end the case,
  // so that the local Vide does not stay set for the base.
  TSetupBaseXi::SetServices(FBase, Liste());
  const String Correction = u"Correction NomKRT pour groupe numéro " + IntToStr(G);
  // The prefix followed by a line break is the announced correction; followed by "impossible" it
  // is the refusal. One line cannot satisfy both searches.
  EXPECT_NE(Corrige.find(Correction + u"\r\n"), String::npos) << StringVersUtf8(Corrige);
  EXPECT_NE(Corrige.find(Correction + u" impossible"), String::npos);
  ASSERT_TRUE(Groupes().ArticleExiste(G));
  EXPECT_EQ(Groupes().Lire(G).NomKRT, u" Atelier");
}

// Two class parts of a group linked to each other: only the lower-numbered is reported and
// taken out of the group.
TEST_F(VerificateursClasses, PartiesLieesDUnGroupe) {
  const Cardinal K = ClasseNommee(u"5A");
  const Cardinal P1 = Partie(K, 0, u"P1"), P2 = Partie(K, 0, u"P2");
  // Both directions are stored, so the links are reciprocal and bring no reciprocity fault into
  // this case.
  Lien(P1, P2, true, false);
  Lien(P2, P1, true, false);
  const Cardinal G = GroupeNomme(u"G", u"G");
  Composante(G, PartieDivision, P1);
  Composante(G, PartieDivision, P2);
  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(u"Présence de partie liées pour le groupe " + IntToStr(G) +
                         u" (nom=G)\r\nCorrection parties liées pour le groupe " + IntToStr(G) + u" (nom=G)"),
            String::npos)
      << StringVersUtf8(Corrige);
  const TXiRelationGroupeComposante& T = *FBase->Table<TXiRelationGroupeComposante>();
  // ChercherRelation gives 0 when the group has no such component, so the two results show which
  // part was taken out.
  EXPECT_EQ(T.ChercherRelation(G, PartieDivision, P1), 0u);
  EXPECT_NE(T.ChercherRelation(G, PartieDivision, P2), 0u);
  EXPECT_EQ(Verifier().find(u"Présence de partie liées"), String::npos);
}

// The linked-parts check run alone: the group corrected and noted, its other fault (a name to
// trim) neither reported nor mended; the report under its summary's title.
TEST_F(VerificateursClasses, PartiesLieesDUnGroupeSeules) {
  const Cardinal K = ClasseNommee(u"5B");
  const Cardinal P1 = Partie(K, 0, u"Q1"), P2 = Partie(K, 0, u"Q2");
  Lien(P1, P2, true, false);
  Lien(P2, P1, true, false);
  // The trailing space is a fault for the full run but not for this check. It must still be there
  // at the end, and the report quotes the name with it, as "nom=H )".
  const Cardinal G = GroupeNomme(u"H ", u"H ");
  Composante(G, PartieDivision, P1);
  Composante(G, PartieDivision, P2);
  TRef<IErreur> Rapport;
  TCardinalDynArray Concernes;
  // This check takes no options and corrects by itself; it fills Rapport with its report and
  // Concernes with the groups concerned.
  TVerificateurGroupe::VerifierLiensPartiesDeGroupe(FBase, Rapport, &Concernes);
  const String Texte = TexteErreur(Rapport);
  EXPECT_NE(Texte.find(u"RÉSUMÉ CORRECTIONS"), String::npos) << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(u"Correction parties liées pour le groupe " + IntToStr(G) + u" (nom=H )"), String::npos);
  // Comparing the whole list shows that the group is noted once, although two of its parts are
  // linked, and that no other group is.
  EXPECT_EQ(Concernes, TCardinalDynArray{G});
  EXPECT_EQ(FBase->Table<TXiRelationGroupeComposante>()->ChercherRelation(G, PartieDivision, P1), 0u);
  EXPECT_EQ(Groupes().Lire(G).NomKRT, u"H ");
}

// The common-students check run alone, with the management student by student: a part sharing
// a student with another part it is not bound to is reported and noted.
TEST_F(VerificateursClasses, ElevesCommunsDesPartiesSeuls) {
  FBase->Parametres<TParametresConfiguration>()->SetGestionParEleves(true);
  FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
  const Cardinal K = ClasseNommee(u"4C");
  const Cardinal P1 = Partie(K, 0, u"R1"), P2 = Partie(K, 0, u"R2"), P3 = Partie(K, 0, u"R3");
  const Cardinal E = Eleve(u"Roux"), Autre = Eleve(u"Blanc");
  // Roux is in R1 and R2 over the same dates, which makes the common student. Blanc is in R3
  // alone, so R3 must stay out of the findings. No link is seeded between the three parts.
  Membre(E, PartieDivision, P1, EncodeDate(2026, 9, 1), EncodeDate(2027, 6, 30));
  Membre(E, PartieDivision, P2, EncodeDate(2026, 9, 1), EncodeDate(2027, 6, 30));
  Membre(Autre, PartieDivision, P3, EncodeDate(2026, 9, 1), EncodeDate(2027, 6, 30));
  TRef<IErreur> Rapport;
  TCardinalDynArray Concernes;
  TVerificateurPartieDeClasse::VerifierLiensSiEleveCommunEntreParties(FBase, Rapport, &Concernes);
  const String Texte = TexteErreur(Rapport);
  EXPECT_NE(Texte.find(u"RÉSUMÉ CORRECTIONS"), String::npos) << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(u"Les parties R1 et R2 n'ont pas de lien obligatoire et des élèves en communs"), String::npos)
      << StringVersUtf8(Texte);
  // Stops the case on an empty list, on which front() would be undefined.
  ASSERT_FALSE(Concernes.empty());
  EXPECT_EQ(Concernes.front(), P1);
  EXPECT_EQ(std::count(Concernes.begin(), Concernes.end(), P3), 0);
}

// A part generated for a subject since deleted is reset by its reference corrector in the
// references pass; a GAEV part linked inside its partition and not to a part of another gets
// one message of two lines, the "sont liées" first; a link without reciprocal gets one with
// its two flags; with the management student by student, a part without students reports
// nothing.
TEST_F(VerificateursClasses, PartiesEtLiens) {
  FBase->Parametres<TParametresConfiguration>()->SetGestionParEleves(true);
  const Cardinal K = ClasseNommee(u"6A");
  const Cardinal Gaev = Partition(K, u"Langues", true), Autre = Partition(K, u"Sport", false);
  const Cardinal Anglais = Partie(K, Gaev, u"Anglais"), Allemand = Partie(K, Gaev, u"Allemand");
  const Cardinal Danse = Partie(K, Autre, u"Danse"), Judo = Partie(K, Autre, u"Judo");
  // Seeds the GAEV fault: two parts of the Langues partition linked to each other, and neither
  // linked to a part of Sport.
  Lien(Anglais, Allemand, true, false);
  // Stored in one direction only, inside a partition that is not GAEV, so the missing row from
  // Judo to Danse is the fault. Both flags are true so that the reciprocal created later can be
  // seen to carry them.
  const Cardinal Seul = Lien(Danse, Judo, true, true);
  // The row is read, changed and written back, so its name, class and partition stay as seeded. No
  // subject 777 is seeded, which makes the reference a dead one.
  TypePartieDeClasse Generee = Parties().Lire(Danse);
  Generee.GenerationAutomatique = GAPMatiere;
  Generee.ValeurGeneration = 777;
  Parties().ModifierArticleSansControle(Danse, Generee);

  // The run without correction comes first, while the faults are intact; the correcting run then
  // meets the same ones.
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(u"Les parties Anglais et Allemand sont liées alors qu'elles appartiennent à la même partition "
                       u"GAEV.\r\nLa partie GAEV Anglais n'est pas liée à la partie Danse qui n'apartient pas à la même "
                       u"partition."),
            String::npos)
      << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(u"Erreur de réciprocité pour la RelationPartiesDeClasse numéro " + IntToStr(Seul)), String::npos);
  EXPECT_EQ(Texte.find(u"n'ont pas de lien obligatoire"), String::npos);

  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(u"ValeurGeneration -> "), String::npos) << StringVersUtf8(Corrige);
  EXPECT_EQ(Parties().Lire(Danse).GenerationAutomatique, GAPAucun);
  EXPECT_EQ(Parties().Lire(Danse).ValeurGeneration, 0u);
  EXPECT_NE(Corrige.find(u"Correction réciprocité pour le RelationPartiesDeClasse numéro " + IntToStr(Seul)),
            String::npos);
  EXPECT_NE(Corrige.find(u"Correction des liens de parties pour la partie GAEVAnglais"), String::npos);
  EXPECT_EQ(Liens().GetNumeroRelationParties(Anglais, Allemand), 0u);
  // The correction swaps one link for another: Anglais to Allemand is gone, and Anglais to Danse
  // now exists and is obligatory.
  const Cardinal VersDanse = Liens().GetNumeroRelationParties(Anglais, Danse);
  ASSERT_NE(VersDanse, 0u);
  EXPECT_TRUE(Liens().Lire(VersDanse).Obligatoire);
  // Danse to Judo was seeded, so the reciprocal is looked up with the parts swapped.
  const Cardinal Reciproque = Liens().GetNumeroRelationParties(Judo, Danse);
  ASSERT_NE(Reciproque, 0u);
  EXPECT_TRUE(Liens().Lire(Reciproque).Obligatoire);
  EXPECT_TRUE(Liens().Lire(Reciproque).CreationManuelle);
}

// Two memberships of a student in one class over overlapping periods: both reported; with
// correction the first examined is deleted and the second then passes.
TEST_F(VerificateursClasses, AppartenancesQuiSeChevauchent) {
  const Cardinal E = Eleve(u"Petit"), K = ClasseNommee(u"3C");
  Membre(E, Classe, K, EncodeDate(2026, 9, 1), EncodeDate(2027, 3, 1));
  // This membership starts on 1 February 2027 while the first runs to 1 March, so they overlap by
  // a month.
  Membre(E, Classe, K, EncodeDate(2027, 2, 1), EncodeDate(2027, 6, 30));
  TXiRelationRessourceEleve& T = *FBase->Table<TXiRelationRessourceEleve>();
  const TCardinalDynArray Avant = T.NumerosRelationsDElevePourGenre(Classe, E);
  // Guards the reads of Avant[0] and Avant[1] below.
  ASSERT_EQ(Avant.size(), 2u);
  // The text stops just before the number; the loop adds each row's number and the closing
  // bracket, so 1 cannot match 12.
  const String Ligne = u"Doublons de relations Eleve > Classe : Petit Léa > 3C (Table TXiRelationRessourceEleve ArticleNumero ";
  const String Texte = Verifier();
  for (Cardinal N : Avant) EXPECT_NE(Texte.find(Ligne + IntToStr(N) + u")"), String::npos) << StringVersUtf8(Texte);
  const String Corrige = Corriger();
  // The order of the list is not relied on: the lower number is taken as the one examined first,
  // hence the one deleted.
  const Cardinal Premier = std::min(Avant[0], Avant[1]), Second = std::max(Avant[0], Avant[1]);
  EXPECT_NE(Corrige.find(u"Suppression de la relation (Table TXiRelationRessourceEleve ArticleNumero " + IntToStr(Premier)),
            String::npos)
      << StringVersUtf8(Corrige);
  EXPECT_FALSE(T.ArticleExiste(Premier));
  // Deleting both rows would also clear the overlap but would take the student out of the class,
  // so the second must survive.
  EXPECT_TRUE(T.ArticleExiste(Second));
}

}  // namespace
}  // namespace test
}  // namespace qv
