// The levels', formation codes' (MEF) and class/MEF links' services: creation, the changes a
// built-in level accepts and refuses, the deletions' cascades with what they leave at level 0,
// their rollback, and the MEF's head count and level carried to its subject links.
#include <gtest/gtest.h>

#include "core/ordres/OrdreInvocationService.h"

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/teaching/ServicesNiveauxMEF.h"
#include "school/services/teaching/ServicesRelationsMatiereMEF.h"
#include "school/services/teaching/ServiceClasse.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "store/ResultatsNetXi.h"
#include "tests/support/core/systeme/OutilsEssai.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace test {
namespace {

// The level service that notes the order in which its deletion asks for each step's records and
// can give one step a record that does not exist.
class TServiceNiveauEssai : public TServiceNiveau {
 public:
  using TServiceNiveau::TServiceNiveau;
  // Grows by one entry for each request and is not emptied here, so a test that compares it whole
  // has to run a single deletion.
  std::vector<int> Etapes;
  // Compared with the step requested. At -1 the base service's own lists are returned, and a test
  // sets a step's value to make that step fail.
  int EtapeFautive = -1;

 protected:
  // The step is noted before the faulty one is singled out, so a step made to fail also appears in
  // Etapes.
  TCardinalDynArray Liste(TypeEtape AEtape, Cardinal N) override {
    Etapes.push_back(AEtape);
    // The number stands for a record the fixture does not create. The deletion then works on a
    // missing record at this step, which is how a test provokes a failure in the middle of the
    // cascade.
    if (AEtape == EtapeFautive) return {987654};
    return TServiceNiveau::Liste(AEtape, N);
  }
};

// The subject/MEF relations' service in the test's hands: it notes the relations whose
// structures are renewed and sets head counts and deletes on the table.
class TLiensMatiereMEFEssai : public TServiceRelationMatiereMEF {
 public:
  using TServiceRelationMatiereMEF::TServiceRelationMatiereMEF;
  // Link numbers in the order of the calls, duplicates kept, so a test can check both which links
  // were renewed and in what order.
  std::vector<Cardinal> Renouveles;
  // Deletes each link straight from its table and ignores the option. The empty reference returned
  // means that the caller gets no result object to examine.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau) override {
    for (const Cardinal N : ATableau) TableDeBase<TXiRelationMatiereMEF>(BaseXi())->Supprimer(N);
    return {};
  }
  // Writes the head count to every link it is given, without looking at the old value. Choosing
  // the links is therefore the caller's work, and that choice is what the head count test checks.
  TRef<IResultat> ModifierEffectifTableau(const TCardinalDynArray& ATableau, Cardinal AEffectif,
                                          TypeOptionOperationTableau) override {
    for (const Cardinal N : ATableau)
      ModifierArticleExistant(TableDeBase<TXiRelationMatiereMEF>(BaseXi()), N,
                              [&](TypeRelationMatiereMEF& R) { R.Effectif = AEffectif; });
    return {};
  }
  // Accepts the call and changes nothing, so the head counts per group stay as they were in these
  // tests.
  TRef<IResultat> ModifierEffectifParGroupeTableau(const TCardinalDynArray&, Cardinal, TypeOptionOperationTableau) override {
    return {};
  }
  void CreerSiNecessaireStructurePRVPourDureesDuGenre(Cardinal N, TypeGenresDureePrev AGenres) override {
    // Checked at each call, so a renewal asked with another set of duration kinds fails whichever
    // test is running, even one that does not look at Renouveles.
    EXPECT_EQ(AGenres, (TypeGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite}));
    Renouveles.push_back(N);
  }
};

// Common ground of the tests: a base, the services registered on it, and short helpers that return
// the number of the record they create. GoogleTest builds a new fixture for each test, so numbers
// and records do not carry over from one test to the next. Helpers go through a service where its
// rules matter and write straight to the table where only the data is needed.
class NiveauxEtMEF : public ::testing::Test {
 protected:
  NiveauxEtMEF() {
    PreparerEleves(*FBase);
    // What classes and subject links take by default: the standard mark-sheet template and the
    // main weighting.
    TypeMaquetteReleve Maquette;
    // The defaults are filled in before the identifier and label are set, so that they cannot
    // replace them.
    Table<TXiMaquetteReleve>().InitialiserContenu(Maquette);
    Maquette.Ident = 900;
    Maquette.Libelle = u"Standard";
    // The creation returns the new record's number, which is at once declared the standard
    // template. The report below follows the same pattern.
    Table<TXiMaquetteReleve>().SetNumeroMaquetteStandard(Table<TXiMaquetteReleve>().CreerArticleSansControle(Maquette));
    TypeBulletin Bulletin{};
    Bulletin.Ident = 901;
    Table<TXiBulletin>().SetNumeroBulletinStandard(Table<TXiBulletin>().CreerArticleSansControle(Bulletin));
    // Kept in a member because the forecast structure built for the level deletion tests refers to
    // it.
    FPonderation = Article<TXiPonderation>([](TypePonderation&) {});
    Table<TXiPonderation>().SetNumeroPonderationPrincipale(FPonderation);
    CreerServicesPersonnes(Liste(), nullptr, FBase.get());
    // Registered in the list like the real service, so calls made through Niveaux() reach it.
    // FNiveaux keeps the concrete type, which gives access to Etapes and EtapeFautive.
    FNiveaux = Creer<TServiceNiveauEssai>(Liste(), nullptr, FBase.get());
    Creer<TServiceMEF>(Liste(), nullptr, FBase.get());
    Creer<TServiceRelationClasseMEF>(Liste(), nullptr, FBase.get());
    // The MEF service finds this version through the list, so its effects on the subject links can
    // be observed in FLiensMatiere.
    FLiensMatiere = Creer<TLiensMatiereMEFEssai>(Liste(), nullptr, FBase.get());
  }
  // The list belongs to FEnvironnement. Callers only borrow the pointer.
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  TRef<IServiceEleve> ServiceDesEleves() { return GetServiceEleve(Liste()); }
  Cardinal Eleve(const String& ANom) {
    Cardinal N = 0;
    ServiceDesEleves()->Creer(ANom, u"Marie", 40000, N);
    return N;
  }
  TypeEleve LireEleve(Cardinal N) { return test::TableEleves(*FBase)->Lire(N); }
  TRef<IServiceNiveau> Niveaux() { return GetServiceNiveau(Liste()); }
  TRef<IServiceMEF> MEFs() { return GetServiceMEF(Liste()); }
  TRef<IServiceRelationClasseMEF> LiensClasses() { return GetServiceRelationClasseMEF(Liste()); }
  template <class T>
  T& Table() { return *TableDeBase<T>(FBase.get()); }

  // Creates a user's level through the service. The label has to be new, since a repeated one
  // makes the creation throw.
  Cardinal Niveau(const String& ALibelle) {
    Cardinal N = 0;
    Niveaux()->Creer(ALibelle, N);
    return N;
  }
  // Plain creation gives a level the user origin, so a built-in level has to come from a model
  // that carries its origin.
  Cardinal NiveauPredefini(const String& ALibelle, TypeOrigineCreationNiveau AOrigine) {
    TypeNiveau M;
    Table<TXiNiveau>().InitialiserContenu(M);
    M.Libelle = ALibelle;
    M.OrigineCreation = AOrigine;
    Cardinal N = 0;
    Niveaux()->CreerSurModele(M, N);
    return N;
  }
  Cardinal MEF(const String& ACode, Cardinal ANiveau = 0, Cardinal AEffectif = 0) {
    Cardinal N = 0;
    MEFs()->Creer(ACode, u"", ACode, ACode, true, N);
    // The level and head count are written straight to the table after the creation. Going through
    // the service would trigger the very propagation to the subject links that the tests measure.
    ModifierArticleExistant(&Table<TXiMEF>(), N, [&](TypeMEF& M) {
      M.NumeroNiveau = ANiveau;
      M.EffectifMEF = AEffectif;
    });
    return N;
  }
  // An article of T from the table's defaults, changed by AChanger.
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return CreerArticleVide(&Table<T>(), AChanger);
  }
  Cardinal Classe(const String& ANom, Cardinal ANiveau) {
    Cardinal N = 0;
    GetServiceClasse(Liste())->Creer(ANom, false, N);
    // The level is given by a second call, since the creation is not passed one. 0 means a class
    // without a level.
    GetServiceClasse(Liste())->ModifierNiveau(N, ANiveau, false);
    return N;
  }
  Cardinal Matiere(const String& ALibelle) {
    return Article<TXiMatiere>([&](TypeMatiere& M) {
      M.Libelle = ALibelle;
      M.Code = ALibelle;
    });
  }
  // A subject/MEF link with that head count; a daughter of AMere when it is given.
  Cardinal LienMatiere(Cardinal AMEF, Cardinal AMatiere, Cardinal AEffectif, Cardinal AMere = 0, bool ADesactive = false) {
    // The link is created first without its mother, because a link that stands alone has to name
    // itself and its number is not known yet.
    const Cardinal R = Article<TXiRelationMatiereMEF>([&](TypeRelationMatiereMEF& L) {
      L.NumeroMEF = AMEF;
      L.NumeroMatiere = AMatiere;
      L.Effectif = AEffectif;
      L.Desactivee = ADesactive;
      L.ModaliteDElection = static_cast<TypeModaliteDElection>(AMere ? 1 : 0);
    });
    // Second write, once the number is known. With AMere at 0 and a new link numbered 5, the
    // mother becomes 5; with AMere at 3 it becomes 3.
    ModifierArticleExistant(&Table<TXiRelationMatiereMEF>(), R,
                            [&](TypeRelationMatiereMEF& L) { L.NumeroRelationMere = AMere ? AMere : R; });
    // A daughter is recorded twice, by the mother's number in its own record and by a row in the
    // table of relations between links. A link standing alone has no such row.
    if (AMere)
      Article<TXiRelationRelationsMatiereMEF>([&](TypeRelationRelationsMatiereMEF& L) {
        L.NumeroRelationMere = AMere;
        L.NumeroRelationFille = R;
      });
    return R;
  }
  // Works for any table whose records have a NumeroNiveau field. The record has to exist, so it
  // suits those that a deletion moves to level 0, not those it removes.
  template <class T>
  Cardinal NiveauDe(Cardinal N) { return Table<T>().Lire(N).NumeroNiveau; }

  // Declared before the environment, which receives its pointer. Members are destroyed in reverse
  // order, so the base outlives the environment and the service references below. Keep this order.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  TRef<TServiceNiveauEssai> FNiveaux;
  TRef<TLiensMatiereMEFEssai> FLiensMatiere;
  Cardinal FPonderation = 0;
};

// The exact message of a refusal on a built-in level. Tests compare the text and not just the
// exception type, so a refusal for another reason does not pass.
const String SParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

TEST_F(NiveauxEtMEF, UnNiveauCreeEstDeLUtilisateurAvecLesOptionsParDefautEtSonLibelleEstUnique) {
  const Cardinal N = Niveau(u"BTS");
  const TypeNiveau L = Table<TXiNiveau>().Lire(N);
  EXPECT_EQ(L.OrigineCreation, OCN_Utilisateur);
  EXPECT_EQ(L.OptionsDemandeFamille, (TypeOptionsDemandeFamille{ODF_AvecSpecialite, ODF_AvecOptions, ODF_AvecCommentaireFamille}));
  EXPECT_EQ(L.OptionsDecisionOrientation, (TypeOptionsDecisionOrientation{ODO_AvecSpecialite, ODO_AvecOptions,
                                                                           ODO_AvecEtablissementDAcceuil,
                                                                           ODO_AvecCommentaireConseil}));
  Cardinal Double = 0;
  // The refusal must also store nothing: the count that follows is still 1, the first level alone.
  EXPECT_THROW(Niveaux()->Creer(u"BTS", Double), Exception);
  EXPECT_EQ(Table<TXiNiveau>().NombreArticles(), 1u);
}

TEST_F(NiveauxEtMEF, UnNiveauPredefiniGardeSonLibelleMaisPrendSesTextes) {
  const Cardinal N = NiveauPredefini(u"6EME", OCN_Pre_6EME);
  // Only the label is refused. The informative text and its publication flag are accepted on the
  // same level just after, and the reading back checks that the label has not moved.
  EXPECT_EQ(essai::MessageDe<EResultat>([&] { Niveaux()->ModifierLibelle(N, u"Sixième"); }), SParDefaut);
  Niveaux()->ModifierTexteInformatif(N, u"Entrée au collège");
  Niveaux()->ModifierPublierTexteInformatif(N, true);
  const TypeNiveau L = Table<TXiNiveau>().Lire(N);
  EXPECT_EQ(L.Libelle, u"6EME");
  EXPECT_EQ(L.TexteInformatif, u"Entrée au collège");
  EXPECT_TRUE(L.PublierTexteInformatif);
  // The base holds a single level here, so N + 50 designates none.
  EXPECT_THROW(Niveaux()->ModifierTexteInformatif(N + 50, u"x"), EExceptionArticleInexistant);
}

// Modifier: a built-in level refuses a new label or origin and takes its other fields; a user's
// level takes the model but keeps its origin; 0 and a missing level designate nothing.
TEST_F(NiveauxEtMEF, ModifierSelonLeNiveau) {
  const Cardinal Predefini = NiveauPredefini(u"3EME", OCN_Pre_3EME);
  const Cardinal Utilisateur = Niveau(u"CAP");
  struct TCas {
    const char* Nom;
    Cardinal Niveau;
    const char16_t* Libelle;
    TypeOrigineCreationNiveau Origine;
    // The outcome expected of a case: the change taken, the refusal with the default-record
    // message, or the exception for a missing record.
    enum { Accepte, ParDefaut, Inexistant } Attendu;
  };
  // The cases run in turn on the same two levels, so one starts from what the previous ones left.
  // Each refused case on the built-in level differs from it in one protected field only, the label
  // or the origin, which shows that either is enough for a refusal.
  const TCas Cas[] = {
      {"predefini, autre libelle", Predefini, u"Troisième", OCN_Pre_3EME, TCas::ParDefaut},
      {"predefini, autre origine", Predefini, u"3EME", OCN_Pre_4EME, TCas::ParDefaut},
      {"predefini, options", Predefini, u"3EME", OCN_Pre_3EME, TCas::Accepte},
      {"utilisateur, libelle et origine", Utilisateur, u"CAP 1", OCN_Pre_2ND, TCas::Accepte},
      {"zero", 0, u"X", OCN_Utilisateur, TCas::Inexistant},
      {"absent", Utilisateur + 40, u"X", OCN_Utilisateur, TCas::Inexistant},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // 0 and a missing number cannot be read, so those cases start from an empty model.
    const TypeNiveau Avant = C.Niveau && Table<TXiNiveau>().ArticleExiste(C.Niveau) ? Table<TXiNiveau>().Lire(C.Niveau)
                                                                                     : TypeNiveau();
    TypeNiveau M = Avant;
    // An identifier unlike the stored one, put in the model to prove that Modifier does not copy
    // it.
    M.Ident = 777;
    M.Libelle = C.Libelle;
    M.OrigineCreation = C.Origine;
    // Set in all cases, including the refused ones, so that a refusal applied after part of the
    // model was written would be seen.
    M.OptionsDemandeFamille = {ODF_AvecAvisConseil};
    M.NombreMaxDemandeFamille = 4;
    switch (C.Attendu) {
      case TCas::ParDefaut: EXPECT_EQ(essai::MessageDe<EResultat>([&] { Niveaux()->Modifier(C.Niveau, M); }), SParDefaut); break;
      case TCas::Inexistant: EXPECT_THROW(Niveaux()->Modifier(C.Niveau, M), EExceptionArticleInexistant); break;
      case TCas::Accepte: Niveaux()->Modifier(C.Niveau, M); break;
    }
    // Nothing can be read back for 0 or a missing level; the exception already checked is all
    // there is to verify.
    if (!C.Niveau || !Table<TXiNiveau>().ArticleExiste(C.Niveau)) continue;
    const TypeNiveau Apres = Table<TXiNiveau>().Lire(C.Niveau);
    // Holds whether the change was accepted or refused. The user's level is offered OCN_Pre_2ND
    // and still keeps its own origin.
    EXPECT_EQ(Apres.Ident, Avant.Ident);
    EXPECT_EQ(Apres.OrigineCreation, Avant.OrigineCreation);
    if (C.Attendu == TCas::Accepte) {
      EXPECT_EQ(Apres.Libelle, C.Libelle);
      EXPECT_EQ(Apres.OptionsDemandeFamille, TypeOptionsDemandeFamille{ODF_AvecAvisConseil});
      EXPECT_EQ(Apres.NombreMaxDemandeFamille, 4);
    } else {
      EXPECT_EQ(Apres.Libelle, Avant.Libelle);
      EXPECT_EQ(Apres.NombreMaxDemandeFamille, Avant.NombreMaxDemandeFamille);
    }
  }
}

// What a level's deletion leaves: classes, groups, MEFs, forecast courses, forecast structures
// and forecast classes at level 0; its meta-subject links gone; the steps asked in their order.
class SuppressionNiveau : public NiveauxEtMEF {
 protected:
  // The base fixture's constructor has already run, so the services and the main weighting exist.
  // One record of each kind is attached to FNiveau, and a class of FAutre serves as a witness that
  // must not change.
  SuppressionNiveau() {
    FNiveau = Niveau(u"CAP");
    FAutre = Niveau(u"BEP");
    FClasse = Classe(u"CAP1", FNiveau);
    FClasseAutre = Classe(u"BEP1", FAutre);
    GetServiceGroupe(Liste())->Creer(u"G1", false, false, FGroupe);
    // The creation is not given a level, so the group receives it by a separate call.
    GetServiceGroupe(Liste())->ModifierNiveauTableau({FGroupe}, FNiveau, OOT_AnnulerSiErreur);
    FMEF = MEF(u"MEF1", FNiveau);
    FCoursPrev = Article<TXiCoursPrevisionnel>([&](TypeCoursPrevisionnel& C) { C.NumeroNiveau = FNiveau; });
    FClassePrev = Article<TXiClassePrev>([&](TypeClassePrev& C) {
      C.Nom = u"P1";
      C.NumeroNiveau = FNiveau;
    });
    const Cardinal Maths = Matiere(u"MATHS");
    FStructure = Article<TXiStructurePRV>([&](TypeStructurePRV& S) {
      S.NumeroNiveau = FNiveau;
      S.NumeroMatiere = Maths;
      S.NumeroSousMatiere = Maths;
      S.NumeroPonderation = FPonderation;
    });
    const Cardinal Meta = Article<TXiMetaMatiere>([](TypeMetaMatiere& M) { M.Libelle = u"SCIENCES"; });
    FLienMeta = Article<TXiRelationNiveauMetaMatiere>([&](TypeRelationNiveauMetaMatiere& R) {
      R.NumeroNiveau = FNiveau;
      R.NumeroMetaMatiere = Meta;
    });
  }
  Cardinal FNiveau = 0, FAutre = 0, FClasse = 0, FClasseAutre = 0, FGroupe = 0, FMEF = 0, FCoursPrev = 0,
           FClassePrev = 0, FStructure = 0, FLienMeta = 0;
};

TEST_F(SuppressionNiveau, LesElementsDuNiveauPassentAuNiveauZeroEtSesLiensDisparaissent) {
  Niveaux()->Supprimer(FNiveau);
  EXPECT_FALSE(Table<TXiNiveau>().ArticleExiste(FNiveau));
  EXPECT_EQ(NiveauDe<TXiClasse>(FClasse), 0u);
  // The witness class: the cascade must select by level and not clear every class.
  EXPECT_EQ(NiveauDe<TXiClasse>(FClasseAutre), FAutre);
  EXPECT_EQ(NiveauDe<TXiGroupe>(FGroupe), 0u);
  EXPECT_EQ(NiveauDe<TXiMEF>(FMEF), 0u);
  EXPECT_EQ(NiveauDe<TXiCoursPrevisionnel>(FCoursPrev), 0u);
  EXPECT_EQ(NiveauDe<TXiStructurePRV>(FStructure), 0u);
  EXPECT_EQ(NiveauDe<TXiClassePrev>(FClassePrev), 0u);
  EXPECT_FALSE(Table<TXiRelationNiveauMetaMatiere>().ArticleExiste(FLienMeta));
  std::vector<int> Ordre;
  // The expected order is that of the enumeration itself, from Classes to Progressions. The
  // comparison is exact, so each step must be requested once and in its place; a step added within
  // that range has to be requested by the deletion too.
  for (int E = TServiceNiveau::Classes; E <= TServiceNiveau::Progressions; ++E) Ordre.push_back(E);
  EXPECT_EQ(FNiveaux->Etapes, Ordre);
}

// A father history record of the level takes its child of the same level with it: the child,
// listed too, is passed over and the level goes.
TEST_F(SuppressionNiveau, UnHistoriquePereDuNiveauEmporteSonFils) {
  // The call needs this-> because the local variable being declared hides the method of the same
  // name.
  const Cardinal Eleve = this->Eleve(u"Dupont");
  const auto Ligne = [&](Cardinal AAnnee) {
    return Article<TXiHistorique>([&](TypeHistorique& H) {
      H.Annee = AAnnee;
      H.NumeroEleve = Eleve;
      H.NumeroNiveau = FNiveau;
    });
  };
  const Cardinal Pere = Ligne(2024), Fils = Ligne(2025);
  // Father and son are tied by the Ident field, not by the record number, so it has to be read
  // back after the creation.
  const Cardinal IdentPere = Table<TXiHistorique>().Lire(Pere).Ident;
  TypeHistorique H = Table<TXiHistorique>().Lire(Pere);
  H.EstPere = true;
  // The father carries its own identifier as that of its father, and EstPere is what tells it from
  // the son.
  H.IdentHistoriquePere = IdentPere;
  Table<TXiHistorique>().Modifier(Pere, H);
  H = Table<TXiHistorique>().Lire(Fils);
  H.IdentHistoriquePere = IdentPere;
  Table<TXiHistorique>().Modifier(Fils, H);
  Niveaux()->Supprimer(FNiveau);
  EXPECT_FALSE(Table<TXiNiveau>().ArticleExiste(FNiveau));
  EXPECT_FALSE(Table<TXiHistorique>().ArticleExiste(Pere));
  EXPECT_FALSE(Table<TXiHistorique>().ArticleExiste(Fils));
}

// The year appraisals and the past years' evaluations of the level go with it, those of another
// level stay.
TEST_F(SuppressionNiveau, SesAppreciationsAnnuellesEtEvaluationsHistoriquesPartentAvecLui) {
  const Cardinal Eleve = this->Eleve(u"Dupont");
  const Cardinal Matiere = this->Matiere(u"FRANCAIS");
  Cardinal Auteur = 0;
  GetServicePersonnel(Liste())->Creer(u"MARTIN", u"Paul", Auteur);
  const auto Appreciation = [&](Cardinal ANiveau) {
    return Article<TXiAppreciationAnnuelle>([&](TypeAppreciationAnnuelle& A) {
      A.NumeroEleve = Eleve;
      A.NumeroNiveau = ANiveau;
      A.Libelle = u"Bon travail";
    });
  };
  // The last byte of the GUID varies, 1 for one evaluation and 2 for the other, so that the two
  // records do not share an identifier.
  const auto Evaluation = [&](Cardinal ANiveau, uint8_t AOctet) {
    return Article<TXiEvaluationHistorique>([&](TypeEvaluationHistorique& E) {
      E.IdentifiantGUID.D4[7] = AOctet;
      E.GenreIndividu = tGI_Personnel;
      E.NumeroIndividu = Auteur;
      E.NumeroMatiere = Matiere;
      E.NumeroNiveau = ANiveau;
      E.Libelle = u"Lecture";
    });
  };
  const Cardinal DuNiveau = Appreciation(FNiveau), DeLAutre = Appreciation(FAutre);
  const Cardinal EvaluationDuNiveau = Evaluation(FNiveau, 1), EvaluationDeLAutre = Evaluation(FAutre, 2);
  Niveaux()->Supprimer(FNiveau);
  EXPECT_FALSE(Table<TXiNiveau>().ArticleExiste(FNiveau));
  EXPECT_FALSE(Table<TXiAppreciationAnnuelle>().ArticleExiste(DuNiveau));
  EXPECT_TRUE(Table<TXiAppreciationAnnuelle>().ArticleExiste(DeLAutre));
  EXPECT_FALSE(Table<TXiEvaluationHistorique>().ArticleExiste(EvaluationDuNiveau));
  EXPECT_TRUE(Table<TXiEvaluationHistorique>().ArticleExiste(EvaluationDeLAutre));
}

// A step that fails undoes every earlier one and the level stays.
TEST_F(SuppressionNiveau, UneEtapeQuiEchoueAnnuleTout) {
  // All rounds use the same fixture without rebuilding it. A round that left something changed
  // would be caught by its own checks, and the next one relies on the level being whole again.
  for (const int Etape : {TServiceNiveau::Classes, TServiceNiveau::Groupes, TServiceNiveau::RelationsMetaMatiere,
                          TServiceNiveau::RelationsPeriodeNotation, TServiceNiveau::AppreciationsAnnuelles,
                          TServiceNiveau::Historiques,
                          TServiceNiveau::RelationsProfMetaMatiere, TServiceNiveau::CoursPrevisionnels,
                          TServiceNiveau::MEFs, TServiceNiveau::StructuresPRV, TServiceNiveau::RelationsProfNiveau,
                          TServiceNiveau::ClassesPrev}) {
    SCOPED_TRACE(Etape);
    FNiveaux->EtapeFautive = Etape;
    // The chosen step receives the missing record and throws. The later it comes in the cascade,
    // the more finished work has to be undone, which is why several kinds of record are checked
    // afterwards.
    EXPECT_THROW(Niveaux()->Supprimer(FNiveau), Exception);
    EXPECT_TRUE(Table<TXiNiveau>().ArticleExiste(FNiveau));
    EXPECT_EQ(NiveauDe<TXiClasse>(FClasse), FNiveau);
    EXPECT_EQ(NiveauDe<TXiGroupe>(FGroupe), FNiveau);
    EXPECT_EQ(NiveauDe<TXiMEF>(FMEF), FNiveau);
    EXPECT_EQ(NiveauDe<TXiClassePrev>(FClassePrev), FNiveau);
    EXPECT_TRUE(Table<TXiRelationNiveauMetaMatiere>().ArticleExiste(FLienMeta));
  }
}

TEST_F(NiveauxEtMEF, SupprimerTableauRecueilleLesNiveauxPredefinisMaisPasUnAbsent) {
  const Cardinal Predefini = NiveauPredefini(u"2NDE", OCN_Pre_2ND);
  const Cardinal Utilisateur = Niveau(u"BTS");
  EXPECT_EQ(essai::MessageDe<EResultat>([&] { Niveaux()->Supprimer(Predefini); }), SParDefaut);
  // The same built-in level that throws when deleted alone is gathered here as an error, and the
  // user's level beside it is still deleted.
  const TRef<IResultat> R = Niveaux()->SupprimerTableau({Predefini, Utilisateur}, OOT_ContinuerSiErreur);
  const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R);
  // An assertion that stops the test, since the lines below dereference the result.
  ASSERT_TRUE(Partiel);
  TCardinalDynArray EnErreur;
  Partiel->GetNumerosEnErreur(EnErreur);
  EXPECT_EQ(EnErreur, TCardinalDynArray{Predefini});
  EXPECT_EQ(Partiel->NbSucces(), 1);
  EXPECT_FALSE(Table<TXiNiveau>().ArticleExiste(Utilisateur));
  EXPECT_TRUE(Table<TXiNiveau>().ArticleExiste(Predefini));
  // A missing level ends the whole array, whatever the option: the level before it stays.
  const Cardinal Autre = Niveau(u"CAP");
  // The existing level is placed first on purpose: its survival shows that nothing of the array is
  // kept when a later number is missing.
  EXPECT_THROW(Niveaux()->SupprimerTableau({Autre, Autre + 60}, OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  EXPECT_TRUE(Table<TXiNiveau>().ArticleExiste(Autre));
}

// The MEF's head count goes to its subject links that had the old one.
TEST_F(NiveauxEtMEF, LEffectifDuMEFPasseAuxLiensQuiAvaientLAncien) {
  const Cardinal M = MEF(u"M30", 0, 30);
  const Cardinal A = Matiere(u"FRANCAIS"), B = Matiere(u"ANGLAIS"), C = Matiere(u"HISTOIRE");
  // Starting from 30, 25 and 30 under a MEF of 30, the change to 28 must give 28, 25 and 28. The
  // link at 25 had its own value and keeps it.
  const Cardinal L1 = LienMatiere(M, A, 30), L2 = LienMatiere(M, B, 25), L3 = LienMatiere(M, C, 30);
  MEFs()->ModifierEffectifMEF(M, 28);
  EXPECT_EQ(Table<TXiMEF>().Lire(M).EffectifMEF, 28u);
  EXPECT_EQ(Table<TXiRelationMatiereMEF>().Lire(L1).Effectif, 28u);
  EXPECT_EQ(Table<TXiRelationMatiereMEF>().Lire(L2).Effectif, 25u);
  EXPECT_EQ(Table<TXiRelationMatiereMEF>().Lire(L3).Effectif, 28u);
  EXPECT_THROW(MEFs()->ModifierEffectifMEF(M + 30, 1), EExceptionArticleInexistant);
}

// The level: a missing one writes nothing, 0 clears it; the structures of the subject links are
// renewed in the links' order, a mother with daughters and a deactivated link left out.
TEST_F(NiveauxEtMEF, LeNiveauDuMEFRenouvelleLesStructuresDeSesLiens) {
  const Cardinal N = Niveau(u"CAP");
  const Cardinal M = MEF(u"M1", N);
  // Refused while the MEF has no subject link yet, so this attempt cannot add anything to
  // Renouveles.
  EXPECT_THROW(MEFs()->ModifierNiveau(M, N + 70), EExceptionArticleInexistant);
  EXPECT_EQ(NiveauDe<TXiMEF>(M), N);
  const Cardinal A = Matiere(u"FRANCAIS"), B = Matiere(u"LV2"), C = Matiere(u"EPS");
  const Cardinal Seule = LienMatiere(M, A, 0);
  const Cardinal Mere = LienMatiere(M, B, 0);
  // The daughter makes the link before it a mother, which is what excludes that one from the
  // renewal. Until then it was like the first link.
  const Cardinal Fille = LienMatiere(M, B, 0, Mere);
  // Its number is not kept: the link is there only to be absent from the expected list.
  LienMatiere(M, C, 0, 0, true);
  MEFs()->ModifierNiveau(M, 0);
  EXPECT_EQ(NiveauDe<TXiMEF>(M), 0u);
  EXPECT_EQ(FLiensMatiere->Renouveles, (std::vector<Cardinal>{Seule, Fille}));
}

TEST_F(NiveauxEtMEF, LaSuppressionDuMEFRetireSesLiensEtLeRetireAuxEleves) {
  const Cardinal M = MEF(u"M1");
  const Cardinal Autre = MEF(u"M2");
  const Cardinal E = Eleve(u"Durand");
  ServiceDesEleves()->ModifierMEFScolariteActive(E, M);
  // Both the current and the previous schooling name the MEF, because the deletion has to clear it
  // from each.
  ServiceDesEleves()->ModifierMEFScolaritePrecedente(E, M);
  const Cardinal K = Classe(u"CAP1", 0);
  Cardinal LienClasse = 0, LienClasseAutre = 0;
  LiensClasses()->Creer(K, M, LienClasse);
  // One class may be linked to several MEFs. This second link must survive the deletion of the
  // other MEF.
  LiensClasses()->Creer(K, Autre, LienClasseAutre);
  const Cardinal LienMatiereMEF = LienMatiere(M, Matiere(u"MATHS"), 10);
  const Cardinal Prev = Article<TXiClassePrev>([](TypeClassePrev& C) { C.Nom = u"P1"; });
  const Cardinal LienPrev = Article<TXiRelationClassePrevMEF>([&](TypeRelationClassePrevMEF& R) {
    R.NumeroClassePrev = Prev;
    R.NumeroMEF = M;
  });
  MEFs()->Supprimer(M);
  EXPECT_FALSE(Table<TXiMEF>().ArticleExiste(M));
  EXPECT_EQ(LireEleve(E).ScolariteActive.NumeroMEF, 0u);
  EXPECT_EQ(LireEleve(E).ScolaritePrecedente.NumeroMEF, 0u);
  EXPECT_FALSE(Table<TXiRelationClasseMEF>().ArticleExiste(LienClasse));
  EXPECT_TRUE(Table<TXiRelationClasseMEF>().ArticleExiste(LienClasseAutre));
  EXPECT_FALSE(Table<TXiRelationMatiereMEF>().ArticleExiste(LienMatiereMEF));
  EXPECT_FALSE(Table<TXiRelationClassePrevMEF>().ArticleExiste(LienPrev));
  // The record is gone, so a second deletion is treated like that of any missing number.
  EXPECT_THROW(MEFs()->Supprimer(M), EExceptionArticleInexistant);
}

TEST_F(NiveauxEtMEF, UneClasseNEstLieeQuUneFoisAUnMEFEtJamaisLaClasseParDefaut) {
  const Cardinal M = MEF(u"M1");
  const Cardinal K = Classe(u"CAP1", 0);
  Cardinal L = 0, Double = 0, Defaut = 0;
  LiensClasses()->Creer(K, M, L);
  // The class and MEF pair is already linked. The final count of one link shows that neither this
  // refusal nor the next one stored anything.
  EXPECT_THROW(LiensClasses()->Creer(K, M, Double), Exception);
  Cardinal Vide = 0;
  GetServiceClasse(Liste())->Creer(u"", true, Vide);
  // The class becomes the default one only once its number is given to the table. The forbidden
  // values are declared after that, so that they take this number into account.
  Table<TXiClasse>().SetNumeroClasseVide(Vide);
  FBase->DeclarerValeursInterditesDesTables();
  EXPECT_THROW(LiensClasses()->Creer(Vide, M, Defaut), Exception);
  EXPECT_EQ(Table<TXiRelationClasseMEF>().NombreArticles(), 1u);
  EXPECT_THROW(LiensClasses()->Supprimer(L + 9), EExceptionArticleInexistant);
  // With the option to continue, a missing link counts as one error and the next link is still
  // processed, whereas a missing level in the levels' array deletion throws. The missing number
  // comes first to show this.
  const TRef<IResultatOperationTableau> R =
      Supports<IResultatOperationTableau>(LiensClasses()->SupprimerTableau({L + 9, L}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbErreurs(), 1);
  EXPECT_EQ(R->NbSucces(), 0);  // the deletions are not counted
  // The link's disappearance is checked in the table, since the success count does not reveal it.
  EXPECT_EQ(Table<TXiRelationClasseMEF>().NombreArticles(), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
