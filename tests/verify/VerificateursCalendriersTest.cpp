// The verifiers of the calendars, their periods and relations, the week alternations and the
// public holidays, each case seeded in a school base with its built-in alternations, whole-year
// period and relations, and run by the base's verifier, without then with correction.
#include <gtest/gtest.h>

#include <cstring>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideEtablissementPrincipal.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/VerificateurBaseVlt.h"

namespace qv {
namespace test {
namespace {

// Both bounds are included: Semaines(2, 3) holds weeks 2 and 3, which the reports print as [2,3].
TypeDomaine Semaines(Integer ADebut, Integer AFin) {
  TypeDomaine D;
  D.InclureIntervalle(ADebut, AFin);
  return D;
}

// The fixture seeds a base that the verifier passes with an empty report, so what a test finds
// comes from the articles it adds or changes. The helpers create one article each and relate
// nothing by themselves: a test that wants a period or calendar to pass must add its relations
// too.
class VerificateursCalendriers : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    // This count is the limit a numerator is held to: SemainesEtNumerateurDesAlternances stores 60
    // and expects 52 after correction.
    FBase->Parametres<TParametresAnnee>()->SetNombreSemaines(52);
    TXiEnteteCP& Entetes = *FBase->ChercherTable<TXiEnteteCP>();
    TypeEnteteCP E;
    Entetes.InitialiserContenu(E);
    E.Ident = ++FIdent;
    E.OrigineCreation = OCE_Pre_Principal;
    E.Libelle = u"Principal";
    // The header is written without the table's controls, then its number is registered as the
    // principal one.
    Entetes.SetNumeroEntetePrincipal(Entetes.CreerArticleSansControle(E));
    test::CompleterEtablissementPrincipal(*FBase);
    // The built-in articles: the whole-year period, the empty, weekly and fortnightly
    // alternations, each related to the whole year without calendar.
    const Cardinal Annee = ArticleEssai<TXiPeriodeCalendrier>(*FBase, FIdent, [](TypePeriodeCalendrier& P) {
      P.OrigineCreation = OCPC_Pre_AnneeComplete;
      P.Libelle = u"Année complète";
      P.DomainePeriode = Semaines(1, 52);
    });
    // Annee() reads this registered number, and the tests use it to look up the whole-year
    // relations, so it must be set before they run. Inside SetUp the local Annee hides that
    // method.
    Periodes().SetNumeroPeriodeAnneeComplete(Annee);
    // One row per built-in alternation: its origin, its code and the frequency it chooses. Q takes
    // both fortnights, Q1 and Q2 one each; the empty alternation has the week's choice, as H does.
    const struct {
      TypeOrigineCreationAlternance Origine;
      const char16_t* Code;
      TypeChoixFrequencePlace Choix;
    } Predefinies[] = {{OCA_Vide, u"V", {H}},           {OCA_Pre_H, u"H", {H}},     {OCA_Pre_Q, u"Q", {QZ1, QZ2}},
                       {OCA_Pre_Q1, u"Q1", {QZ1}}, {OCA_Pre_Q2, u"Q2", {QZ2}}};
    for (const auto& A : Predefinies) {
      const Cardinal N = ArticleEssai<TXiAlternance>(*FBase, FIdent, [&](TypeAlternance& L) {
        L.OrigineCreation = A.Origine;
        L.Code = A.Code;
        L.ChoixFrequence = A.Choix;
        L.DomaineAlternance = Semaines(1, 52);
      });
      // Registered by origin because Vide() and the tests fetch the built-in alternations by
      // origin, never by a fixed number.
      Alternances().SetNumeroParOrigine(A.Origine, N);
      // Calendar 0 means without calendar. The empty alternation's relation has an origin of its
      // own, OCRAPCC_Vide, and the other four are user relations, so the whole year starts with
      // five relations.
      const Cardinal R = Relation(A.Origine == OCA_Vide ? OCRAPCC_Vide : OCRAPCC_Utilisateur, N, Annee, 0);
      // The table keeps the empty alternation's relation as its default one;
      // CompagnonSurLAlternanceVide reads it back to move it to another period.
      if (A.Origine == OCA_Vide) Relations().SetNumeroRelationParDefaut(R);
    }
  }
  String Verifier(TypeOptionsVerification AOptions) { return VerifierBase(FBase, AOptions); }
  String Verifier() { return VerifierBase(FBase); }
  // Unlike Verifier, this changes the base, so a test takes the plain report first. The text
  // returned still names the faults found, along with the corrections made or refused.
  String Corriger() { return CorrigerBase(FBase); }

  TXiAlternance& Alternances() { return *FBase->Table<TXiAlternance>(); }
  TXiPeriodeCalendrier& Periodes() { return *FBase->Table<TXiPeriodeCalendrier>(); }
  TXiRelationAlternancePeriodeCalendrierCalendrier& Relations() {
    return *FBase->Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  }
  Cardinal Annee() { return Periodes().NumeroPeriodeAnneeComplete(); }
  Cardinal Vide() { return Alternances().GetNumeroParOrigine(OCA_Vide); }
  Cardinal Calendrier(const char16_t* ALibelle) {
    return ArticleEssai<TXiCalendrier>(*FBase, FIdent, [&](TypeCalendrier& C) {
      C.Libelle = ALibelle;
      // The rank is one more than the number of calendars in the table when the article is filled
      // in, so successive calendars follow one another.
      C.Rang = FBase->Table<TXiCalendrier>()->NombreArticles() + 1;
    });
  }
  // The period belongs to no calendar until a Relation names it; left alone, it is reported and
  // deleted by correction, as "Seule" is in PeriodesSansCalendrierOuHorsAnnee.
  Cardinal Periode(const char16_t* ALibelle, TypeDomaine ADomaine) {
    return ArticleEssai<TXiPeriodeCalendrier>(*FBase, FIdent, [&](TypePeriodeCalendrier& P) {
      P.Libelle = ALibelle;
      P.DomainePeriode = ADomaine;
    });
  }
  // The numbers go in the order alternation, period, calendar, the same as in ChercherRelation; 0
  // as the calendar stands for none.
  Cardinal Relation(TypeOrigineCreationRAPCC AOrigine, Cardinal AAlternance, Cardinal APeriode, Cardinal ACalendrier) {
    return ArticleEssai<TXiRelationAlternancePeriodeCalendrierCalendrier>(
        *FBase, FIdent, [&](TypeRelationAlternancePeriodeCalendrierCalendrier& R) {
          R.OrigineCreation = AOrigine;
          R.NumeroAlternance = AAlternance;
          R.NumeroPeriodeCalendrier = APeriode;
          R.NumeroCalendrier = ACalendrier;
        });
  }
  // Origin and frequency are left as the table initialises them. The weeks given are only what is
  // stored: the verifier compares them with those of the related periods.
  Cardinal Alternance(const String& ACode, TypeDomaine ADomaine, Cardinal ANumerateur = 1) {
    return ArticleEssai<TXiAlternance>(*FBase, FIdent, [&](TypeAlternance& A) {
      A.Code = ACode;
      A.DomaineAlternance = ADomaine;
      A.Numerateur = ANumerateur;
    });
  }

  // A built-in alternation, which the table refuses to change, changed in place.
  template <class F>
  void ChangerEnPlace(Cardinal AAlternance, F&& AChanger) {
    // AChanger gets the stored record itself, not a copy, so its changes take effect at once
    // without going through Modifier. AAlternance must be an existing article, since the content
    // is dereferenced directly.
    TXiAlternance& T = Alternances();
    AChanger(*static_cast<TypeAlternance*>(const_cast<void*>(T.ContenuArticle(T.GetArticle(AAlternance, gaNil)))));
  }

  Cardinal FIdent = 5000;
};

// The built-in articles alone pass.
TEST_F(VerificateursCalendriers, LesArticlesInitiauxPassent) { EXPECT_EQ(Verifier(), String()) << StringVersUtf8(Verifier()); }

// A calendar without its whole-year relations is reported, repaired through the service and
// passes its second test; a fortnightly alternation whose periods cover only the first half of
// the year is not asked for.
TEST_F(VerificateursCalendriers, CalendrierSansSesRelationsAnnuelles) {
  const Cardinal Q = Alternances().GetNumeroParOrigine(OCA_Pre_Q);
  ASSERT_NE(Q, 0u);
  const Cardinal Moitie = Periode(u"Premier semestre", Semaines(1, 20));
  // Q loses its relations without calendar, the whole-year one among them, so that the half-year
  // period added next becomes its only period.
  for (Cardinal R : Relations().NumerosRelationsDAlternanceCalendrier(Q)) Relations().Supprimer(R);
  Relation(OCRAPCC_Utilisateur, Q, Moitie, 0);
  // The half-year period needs its own relation on the empty alternation; without it the companion
  // check would add a second fault to the report.
  Relation(OCRAPCC_Pre_AltVidePeriode, Vide(), Moitie, 0);
  // Weeks and frequency are brought in line with Q's new relations: the union of its periods is 1
  // to 20, and without the whole year it must choose the week. Otherwise Q would be reported and
  // the final empty report could not be reached.
  ChangerEnPlace(Q, [](TypeAlternance& A) {
    A.DomaineAlternance = Semaines(1, 20);
    A.ChoixFrequence = {H};
  });
  // Created last and related to nothing: this is the one fault the test seeds.
  const Cardinal C = Calendrier(u"Lycée");
  const String Ligne = u"Il manque des relation nécessaires entre l'année complète et le calendrier numéro " + IntToStr(C);

  EXPECT_TRUE(LigneDuRapport(Verifier(), Ligne));
  const String Corrige = Corriger();
  EXPECT_TRUE(LigneDuRapport(Corrige, Ligne)) << StringVersUtf8(Corrige);
  EXPECT_TRUE(LigneDuRapport(Corrige, u"Correction ajout periode annee complete dans calendrier numéro " + IntToStr(C)));
  EXPECT_EQ(Corrige.find(u"Creation impossible"), String::npos);
  EXPECT_NE(Relations().ChercherRelation(Vide(), Annee(), C), 0u);
  EXPECT_NE(Relations().ChercherRelation(Alternances().GetNumeroParOrigine(OCA_Pre_H), Annee(), C), 0u);
  // H covers the whole year and gets its relation in the new calendar; Q covers weeks 1 to 20
  // only, so correction must not tie it to the whole year.
  EXPECT_EQ(Relations().ChercherRelation(Q, Annee(), C), 0u);
  EXPECT_EQ(Verifier(), String()) << StringVersUtf8(Verifier());
}

// A period in no calendar is deleted; the whole-year period never is; a period beyond the
// school year's weeks is reported for deletion.
TEST_F(VerificateursCalendriers, PeriodesSansCalendrierOuHorsAnnee) {
  const Cardinal C = Calendrier(u"Collège");
  const Cardinal Seule = Periode(u"Seule", Semaines(3, 4));
  const Cardinal Hors = Periode(u"Hors", Semaines(40, 52));
  // This relation keeps "Hors" from being reported as a period without calendar, and it is also
  // what makes the table refuse the deletion below.
  Relation(OCRAPCC_Pre_AltVidePeriode, Vide(), Hors, C);
  const String Texte = Verifier();
  EXPECT_TRUE(LigneDuRapport(Texte, u"Aucun calendrier n'existe pour le Periode numéro " + IntToStr(Seule))) << StringVersUtf8(Texte);
  EXPECT_TRUE(LigneDuRapport(Texte, u"Domaine hors année scolaire pour la Periode numéro " + IntToStr(Hors)));
  // The line end closes the number: without it, a search for period 1 would also match period 12.
  EXPECT_EQ(Texte.find(u"Periode numéro " + IntToStr(Annee()) + u"\n"), String::npos);
  const String Corrige = Corriger();
  EXPECT_FALSE(Periodes().ArticleExiste(Seule));
  // Its relation references it: the table refuses the deletion, which is reported.
  const size_t Ligne = Corrige.find(u"Domaine hors année scolaire pour la Periode numéro " + IntToStr(Hors));
  ASSERT_NE(Ligne, String::npos) << StringVersUtf8(Corrige);
  // The refusal must open the very next line after the fault. If it is missing, the left side is
  // npos and cannot equal the position after a line end, so the test fails.
  EXPECT_EQ(Corrige.find(u"Suppression article impossible", Ligne), Corrige.find(u"\n", Ligne) + 1);
  EXPECT_TRUE(Periodes().ArticleExiste(Hors));
  EXPECT_TRUE(Periodes().ArticleExiste(Annee()));
}

// A relation without its companion on the empty alternation: the companion created, of the
// origin its period and calendar ask (the whole-year one without calendar after the built-in
// relation became a user's on another period).
TEST_F(VerificateursCalendriers, CompagnonSurLAlternanceVide) {
  const Cardinal Q = Alternances().GetNumeroParOrigine(OCA_Pre_Q);
  const Cardinal C2 = Calendrier(u"Deux");
  const Cardinal P3 = Periode(u"Trois", Semaines(5, 9));
  // Q is tied to P3 in calendar C2 while the empty alternation is not: the first missing
  // companion.
  const Cardinal Seule = Relation(OCRAPCC_Utilisateur, Q, P3, C2);
  // It has the same 52 weeks as the whole-year period but is another article. Moving the default
  // relation to it leaves the whole year, still used by H, Q, Q1 and Q2, without its empty
  // alternation: the second missing companion.
  const Cardinal Ailleurs = Periode(u"Ailleurs", Semaines(1, 52));
  const Cardinal Defaut = Relations().NumeroRelationParDefaut();
  TypeRelationAlternancePeriodeCalendrierCalendrier R = Relations().Lire(Defaut);
  R.NumeroPeriodeCalendrier = Ailleurs;
  R.OrigineCreation = OCRAPCC_Utilisateur;
  ASSERT_TRUE(Relations().Modifier(Defaut, &R));
  // The expected text has no spaces around the numbers, and the 0 in it is the absent calendar.
  const String SansVide = u"La période calendrier" + IntToStr(Annee()) + u"n'est pas liée au calendrier0par l'alternance par défaut ";
  const String Texte = Verifier();
  EXPECT_TRUE(LigneDuRapport(Texte, u"La période calendrier" + IntToStr(P3) + u"n'est pas liée au calendrier" +
                                        IntToStr(C2) + u"par l'alternance par défaut "))
      << StringVersUtf8(Texte);
  EXPECT_TRUE(LigneDuRapport(Texte, SansVide));

  const String Corrige = Corriger();
  EXPECT_TRUE(LigneDuRapport(Corrige, u"Correction standard pour le RelationAlternancePeriodeCalendrier numéro " +
                                          IntToStr(Seule)))
      << StringVersUtf8(Corrige);
  EXPECT_TRUE(LigneDuRapport(Corrige, SansVide)) << StringVersUtf8(Corrige);
  struct Cas {
    Cardinal Periode, Calendrier;
    TypeOrigineCreationRAPCC Origine;
  };
  // The origin expected depends on the pair: a period in a calendar gets
  // OCRAPCC_Pre_AltVidePeriode, the whole year without calendar gets OCRAPCC_Vide again.
  for (const Cas& K : {Cas{P3, C2, OCRAPCC_Pre_AltVidePeriode}, Cas{Annee(), 0, OCRAPCC_Vide}}) {
    const Cardinal Compagnon = Relations().ChercherRelation(Vide(), K.Periode, K.Calendrier);
    ASSERT_NE(Compagnon, 0u) << StringVersUtf8(Corrige);
    EXPECT_EQ(Relations().Lire(Compagnon).OrigineCreation, K.Origine);
  }
  // The repair adds the companion and keeps the relation that lacked it.
  EXPECT_TRUE(Relations().ArticleExiste(Seule));
  EXPECT_EQ(Verifier().find(u"n'est pas liée"), String::npos);
}

// An alternation's weeks: none without a code, the union of its periods' with one; a numerator
// beyond the year's weeks is brought back to their number.
TEST_F(VerificateursCalendriers, SemainesEtNumerateurDesAlternances) {
  const Cardinal C = Calendrier(u"Alternances");
  const Cardinal SansCode = Alternance(u"", Semaines(2, 3));
  // Two faults in one article: the weeks stored match only the first of the two periods related
  // below, and the numerator 60 exceeds the 52 weeks.
  const Cardinal AvecCode = Alternance(u"A", Semaines(1, 10), 60);
  for (const TypeDomaine D : {Semaines(1, 10), Semaines(20, 25)}) {
    const Cardinal P = Periode(D == Semaines(1, 10) ? u"P1" : u"P2", D);
    // Each period is also tied to the empty alternation, so that neither lacks its companion and
    // the alternation's weeks stay the subject of the test.
    Relation(OCRAPCC_Pre_AltVidePeriode, Vide(), P, C);
    Relation(OCRAPCC_Utilisateur, AvecCode, P, C);
  }
  // Weeks 1 to 10 and 20 to 25, with the gap from 11 to 19 kept: the union is not widened to one
  // interval.
  TypeDomaine Union = Semaines(1, 10);
  Union.InclureIntervalle(20, 25);
  const String Texte = Verifier();
  EXPECT_TRUE(LigneDuRapport(Texte, u"Domaine incorrect pour l'alternance " + IntToStr(SansCode) +
                                  u"\r\ncode : , dom : [2,3], domaine attendu : []"))
      << StringVersUtf8(Texte);
  EXPECT_TRUE(LigneDuRapport(Texte, u"Numérateur incorrect pour l'alternance numéro " + IntToStr(AvecCode)));
  // The text sought stops at week 21, enough to show that the second period is counted; the full
  // union is compared after correction.
  EXPECT_NE(Texte.find(u"Domaine incorrect pour l'alternance " + IntToStr(AvecCode) +
                       u"\r\ncode : A, dom : [1,2,3,4,5,6,7,8,9,10], domaine attendu : [1,2,3,4,5,6,7,8,9,10,20,21"),
            String::npos);
  Corriger();
  EXPECT_TRUE(Alternances().Lire(SansCode).DomaineAlternance.EstVide());
  EXPECT_EQ(Alternances().Lire(AvecCode).DomaineAlternance, Union);
  EXPECT_EQ(Alternances().Lire(AvecCode).Numerateur, 52u);
  EXPECT_EQ(Verifier().find(u"alternance"), String::npos);
}

// A holiday on the year's first date passes; one 365 days later is deleted.
TEST_F(VerificateursCalendriers, JoursFeriesDansLAnnee) {
  const TDateTime F = FBase->Parametres<TParametresAnnee>()->GetPremiereDate();
  const auto Ferie = [&](TDateTime ADate) {
    return ArticleEssai<TXiJourFerie>(*FBase, FIdent, [&](TypeJourFerie& J) {
      // A holiday of a single day: with both dates equal, the late one is out of the year at both
      // ends and gives two lines, one for DateDebut and one for DateFin.
      J.DateDebut = J.DateFin = ADate;
      J.Libelle = u"Férié";
    });
  };
  // Adding 365 to a TDateTime moves it by 365 days.
  const Cardinal Premier = Ferie(F), Apres = Ferie(F + 365);
  const String Texte = Verifier();
  EXPECT_TRUE(LigneDuRapport(Texte, u"DateDebut incorrect pour le JourFerie numéro " + IntToStr(Apres))) << StringVersUtf8(Texte);
  EXPECT_TRUE(LigneDuRapport(Texte, u"DateFin incorrect pour le JourFerie numéro " + IntToStr(Apres)));
  EXPECT_EQ(Texte.find(u"JourFerie numéro " + IntToStr(Premier)), String::npos);
  Corriger();
  EXPECT_TRUE(FBase->Table<TXiJourFerie>()->ArticleExiste(Premier));
  EXPECT_FALSE(FBase->Table<TXiJourFerie>()->ArticleExiste(Apres));
}

// The first fortnight's alternation related to the whole-year period without calendar chooses
// its fortnight; without that relation it must choose the week.
TEST_F(VerificateursCalendriers, FrequenceDeLaPremiereQuinzaine) {
  const Cardinal Q1 = Alternances().GetNumeroParOrigine(OCA_Pre_Q1);
  ASSERT_NE(Q1, 0u);
  // SetUp created this relation; the test first checks that Q1 passes with it, then deletes it and
  // changes nothing else, so the new frequency fault comes from its absence.
  const Cardinal Lien = Relations().ChercherRelation(Q1, Annee(), 0);
  ASSERT_NE(Lien, 0u);
  EXPECT_EQ(Alternances().Lire(Q1).ChoixFrequence, TypeChoixFrequencePlace{QZ1});
  EXPECT_EQ(Verifier().find(u"Frequence incorrecte"), String::npos);
  Relations().Supprimer(Lien);
  const String Texte = Verifier();
  // The message gives the stored choice, [Qz1], then the computed one, [H]. Q1 itself was not
  // modified: only what is expected of it changed.
  EXPECT_NE(Texte.find(u"Frequence incorrecte pour l'alternance " + IntToStr(Q1) + u"\r\n  code : " +
                       Alternances().Lire(Q1).Code + u", choixfrequence : [Qz1] - choix calculé : [H]"),
            String::npos)
      << StringVersUtf8(Texte);
}

}  // namespace
}  // namespace test
}  // namespace qv
