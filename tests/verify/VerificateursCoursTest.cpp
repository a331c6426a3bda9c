// The verifiers of the courses, their resource links, cancellations, labels and replacement
// requests, each case seeded in a school base whose grid has 8 places a day over a year of 52 open
// weeks, with the course services in its list, and run by the base's verifier, without then with
// correction.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"
#include "school/tables/timetable/TableDor_RelationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideEtablissementPrincipal.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/VerificateurBaseVlt.h"
#include "verify/tables/VerificateurDor_AnnulationCours.h"
#include "verify/tables/VerificateurDor_Cours.h"
#include "verify/tables/VerificateurDor_RelationCoursRessource.h"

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
    // A year of 52 whole weeks from Monday 31 August 2026: no week is closed.
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 8, 29), EncodeDate(2026, 8, 31));
    // The built-in period of the whole year.
    TypePeriodeCalendrier Annee{};
    Annee.Ident = 504;
    Annee.DomainePeriode = DomaineAnneeComplete;
    TXiPeriodeCalendrier& Periodes = *FBase->Table<TXiPeriodeCalendrier>();
    Periodes.SetNumeroPeriodeAnneeComplete(Periodes.CreerArticleSansControle(Annee));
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
    // The course services the corrections call, which the lists of the tests leave out.
    constexpr std::u16string_view cCours[] = {u"TServiceCoursVlt", u"TServiceRelationCoursRessource", u"TServiceCoursDirect",
                                              u"TServiceRessourceCoursDirect", u"TAPICoursNormal"};
    for (const TRangeeListeServices& R : RangeesListeServicesLocaux())
      if (R.Creation && R.Famille == TFamilleRangeeService::Vlt && std::ranges::find(cCours, R.Classe) != std::end(cCours))
        (*R.Creation)(Liste(), nullptr, FBase);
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
  // A normal course in the room FSalle, placed at APlace when AEtat places it, of the father
  // APere (0: none), on every week; a child's place is relative to its father.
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
    Lien(Numero, qv::Salle, FSalle);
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

  Cardinal Nomme(TypeGenreRessource AGenre, const String& ANom, Cardinal AClasse = 0) {
    switch (AGenre) {
      case qv::Professeur: {
        TypeProfesseur P;
        FBase->Table<TXiProfesseur>()->InitialiserContenu(P);
        P.Ident = 600 + FBase->Table<TXiProfesseur>()->NombreArticles();
        P.Nom = ANom;
        P.NombreDOccurences = 1;
        return FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
      }
      case qv::Classe: {
        TypeClasse C;
        FBase->Table<TXiClasse>()->InitialiserContenu(C);
        C.Ident = 620 + FBase->Table<TXiClasse>()->NombreArticles();
        C.Nom = ANom;
        return FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
      }
      case PartieDivision: {
        TypePartieDeClasse P{};
        P.Ident = 640 + FBase->Table<TXiPartieDeClasse>()->NombreArticles();
        P.Nom = ANom;
        P.NumeroClasse = AClasse;
        return FBase->Table<TXiPartieDeClasse>()->CreerArticleSansControle(P);
      }
      default: {
        TypeGroupe G;
        FBase->Table<TXiGroupe>()->InitialiserContenu(G);
        G.Ident = 660 + FBase->Table<TXiGroupe>()->NombreArticles();
        G.NomKRT = G.NomVELTRAC = ANom;
        return FBase->Table<TXiGroupe>()->CreerArticleSansControle(G);
      }
    }
  }
  void Composante(Cardinal AGroupe, TypeGenreRessource AGenre, Cardinal AComposante) {
    TXiRelationGroupeComposante& T = *FBase->Table<TXiRelationGroupeComposante>();
    TypeRelationGroupeComposante R{};
    R.Ident = 680 + T.NombreArticles();
    R.NumeroGroupe = AGroupe;
    R.NumeroComposante = AComposante;
    R.GenreComposante = AGenre;
    T.CreerArticleSansControle(R);
  }
  void NommerGroupeDuLien(Cardinal ALien, const String& ANom) {
    TypeRelationCoursRessource L = Liens().Lire(ALien);
    L.NomGroupe = ANom;
    Liens().ModifierArticleSansControle(ALien, L);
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
  // Cleared through the low-level course service, which gives the course a new identifier.
  EXPECT_EQ(Corrige.find(u"Erreur à la correction TVerificateurIdentifiantCoursFils"), String::npos) << StringVersUtf8(Corrige);
  EXPECT_NE(Cours().Lire(Cadet).IdentifiantCours, Cours().Lire(Aine).IdentifiantCours);
  EXPECT_EQ(Verifier().find(u"Frère de même identifiant"), String::npos);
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
  // Of a permanence, which the check of a normal child's resources leaves alone.
  const Cardinal Fils = NouveauCours(0, 2, Pose, CoursFils, Pere);
  Modifier(Fils, [](TypeCours& C) { C.StatutCours = EnseignementPermanence; });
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

// A child's teacher its father lacks, or its class whose part the father holds, is a fault; a
// part whose class the father holds, or a group, is none. The correction changes the resources
// through the course service, and takes the father off the grid first when the child is placed,
// neither of which this product offers: each faulty child is reported impossible and kept as it
// was, and the run goes on to correct another course.
TEST_F(VerificateursCours, RessourcesDuCoursFils) {
  const Cardinal Pere = NouveauCours(0, 2, APoser, CoursPere);
  const Cardinal K = Nomme(qv::Classe, u"4A"), PartieK = Nomme(PartieDivision, u"4A-1", K);
  const Cardinal K2 = Nomme(qv::Classe, u"4B"), PartieK2 = Nomme(PartieDivision, u"4B-1", K2);
  Lien(Pere, PartieDivision, PartieK);
  Lien(Pere, qv::Classe, K2);
  const Cardinal T = Nomme(qv::Professeur, u"MARTIN"), T2 = Nomme(qv::Professeur, u"DURAND"), G = Nomme(Groupe, u"G");
  const struct {
    TypeGenreRessource Genre;
    Cardinal Ressource;
    TypeEtatCours Etat;
    bool Faute;
  } cCas[] = {{qv::Professeur, T, APoser, true},
              {qv::Classe, K, APoser, true},
              {PartieDivision, PartieK2, APoser, false},
              {Groupe, G, APoser, false},
              {qv::Professeur, T2, Pose, true}};
  std::vector<Cardinal> Fils;
  for (const auto& Cas : cCas) {
    Fils.push_back(NouveauCours(0, 2, Cas.Etat, CoursFils, Pere));
    Lien(Fils.back(), Cas.Genre, Cas.Ressource);
  }
  const Cardinal Verrouille = NouveauCours(0, 1, APoser);
  Modifier(Verrouille, [](TypeCours& C) { C.VerrouJaune = true; });
  const String Faute = u"Cours fils avec ressources pas dans le père";
  const String Texte = Verifier();
  for (size_t I = 0; I < Fils.size(); ++I)
    EXPECT_EQ(LigneDuRapport(Texte, Ligne(Faute, u"TXiCours", Fils[I])), cCas[I].Faute) << I << "\n" << StringVersUtf8(Texte);
  const String Corrige = Corriger();
  for (size_t I = 0; I < Fils.size(); ++I) {
    const String Refus = Ligne(Faute + u" impossible", u"TXiCours", Fils[I]);
    const String Suite = Ligne(Faute, u"TXiCours", Fils[I]) + u"\r\n" + Refus + u"\r\n";
    EXPECT_EQ(Corrige.find(Suite) != String::npos, cCas[I].Faute) << I << "\n" << StringVersUtf8(Corrige);
    // Reported once: the check stopped on the child, which no later attempt deleted.
    if (cCas[I].Faute) {
      EXPECT_EQ(Corrige.find(Refus), Corrige.rfind(Refus)) << I;
    }
    ASSERT_TRUE(Cours().ArticleExiste(Fils[I])) << I;
    EXPECT_EQ(Cours().Lire(Fils[I]).Etat, cCas[I].Etat) << I;
  }
  EXPECT_EQ(Corrige.find(u"Erreur à la correction TVerificateurRessourcesDeCoursFils"), String::npos);
  EXPECT_EQ(Liens().GetNumeroRelation(Pere, qv::Professeur, T), 0u);
  EXPECT_EQ(Liens().GetNumeroRelation(Pere, qv::Professeur, T2), 0u);
  EXPECT_NE(Liens().GetNumeroRelation(Fils[1], qv::Classe, K), 0u);
  EXPECT_FALSE(Cours().Lire(Verrouille).VerrouJaune);
}

// Over a year of 44 grid weeks: a placed course that may take place on a closed week is a fault
// when of period Q, or of another period on no week, and leaves the grid; one whose potential
// weeks are all open is silent whatever its period and weeks.
TEST_F(VerificateursCours, CoursPlaceSurSemainesFermees) {
  FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
  TypeDomaine Ouvertes;
  Ouvertes.InclureIntervalle(1, 10);
  const struct {
    TypeGenrePeriode Periode;
    bool SurFermees, DomaineVide;
    const char16_t* Faute;
  } cCas[] = {
      {SemaineQ, false, true, nullptr},
      {SemaineA, false, true, nullptr},
      {SemaineQ, true, false, u"Cours PeriodeQ et placé"},
      {SemaineA, true, true, u"Cours placé avec domaine vide"},
      {SemaineA, true, false, nullptr},
  };
  std::vector<Cardinal> Numeros;
  for (const auto& Cas : cCas) {
    Numeros.push_back(NouveauCours(2, 1, Pose));
    Modifier(Numeros.back(), [&](TypeCours& C) {
      C.Periode = Cas.Periode;
      C.DomainePotentiel = Cas.SurFermees ? DomaineAnneeComplete : Ouvertes;
      C.DomaineCours = Cas.DomaineVide ? TypeDomaine(0) : Ouvertes;
    });
  }
  const String Texte = Verifier();
  for (size_t I = 0; I < Numeros.size(); ++I)
    for (const char16_t* Faute : {u"Cours PeriodeQ et placé", u"Cours placé avec domaine vide"})
      EXPECT_EQ(LigneDuRapport(Texte, Ligne(Faute, u"TXiCours", Numeros[I])),
                cCas[I].Faute && std::u16string_view(cCas[I].Faute) == Faute)
          << I << "\n" << StringVersUtf8(Texte);
  Corriger();
  for (size_t I = 0; I < Numeros.size(); ++I) {
    const TypeCours C = Cours().Lire(Numeros[I]);
    EXPECT_EQ(C.Etat == APoser && C.Place == cNonPlace && C.DomaineCours.EstVide(), cCas[I].Faute != nullptr) << I;
  }
}

// Two links of a course per group name: both names reported once each, every name cleared.
TEST_F(VerificateursCours, NomsDeGroupePrecisesDupliques) {
  const Cardinal C = NouveauCours(0, 1, APoser);
  const Cardinal Autre = NouveauCours(0, 1, APoser);
  std::vector<Cardinal> Doubles;
  for (const char16_t* Nom : {u"G1", u"G2", u"G1", u"G2"}) {
    Doubles.push_back(Lien(C, qv::Professeur, Nomme(qv::Professeur, u"P" + String(Nom) + IntToStr(static_cast<Integer>(Doubles.size())))));
    NommerGroupeDuLien(Doubles.back(), Nom);
  }
  // A name alone in its course, and the same name in another course.
  const Cardinal Seul = Lien(Autre, qv::Salle, Salle(u"S9", 2));
  NommerGroupeDuLien(Seul, u"G1");
  const String Texte = Verifier();
  EXPECT_TRUE(LigneDuRapport(Texte, Ligne(u"Duplication de nom(s) de groupe précisé : \"G1\" \"G2\"", u"TXiCours", C)))
      << StringVersUtf8(Texte);
  EXPECT_FALSE(LigneDuRapport(Texte, Ligne(u"Duplication de nom(s) de groupe précisé : \"G1\"", u"TXiCours", Autre)));
  Corriger();
  for (Cardinal L : Doubles) EXPECT_TRUE(Liens().Lire(L).NomGroupe.empty());
  EXPECT_EQ(Liens().Lire(Seul).NomGroupe, u"G1");
}

// A father with a doubled group name whose two children of week A share a place is to be made
// simple through the course service, which this product does not offer: reported impossible and
// kept as it was, its names too. In the same run a father whose children of weeks A and B share a
// place, which do not overlap, has its names cleared and stays a father.
TEST_F(VerificateursCours, NomDeGroupeDupliqueEtFilsQuiSeChevauchent) {
  const struct {
    TypeGenrePeriode Periodes[2];
    const char16_t* Nom;
    bool Refuse;
  } cCas[] = {{{SemaineA, SemaineA}, u"G", true}, {{SemaineA, SemaineB}, u"H", false}};
  std::vector<Cardinal> Peres;
  for (const auto& Cas : cCas) {
    Peres.push_back(NouveauCours(0, 2, APoser, CoursPere));
    for (TypeGenrePeriode Periode : Cas.Periodes) {
      const Cardinal F = NouveauCours(0, 2, APoser, CoursFils, Peres.back());
      Modifier(F, [&](TypeCours& C) { C.Periode = Periode; });
      const String Professeur = u"P" + IntToStr(static_cast<Integer>(Liens().NombreArticles()));
      NommerGroupeDuLien(Lien(Peres.back(), qv::Professeur, Nomme(qv::Professeur, Professeur)), Cas.Nom);
    }
  }
  const String Corrige = Corriger();
  for (size_t I = 0; I < Peres.size(); ++I) {
    const String Texte = u"Duplication de nom(s) de groupe précisé : \"" + String(cCas[I].Nom) + u"\"";
    const String Faute = Ligne(Texte, u"TXiCours", Peres[I]);
    const String Refus = Ligne(Texte + u" impossible", u"TXiCours", Peres[I]);
    EXPECT_TRUE(LigneDuRapport(Corrige, Faute)) << I << "\n" << StringVersUtf8(Corrige);
    EXPECT_EQ(Corrige.find(Faute + u"\r\n" + Refus + u"\r\n") != String::npos, cCas[I].Refuse) << I;
    EXPECT_EQ(LigneDuRapport(Corrige, Refus), cCas[I].Refuse) << I;
    EXPECT_EQ(Cours().Lire(Peres[I]).Parente, CoursPere) << I;
    for (Cardinal L : Liens().NumerosRelationsDeCoursEtGenre(Peres[I], qv::Professeur))
      EXPECT_EQ(Liens().Lire(L).NomGroupe, cCas[I].Refuse ? String(cCas[I].Nom) : String()) << I;
  }
  EXPECT_EQ(Corrige.find(u"Suppression du mode de répartition impossible"), String::npos);
}

// Two groups of one course sharing a class: the first link deleted, the second then alone; a
// group sharing nothing stays.
TEST_F(VerificateursCours, GroupesAvecEleveEnCommun) {
  const Cardinal C = NouveauCours(0, 1, APoser);
  const Cardinal K = Nomme(qv::Classe, u"3A"), K2 = Nomme(qv::Classe, u"3B");
  const Cardinal G1 = Nomme(Groupe, u"G1"), G2 = Nomme(Groupe, u"G2"), G3 = Nomme(Groupe, u"G3");
  Composante(G1, qv::Classe, K);
  Composante(G2, qv::Classe, K);
  Composante(G3, qv::Classe, K2);
  Lien(C, qv::Classe, K);
  Lien(C, qv::Classe, K2);
  const Cardinal L1 = Lien(C, Groupe, G1), L2 = Lien(C, Groupe, G2), L3 = Lien(C, Groupe, G3);
  const String Faute = u"Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours";
  const String Texte = Verifier();
  EXPECT_TRUE(LigneDuRapport(Texte, Ligne(Faute, u"TXiRelationCoursRessource", L1))) << StringVersUtf8(Texte);
  EXPECT_TRUE(LigneDuRapport(Texte, Ligne(Faute, u"TXiRelationCoursRessource", L2)));
  EXPECT_FALSE(LigneDuRapport(Texte, Ligne(Faute, u"TXiRelationCoursRessource", L3)));
  Corriger();
  EXPECT_FALSE(Liens().ArticleExiste(L1));
  EXPECT_TRUE(Liens().ArticleExiste(L2));
  EXPECT_TRUE(Liens().ArticleExiste(L3));
}

// With a calendar of two half-year periods, a link on weeks 1 to 10 is widened to weeks 1 to 22; a
// link on a whole period passes.
TEST_F(VerificateursCours, DomaineDeRelationSurPeriodesCompletes) {
  TypeDomaine Dix, Semestre, Second;
  Dix.InclureIntervalle(1, 10);
  Semestre.InclureIntervalle(1, 22);
  Second.InclureIntervalle(23, 52);
  const Cardinal Calendrier = CreerCalendrier(*FBase, u"Semestres", FAlternance,
                                              {CreerPeriode(*FBase, u"S1", Semestre), CreerPeriode(*FBase, u"S2", Second)});
  const Cardinal C = NouveauCours(0, 1, APoser);
  Modifier(C, [&](TypeCours& X) { X.NumeroCalendrier = Calendrier; });
  const Cardinal Partiel = Lien(C, qv::Professeur, Nomme(qv::Professeur, u"PARTIEL"));
  const Cardinal Complet = Lien(C, qv::Professeur, Nomme(qv::Professeur, u"COMPLET"));
  for (auto [L, D] : {std::pair{Partiel, Dix}, std::pair{Complet, Semestre}}) {
    TypeRelationCoursRessource R = Liens().Lire(L);
    R.DomaineRelation = D;
    Liens().ModifierArticleSansControle(L, R);
  }
  const String Faute = u"DomaineRelation pas sur une période complète";
  const String Texte = Verifier();
  EXPECT_TRUE(LigneDuRapport(Texte, Ligne(Faute, u"TXiRelationCoursRessource", Partiel))) << StringVersUtf8(Texte);
  EXPECT_FALSE(LigneDuRapport(Texte, Ligne(Faute, u"TXiRelationCoursRessource", Complet)));
  const String Corrige = Corriger();
  EXPECT_EQ(Liens().Lire(Partiel).DomaineRelation, Semestre) << StringVersUtf8(Corrige);
  EXPECT_EQ(Liens().Lire(Complet).DomaineRelation, Semestre);
}

// Each check run alone over its table corrects its own fault only, under the summary's title: two
// brothers of one identifier, one teacher's group precision, doubled links to one group, a
// cancellation for the absence of a teacher who is not in the course; beside them, a course
// lasting no place and a temporary cancellation, which the whole verification deletes, stay.
TEST_F(VerificateursCours, VerificationsSeules) {
  const Cardinal Nul = NouveauCours(0, 0, APoser);
  const Cardinal Pere = NouveauCours(0, 2, APoser, CoursPere);
  const Cardinal Aine = NouveauCours(0, 2, APoser, CoursFils, Pere), Cadet = NouveauCours(0, 2, APoser, CoursFils, Pere);
  for (Cardinal F : {Aine, Cadet}) Modifier(F, [](TypeCours& C) { C.IdentifiantCours = 88; });
  const Cardinal Seul = NouveauCours(0, 1, APoser);
  const Cardinal Precise = Lien(Seul, qv::Professeur, Nomme(qv::Professeur, u"SEUL"));
  NommerGroupeDuLien(Precise, u"X");
  const Cardinal G = Nomme(Groupe, u"GD");
  Lien(Seul, Groupe, G);
  const Cardinal Double = Lien(Seul, Groupe, G);
  TypeAbsenceRessource Absence{};
  Absence.Ident = 540;
  Absence.GenreRessource = qv::Professeur;
  Absence.NumeroRessource = Nomme(qv::Professeur, u"ABSENT");
  const Cardinal Absent = FBase->Table<TXiAbsenceRessource>()->CreerArticleSansControle(Absence);
  TXiAnnulationCours& Annulations = *FBase->Table<TXiAnnulationCours>();
  const auto Annulation = [&](TypeCauseAnnulationCours AGenre, Cardinal ACause) {
    TypeAnnulationCours A{};
    A.Ident = 545 + Annulations.NombreArticles();
    A.NumeroCours = Seul;
    A.GenreCauseAnnulation = AGenre;
    A.NumeroCauseAnnulation = ACause;
    A.DomaineAnnulation.Inclure(10);
    return Annulations.CreerArticleSansControle(A);
  };
  const Cardinal ParAbsence = Annulation(cacAbsence, Absent), Temporaire = Annulation(cacTemporaire, 0);
  const struct {
    void (*Operation)(TBaseXi*, TRef<IErreur>&);
    const char16_t* Ligne;
    std::function<bool()> Corrige;
  } cCas[] = {
      {&TVerificateurCours::VerifierIdentifiantCoursFils, u"Frère de même identifiant",
       [&] { return Cours().Lire(Aine).IdentifiantCours != Cours().Lire(Cadet).IdentifiantCours; }},
      {&TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur,
       u"Cours à un seul prof non fils avec une précision de Groupe non issue des services GEP",
       [&] { return Liens().Lire(Precise).NomGroupe.empty(); }},
      {&TVerificateurRelationCoursRessource::VerifierDoublonsRelationsCoursRessource, u"Doublons",
       [&] { return !Liens().ArticleExiste(Double); }},
      {&TVerificateurAnnulationCours::VerifierSiAnnulationsInvalides, u"NumeroAnnulation a probleme de validite numéro",
       [&] { return !Annulations.ArticleExiste(ParAbsence); }},
  };
  for (const auto& Cas : cCas) {
    EXPECT_FALSE(Cas.Corrige()) << StringVersUtf8(Cas.Ligne);
    TRef<IErreur> Rapport;
    Cas.Operation(FBase, Rapport);
    const String Texte = TexteErreur(Rapport);
    EXPECT_NE(Texte.find(u"RÉSUMÉ CORRECTIONS"), String::npos) << StringVersUtf8(Texte);
    EXPECT_NE(Texte.find(Cas.Ligne), String::npos) << StringVersUtf8(Texte);
    EXPECT_EQ(Texte.find(u"Duree 0"), String::npos) << StringVersUtf8(Texte);
    EXPECT_TRUE(Cas.Corrige()) << StringVersUtf8(Cas.Ligne);
    EXPECT_TRUE(Cours().ArticleExiste(Nul));
    EXPECT_TRUE(Annulations.ArticleExiste(Temporaire));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
