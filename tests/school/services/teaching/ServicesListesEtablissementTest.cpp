// The establishments' reference lists and their links: what a deletion moves or takes with it,
// the built-in items refused, the whole-record changes, the links' references.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/teaching/ServicesListesEtablissement.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/assessment/ServicesOrientationEleve.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/people/TableDor_RelationEtablissementLV1.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "services/ResultatsServices.h"
#include "tests/support/core/systeme/OutilsEssai.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

// Each test gets a fixture of its own, so records, counters and services never carry over from one
// test to the next. Helpers that create through a service go through its checks and return the new
// number. Those that write straight to a table set up states the tests need without passing those
// checks.
class ListesEtablissement : public ::testing::Test {
 protected:
  ListesEtablissement() {
    PreparerEleves(*FBase);
    PreparerProfesseurs(*FBase);
    Table<TXiEtablissementBase>().SetCompteurIdent(1);
    // The default print header a new held establishment takes.
    Table<TXiEntete>().SetNumeroEntetePrincipal(CreerArticleVide(&Table<TXiEntete>(), [](TypeEnteteCP&) {}));
    // From here on the GetService... calls on Liste() find their services. A test can still create
    // another service in the same list, as the one with the refusing orientation service does.
    CreerServicesPersonnes(Liste(), nullptr, FBase.get());
  }
  // The list belongs to FEnvironnement: callers use the pointer during the test and never free it.
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  template <class T>
  T& Table() { return *TableDeBase<T>(FBase.get()); }
  // The number comes back through the last argument of Creer. A refusal leaves by exception, so
  // the helper does not test N.
  Cardinal Etablissement(const String& ANom) {
    Cardinal N = 0;
    GetServiceEtablissement(Liste())->Creer(ANom, u"", {}, N);
    return N;
  }
  // A speciality of an ident and label of its own, outside the checks (its orientation is not
  // needed here).
  Cardinal Specialite() {
    // The record starts with its fields at their defaults, then gets an ident and a label. The
    // counter is raised before use: from 700, the first speciality is 701 with the label "S701",
    // the second 702 with "S702", so two specialities in one test never share either.
    TXiSpecialite::TEnregistrement S{};
    S.Ident = ++FIdentSpecialite;
    S.Libelle = u"S" + IntToStr(S.Ident);
    return TableDeBase<TXiSpecialite>(FBase.get())->CreerArticleSansControle(S);
  }
  Cardinal FIdentSpecialite = 700;
  Cardinal Option(const String& ALibelle) {
    Cardinal N = 0;
    GetServiceOption(Liste())->Creer(ALibelle, u"", u"", N);
    return N;
  }
  // The option comes first and the speciality second, the reverse of the order in the helper's
  // name. Both are plain Cardinals, so swapped arguments would compile without a word.
  Cardinal LienSpecialiteOption(Cardinal AOption, Cardinal ASpecialite) {
    Cardinal N = 0;
    GetServiceRelationSpecialiteOption(Liste())->Creer(AOption, ASpecialite, N);
    return N;
  }
  // ALien is the number of a speciality/option link, not of an option. An offer therefore depends
  // on an option only through that link, which is why deleting an option has to go through its
  // links to reach its offers.
  Cardinal Offre(Cardinal ALien, Cardinal AEtablissement) {
    Cardinal N = 0;
    GetServiceRelationOptionEtablissement(Liste())->Creer(ALien, AEtablissement, N);
    return N;
  }
  // A student's orientation entry naming an option, a speciality and an establishment.
  // A family's wish of one student, each at the next rank.
  Cardinal Orientation(Cardinal AOption, Cardinal ASpecialite, Cardinal AEtablissement) {
    // The student is created at the first call and reused by the later ones, so tests without
    // orientation entries have no such student.
    if (!FEleve) {
      TypeEleve E{};
      E.Ident = 900;
      E.Nom = u"ELEVE";
      FEleve = test::TableEleves(*FBase)->CreerArticleSansControle(E);
    }
    return CreerArticleVide(&Table<TXiOrientationEleve>(), [&](TypeOrientationEleve& O) {
      O.NumeroEleve = FEleve;
      // Raised before use, the rank runs 1, 2, 3 over the whole test, whatever option is named, so
      // two entries of the one student never share a rank.
      O.Ordre = ++FRang;
      O.GenreOrientation = CO_DemandeFamilleT2;
      O.NumeroOption = AOption;
      O.NumeroSpecialite = ASpecialite;
      O.NumeroEtablissement = AEtablissement;
    });
  }

  // The database is declared before the environment, which receives its raw pointer. Members are
  // built in this order and destroyed in reverse, so the environment goes while the database still
  // exists. Swapping the two declarations would hand it a null or dangling pointer.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  Cardinal FEleve = 0, FRang = 0;
};

TEST_F(ListesEtablissement, UnGenreSupprimeLaisseSesEtablissementsAuGenreVide) {
  auto& Genres = Table<TXiGenreEtablissement>();
  const Cardinal Vide = CreerArticleVide(&Genres, [](TypeGenreEtablissement& G) { G.OrigineCreation = OCGE_Vide; });
  // The default is set by number before any deletion: it is where the establishments of the
  // deleted kind are expected to land.
  Genres.SetNumeroGenreParDefaut(Vide);
  // A built-in kind is told by its OrigineCreation. It is written straight to the table, since the
  // service's Creer takes only a label and makes user kinds such as PRIVE.
  const Cardinal College = CreerArticleVide(&Genres, [](TypeGenreEtablissement& G) {
    G.OrigineCreation = OCGE_Pre_College;
    G.Libelle = u"COLLEGE";
  });
  const TRef<IServiceGenreEtablissement> Service = GetServiceGenreEtablissement(Liste());
  Cardinal Prive = 0;
  Service->Creer(u"PRIVE", Prive);
  // Two establishments share the kind, so a deletion that moved only the first one found would be
  // caught.
  const Cardinal A = Etablissement(u"A");
  const Cardinal B = Etablissement(u"B");
  GetServiceEtablissement(Liste())->ModifierGenreEtablissement(A, Prive);
  GetServiceEtablissement(Liste())->ModifierGenreEtablissement(B, Prive);

  Service->Supprimer(Prive);
  EXPECT_FALSE(Genres.ArticleExiste(Prive));
  EXPECT_EQ(Table<TXiEtablissement>().Lire(A).NumeroGenreEtablissement, Vide);
  EXPECT_EQ(Table<TXiEtablissement>().Lire(B).NumeroGenreEtablissement, Vide);
  // The built-in kinds: neither renamed nor deleted.
  EXPECT_THROW(Service->Supprimer(College), EResultat);
  EXPECT_THROW(Service->ModifierLibelle(College, u"COLLEGES"), EResultat);
  // The empty kind is refused as well: it is the one that receives the establishments of deleted
  // kinds.
  EXPECT_THROW(Service->Supprimer(Vide), EResultat);
  EXPECT_TRUE(Genres.ArticleExiste(College));
  EXPECT_EQ(Genres.Lire(College).Libelle, u"COLLEGE");
}

TEST_F(ListesEtablissement, UnContratSupprimeRenvoieSesGroupesAuContratParDefaut) {
  const TRef<IServiceContrat> Service = GetServiceContrat(Liste());
  Cardinal Defaut = 0;
  Service->Creer(u"", Defaut);
  // Declared as default before the deletion below: the three records holding the deleted contract
  // must end on this number, and the default itself must refuse to go.
  Table<TXiContrat>().SetNumeroContratParDefaut(Defaut);
  Cardinal Contrat = 0;
  Service->Creer(u"PRIVE", Contrat);
  Cardinal Tenu = 0;
  GetServiceEtablissementBase(Liste())->Creer(Et_Secondaire, u"Annexe", u"", Tenu);
  Cardinal Groupe = 0;
  GetServiceGroupe(Liste())->Creer(u"G1", false, false, Groupe);
  GetServiceGroupe(Liste())->ModifierContrat(Groupe, Contrat);
  // The contract is held in three separate tables: groups, GEP groups and GEP divisions. The first
  // is filled through its service, the other two directly, and the single Supprimer below must
  // move the records of all three.
  const Cardinal GroupeGEP = CreerArticleVide(&Table<TXiGroupeGEP>(), [&](TypeGroupeGEP& G) {
    G.Nom = u"GG";
    G.NumeroContrat = Contrat;
    G.NumeroEtablissementBase = Tenu;
  });
  const Cardinal Division = CreerArticleVide(&Table<TXiDivisionGEP>(), [&](TypeDivisionGEP& D) {
    D.Nom = u"3A";
    D.NumeroContrat = Contrat;
    D.NumeroEtablissementBase = Tenu;
  });

  Service->Supprimer(Contrat);
  EXPECT_FALSE(Table<TXiContrat>().ArticleExiste(Contrat));
  EXPECT_EQ(Table<TXiGroupe>().Lire(Groupe).NumeroContrat, Defaut);
  EXPECT_EQ(Table<TXiGroupeGEP>().Lire(GroupeGEP).NumeroContrat, Defaut);
  EXPECT_EQ(Table<TXiDivisionGEP>().Lire(Division).NumeroContrat, Defaut);
  EXPECT_THROW(Service->Supprimer(Defaut), EResultat);
}

// Latin has two links, of which only Lien1 is offered, so the deletion must cope with a link
// without offers. Grec shares the speciality S1 and the establishment E with Latin: a deletion
// that searched by either of these instead of by the option would wrongly take Garde and
// OffreGardee.
TEST_F(ListesEtablissement, UneOptionEmporteSesLiensEtLeursOffres) {
  const Cardinal E = Etablissement(u"Lycée");
  const Cardinal S1 = Specialite();
  const Cardinal S2 = Specialite();
  const Cardinal Latin = Option(u"LATIN");
  const Cardinal Grec = Option(u"GREC");
  const Cardinal Lien1 = LienSpecialiteOption(Latin, S1);
  const Cardinal Lien2 = LienSpecialiteOption(Latin, S2);
  const Cardinal Garde = LienSpecialiteOption(Grec, S1);
  const Cardinal Offre1 = Offre(Lien1, E);
  const Cardinal OffreGardee = Offre(Garde, E);
  const Cardinal Choix1 = Orientation(Latin, S1, E);
  // An entry without an establishment still names Latin, so it too must lose its option.
  const Cardinal Choix2 = Orientation(Latin, S2, 0);
  const Cardinal ChoixGarde = Orientation(Grec, S1, E);

  GetServiceOption(Liste())->Supprimer(Latin);
  EXPECT_FALSE(Table<TXiOption>().ArticleExiste(Latin));
  EXPECT_FALSE(Table<TXiRelationSpecialiteOption>().ArticleExiste(Lien1));
  EXPECT_FALSE(Table<TXiRelationSpecialiteOption>().ArticleExiste(Lien2));
  EXPECT_FALSE(Table<TXiRelationOptionEtablissement>().ArticleExiste(Offre1));
  EXPECT_TRUE(Table<TXiRelationSpecialiteOption>().ArticleExiste(Garde));
  EXPECT_TRUE(Table<TXiRelationOptionEtablissement>().ArticleExiste(OffreGardee));
  // The students' entries lose the option alone; another option's entry keeps it.
  for (const Cardinal C : {Choix1, Choix2}) {
    const TypeOrientationEleve O = Table<TXiOrientationEleve>().Lire(C);
    EXPECT_EQ(O.NumeroOption, 0u);
    EXPECT_EQ(O.GenreOrientation, CO_DemandeFamilleT2);
  }
  EXPECT_EQ(Table<TXiOrientationEleve>().Lire(Choix1).NumeroSpecialite, S1);
  EXPECT_EQ(Table<TXiOrientationEleve>().Lire(Choix1).NumeroEtablissement, E);
  EXPECT_EQ(Table<TXiOrientationEleve>().Lire(Choix2).NumeroSpecialite, S2);
  EXPECT_EQ(Table<TXiOrientationEleve>().Lire(ChoixGarde).NumeroOption, Grec);

  // A link that no establishment offers goes alone.
  const Cardinal Seul = LienSpecialiteOption(Grec, S2);
  // Counted after Latin's offers are gone and before the link is deleted. Grec's other link,
  // Garde, still has its offer, which an overly wide deletion would take and so lower the count.
  const Cardinal Offres = Table<TXiRelationOptionEtablissement>().NombreArticles();
  GetServiceRelationSpecialiteOption(Liste())->Supprimer(Seul);
  EXPECT_FALSE(Table<TXiRelationSpecialiteOption>().ArticleExiste(Seul));
  EXPECT_EQ(Table<TXiRelationOptionEtablissement>().NombreArticles(), Offres);
  EXPECT_THROW(GetServiceRelationSpecialiteOption(Liste())->Supprimer(Seul), EExceptionArticleInexistant);

  // The establishment's deletion takes its offers.
  GetServiceEtablissement(Liste())->Supprimer(E);
  // This offer outlived the deletion of Latin and that of Seul, so its disappearance here comes
  // from the establishment's deletion alone.
  EXPECT_FALSE(Table<TXiRelationOptionEtablissement>().ArticleExiste(OffreGardee));
}

// The orientation entries' service refusing its Nth whole-record change, noting the entries it
// changed.
class TOrientationsRefusantes : public TServiceOrientationEleve {
 public:
  using TServiceOrientationEleve::TServiceOrientationEleve;
  // A countdown to the refused call. With 2, the first call brings it to 1 and passes, the second
  // brings it to 0 and throws, and later ones go below zero and pass. Left at 0, it never refuses,
  // since the first call already makes it -1.
  int Refus = 0;
  // A number is added only after the inherited change has succeeded. This plain vector is outside
  // the database, so it keeps its trace even when the table's changes are undone.
  std::vector<Cardinal> Modifiees;
  void Modifier(Cardinal N, const TypeOrientationEleve& AOrientation) override {
    // Thrown before the inherited call, so the refused entry itself is never written.
    if (--Refus == 0) throw Exception(u"Refus du service");
    TServiceOrientationEleve::Modifier(N, AOrientation);
    Modifiees.push_back(N);
  }
};

TEST_F(ListesEtablissement, UneOptionDontUnChoixEstRefuseResteEntiere) {
  const Cardinal E = Etablissement(u"Lycée");
  const Cardinal S1 = Specialite();
  const Cardinal Latin = Option(u"LATIN");
  const Cardinal Lien = LienSpecialiteOption(Latin, S1);
  const Cardinal OffreLatin = Offre(Lien, E);
  const Cardinal Choix1 = Orientation(Latin, S1, E);
  const Cardinal Choix2 = Orientation(Latin, 0, 0);
  // The second entry's change is refused: the first entry, the link and its offer come back.
  const TRef<TOrientationsRefusantes> Refusante = Creer<TOrientationsRefusantes>(Liste(), FBase.get());
  // Set once the entries exist. They were created directly in the table, without passing through
  // Modifier, so the count starts with the deletion: Choix1 passes, Choix2 is refused.
  Refusante->Refus = 2;
  EXPECT_THROW(GetServiceOption(Liste())->Supprimer(Latin), Exception);
  EXPECT_TRUE(Table<TXiOption>().ArticleExiste(Latin));
  EXPECT_TRUE(Table<TXiRelationSpecialiteOption>().ArticleExiste(Lien));
  EXPECT_TRUE(Table<TXiRelationOptionEtablissement>().ArticleExiste(OffreLatin));
  for (const Cardinal C : {Choix1, Choix2}) EXPECT_EQ(Table<TXiOrientationEleve>().Lire(C).NumeroOption, Latin);
  // Shows that the first entry really was changed and then restored. Without this check, a
  // deletion refused before touching anything would satisfy all the expectations above.
  EXPECT_EQ(Refusante->Modifiees, std::vector<Cardinal>{Choix1});
}

TEST_F(ListesEtablissement, UneLangueSeModifieEntiereEtEmporteSesLiens) {
  const TRef<IServiceLV1> Service = GetServiceLV1(Liste());
  Cardinal Anglais = 0;
  Service->Creer(u"ANGLAIS", Anglais);
  TypeLV1 Modele = Table<TXiLV1>().Lire(Anglais);
  // Modele is a separate copy: the table keeps ANGLAIS until a Modifier succeeds, as the check
  // after the refused call confirms.
  Modele.Libelle = u"ALLEMAND";
  const Cardinal Avant = Table<TXiLV1>().NombreArticles();
  EXPECT_THROW(Service->Modifier(Anglais + 100, Modele), EExceptionArticleInexistant);
  // An unchanged count shows that changing an absent number does not create a record in its place.
  EXPECT_EQ(Table<TXiLV1>().NombreArticles(), Avant);
  EXPECT_EQ(Table<TXiLV1>().Lire(Anglais).Libelle, u"ANGLAIS");
  // The ident is shifted to show that a whole-record change does not carry it over: the label of
  // the model is taken, while the stored ident must differ from the model's.
  Modele.Ident += 7;
  Service->Modifier(Anglais, Modele);
  EXPECT_EQ(Table<TXiLV1>().Lire(Anglais).Libelle, u"ALLEMAND");
  EXPECT_NE(Table<TXiLV1>().Lire(Anglais).Ident, Modele.Ident);

  Cardinal Lien = 0;
  GetServiceRelationEtablissementLV1(Liste())->Creer(Etablissement(u"A"), Anglais, Lien);
  Service->Supprimer(Anglais);
  EXPECT_FALSE(Table<TXiLV1>().ArticleExiste(Anglais));
  EXPECT_FALSE(Table<TXiRelationEtablissementLV1>().ArticleExiste(Lien));
  // Zero is treated as a missing record, with the same exception as an absent number.
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ListesEtablissement, UneFiliereIntegreeEstRefuseeUneFiliereUtilisateurChangeDeCle) {
  auto& Filieres = Table<TXiFiliere>();
  // Written directly to the table to give it a built-in origin, which the service's Creer has no
  // argument for.
  const Cardinal Sixieme = CreerArticleVide(&Filieres, [](TypeFiliere& F) {
    F.OrigineCreation = OCF_Pre_College_6eme;
    F.LibelleCourt = u"6EME";
  });
  const TRef<IServiceFiliere> Service = GetServiceFiliere(Liste());
  Cardinal Euro = 0;
  Service->Creer(College, u"EURO", u"Section européenne", Euro);
  Cardinal Bilangue = 0;
  Service->Creer(College, u"BILANGUE", u"", Bilangue);
  // The record is passed back exactly as it was read, so the refusal comes from the stream being
  // built in and not from any changed value.
  EXPECT_THROW(Service->Modifier(Sixieme, Filieres.Lire(Sixieme)), EResultat);
  EXPECT_THROW(Service->Supprimer(Sixieme), EResultat);

  // The key under test is the pair of genre and short label. EURO first becomes (Lycee, BILANGUE),
  // which is accepted although BILANGUE exists under College. Putting the genre back to College
  // then meets the stream created above, and the refused change must leave the stored genre at
  // Lycee.
  TypeFiliere Modele = Filieres.Lire(Euro);
  Modele.Genre = Lycee;
  Modele.LibelleCourt = u"BILANGUE";
  Service->Modifier(Euro, Modele);  // (Lycee, BILANGUE) is free
  EXPECT_EQ(Filieres.Lire(Euro).Genre, Lycee);
  Modele.Genre = College;  // (College, BILANGUE) is taken
  EXPECT_THROW(Service->Modifier(Euro, Modele), Exception);
  EXPECT_EQ(Filieres.Lire(Euro).Genre, Lycee);

  // The built-in stream is reported, the other one deleted.
  EXPECT_TRUE(Service->SupprimerTableau({Euro, Sixieme}, OOT_ContinuerSiErreur).get() != nullptr);
  // With OOT_ContinuerSiErreur the refusal of the built-in stream is handed back in a result
  // instead of thrown, as the single Supprimer does, and the deletion of the other stream stands.
  EXPECT_FALSE(Filieres.ArticleExiste(Euro));
  EXPECT_TRUE(Filieres.ArticleExiste(Sixieme));
}

TEST_F(ListesEtablissement, LesLiensRefusentZeroLesAbsentsEtLesDoublons) {
  const Cardinal E = Etablissement(u"Lycée");
  const Cardinal S = Specialite();
  const Cardinal O = Option(u"LATIN");
  // This link, the speciality's link to the establishment and the offer made below are the
  // originals that the duplicate cases repeat. They must exist before the loop, or those cases
  // would succeed.
  const Cardinal Lien = LienSpecialiteOption(O, S);
  // The three lambdas drop the created number and share one signature, so a single table of cases
  // can drive three different services.
  const auto SpecialiteOption = [&](Cardinal A, Cardinal B) { LienSpecialiteOption(A, B); };
  const auto OptionEtablissement = [&](Cardinal A, Cardinal B) { Offre(A, B); };
  const auto SpecialiteEtablissement = [&](Cardinal A, Cardinal B) {
    Cardinal N = 0;
    GetServiceRelationSpecialiteEtablissement(Liste())->Creer(A, B, N);
  };
  SpecialiteEtablissement(S, E);
  Offre(Lien, E);
  struct Cas {
    const char* Nom;
    std::function<void(Cardinal, Cardinal)> Creer;
    // The meaning of the pair depends on Creer: option and speciality, link and establishment, or
    // speciality and establishment.
    Cardinal A, B;
    bool Absent;  // EExceptionArticleInexistant, else the table's refusal of a duplicate
  };
  // Each case of zero or absence spoils one argument and keeps the other valid, so the refusal can
  // only concern that one. Adding 50 to a number just created gives one that no record of this
  // small database has.
  for (const Cas& C : {Cas{"option 0", SpecialiteOption, 0, S, true}, Cas{"spécialité 0", SpecialiteOption, O, 0, true},
                       Cas{"option absente", SpecialiteOption, O + 50, S, true},
                       Cas{"spécialité/option en double", SpecialiteOption, O, S, false},
                       Cas{"lien 0", OptionEtablissement, 0, E, true}, Cas{"établissement 0", OptionEtablissement, Lien, 0, true},
                       Cas{"lien absent", OptionEtablissement, Lien + 50, E, true},
                       Cas{"offre en double", OptionEtablissement, Lien, E, false},
                       Cas{"spécialité absente", SpecialiteEtablissement, S + 50, E, true},
                       Cas{"établissement absent", SpecialiteEtablissement, S, E + 50, true},
                       Cas{"accueil en double", SpecialiteEtablissement, S, E, false}}) {
    SCOPED_TRACE(C.Nom);
    // The three tables are summed again for each case, so a refused call that still left a link
    // behind, in whichever table, shows up under its own case name.
    const Cardinal Avant = Table<TXiRelationSpecialiteOption>().NombreArticles() +
                           Table<TXiRelationOptionEtablissement>().NombreArticles() +
                           Table<TXiRelationSpecialiteEtablissement>().NombreArticles();
    if (C.Absent)
      EXPECT_THROW(C.Creer(C.A, C.B), EExceptionArticleInexistant);
    else
      EXPECT_THROW(C.Creer(C.A, C.B), Exception);
    EXPECT_EQ(Table<TXiRelationSpecialiteOption>().NombreArticles() +
                  Table<TXiRelationOptionEtablissement>().NombreArticles() +
                  Table<TXiRelationSpecialiteEtablissement>().NombreArticles(),
              Avant);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
