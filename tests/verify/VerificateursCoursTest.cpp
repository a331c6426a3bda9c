// The verifiers of the courses, their resource links, cancellations, labels and replacement
// requests, each case seeded in a school base whose grid has 8 places a day and run by the
// base's verifier, without then with correction.
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "school/tables/core/TableDor_Alternance.h"
#include "school/tables/core/TableDor_Calendrier.h"
#include "school/tables/core/TableDor_Cours.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_Ponderation.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TableDor_Groupe.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"
#include "school/tables/timetable/TableDor_RelationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tests/school/helpers/AideBaseCourante.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideEtablissementPrincipal.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/VerificateurBaseVlt.h"

namespace qv {
namespace test {
namespace {

constexpr Cardinal cParJour = 8, cNonPlace = 7 * cParJour;

class VerificateursCours : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    CompleterEtablissementPrincipal(*FBase);
    TypeValeursGrille G;
    TParametresGrille::ValeursParDefautGrille(G);
    G.SequencesParJour = cParJour;
    G.PlacesParSequence = 1;
    FBase->Parametres<TParametresGrille>()->Initialiser(G);
    ASSERT_EQ(FBase->Parametres<TParametresGrille>()->PlacesParJour(), static_cast<Integer>(cParJour));
    TypeMatiere M;
    FBase->Table<TXiMatiere>()->InitialiserContenu(M);
    M.Ident = 500;
    M.Code = u"MA";
    FMatiere = FBase->Table<TXiMatiere>()->CreerArticleSansControle(M);
    TypePonderation P{};
    P.Ident = 501;
    FPonderation = FBase->Table<TXiPonderation>()->CreerArticleSansControle(P);
    TypeAlternance A{};
    A.Ident = 502;
    FAlternance = FBase->Table<TXiAlternance>()->CreerArticleSansControle(A);
    FBase->Table<TXiAlternance>()->SetNumeroParOrigine(OCA_Vide, FAlternance);
    TypeModalite Mo{};
    Mo.Ident = 503;
    FModalite = FBase->Table<TXiModalite>()->CreerArticleSansControle(Mo);
    FSalle = Salle(u"S1", 2);
  }
  String Verifier(TypeOptionsVerification AOptions) { return VerifierBase(FBase, AOptions); }
  String Verifier() { return VerifierBase(FBase); }
  String Corriger() { return CorrigerBase(FBase); }
  static String Ligne(const String& ATexte, const char16_t* ATable, Cardinal ANumero) {
    return ATexte + u" (Table " + ATable + u" ArticleNumero " + IntToStr(ANumero) + u")";
  }

  TXiCours& Cours() { return *FBase->Table<TXiCours>(); }
  TXiRelationCoursRessource& Liens() { return *FBase->Table<TXiRelationCoursRessource>(); }
  Cardinal Salle(const String& ANom, Integer AOccurrences) {
    TypeSalle S{};
    S.Ident = 510 + FBase->Table<TXiSalle>()->NombreArticles();
    S.Nom = ANom;
    S.NombreDOccurences = AOccurrences;
    return FBase->Table<TXiSalle>()->CreerArticleSansControle(S);
  }
  // A normal course, placed at APlace when AEtat places it, of the father APere (0: none), on
  // every week; a child's place is relative to its father.
  Cardinal NouveauCours(Cardinal APlace, Cardinal ADuree, TypeEtatCours AEtat, TypeParenteCours AParente = CoursSimple,
                        Cardinal APere = 0) {
    TypeCours C{};
    C.Ident = 520 + Cours().NombreArticles();
    C.StatutCours = EnseignementNormal;
    C.Etat = AEtat;
    const bool Place = AEtat == Pose || AEtat == Impose;
    C.Place = Place || AParente == CoursFils ? APlace : cNonPlace;
    C.Duree = ADuree;
    C.Periode = SemaineQ;
    C.DomainePotentiel = DomaineAnneeComplete;
    C.DomaineCours = Place ? DomaineAnneeComplete : DomaineVide;
    C.Parente = AParente;
    const Cardinal Numero = Cours().ProchainNumero();
    C.NumeroCoursPere = APere != 0 ? APere : Numero;
    C.ModeRepartitionReel = AParente == CoursPere ? TypeModeRepartition::Personnalise : TypeModeRepartition::Aucun;
    C.NumeroMatiere = FMatiere;
    C.NumeroPonderation = FPonderation;
    C.NumeroAlternance = FAlternance;
    C.NumeroModalite = FModalite;
    EXPECT_EQ(Cours().CreerArticleSansControle(C), Numero);
    if (APere != 0) {
      TypeRelationCours R{};
      R.Ident = 590 + FBase->Table<TXiRelationCours>()->NombreArticles();
      R.NumeroCoursPere = APere;
      R.NumeroCoursFils = Numero;
      FBase->Table<TXiRelationCours>()->CreerArticleSansControle(R);
    }
    if (AParente != CoursPere) Lien(Numero, qv::Salle, FSalle);
    return Numero;
  }
  Cardinal Lien(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    TypeRelationCoursRessource L{};
    L.Ident = 560 + Liens().NombreArticles();
    L.NumeroCours = ACours;
    L.GenreRessource = AGenre;
    L.NumeroRessource = ARessource;
    L.DomaineRelation = DomaineAnneeComplete;
    L.NumeroAlternance = FAlternance;
    L.NumeroMatiere = FMatiere;
    return Liens().CreerArticleSansControle(L);
  }
  void Modifier(Cardinal ANumero, const std::function<void(TypeCours&)>& AChangement) {
    TypeCours C = Cours().Lire(ANumero);
    AChangement(C);
    Cours().ModifierArticleSansControle(ANumero, C);
  }

  Cardinal FMatiere = 0, FPonderation = 0, FAlternance = 0, FModalite = 0, FSalle = 0;
};

// A site 0 passes, a site gone is named and set to 0; a course without calendar passes while
// there is none, and once one exists gets it; a placed course on slot 3 of the second day
// lasting 7 places overflows the day and gets 5; an unplaced course whose week set holds only
// its eighth byte is reported; a father without real distribution mode gets Personnalise.
TEST_F(VerificateursCours, ChampsDuCours) {
  const Cardinal SansSite = NouveauCours(0, 1, APoser);
  const Cardinal SiteDisparu = NouveauCours(0, 1, APoser);
  Modifier(SiteDisparu, [](TypeCours& C) { C.NumeroSite = 4242; });
  const Cardinal Debordant = NouveauCours(cParJour + 3, 7, Pose);
  const Cardinal Octet = NouveauCours(0, 1, APoser);
  Modifier(Octet, [](TypeCours& C) { C.DomaineCours = TypeDomaine(uint64_t(1) << 56); });
  const Cardinal Pere = NouveauCours(0, 2, APoser, CoursPere);
  NouveauCours(0, 2, APoser, CoursFils, Pere);
  Modifier(Pere, [](TypeCours& C) { C.ModeRepartitionReel = TypeModeRepartition::Aucun; });

  const String Texte = Verifier();
  const struct {
    String Attendu;
    bool Present;
  } cCas[] = {
      {Ligne(u"NumeroSite  : référencement incorrrect pour le cours numero = " + IntToStr(SansSite), u"TXiCours", SansSite),
       false},
      {u"TVerificateurCours - Article n°" + IntToStr(SiteDisparu) + u" non vérifié à cause d'erreurs de référencements",
       true},
      {Ligne(u"NumeroCalendrier", u"TXiCours", SansSite), false},
      {Ligne(u"Cours débordant de la grille", u"TXiCours", Debordant), true},
      {Ligne(u"DomaineCours non vide", u"TXiCours", Octet), true},
      {Ligne(u"ModeRepartitionReel", u"TXiCours", Pere), true},
  };
  for (const auto& C : cCas)
    EXPECT_EQ(Texte.find(C.Attendu) != String::npos, C.Present) << StringVersUtf8(C.Attendu) << "\n" << StringVersUtf8(Texte);

  TypeCalendrier K{};
  K.Ident = 599;
  K.Rang = 1;
  const Cardinal Calendrier = FBase->Table<TXiCalendrier>()->CreerArticleSansControle(K);
  EXPECT_NE(Verifier().find(Ligne(u"NumeroCalendrier", u"TXiCours", SansSite)), String::npos);
  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(Ligne(u"NumeroSite  : référencement incorrrect pour le cours numero = " + IntToStr(SiteDisparu),
                               u"TXiCours", SiteDisparu)),
            String::npos)
      << StringVersUtf8(Corrige);
  EXPECT_EQ(Cours().Lire(SiteDisparu).NumeroSite, 0u);
  EXPECT_EQ(Cours().Lire(SansSite).NumeroCalendrier, Calendrier);
  EXPECT_EQ(Cours().Lire(Debordant).Duree, 5u);
  EXPECT_EQ(Cours().Lire(Octet).DomaineCours.FValeur, 0u);
  EXPECT_EQ(Cours().Lire(Pere).ModeRepartitionReel, TypeModeRepartition::Personnalise);
}

// A child whose place lies beyond its father's duration: with a father shorter than a day, all
// the father's children leave the grid and the child lasts one place; with a father of a whole
// day the child is deleted, which the table refuses while links name the child.
TEST_F(VerificateursCours, CoursFilsDebordantDeSonPere) {
  const Cardinal Court = NouveauCours(0, 4, Pose, CoursPere);
  const Cardinal Frere = NouveauCours(0, 2, Pose, CoursFils, Court);
  const Cardinal Au = NouveauCours(5, 2, Pose, CoursFils, Court);
  const Cardinal Long = NouveauCours(cParJour, cParJour, Pose, CoursPere);
  NouveauCours(0, 2, Pose, CoursFils, Long);
  const Cardinal Hors = NouveauCours(2 * cParJour - 1, 2, Pose, CoursFils, Long);
  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(Ligne(u"Cours fils débordant de son père", u"TXiCours", Au)), String::npos)
      << StringVersUtf8(Corrige);
  EXPECT_EQ(Cours().Lire(Au).Duree, 1u);
  for (Cardinal C : {Au, Frere}) {
    EXPECT_EQ(Cours().Lire(C).Etat, APoser);
    EXPECT_TRUE(Cours().Lire(C).DomaineCours.EstVide());
  }
  EXPECT_NE(Corrige.find(Ligne(u"Cours fils débordant de son père", u"TXiCours", Hors) +
                         u"\r\nSuppression article impossible (Tentative de suppression d'un article référencé)"),
            String::npos)
      << StringVersUtf8(Corrige);
}

// Two children of one father with one identifier: each reported, its identifier cleared;
// a replacement course whose normal course is not placed on the substituted weeks is deleted.
TEST_F(VerificateursCours, FreresDeMemeIdentifiantEtSubstitut) {
  const Cardinal Pere = NouveauCours(0, 2, Pose, CoursPere);
  const Cardinal Aine = NouveauCours(0, 2, Pose, CoursFils, Pere), Cadet = NouveauCours(0, 2, Pose, CoursFils, Pere);
  for (Cardinal F : {Aine, Cadet}) Modifier(F, [](TypeCours& C) { C.IdentifiantCours = 77; });
  const Cardinal Normal = NouveauCours(0, 1, APoser), Substitut = NouveauCours(3, 1, Pose);
  Modifier(Substitut, [](TypeCours& C) { C.StatutCours = EnseignementRemplacement; });
  TypeRelationCoursSubstitut R{};
  R.Ident = 598;
  R.NumeroCoursNormal = Normal;
  R.NumeroCoursSubstitut = Substitut;
  R.Domaine.Inclure(12);
  FBase->Table<TXiRelationCoursSubstitut>()->CreerArticleSansControle(R);
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(Ligne(u"Frère de même identifiant (" + IntToStr(Aine) + u")", u"TXiCours", Cadet)), String::npos)
      << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(Ligne(u"Cours normal " + IntToStr(Normal) + u" de substitut " + IntToStr(Substitut) +
                                 u": pas annulable sur le domaine substitué",
                             u"TXiCours", Substitut)),
            String::npos);
  const String Corrige = Corriger();
  // Cleared through the low-level course service, or its refusal reported.
  EXPECT_TRUE(Cours().Lire(Cadet).IdentifiantCours == 0 || Cours().Lire(Aine).IdentifiantCours == 0 ||
              Corrige.find(Ligne(u"Frère de même identifiant (" + IntToStr(Aine) + u")", u"TXiCours", Cadet) +
                           u"\r\n" + Ligne(u"Erreur à la correction TVerificateurIdentifiantCoursFils", u"TXiCours", Cadet)) !=
                  String::npos)
      << StringVersUtf8(Corrige);
}

// Two links of one course to a teacher are doubles only when the teacher counts once; two links
// to one group always are; a child's doubled room its father lacks goes to the father.
TEST_F(VerificateursCours, DoublonsDeRelations) {
  const auto Professeur = [&](Integer AOccurrences) {
    TypeProfesseur P;
    FBase->Table<TXiProfesseur>()->InitialiserContenu(P);
    P.Ident = 570 + FBase->Table<TXiProfesseur>()->NombreArticles();
    P.Nom = u"P" + IntToStr(static_cast<Integer>(P.Ident));
    P.NombreDOccurences = AOccurrences;
    return FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
  };
  const struct {
    Integer Occurrences;
    bool Doublon;
  } cCas[] = {{1, true}, {2, false}};
  for (const auto& Cas : cCas) {
    const Cardinal C = NouveauCours(0, 1, APoser), P = Professeur(Cas.Occurrences);
    Lien(C, qv::Professeur, P);
    const Cardinal Second = Lien(C, qv::Professeur, P);
    const String Corrige = Corriger();
    EXPECT_EQ(Liens().ArticleExiste(Second), !Cas.Doublon) << Cas.Occurrences << "\n" << StringVersUtf8(Corrige);
  }
  TypeGroupe G;
  FBase->Table<TXiGroupe>()->InitialiserContenu(G);
  G.Ident = 580;
  G.NomKRT = G.NomVELTRAC = u"G";
  const Cardinal LeGroupe = FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
  const Cardinal C = NouveauCours(0, 1, APoser);
  Lien(C, Groupe, LeGroupe);
  const Cardinal SecondGroupe = Lien(C, Groupe, LeGroupe);
  EXPECT_NE(Verifier().find(u"Doublons (Table TXiRelationCoursRessource)"), String::npos);
  Corriger();
  EXPECT_FALSE(Liens().ArticleExiste(SecondGroupe));

  const Cardinal Salle1 = Salle(u"Labo", 1);
  const Cardinal Pere = NouveauCours(0, 2, Pose, CoursPere);
  const Cardinal Fils = NouveauCours(0, 2, Pose, CoursFils, Pere);
  Lien(Fils, qv::Salle, Salle1);
  const Cardinal Deplace = Lien(Fils, qv::Salle, Salle1);
  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(u"Doublons (Table TXiRelationCoursRessource)\r\nModification article effectuée"), String::npos)
      << StringVersUtf8(Corrige);
  ASSERT_TRUE(Liens().ArticleExiste(Deplace));
  EXPECT_EQ(Liens().Lire(Deplace).NumeroCours, Pere);
}

// A label on week 10 of a normal course cancelled on week 10 passes, on week 11 it is deleted;
// a replacement request for a week outside its cancellation's weeks is deleted.
TEST_F(VerificateursCours, EtiquettesEtDemandesDeRemplacement) {
  const Cardinal C = NouveauCours(2, 1, Pose);
  TypeAnnulationCours A{};
  A.Ident = 585;
  A.NumeroCours = C;
  A.GenreCauseAnnulation = cacManuelle;
  A.DomaineAnnulation.Inclure(10);
  const Cardinal Annulation = FBase->Table<TXiAnnulationCours>()->CreerArticleSansControle(A);
  TypeEtiquetteCours E{};
  E.Ident = 586;
  const Cardinal Etiquette = FBase->Table<TXiEtiquetteCours>()->CreerArticleSansControle(E);
  TXiRelationCoursEtiquette& Etiquettes = *FBase->Table<TXiRelationCoursEtiquette>();
  const auto SurSemaine = [&](Cardinal ASemaine) {
    TypeRelationCoursEtiquette R{};
    R.Ident = 587 + Etiquettes.NombreArticles();
    R.NumeroCours = C;
    R.NumeroEtiquetteCours = Etiquette;
    R.Semaine = ASemaine;
    return Etiquettes.CreerArticleSansControle(R);
  };
  const Cardinal S10 = SurSemaine(10), S11 = SurSemaine(11);
  TypeProfesseur Remplacant;
  FBase->Table<TXiProfesseur>()->InitialiserContenu(Remplacant);
  Remplacant.Ident = 594;
  Remplacant.Nom = u"Remplaçant";
  const Cardinal Prof = FBase->Table<TXiProfesseur>()->CreerArticleSansControle(Remplacant);
  TXiInfosDemandeRemplacement& Demandes = *FBase->Table<TXiInfosDemandeRemplacement>();
  const auto Demande = [&](Cardinal ASemaine) {
    TypeInfosDemandeRemplacement D{};
    D.Ident = 595 + Demandes.NombreArticles();
    D.NumeroAnnulation = Annulation;
    D.SemaineRemplacement = ASemaine;
    D.NumeroProfesseur = Prof;
    return Demandes.CreerArticleSansControle(D);
  };
  const Cardinal Dans = Demande(10), Hors = Demande(11);
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(Ligne(u"Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro " + IntToStr(S11),
                             u"TXiRelationCoursEtiquette", S11)),
            String::npos)
      << StringVersUtf8(Texte);
  EXPECT_EQ(Texte.find(u"RelationCoursEtiquette numéro " + IntToStr(S10)), String::npos);
  const String Demandee = u"Semaine de demande de remplacement hors domaine d'annulation du cours !";
  EXPECT_NE(Texte.find(Ligne(Demandee, u"TXiInfosDemandeRemplacement", Hors)), String::npos);
  EXPECT_EQ(Texte.find(Ligne(Demandee, u"TXiInfosDemandeRemplacement", Dans)), String::npos);
  Corriger();
  EXPECT_TRUE(Etiquettes.ArticleExiste(S10));
  EXPECT_FALSE(Etiquettes.ArticleExiste(S11));
  EXPECT_TRUE(Demandes.ArticleExiste(Dans));
  EXPECT_FALSE(Demandes.ArticleExiste(Hors));
}

}  // namespace
}  // namespace test
}  // namespace qv
