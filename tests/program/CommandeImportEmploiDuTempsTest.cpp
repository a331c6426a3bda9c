// quorvale-admin importer-emploi-du-temps as the README writes it, over the small school's export
// (tests/imports/timetable/fixtures): a build makes the new base with its classes, teachers,
// students and guardians and refuses a file that exists; an update of the students proposes the
// class change the export gives and applies it with --changements-classe; held at its latch
// mid-run and killed, the base file stays byte for byte; wrong command lines are refused. The
// build makes the export's timetable too (its courses, a cancellation, a substitution, a label
// and a class council), which an update of the courses finds again rather than doubling, and
// which an update from a date in the year keeps before that date and replaces after it.
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "admin/LecteurZip.h"
#include "net/ChiffreurAES128.h"
#include "net/FluxCrypteImportExport.h"

#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "tests/imports/timetable/fixtures/ExportKrTEssai.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/program/AideProgramme.h"

namespace qv {
namespace {

// Every row of a table, in number order.
template <class T>
std::vector<typename T::TEnregistrement> LignesTable(T& ATable) {
  std::vector<typename T::TEnregistrement> R;
  TypeParcoursXi P;
  ATable.InitialiserParcours(P);
  typename T::TEnregistrement L;
  while (ATable.SuivantEtLire(P, L)) R.push_back(L);
  return R;
}

class EmploiDuTempsParLaCommande : public Programme {
 protected:
  void SetUp() override {
    Programme::SetUp();
    if (HasFatalFailure()) return;
    // The server's users base, which the command reads for the supervisor.
    ASSERT_EQ(Administrer({"creer-base", (Racine() / "demarrage.vlt").string(), "-mdpentree"}, "creation.txt", "motdepas\n"),
              0)
        << Lire(Racine() / "creation.txt");
    FBase = Racine() / "ecole.vlt";
    FExport = Racine() / "export krt";
    ASSERT_EQ(test::EcrireExportKrT("petite-ecole.txt", FExport), 24);
  }
  std::vector<std::string> Construction() {
    return {"importer-emploi-du-temps", FBase.string(), FExport.string(), "--construction"};
  }
  // The base read, AExaminer given its tables.
  void Examiner(const std::function<void(TBaseXiVlt&)>& AExaminer) {
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    ASSERT_NE(Servie, nullptr);
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(FBase.string()), {GOF_LectureSeule}, Erreur);
    ASSERT_FALSE(Erreur && Erreur->EstErreur()) << StringVersUtf8(Erreur->GetMessage());
    AExaminer(*Servie->GetBaseXiVlt());
    Servie->Fermer(false, 0, nullptr, 0);
  }
  static Cardinal Eleve(TBaseXiVlt& AXi, const String& ANom, const String& APrenom, TDateTime ANaissance) {
    return AXi.Table<TXiEleve>()->ChercherParNomPrenomNaissance(ANom, APrenom, ANaissance);
  }
  // The student's class on the school year's last day, by name.
  static String ClasseEnFinDAnnee(TBaseXiVlt& AXi, Cardinal AEleve) {
    const Cardinal C = AXi.Requetes<TRequetesEleveVlt>()->GetClasseDeLEleve(AEleve);
    return C != 0 ? AXi.Table<TXiClasse>()->Lire(C).Nom : String();
  }
  // A course the export gives: where, what and who, and its weeks (those it may have, when not
  // empty, else the same).
  struct TCoursAttendu {
    Cardinal Place, Duree;
    const char16_t *Matiere, *Professeur, *Classe;
    TypeStatutCours Statut;
    TypeGenrePeriode Periode;
    TypeDomaine Semaines, Potentielles;
  };
  static TypeDomaine Semaines(Integer ADebut, Integer AFin, Integer APas = 1) {
    TypeDomaine D;
    for (Integer S = ADebut; S <= AFin; S += APas) D.Inclure(S);
    return D;
  }
  static std::string Texte(const TypeDomaine& D) { return StringVersUtf8(D.VersChaine()); }
  // The base's course of that place, subject and status, checked against A; its number, 0 when
  // none.
  static Cardinal VerifierCours(TBaseXiVlt& Xi, const TCoursAttendu& A) {
    Cardinal Trouve = 0;
    TypeParcoursXi P;
    TXiCours& Table = *Xi.Table<TXiCours>();
    Table.InitialiserParcours(P);
    TypeCours C;
    while (Table.SuivantEtLire(P, C))
      if (C.Place == A.Place && C.StatutCours == A.Statut && Xi.Table<TXiMatiere>()->Lire(C.NumeroMatiere).Code == A.Matiere) {
        EXPECT_EQ(Trouve, 0u) << "doubled at place " << A.Place;
        Trouve = P.FNumero;
        EXPECT_EQ(C.Duree, A.Duree);
        EXPECT_EQ(C.Periode, A.Periode);
        EXPECT_EQ(Texte(C.DomaineCours), Texte(A.Semaines));
        EXPECT_EQ(Texte(C.DomainePotentiel), Texte(A.Potentielles.EstVide() ? A.Semaines : A.Potentielles));
      }
    if (Trouve == 0) return Trouve;
    std::set<String> Ressources;
    TypeParcoursXi R;
    TXiRelationCoursRessource& Relations = *Xi.Table<TXiRelationCoursRessource>();
    Relations.InitialiserParcours(R);
    TypeRelationCoursRessource L;
    while (Relations.SuivantEtLire(R, L)) {
      if (L.NumeroCours != Trouve) continue;
      if (L.GenreRessource == Professeur) Ressources.insert(Xi.Table<TXiProfesseur>()->Lire(L.NumeroRessource).Nom);
      if (L.GenreRessource == TypeGenreRessource::Classe) Ressources.insert(Xi.Table<TXiClasse>()->Lire(L.NumeroRessource).Nom);
    }
    EXPECT_EQ(Ressources, (std::set<String>{A.Professeur, A.Classe})) << A.Place;
    return Trouve;
  }
  // Each course checked; their numbers in that order (0 for one missing, then reported).
  static std::vector<Cardinal> VerifierTousCours(TBaseXiVlt& Xi, const std::vector<TCoursAttendu>& AAttendus) {
    std::vector<Cardinal> Numeros;
    for (const TCoursAttendu& A : AAttendus) {
      SCOPED_TRACE(A.Place);
      Numeros.push_back(VerifierCours(Xi, A));
      EXPECT_NE(Numeros.back(), 0u);
    }
    EXPECT_EQ(Xi.Table<TXiCours>()->NombreArticles(), AAttendus.size());
    return Numeros;
  }
  // The year: Monday 2 September 2024 to Friday 4 July 2025, whose week begins on 30 June, the
  // 44th; the weeks A are the odd ones. The build's nine courses.
  const TypeDomaine FAnnee = Semaines(1, 44), FSemainesA = Semaines(1, 43, 2);
  const std::vector<TCoursAttendu> FCoursConstruits = {
      {0, 1, u"MATH", u"CARON", u"3A", EnseignementNormal, SemaineAB, FAnnee, {}},
      {1, 1, u"MATH", u"CARON", u"3B", EnseignementNormal, SemaineAB, FAnnee, {}},
      {8, 2, u"FRAN", u"DELMAS", u"3A", EnseignementNormal, SemaineAB, FAnnee, {}},
      {10, 1, u"FRAN", u"DELMAS", u"3B", EnseignementNormal, SemaineAB, FAnnee, {}},
      {16, 1, u"MATH", u"FERRAND", u"3A", EnseignementNormal, SemaineA, FSemainesA, {}},
      {24, 1, u"MATH", u"FERRAND", u"3B", EnseignementNormal, SemaineAB, FAnnee, {}},
      {26, 1, u"FRAN", u"DELMAS", u"3A", EnseignementNormal, SemaineAB, FAnnee, {}},
      {32, 1, u"FRAN", u"DELMAS", u"3B", EnseignementNormal, SemaineAB, FAnnee, {}},
      {32, 1, u"MATH", u"FERRAND", u"3B", EnseignementRemplacement, SemaineAB, Semaines(12, 12), {}}};
  enum : size_t { CoursLundi3A = 0, CoursLundi3B = 1, CoursAnnule = 5, CoursNormal = 7, CoursSubstitut = 8 };
  // The substitution (course 9 for course 8 in week 12) and the label on the cancelled course 6 in
  // week 10, as the build makes them.
  static void VerifierSubstitutionEtEtiquette(TBaseXiVlt& Xi, const std::vector<Cardinal>& ANumeros) {
    const std::vector<TypeRelationCoursSubstitut> Substitutions = LignesTable(*Xi.Table<TXiRelationCoursSubstitut>());
    ASSERT_EQ(Substitutions.size(), 1u);
    EXPECT_EQ(Substitutions[0].NumeroCoursNormal, ANumeros[CoursNormal]);
    EXPECT_EQ(Substitutions[0].NumeroCoursSubstitut, ANumeros[CoursSubstitut]);
    EXPECT_EQ(Texte(Substitutions[0].Domaine), "[12]");
    Cardinal Etiquette = 0;
    TypeParcoursXi P;
    TXiEtiquetteCours& Etiquettes = *Xi.Table<TXiEtiquetteCours>();
    Etiquettes.InitialiserParcours(P);
    TypeEtiquetteCours L;
    while (Etiquettes.SuivantEtLire(P, L))
      if (L.Raison == u"Sortie au musée") Etiquette = P.FNumero;
    EXPECT_NE(Etiquette, 0u);
    const std::vector<TypeRelationCoursEtiquette> Semainiers = LignesTable(*Xi.Table<TXiRelationCoursEtiquette>());
    ASSERT_EQ(Semainiers.size(), 1u);
    EXPECT_EQ(Semainiers[0].NumeroCours, ANumeros[CoursAnnule]);
    EXPECT_EQ(Semainiers[0].NumeroEtiquetteCours, Etiquette);
    EXPECT_EQ(Semainiers[0].Semaine, 10u);
  }
  // Course 6's cancellation by hand, alone, on AAnnulees.
  static void VerifierAnnulation(TBaseXiVlt& Xi, const std::vector<Cardinal>& ANumeros, const TypeDomaine& AAnnulees) {
    const std::vector<TypeAnnulationCours> Annulations = LignesTable(*Xi.Table<TXiAnnulationCours>());
    ASSERT_EQ(Annulations.size(), 1u);
    EXPECT_EQ(Annulations[0].NumeroCours, ANumeros[CoursAnnule]);
    EXPECT_EQ(Annulations[0].GenreCauseAnnulation, cacManuelle);
    EXPECT_EQ(Texte(Annulations[0].DomaineAnnulation), Texte(AAnnulees));
  }
  // Nothing but the export's folder and the files the test made is left beside the base.
  void AucunFichierDeTravail() {
    for (const auto& E : fs::directory_iterator(Racine()))
      EXPECT_EQ(E.path().filename().string().find("-construction-"), std::string::npos) << E.path();
  }
  fs::path FBase, FExport;
};

TEST_F(EmploiDuTempsParLaCommande, ConstructionPuisMiseAJourDesEleves) {
  ASSERT_EQ(Administrer(Construction(), "construction.txt"), 0) << Lire(Racine() / "construction.txt");
  EXPECT_NE(Lire(Racine() / "construction.txt").find("construite depuis"), std::string::npos)
      << Lire(Racine() / "construction.txt");
  AucunFichierDeTravail();
  Examiner([](TBaseXiVlt& Xi) {
    TXiClasse& Classes = *Xi.Table<TXiClasse>();
    ASSERT_NE(Classes.ChercherParNomExact(u"3A"), 0u);
    ASSERT_NE(Classes.ChercherParNomExact(u"3B"), 0u);
    for (const auto& [Nom, Prenom] : {std::pair{u"CARON", u"Alain"}, std::pair{u"DELMAS", u"Claire"},
                                      std::pair{u"FERRAND", u"Hugo"}}) {
      bool Trouve = false;
      TypeParcoursXi P;
      Xi.Table<TXiProfesseur>()->InitialiserParcours(P);
      TypeProfesseur L;
      while (Xi.Table<TXiProfesseur>()->SuivantEtLire(P, L)) Trouve = Trouve || (L.Nom == Nom && L.Prenom == Prenom);
      EXPECT_TRUE(Trouve) << StringVersUtf8(Nom);
    }
    struct TAttendu {
      const char16_t *Nom, *Prenom;
      TDateTime Naissance;
      const char16_t* Classe;
    };
    for (const TAttendu& A : {TAttendu{u"ARNAUD", u"Paul", EncodeDate(2010, 3, 15), u"3A"},
                              TAttendu{u"ARNAUD", u"Louis", EncodeDate(2011, 9, 20), u"3A"},
                              TAttendu{u"BERTIN", u"Zoé", EncodeDate(2010, 1, 1), u"3A"},
                              TAttendu{u"COLIN", u"Léa", EncodeDate(2010, 6, 12), u"3B"},
                              TAttendu{u"DUMAS", u"Noé", EncodeDate(2010, 2, 28), u"3B"},
                              TAttendu{u"ESTEVE", u"Inès", EncodeDate(2010, 11, 5), u"3B"}}) {
      SCOPED_TRACE(StringVersUtf8(A.Prenom));
      const Cardinal E = Eleve(Xi, A.Nom, A.Prenom, A.Naissance);
      ASSERT_NE(E, 0u);
      EXPECT_EQ(ClasseEnFinDAnnee(Xi, E), A.Classe);
      EXPECT_NE(Xi.Table<TXiRelationEleveResponsable>()->GetNumeroResponsableLegal(E, 1), 0u);
    }
    EXPECT_EQ(Xi.Table<TXiEleve>()->NombreArticles(), 6u);
    // The two brothers' father once.
    const Cardinal Paul = Eleve(Xi, u"ARNAUD", u"Paul", EncodeDate(2010, 3, 15));
    const Cardinal Louis = Eleve(Xi, u"ARNAUD", u"Louis", EncodeDate(2011, 9, 20));
    EXPECT_EQ(Xi.Table<TXiRelationEleveResponsable>()->GetNumeroResponsableLegal(Paul, 1),
              Xi.Table<TXiRelationEleveResponsable>()->GetNumeroResponsableLegal(Louis, 1));
  });

  // A second build over the base is refused, the file untouched.
  const std::string Construite = Lire(FBase);
  EXPECT_EQ(Administrer(Construction(), "encore.txt"), 1);
  EXPECT_NE(Lire(Racine() / "encore.txt").find("existe déjà"), std::string::npos) << Lire(Racine() / "encore.txt");
  EXPECT_EQ(Lire(FBase), Construite);

  // The next export: Zoé's move proposed, not applied without --changements-classe.
  const fs::path Suivante = Racine() / "export suivant";
  ASSERT_EQ(test::EcrireExportKrT("petite-ecole-mise-a-jour.txt", Suivante), 3);
  const std::vector<std::string> MiseAJour = {"importer-emploi-du-temps", FBase.string(), Suivante.string(),
                                              "--recuperation", "--donnees", "cours,eleves"};
  ASSERT_EQ(Administrer(MiseAJour, "proposee.txt"), 0) << Lire(Racine() / "proposee.txt");
  EXPECT_NE(Lire(Racine() / "proposee.txt").find("proposés pour 1 élèves, non appliqués"), std::string::npos)
      << Lire(Racine() / "proposee.txt");
  // Paulo, of Paul's national number, is proposed as Paul and left without the option.
  EXPECT_NE(Lire(Racine() / "proposee.txt").find("Élèves à mettre en correspondance, non appliqués"), std::string::npos);
  EXPECT_NE(Lire(Racine() / "proposee.txt").find("ARNAUD Paulo"), std::string::npos) << Lire(Racine() / "proposee.txt");
  Examiner([](TBaseXiVlt& Xi) {
    EXPECT_EQ(ClasseEnFinDAnnee(Xi, Eleve(Xi, u"BERTIN", u"Zoé", EncodeDate(2010, 1, 1))), u"3A");
    EXPECT_EQ(Eleve(Xi, u"GARNIER", u"Tom", EncodeDate(2010, 8, 8)), 0u);
  });
  std::vector<std::string> Appliquee = MiseAJour;
  Appliquee.push_back("--changements-classe");
  ASSERT_EQ(Administrer(Appliquee, "appliquee.txt"), 0) << Lire(Racine() / "appliquee.txt");
  EXPECT_NE(Lire(Racine() / "appliquee.txt").find("Changements de classe et de groupe appliqués (1 élèves)"), std::string::npos)
      << Lire(Racine() / "appliquee.txt");
  Examiner([](TBaseXiVlt& Xi) {
    EXPECT_EQ(ClasseEnFinDAnnee(Xi, Eleve(Xi, u"BERTIN", u"Zoé", EncodeDate(2010, 1, 1))), u"3B");
    EXPECT_EQ(ClasseEnFinDAnnee(Xi, Eleve(Xi, u"COLIN", u"Léa", EncodeDate(2010, 6, 12))), u"3B");
    EXPECT_EQ(Xi.Table<TXiEleve>()->NombreArticles(), 6u);
  });
  // Confirmed: the pair applied to the base's Paul, no student made.
  std::vector<std::string> Appariee = MiseAJour;
  Appariee.push_back("--accepter-correspondances");
  ASSERT_EQ(Administrer(Appariee, "appariee.txt"), 0) << Lire(Racine() / "appariee.txt");
  EXPECT_NE(Lire(Racine() / "appariee.txt").find("Élèves mis en correspondance :"), std::string::npos)
      << Lire(Racine() / "appariee.txt");
  Examiner([](TBaseXiVlt& Xi) { EXPECT_EQ(Xi.Table<TXiEleve>()->NombreArticles(), 6u); });
}

// The same school from the exports of 2007 and 2010 (the older link layout): the same base.
TEST_F(EmploiDuTempsParLaCommande, ConstructionDesExportsPlusAnciens) {
  const std::string Calendrier = "|20240902|20250704|0|1|1|1|1|1|0|1|8|4|60";
  for (const char* Version : {"13", "16"}) {
    SCOPED_TRACE(Version);
    const fs::path Dossier = Racine() / (std::string("export ") + Version);
    ASSERT_EQ(test::EcrireExportKrT("petite-ecole.txt", Dossier, {{"KRT|22|0|0|0" + Calendrier, "KRT|" + std::string(Version) + "|0|0|0" + Calendrier}}),
              24);
    fs::remove(FBase);
    ASSERT_EQ(Administrer({"importer-emploi-du-temps", FBase.string(), Dossier.string(), "--construction"}, "version.txt"), 0)
        << Lire(Racine() / "version.txt");
    Examiner([](TBaseXiVlt& Xi) {
      EXPECT_EQ(Xi.Table<TXiEleve>()->NombreArticles(), 6u);
      EXPECT_NE(Xi.Table<TXiClasse>()->ChercherParNomExact(u"3A"), 0u);
      const Cardinal Lea = Eleve(Xi, u"COLIN", u"Léa", EncodeDate(2010, 6, 12));
      ASSERT_NE(Lea, 0u);
      EXPECT_EQ(ClasseEnFinDAnnee(Xi, Lea), u"3B");
      const Cardinal Mere = Xi.Table<TXiRelationEleveResponsable>()->GetNumeroResponsableLegal(Lea, 1);
      ASSERT_NE(Mere, 0u);
      EXPECT_EQ(Xi.Table<TXiResponsable>()->Lire(Mere).Prenoms, u"Sophie");
    });
  }
}

// The export's timetable as the build makes it: nine courses of their subject, class, teacher,
// period and weeks (the fortnight of the weeks A, the replacement of Mrs DELMAS's Friday course
// in week 12), the cancellation, the substitution, the label's week and the council of 3A. The
// courses' update over the same export (its start the export's date, past the year's end: the
// last day) finds every course again with the same weeks: nothing is doubled, cut or lost.
TEST_F(EmploiDuTempsParLaCommande, ConstructionDesCoursPuisLeurMiseAJour) {
  ASSERT_EQ(Administrer(Construction(), "construction.txt"), 0) << Lire(Racine() / "construction.txt");
  const auto Examen = [&](TBaseXiVlt& Xi) {
    const std::vector<Cardinal> Numeros = VerifierTousCours(Xi, FCoursConstruits);
    if (HasFailure()) return;
    VerifierAnnulation(Xi, Numeros, Semaines(10, 10));
    VerifierSubstitutionEtEtiquette(Xi, Numeros);
    // The council of 3A, alone, from the first term's session.
    std::vector<TypeInternetEvenement> Conseils;
    TypeParcoursXi P;
    TXiInternetEvenement& Evenements = *Xi.Table<TXiInternetEvenement>();
    Evenements.InitialiserParcours(P);
    TypeInternetEvenement E;
    while (Evenements.SuivantEtLire(P, E))
      if (E.Titre.rfind(TXiInternetEvenement::GetTitreConseilDeClasse(), 0) == 0) Conseils.push_back(E);
    ASSERT_EQ(Conseils.size(), 1u);
    EXPECT_NE(Conseils[0].Titre.find(u"3A"), String::npos) << StringVersUtf8(Conseils[0].Titre);
    EXPECT_EQ(Conseils[0].Titre.find(u"3B"), String::npos) << StringVersUtf8(Conseils[0].Titre);
  };
  {
    SCOPED_TRACE("construction");
    Examiner(Examen);
  }

  ASSERT_EQ(Administrer({"importer-emploi-du-temps", FBase.string(), FExport.string(), "--recuperation", "--donnees",
                         "cours,eleves"},
                        "mise-a-jour.txt"),
            0)
      << Lire(Racine() / "mise-a-jour.txt");
  SCOPED_TRACE("recuperation");
  Examiner(Examen);
}

// The courses' update from Monday 6 January 2025 (week 19), over the January export: Mr CARON's
// Monday course of 3A moved from 08:00 to 10:00, course 6 cancelled again in week 20. The courses
// keep their weeks before that date and take the export's after it: the 08:00 course ends with
// week 18 and a 10:00 course begins with week 19, every other course is found again whole, the
// cancellation gains week 20; the substitution and the label of the first term stay. A
// homework-book entry of week 20 on the 08:00 course is left without course: without
// --cahiers-de-textes the run is cancelled (the base file as it was), with it the entry goes to
// the course the file names.
TEST_F(EmploiDuTempsParLaCommande, MiseAJourDesCoursDepuisUneDateEnCoursDAnnee) {
  ASSERT_EQ(Administrer(Construction(), "construction.txt"), 0) << Lire(Racine() / "construction.txt");
  Cardinal Entree = 0, CoursLundi3BConstruit = 0;
  {
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    ASSERT_NE(Servie, nullptr);
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(FBase.string()), {GOF_LectureEcriture}, Erreur);
    ASSERT_FALSE(Erreur && Erreur->EstErreur()) << StringVersUtf8(Erreur->GetMessage());
    TBaseXiVlt& Xi = *Servie->GetBaseXiVlt();
    const Cardinal Lundi = VerifierCours(Xi, FCoursConstruits[CoursLundi3A]);
    CoursLundi3BConstruit = VerifierCours(Xi, FCoursConstruits[CoursLundi3B]);
    ASSERT_NE(Lundi, 0u);
    TypeCahierDeTexte C{};
    Xi.Table<TXiCahierDeTexte>()->InitialiserContenu(C);
    C.NumeroCours = Lundi;
    C.Domaine = Semaines(20, 20);
    Entree = Xi.Table<TXiCahierDeTexte>()->Creer(C);
    ASSERT_NE(Entree, 0u);
    test::TEnvironnementBasesServeur::EcrireEtDecharger(Servie);
  }
  const fs::path Janvier = Racine() / "export janvier";
  ASSERT_EQ(test::EcrireExportKrT("petite-ecole.txt", Janvier,
                                  {{"1|ENSEIGNEMENT|POSE|0|1|1|SEMAINEAB|0||1-44", "1|ENSEIGNEMENT|POSE|2|1|1|SEMAINEAB|0||1-44"},
                                   {"table KRT_ANNULATIONCOURS.DBF IDENT:N6 COURS:N6 CAUSE:N6 D_10:N1",
                                    "table KRT_ANNULATIONCOURS.DBF IDENT:N6 COURS:N6 CAUSE:N6 D_10:N1 D_20:N1"},
                                   {"1|6|0|1", "1|6|0|1|1"}}),
            24);
  std::vector<std::string> MiseAJour = {"importer-emploi-du-temps", FBase.string(), Janvier.string(), "--recuperation",
                                        "--donnees", "cours", "--date-debut", "2025-01-06"};
  const std::string Construite = Lire(FBase);
  EXPECT_EQ(Administrer(MiseAJour, "sans-cahiers.txt"), 1) << Lire(Racine() / "sans-cahiers.txt");
  const std::string SansCahiers = Lire(Racine() / "sans-cahiers.txt");
  EXPECT_NE(SansCahiers.find("Cahier de textes " + std::to_string(Entree) + " sans cours"), std::string::npos) << SansCahiers;
  EXPECT_NE(SansCahiers.find("L'import est annulé !"), std::string::npos) << SansCahiers;
  EXPECT_TRUE(Lire(FBase) == Construite);

  const fs::path Reponses = Racine() / "cahiers.txt";
  std::ofstream(Reponses) << Entree << ";" << CoursLundi3BConstruit << "\n";
  MiseAJour.insert(MiseAJour.end(), {"--cahiers-de-textes", Reponses.string()});
  ASSERT_EQ(Administrer(MiseAJour, "avec-cahiers.txt"), 0) << Lire(Racine() / "avec-cahiers.txt");
  Examiner([&](TBaseXiVlt& Xi) {
    std::vector<TCoursAttendu> Attendus = FCoursConstruits;
    Attendus[CoursLundi3A].Semaines = Semaines(1, 18);
    Attendus[CoursLundi3A].Potentielles = FAnnee;
    Attendus.push_back({2, 1, u"MATH", u"CARON", u"3A", EnseignementNormal, SemaineAB, Semaines(19, 44), {}});
    const std::vector<Cardinal> Numeros = VerifierTousCours(Xi, Attendus);
    if (HasFailure()) return;
    VerifierAnnulation(Xi, Numeros, Semaines(10, 20, 10));
    VerifierSubstitutionEtEtiquette(Xi, Numeros);
    EXPECT_EQ(Xi.Table<TXiCahierDeTexte>()->Lire(Entree).NumeroCours, Numeros[CoursLundi3B]);
  });
}

// Held at its latch between two records of the export and killed: the update leaves the base file
// byte for byte, the build leaves no file at all.
TEST_F(EmploiDuTempsParLaCommande, TueEnCoursDImportRienNEstEcrit) {
  const auto TuerAuLoquet = [&](const std::vector<std::string>& ACommande, const std::string& ASortie) {
    const fs::path Point = Racine() / ("point-" + ASortie);
    FEnvironnementEnPlus = {"QV_POINT_ARRET_IMPORT=import:" + Point.string()};
    const pid_t Pid = LancerProgramme((fs::path(FProgramme).parent_path() / "quorvale-admin").string(), ACommande, ASortie);
    ASSERT_GT(Pid, 0);
    for (int I = 0; I < 6000 && !fs::exists(Point); ++I) ::usleep(20'000);
    ASSERT_TRUE(fs::exists(Point)) << Lire(Racine() / ASortie);
    ::kill(Pid, SIGKILL);
    Attendre(Pid);
    FEnvironnementEnPlus.clear();
  };
  TuerAuLoquet(Construction(), "construction-tuee.txt");
  EXPECT_FALSE(fs::exists(FBase));

  ASSERT_EQ(Administrer(Construction(), "construction.txt"), 0) << Lire(Racine() / "construction.txt");
  const std::string Avant = Lire(FBase);
  TuerAuLoquet({"importer-emploi-du-temps", FBase.string(), FExport.string(), "--recuperation", "--donnees",
                "eleves,nouveaux-eleves", "--changements-classe"},
               "recuperation-tuee.txt");
  EXPECT_EQ(Lire(FBase), Avant);
  // Interrupted by SIGINT at the same latch: cancelled, the file as it was.
  const fs::path Point = Racine() / "point-sigint";
  FEnvironnementEnPlus = {"QV_POINT_ARRET_IMPORT=import:" + Point.string()};
  const pid_t Pid = LancerProgramme((fs::path(FProgramme).parent_path() / "quorvale-admin").string(),
                                    {"importer-emploi-du-temps", FBase.string(), FExport.string(), "--recuperation",
                                     "--donnees", "eleves"},
                                    "sigint.txt");
  ASSERT_GT(Pid, 0);
  for (int I = 0; I < 6000 && !fs::exists(Point); ++I) ::usleep(20'000);
  ASSERT_TRUE(fs::exists(Point)) << Lire(Racine() / "sigint.txt");
  ::kill(Pid, SIGINT);
  EXPECT_EQ(Attendre(Pid), 1);
  FEnvironnementEnPlus.clear();
  EXPECT_NE(Lire(Racine() / "sigint.txt").find("la base n'a pas été modifiée"), std::string::npos) << Lire(Racine() / "sigint.txt");
  EXPECT_EQ(Lire(FBase), Avant);
}

// The export as the timetabling product sends it: one KRT_VELTRAC.xml ciphered for this server's
// key (a test pair, its private half in a PEM file readable by its owner alone, named by the
// server's settings). A build from it is asked for by its option, then made as from the tables.
TEST_F(EmploiDuTempsParLaCommande, ConstructionDepuisUnFichierDEchange) {
  EVP_PKEY* Cle = EVP_RSA_gen(2048);
  ASSERT_NE(Cle, nullptr);
  const auto Entier = [Cle](const char* ANom) {
    BIGNUM* B = nullptr;
    EVP_PKEY_get_bn_param(Cle, ANom, &B);
    Byte Octets[256];
    BN_bn2binpad(B, Octets, 256);
    BN_clear_free(B);
    return EntierRsaDepuisOctetsGrandBoutiste(Octets);
  };
  const TypeEntierRsa2048 E = Entier(OSSL_PKEY_PARAM_RSA_E), N = Entier(OSSL_PKEY_PARAM_RSA_N);
  const fs::path Pem = Racine() / "echange.pem";
  {
    BIO* Bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(Bio, Cle, nullptr, nullptr, 0, nullptr, nullptr);
    char* Donnees = nullptr;
    const long Taille = BIO_get_mem_data(Bio, &Donnees);
    std::ofstream(Pem, std::ios::binary) << std::string(Donnees, static_cast<size_t>(Taille));
    BIO_free(Bio);
  }
  EVP_PKEY_free(Cle);
  ASSERT_EQ(::chmod(Pem.c_str(), 0600), 0);
  const fs::path Reglages = Racine() / "config" / "quorvale-serveur.xcfg";
  std::string Xcfg = Lire(Reglages);
  const size_t Fin = Xcfg.rfind("</ROOT>");
  ASSERT_NE(Fin, std::string::npos) << Xcfg;
  Xcfg.insert(Fin, "<IMPORTKRT><FichierCle>" + Pem.string() + "</FichierCle></IMPORTKRT>");
  std::ofstream(Reglages, std::ios::binary) << Xcfg;

  // The small school's tables zipped, the archive ciphered for the recipient VELTRAC.
  const String Archive = Utf8VersString((Racine() / "export.zip").string());
  {
    TEcrivainZip Zip(Archive);
    for (const auto& T : fs::directory_iterator(FExport)) Zip.AjouterOctets(Utf8VersString(T.path().filename().string()), Lire(T.path()));
    Zip.Terminer();
  }
  const std::string Octets = Lire(Racine() / "export.zip");
  TFluxCrypteExport Export(u"123456", u"SPR", u"0690001A", u"M", u"N", u"C");
  Export.AjouterDestinataireExport({u"VELTRAC", E, N});
  Export.SetBlob(TBytes(Octets.begin(), Octets.end()));
  const TBytes Document = Export.ProduireDansOctets();
  const fs::path Echange = Racine() / "echange";
  fs::create_directories(Echange);
  std::ofstream(Echange / "KRT_VELTRAC.xml", std::ios::binary) << std::string(Document.begin(), Document.end());
  // A loose table beside it is not read.
  std::ofstream(Echange / "KRT_ELEVE.DBF", std::ios::binary) << "pas une table";

  const std::vector<std::string> Commande = {"importer-emploi-du-temps", FBase.string(), Echange.string(), "--construction"};
  EXPECT_EQ(Administrer(Commande, "refusee.txt"), 1);
  EXPECT_NE(Lire(Racine() / "refusee.txt").find("--accepter-fichier-echange construit la base depuis lui"), std::string::npos)
      << Lire(Racine() / "refusee.txt");
  EXPECT_FALSE(fs::exists(FBase));
  std::vector<std::string> Acceptee = Commande;
  Acceptee.push_back("--accepter-fichier-echange");
  ASSERT_EQ(Administrer(Acceptee, "acceptee.txt"), 0) << Lire(Racine() / "acceptee.txt");
  Examiner([](TBaseXiVlt& Xi) {
    EXPECT_EQ(Xi.Table<TXiEleve>()->NombreArticles(), 6u);
    EXPECT_EQ(ClasseEnFinDAnnee(Xi, Eleve(Xi, u"ESTEVE", u"Inès", EncodeDate(2010, 11, 5))), u"3B");
  });
  AucunFichierDeTravail();
}

TEST_F(EmploiDuTempsParLaCommande, LignesDeCommandeRefusees) {
  const std::string B = FBase.string(), D = FExport.string();
  for (const std::vector<std::string>& L : std::vector<std::vector<std::string>>{
           {"importer-emploi-du-temps", B, D},
           {"importer-emploi-du-temps", B, D, "--construction", "--recuperation"},
           {"importer-emploi-du-temps", B, D, "--recuperation"},
           {"importer-emploi-du-temps", B, D, "--recuperation", "--donnees", "cours,inconnu"},
           {"importer-emploi-du-temps", B, D, "--construction", "--donnees", "cours"},
           {"importer-emploi-du-temps", B, D, "--construction", "--date-debut", "2025-02-30"},
           {"importer-emploi-du-temps", B, D, "--construction", "--cahiers"},
           {"importer-emploi-du-temps", B, D, "--recuperation", "--donnees", "cours", "--cahiers-de-textes"},
           {"importer-emploi-du-temps", B, D, "--recuperation", "--donnees", "cours", "--cahiers-de-textes", "a",
            "--cahiers-de-textes", "b"}}) {
    SCOPED_TRACE(L.size());
    EXPECT_EQ(Administrer(L, "refus.txt"), 2) << Lire(Racine() / "refus.txt");
  }
  // A folder without an export: nothing made.
  const fs::path Vide = Racine() / "vide";
  fs::create_directories(Vide);
  EXPECT_EQ(Administrer({"importer-emploi-du-temps", B, Vide.string(), "--construction"}, "vide.txt"), 1);
  EXPECT_NE(Lire(Racine() / "vide.txt").find("ne contient ni fichier d'échange ni table dBASE"), std::string::npos)
      << Lire(Racine() / "vide.txt");
  EXPECT_FALSE(fs::exists(FBase));
  AucunFichierDeTravail();
}

}  // namespace
}  // namespace qv
