// The teaching services' table over a small school: a class with two subject services (one
// co-taught through two sub-services), a group taught in two classes (its parts, each with the
// sub-service derived from the group's), a part attached to a whole-class service; the key, the
// lists, the family walks, the teachers, the defaults.
#include "../timetable/AideRelationsCours.h"

#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"

namespace qv {
namespace {

using L = TCardinalDynArray;

// Builds ten linked services, then checks what the service table answers about them: key lookups,
// ordered lists, walks that can stop early, parent links, teachers, refusals and default values.
// The constructor creates people and classes first, then sub-subjects, then services, because a
// child names its parent by an ident that must already exist. Service() stores a record, Racine()
// makes a top service its own parent, and Pere() prepares a child's link. GoogleTest builds a new
// fixture for each test, so a test may alter these services without disturbing the next.
class Services : public TAideRelationsCours {
 protected:
  Services() {
    FDupont = UnProfesseur(11, u"DUPONT");
    FMartin = UnProfesseur(12, u"MARTIN");
    FDurand = UnProfesseur(13, u"DURAND");
    F6A = UneClasse(21, u"6A");
    F6B = UneClasse(22, u"6B");
    FLatin = Article(FGroupes, 31, [](TypeGroupe& G) { G.NomVELTRAC = u"LATIN"; });
    FAlgebre = SousMatiere(FMaths, u"Algèbre");
    FGeometrie = SousMatiere(FMaths, u"Géométrie");
    FGrammaire = SousMatiere(FFrancais, u"Grammaire");

    // 6A: mathematics co-taught by Dupont (geometry) and Martin (algebra); French by Martin.
    FMaths6A = Racine(Service(GS_Matiere, FMaths, F6A, 0, FDupont, [](TypeService& S) { S.EstEnCoEnseignement = true; }));
    FAlgebre6A = Service(GS_SousMatiere, FAlgebre, F6A, 0, FMartin, Pere(FMaths6A));
    FGeometrie6A = Service(GS_SousMatiere, FGeometrie, F6A, 0, FDupont, Pere(FMaths6A));
    FFrancais6A = Racine(Service(GS_Matiere, FFrancais, F6A, 0, FMartin));
    // The Latin group: French by Durand, with grammar; its parts in 6A (attached to 6A's French)
    // and 6B, each with the grammar part derived from the group's.
    FFrancaisLatin = Racine(Service(GS_Matiere, FFrancais, 0, FLatin, FDurand));
    FGrammaireLatin = Service(GS_SousMatiere, FGrammaire, 0, FLatin, FDurand, Pere(FFrancaisLatin));
    // This part carries two links, to the group's French service as parent and to 6A's whole-class
    // French as attachment, so both must be created before it. FPart6B has a parent but no
    // attachment.
    FPart6A = Service(GS_Matiere, FFrancais, F6A, FLatin, FDurand, [&](TypeService& S) {
      S.IdentServicePere = FServices.IdentDeNumero(FFrancaisLatin);
      S.IdentServiceRattachement = FServices.IdentDeNumero(FFrancais6A);
    });
    FPart6B = Service(GS_Matiere, FFrancais, F6B, FLatin, FDurand, Pere(FFrancaisLatin));
    // The parent is the group's grammar, not FPart6A. Following parent links from FPart6A to this
    // record means climbing to FFrancaisLatin, going down to FGrammaireLatin and taking its child
    // in 6A.
    FGrammaire6A = Service(GS_SousMatiere, FGrammaire, F6A, FLatin, FDurand, Pere(FGrammaireLatin));
    FGrammaire6B = Service(GS_SousMatiere, FGrammaire, F6B, FLatin, FDurand, Pere(FGrammaireLatin));
  }

  Cardinal SousMatiere(Cardinal AMatiere, const char16_t* ALibelle) {
    TypeSousMatiere S{};
    S.NumeroMatiereMere = AMatiere;
    S.Libelle = ALibelle;
    return FSousMatieres.Creer(S);
  }
  // The ident is read at the call and copied into the returned function, so the parent must
  // already be stored. Links hold idents while the fixture's members hold record numbers, hence
  // the conversion.
  std::function<void(TypeService&)> Pere(Cardinal APere) {
    const Cardinal LIdent = FServices.IdentDeNumero(APere);
    return [LIdent](TypeService& S) { S.IdentServicePere = LIdent; };
  }
  // Starts from the table's defaults, sets the key fields, then runs AReglage last so that it can
  // add links or override a field before Creer sees the record. An exception from Creer reaches
  // the caller, which the refusal tests rely on.
  Cardinal Service(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur,
                   const std::function<void(TypeService&)>& AReglage = {}) {
    TypeService S;
    FServices.InitialiserContenu(S);
    S.GenreService = AGenre;
    S.NumeroMatiere = AMatiere;
    S.NumeroProfesseur = AProfesseur;
    S.NumeroClasse = AClasse;
    S.NumeroGroupe = AGroupe;
    if (AReglage) AReglage(S);
    return FServices.Creer(S);
  }
  // A whole-class or whole-group subject service is its own parent, once it has its ident.
  Cardinal Racine(Cardinal AService) {
    // Reads the whole record back so that writing it changes nothing but the parent. Afterwards
    // GetNumeroServicePere(FMaths6A) gives FMaths6A again, and a climb through parents ends there.
    TypeService S = FServices.Lire(AService);
    S.IdentServicePere = S.Ident;
    FServices.Modifier(AService, S);
    return AService;
  }
  static L Tableau(const TypeEnsembleCardinal& AEnsemble) { return AEnsemble.GetTableau(); }

  // Default member initialisers run after the base class is built and before this constructor's
  // body, so the body can already create records through these references.
  TXiService& FServices = *FBase->Table<TXiService>();
  TXiSousMatiere& FSousMatieres = *FBase->Table<TXiSousMatiere>();
  Cardinal FDupont = 0, FMartin = 0, FDurand = 0, F6A = 0, F6B = 0, FLatin = 0;
  Cardinal FAlgebre = 0, FGeometrie = 0, FGrammaire = 0;
  Cardinal FMaths6A = 0, FAlgebre6A = 0, FGeometrie6A = 0, FFrancais6A = 0;
  Cardinal FFrancaisLatin = 0, FGrammaireLatin = 0, FPart6A = 0, FPart6B = 0, FGrammaire6A = 0, FGrammaire6B = 0;
};

TEST_F(Services, LesClesEtLesListes) {
  // Kind, subject, class, group and teacher must all match: with Martin in place of Durand, the
  // next line gets 0 and not the closest service.
  EXPECT_EQ(FServices.GetNumeroService(GS_Matiere, FFrancais, F6A, FLatin, FDurand), FPart6A);
  EXPECT_EQ(FServices.GetNumeroService(GS_Matiere, FFrancais, F6A, FLatin, FMartin), 0u);
  // 99 is a marker. The first search must replace it with FGrammaire6B; the second fails, as
  // algebra is taught in 6A and not in 6B, and must reset the output to 0.
  Cardinal N = 99;
  EXPECT_TRUE(FServices.ChercherServiceDeSousMatiere(0, FGrammaire, F6B, FLatin, FDurand, N));
  EXPECT_EQ(N, FGrammaire6B);
  EXPECT_FALSE(FServices.ChercherServiceDeSousMatiere(FMaths6A, FAlgebre, F6B, 0, FMartin, N));
  EXPECT_EQ(N, 0u);

  // Order counts in these comparisons: French lists the group's service, whose class is 0, before
  // FFrancais6A, although it was created later. Asking for class 0 or group 0 gives an empty list,
  // not the services that have no class or no group.
  struct {
    L Obtenu, Attendu;
  } const Cas[] = {
      {FServices.GetListeServicesDeMatiere(FFrancais), {FFrancaisLatin, FFrancais6A, FPart6A, FPart6B}},
      {FServices.GetListeServicesDeSousMatiere(FGrammaire), {FGrammaireLatin, FGrammaire6A, FGrammaire6B}},
      {FServices.GetListeServicesDeGenre(GS_SousMatiere),
       {FAlgebre6A, FGeometrie6A, FGrammaireLatin, FGrammaire6A, FGrammaire6B}},
      {FServices.GetListeServicesDeProfesseur(FMartin), {FAlgebre6A, FFrancais6A}},
      // A class's own services, then its parts ordered by group.
      {FServices.GetListeServicesDeClasse(F6A, false), {FMaths6A, FAlgebre6A, FGeometrie6A, FFrancais6A}},
      {FServices.GetListeServicesDeClasse(F6A, true),
       {FMaths6A, FAlgebre6A, FGeometrie6A, FFrancais6A, FPart6A, FGrammaire6A}},
      {FServices.GetListeServicesDeMatiereDeClasse(F6A, true), {FMaths6A, FFrancais6A, FPart6A}},
      {FServices.GetListeServicesDeGroupe(FLatin, false), {FFrancaisLatin, FGrammaireLatin}},
      {FServices.GetListeServicesDeGroupe(FLatin, true),
       {FFrancaisLatin, FGrammaireLatin, FPart6A, FGrammaire6A, FPart6B, FGrammaire6B}},
      {FServices.GetListeServicesDeGroupeDeClasse(FLatin, F6A, false), {FPart6A}},
      {FServices.GetListeServicesDeGroupeDeClasse(FLatin, F6A, true), {FPart6A, FGrammaire6A}},
      {FServices.GetListeServicesDeClasse(0, true), {}},
      {FServices.GetListeServicesDeGroupe(0, true), {}},
  };
  for (const auto& C : Cas) EXPECT_EQ(C.Obtenu, C.Attendu);
}

TEST_F(Services, LesParcoursSArretentAuPremierQuiConvient) {
  // Each walk asks the services of its list, in the list's order, each with its own record, up to
  // the first accepted; none past the key.
  const auto Parcours = [&](bool AProfesseur, Cardinal ACle, TypeGenreService AGenre, Cardinal AArret, bool& ATrouve) {
    L Demandes;
    const TXiService::TConvientService Convient = [&](Cardinal N, const TypeService& S) {
      // Compares addresses, not contents: the walk must hand over the record held by the table,
      // and an equal copy would fail.
      EXPECT_EQ(&S, &FServices.GetArticle(N, gaException)->FContenu);
      Demandes.push_back(N);
      // With AArret at 0 no service is accepted and the walk runs to its end. With French and
      // FFrancais6A, FFrancaisLatin is refused, FFrancais6A is accepted, and the two parts are not
      // offered.
      return N == AArret;
    };
    // The teacher walk takes no kind, so AGenre has no effect there: Martin's rows say GS_Matiere
    // and still expect FAlgebre6A, a sub-service.
    ATrouve = AProfesseur ? FServices.UnServiceDeProfesseur(ACle, Convient)
                          : FServices.UnServiceDeMatiereEtGenre(ACle, AGenre, Convient);
    return Demandes;
  };
  const Cardinal Personne = UnProfesseur(14, u"PETIT");
  const Cardinal Statistiques = SousMatiere(FMaths, u"Statistiques");
  struct {
    bool Professeur;
    Cardinal Cle;
    TypeGenreService Genre;
    Cardinal Arret;
    L Demandes;
  } const Cas[] = {
      {false, FFrancais, GS_Matiere, 0, {FFrancaisLatin, FFrancais6A, FPart6A, FPart6B}},
      {false, FFrancais, GS_Matiere, FFrancais6A, {FFrancaisLatin, FFrancais6A}},
      {false, FGrammaire, GS_SousMatiere, 0, {FGrammaireLatin, FGrammaire6A, FGrammaire6B}},
      {false, Statistiques, GS_SousMatiere, 0, {}},
      {false, FAlgebre, GS_SousMatiere, FAlgebre6A, {FAlgebre6A}},
      {true, FMartin, GS_Matiere, 0, {FAlgebre6A, FFrancais6A}},
      {true, FMartin, GS_Matiere, FAlgebre6A, {FAlgebre6A}},
      {true, Personne, GS_Matiere, 0, {}},
  };
  for (const auto& C : Cas) {
    bool Trouve = false;
    EXPECT_EQ(Parcours(C.Professeur, C.Cle, C.Genre, C.Arret, Trouve), C.Demandes);
    EXPECT_EQ(Trouve, C.Arret != 0);
  }
}

TEST_F(Services, LaFamilleDUnService) {
  // FGrammaire6B climbs to FGrammaireLatin, then to FFrancaisLatin, while a top service gives
  // itself at both steps. For 0 and for the unknown 999 the four lookups give 0, but
  // EstServiceFils says false for 0 and true for 999, so a true answer does not prove that the
  // service exists.
  struct {
    Cardinal Service, Pere, PereDuPere, Rattachement, Matiere;
    bool Fils;
  } const Cas[] = {
      {FMaths6A, FMaths6A, FMaths6A, 0, FMaths, false},
      {FAlgebre6A, FMaths6A, FMaths6A, 0, FMaths, true},  // a sub-service's subject is above its sub-subject
      {FPart6A, FFrancaisLatin, FFrancaisLatin, FFrancais6A, FFrancais, true},
      {FGrammaire6B, FGrammaireLatin, FFrancaisLatin, 0, FFrancais, true},
      {0, 0, 0, 0, 0, false},
      {999, 0, 0, 0, 0, true},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Service);
    EXPECT_EQ(FServices.GetNumeroServicePere(C.Service), C.Pere);
    EXPECT_EQ(FServices.GetNumeroServicePereDuPere(C.Service), C.PereDuPere);
    EXPECT_EQ(FServices.GetNumeroServiceRattachement(C.Service), C.Rattachement);
    EXPECT_EQ(FServices.GetNumeroMatiere(C.Service), C.Matiere);
    EXPECT_EQ(FServices.EstServiceFils(C.Service), C.Fils);
  }
  TypeService S;
  EXPECT_TRUE(FServices.LireServicePere(FGrammaire6A, S));
  EXPECT_EQ(S.NumeroMatiere, FGrammaire);
  // S still holds the parent read above, so the 0 checked next shows that a failed read clears the
  // caller's record.
  EXPECT_FALSE(FServices.LireServicePere(999, S));
  EXPECT_EQ(S.Ident, 0u);
  EXPECT_THROW(FServices.LireServicePereExistant(999, S), EExceptionArticleInexistant);

  // Children of the same kind, never the service itself; sub-services, of a part through its group.
  struct {
    // Kind decides where a descendant appears: FMaths6A has no children here because the two
    // services naming it as parent are sub-services. FPart6B reaches FGrammaire6B through
    // FFrancaisLatin and FGrammaireLatin. Attachment is a separate link, so FFrancais6A gains no
    // sub-service from FPart6A.
    L Obtenu, Attendu;
  } const Listes[] = {
      {FServices.GetListeServicesFils(FMaths6A), {}},
      {FServices.GetListeServicesFils(FFrancaisLatin), {FPart6A, FPart6B}},
      {FServices.GetListeServicesFils(FGrammaireLatin), {FGrammaire6A, FGrammaire6B}},
      {Tableau(FServices.GetEnsembleSousServices(FMaths6A)), {FAlgebre6A, FGeometrie6A}},
      {Tableau(FServices.GetEnsembleSousServices(FPart6B)), {FGrammaire6B}},
      {Tableau(FServices.GetEnsembleSousServices(FFrancais6A)), {}},
      {Tableau(FServices.GetEnsembleSousServicesDeProfesseur(FMaths6A, FMartin)), {FAlgebre6A}},
      {FServices.GetListeSousServicesEtFils(FFrancaisLatin), {FGrammaireLatin, FPart6A, FPart6B}},
      {FServices.GetListeServicesRattaches(FFrancais6A), {FPart6A}},
      {FServices.GetListeServicesRattaches(FMaths6A), {}},
  };
  for (const auto& C : Listes) EXPECT_EQ(C.Obtenu, C.Attendu);
  EXPECT_EQ(FServices.NombreSousServices(FMaths6A), 2);

  // A part answers with the service of the same group and subject that has no class; that service
  // itself answers 0, not its own number.
  EXPECT_EQ(FServices.GetNumeroServiceDeGroupe(FPart6A), FFrancaisLatin);
  EXPECT_EQ(FServices.GetNumeroServiceDeGroupe(FGrammaire6A), FGrammaireLatin);
  EXPECT_EQ(FServices.GetNumeroServiceDeGroupe(FFrancaisLatin), 0u);
  EXPECT_EQ(FServices.GetNumeroServiceEquivalentDansClasse(FFrancaisLatin, F6B), FPart6B);
  EXPECT_EQ(FServices.GetNumeroServiceEquivalentDansClasse(FPart6A, 0), FFrancaisLatin);
  // The timetable's names answer as the lookups they stand for.
  EXPECT_EQ(FServices.GetServiceSansClasse(FPart6A), FFrancaisLatin);
  EXPECT_EQ(FServices.GetServiceDeGroupeDeClasse(FGrammaireLatin, F6A), FGrammaire6A);
  EXPECT_EQ(FServices.GetServiceDeGroupeDeClasse(FMaths6A, F6B), 0u);
  EXPECT_TRUE(FServices.EstServiceDeGroupeDeClasse(FPart6A));
  EXPECT_FALSE(FServices.EstServiceDeGroupeDeClasse(FFrancaisLatin));
  EXPECT_TRUE(FServices.EstServiceSansClasse(FGrammaireLatin));
  EXPECT_FALSE(FServices.EstServiceSansClasse(999));
}

TEST_F(Services, LesProfesseursEtLeCoEnseignement) {
  // A sub-service reports its subject service's co-teaching, not its own flag.
  EXPECT_TRUE(FServices.EstEnCoEnseignement(FAlgebre6A));
  EXPECT_FALSE(FServices.Lire(FAlgebre6A).EstEnCoEnseignement);
  EXPECT_FALSE(FServices.EstEnCoEnseignement(FGrammaire6A));
  EXPECT_TRUE(FServices.EstProfesseurEnCoEnseignement(FMaths6A, FDupont));
  // Martin teaches algebra under this service and is in the co-teaching sets below, yet the answer
  // for him is no. This call is therefore not a membership test on those sets.
  EXPECT_FALSE(FServices.EstProfesseurEnCoEnseignement(FMaths6A, FMartin));

  struct {
    // The boolean says whether the subject service's teacher is included. FAlgebre6A with false
    // still gives Martin, its own teacher: the one left out is Dupont, from the parent.
    // GetEnsembleProfesseurs looks at the family too, so geometry gives both teachers.
    L Obtenu, Attendu;
  } const Cas[] = {
      {Tableau(FServices.GetEnsembleProfesseursEnCoEnseignement(FMaths6A, true)), {FDupont, FMartin}},
      {Tableau(FServices.GetEnsembleProfesseursEnCoEnseignement(FMaths6A, false)), {FMartin}},
      {Tableau(FServices.GetEnsembleProfesseursEnCoEnseignement(FAlgebre6A, false)), {FMartin}},
      {Tableau(FServices.GetEnsembleProfesseursEnCoEnseignement(FFrancais6A, false)), {}},
      {Tableau(FServices.GetEnsembleProfesseursEnCoEnseignement(999, true)), {}},
      {Tableau(FServices.GetEnsembleProfesseurs(FGeometrie6A)), {FDupont, FMartin}},
      {Tableau(FServices.GetEnsembleProfesseurs(FGrammaire6B)), {FDurand}},
      {Tableau(FServices.GetEnsembleProfesseurs(FFrancais6A)), {FMartin}},
      {FServices.ProfesseursDuService(FMaths6A, false), {FMartin}},
  };
  for (const auto& C : Cas) EXPECT_EQ(C.Obtenu, C.Attendu);
  EXPECT_TRUE(FServices.EstProfesseurDuService(FMaths6A, FMartin));
  // Durand teaches FPart6A, which is attached to this service, but an attachment does not make him
  // one of its teachers.
  EXPECT_FALSE(FServices.EstProfesseurDuService(FFrancais6A, FDurand));

  // Co-taught, but every sub-service by the service's own teacher: nobody else.
  TypeService S = FServices.Lire(FAlgebre6A);
  // The teacher is part of the key, so this change moves the record to another key. That key is
  // free, because Dupont's geometry service has a different sub-subject.
  S.NumeroProfesseur = FDupont;
  FServices.Modifier(FAlgebre6A, S);
  EXPECT_TRUE(FServices.GetEnsembleProfesseursEnCoEnseignement(FMaths6A, false).Count() == 0);
  EXPECT_EQ(Tableau(FServices.GetEnsembleProfesseursEnCoEnseignement(FMaths6A, true)), L{FDupont});
}

TEST_F(Services, LaCleEtLesReferencesRefusent) {
  // The five-field key: a second subject service is refused, a sub-subject service of the same
  // number is another key.
  EXPECT_THROW(Service(GS_Matiere, FMaths, F6A, 0, FDupont), EExceptionCreationImpossible);
  EXPECT_EQ(FServices.NombreArticles(), 10u);
  // These numbers come from two tables and must coincide for the next check to mean anything, so
  // ASSERT ends the test otherwise. The new service then differs from FFrancais6A by its kind
  // alone.
  ASSERT_EQ(FGrammaire, FFrancais);
  EXPECT_NE(Service(GS_SousMatiere, FGrammaire, F6A, 0, FMartin), 0u);  // French 6A's numbers, another kind
  // The subject or sub-subject is checked in the table the kind chooses; the teacher is required.
  EXPECT_ANY_THROW(Service(GS_SousMatiere, 999, F6B, 0, FDupont));
  // From here each call spoils one field and keeps the others valid, so that the refusal can be
  // put down to it: no teacher, then an unknown class, parent ident and super-subject.
  EXPECT_ANY_THROW(Service(GS_Matiere, FMaths, F6B, 0, 0));
  EXPECT_ANY_THROW(Service(GS_Matiere, FMaths, 999, 0, FDupont));
  EXPECT_ANY_THROW(Service(GS_Matiere, FMaths, F6B, 0, FDupont, [](TypeService& S) { S.IdentServicePere = 9999; }));
  EXPECT_ANY_THROW(Service(GS_Matiere, FMaths, F6B, 0, FDupont, [](TypeService& S) { S.NumeroSurMatiere = 9; }));
  // Ten services from the constructor and the one accepted above; the refused calls leave nothing
  // behind.
  EXPECT_EQ(FServices.NombreArticles(), 11u);
  // A service still named as a parent cannot go.
  EXPECT_ANY_THROW(FServices.Supprimer(FFrancaisLatin));
}

TEST_F(Services, LesValeursParDefaut) {
  TParametresConfiguration& LConfiguration = *FBase->Parametres<TParametresConfiguration>();
  TypeParametresServiceParDefaut P{};
  P.AvecSousServices = true;
  P.AvecMoyenneMatiere = true;
  P.ProfResponsable = false;  // not copied: a new service shows its responsible teacher
  P.MatiereProfSurMemeLigne = true;
  // Must come before InitialiserContenu, which takes these settings into the record it fills.
  LConfiguration.SetParametresServiceParDefaut(P);
  TypeService S;
  FServices.InitialiserContenu(S);
  EXPECT_EQ(S.GenreService, GS_Matiere);
  EXPECT_EQ(S.OrdreDansReleve, 0xFFFFFFFFu);
  EXPECT_TRUE(S.AfficherProfResponsable && S.Visible && S.VisibleDansReleve);
  EXPECT_FALSE(S.EstPersonnalise || S.EstIssuDeCoEnseignement || S.AfficherMoyenneSousMatiere);
  // The settings switched on above reach the record, two of them under other names:
  // AvecSousServices as AfficherSousMatiere, MatiereProfSurMemeLigne as
  // AfficherMatiereProfSurMemeLigne.
  EXPECT_TRUE(S.AfficherSousMatiere && S.AvecMoyenneMatiere && S.AfficherMatiereProfSurMemeLigne);
  EXPECT_EQ(S.NumeroSurMatiere, 0u);
}

}  // namespace
}  // namespace qv
