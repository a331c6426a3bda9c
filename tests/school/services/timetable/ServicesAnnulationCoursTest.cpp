// The cancellations of courses and the direct course access they derive from: the creation's
// refusals, weeks changed (a cancellation left without a week deleted, the tags of the weeks no
// longer cancelled dropped, the replacement requests of the weeks removed deleted), the server's
// own service widening one cancellation per cause, the tags following a course's weeks, a child
// made simple, a father's deletion, a father made custom-distributed, a class part's link deleted
// with its absences' cancellations, the council courses told on "conseil", the change-notification
// extension, and a course deleted with everything that hangs on it (or with nothing when a step
// refuses).
#include "tests/support/school/services/teaching/AideServicesCours.h"

#include <string>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "tests/support/school/services/timetable/NotificationChgtEssai.h"
#include "school/services/people/ServicePrecisionDroit.h"
#include "school/services/teaching/ServiceServiceGEP.h"
#include "school/services/timetable/ServiceRelationCoursServiceGEP.service.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.interface.h"
#include "school/services/timetable/ServiceRelationCoursSubstitut.interface.h"
#include "school/services/teaching/ServicesSimulationsStatuts.h"
#include "school/services/assessment/ServicesConvocationsConseil.h"
#include "school/services/timetable/ServiceInfosDemandeRemplacement.h"
#include "school/services/timetable/ServiceDisponibilite.h"
#include "school/services/timetable/ServicesAnnulationCours.h"
#include "school/services/timetable/ServicesCahierDeTexte.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/life/TableDor_RelationViolationCours.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_PrecisionDroit.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"
#include "school/tables/timetable/TableDor_RelationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursServiceGEP.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"
#include "services/ExceptionsServices.h"

namespace qv {
namespace test {
namespace {

// The tags by week as the cancellations see them: creations and deletions act on the table, the
// other operations are recorded so that the tests see which the cancellations call.
class TEtiquettesEnregistrees : public TServiceEnregistreur, public virtual IServiceRelationCoursEtiquette {
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationCoursEtiquette)
 public:
  // Registration under IServiceRelationCoursEtiquette is what puts this double in the way of the
  // services created on the same list: their requests about tags arrive here and show up in
  // Appels().
  TEtiquettesEnregistrees(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TServiceEnregistreur(AListe, ABase) {
    Recenser<IServiceRelationCoursEtiquette>(cMasqueServiceServeurSeul);
  }
  // Recorded, then really carried out. The record starts from the table's own defaults, so only
  // the course, the tag and the week depend on the caller, and the number handed back is the one
  // the table gave.
  void Creer(Cardinal ANumeroCours, Cardinal ANumeroEtiquette, Cardinal ASemaine, Cardinal& ANumeroCree) override {
    Enregistrer(u"Creer", {double(ANumeroCours), double(ANumeroEtiquette), double(ASemaine)});
    TXiRelationCoursEtiquette* Table = TableDeBase<TXiRelationCoursEtiquette>(BaseXi());
    TypeRelationCoursEtiquette R;
    Table->InitialiserContenu(R);
    R.NumeroCours = ANumeroCours;
    R.NumeroEtiquetteCours = ANumeroEtiquette;
    R.Semaine = ASemaine;
    ANumeroCree = Table->Creer(R);
  }
  // Only the course goes into the record; the two sets of weeks are left out. A test can therefore
  // tell that the spreading was asked for a course, not over which weeks.
  void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(Cardinal ANumeroCours, const TypeDomaine&,
                                                             const TypeDomaine&) override {
    Enregistrer(u"AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine", {double(ANumeroCours)});
  }
  void ChangerEtiquetteDuCours(Cardinal ANumeroCours, Cardinal ANumeroEtiquette, Cardinal ASemaine) override {
    Enregistrer(u"ChangerEtiquetteDuCours", {double(ANumeroCours), double(ANumeroEtiquette), double(ASemaine)});
  }
  // The first recorded argument is how many courses were given, not a course number as in the
  // single-course operation above. A test that reads Arguments.front() must know which operation
  // it looks at.
  void ChangerEtiquetteDesCours(const TCardinalDynArray& ATableauCours, Cardinal ANumeroEtiquette,
                                Cardinal ASemaine) override {
    Enregistrer(u"ChangerEtiquetteDesCours", {double(ATableauCours.size()), double(ANumeroEtiquette), double(ASemaine)});
  }
  void AffecterEtiquettesSemainesSurCours(Cardinal ANumeroCours, const TypeDomaine&,
                                          const TCardinalDynArray& ANumerosSemaines,
                                          const TCardinalDynArray&) override {
    Enregistrer(u"AffecterEtiquettesSemainesSurCours", {double(ANumeroCours), double(ANumerosSemaines.size())});
  }
  // Recorded without touching the table: a tag is still there after this call. The tests read the
  // operation's name and its first argument, the course, and do not look for a deleted tag.
  void SupprimerSiCoursNonAnnule(Cardinal ANumeroCours, const TypeDomaineHebdomadaire&) override {
    Enregistrer(u"SupprimerSiCoursNonAnnule", {double(ANumeroCours)});
  }
  void Supprimer(Cardinal ANumero) override {
    // Recorded before the deletion, so a deletion that raises still leaves its call in the list.
    Enregistrer(u"Supprimer", {double(ANumero)});
    SupprimerArticleVerifie(TableDeBase<TXiRelationCoursEtiquette>(BaseXi()), ANumero);
  }
  // The lambda sends each deletion through Supprimer, so an array shows up as single "Supprimer"
  // calls and has no entry under its own name. LesEtiquettesSuiventLesSemainesDuCours relies on
  // this when it expects that word.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) override {
    return SupprimerTableauArticles(this, TableDeBase<TXiRelationCoursEtiquette>(BaseXi()), ANumeros, AOption,
                                    [&](Cardinal N) { Supprimer(N); });
  }
  void EtiqueterCoursPourConseilSiPasDeja(Cardinal ANumeroCours, const TypeDomaine&) override {
    Enregistrer(u"EtiqueterCoursPourConseilSiPasDeja", {double(ANumeroCours)});
  }
};

// The substitutions' service, deleting on its table; it raises on the article it is told to
// refuse.
class TSubstitutsEssai : public TServicesBaseTransactionnel, public virtual IServiceRelationCoursSubstitut {
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRelationCoursSubstitut)
 public:
  TSubstitutsEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
      : TServicesBaseTransactionnel(AListe, ABase) {
    Recenser<IServiceRelationCoursSubstitut>(cMasqueServiceServeurSeul);
  }
  // Creating a substitution and changing its weeks both raise, so a path that came to use them
  // would fail its test instead of passing unnoticed.
  void Creer(Cardinal, Cardinal, const TypeDomaine&, Cardinal&) override { throw Exception(u"non"); }
  void ModifierDomaine(Cardinal, const TypeDomaine&, const TypeDomaine&) override { throw Exception(u"non"); }
  void Supprimer(Cardinal N) override {
    // The refusal comes before the table is touched: the refused substitution itself is intact,
    // and whatever was deleted before it has to be brought back by the caller's transaction.
    if (N == FRefusee) throw Exception(u"substitution refusée");
    TableDeBase<TXiRelationCoursSubstitut>(BaseXi())->Supprimer(N);
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& A, TypeOptionOperationTableau AOption) override {
    return SupprimerTableauArticles(this, TableDeBase<TXiRelationCoursSubstitut>(BaseXi()), A, AOption,
                                    [&](Cardinal N) { Supprimer(N); });
  }
  // The number of the one substitution whose deletion raises. The initial 0 refuses none of the
  // articles the tests create, and setting it back to 0 ends the refusal.
  Cardinal FRefusee = 0;
};

// The two cancellation services and most of what a course's deletion reaches are the real ones,
// working on tables that the tests read directly. Only the tags and the substitutions are doubles,
// the first to see the calls, the second to make a step fail.
class ServicesAnnulationCours : public ServicesCoursTest {
 protected:
  void CreerServices() override {
    ServicesCoursTest::CreerServices();
    TBaseXi* B = FBase.get();
    Creer<TServiceAnnulationCoursDirect>(Liste(), nullptr, FBase.get());
    Creer<TServiceAnnulationCours>(Liste(), nullptr, FBase.get());
    // The reference returned by Creer is dropped at the end of the statement, so the fixture holds
    // a bare pointer that owns nothing. It can be used only as long as the list keeps the service
    // alive; FSubstituts follows the same rule.
    FEtiquettes = Creer<TEtiquettesEnregistrees>(Liste(), B).get();
    Creer<TServiceInfosDemandeRemplacement>(Liste(), B);
    Creer<TServiceCahierDeTexte>(Liste(), B);
    Creer<TServiceRelationCahierDeTexteElement>(Liste(), B);
    Creer<TServiceDisponibilite>(Liste(), B);
    Creer<TServicePrecisionDroit>(Liste(), B);
    Creer<TServiceCoursGenantSession>(Liste(), nullptr, FBase.get());
    Creer<TServiceRelationCoursServiceGEP>(Liste(), B);
    Creer<TServiceSaisiePrecision>(Liste(), nullptr, FBase.get());
    FSubstituts = Creer<TSubstitutsEssai>(Liste(), B).get();
  }
  TRef<IServiceAnnulationCoursDirect> Annulation() { return GetServiceAnnulationCoursDirect(Liste()); }
  TRef<IServiceAnnulationCours> ParCours() { return GetServiceAnnulationCours(Liste()); }
  TRef<IServiceCours_DirectBasNiveau> BasNiveau() { return GetServiceCours_DirectBasNiveau(Liste()); }
  TXiAnnulationCours& Annulations() { return *FBase->Table<TXiAnnulationCours>(); }
  template <class T>
  T& Table() {
    return *FBase->Table<T>();
  }
  // An article written as it is (no reference checked), with a fresh ident.
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    typename T::TEnregistrement R{};
    Table<T>().InitialiserContenu(R);
    AChanger(R);
    // Raised after AChanger has run, so a lambda reading FIdent sees the former value. With FIdent
    // at 10, Absence writes place 10 and the article gets ident 11. Places and names still differ
    // from one call to the next, as each call raises the counter once.
    R.Ident = ++FIdent;
    return Table<T>().CreerArticleSansControle(R);
  }
  Cardinal Absence(TypeGenreRessource AGenre, Cardinal ARessource) {
    // Each at a place of its own: one absence of a resource and motive per first place.
    return Article<TXiAbsenceRessource>([&](TypeAbsenceRessource& A) {
      A.GenreRessource = AGenre;
      A.NumeroRessource = ARessource;
      A.PlaceDebut = A.PlaceFin = FIdent;
    });
  }
  // Goes through the direct service, unlike Article: its refusals apply and its exceptions pass
  // through to the test, which CreationEtSesRefus depends on.
  Cardinal Annuler(Cardinal ACours, TypeCauseAnnulationCours AGenre, Cardinal ACause, TypeDomaine ADomaine) {
    Cardinal N = 0;
    Annulation()->Creer(ACours, AGenre, ACause, ADomaine, N);
    return N;
  }
  // Written straight into the table, so no "Creer" appears among the recorded calls and the tests
  // can compare the whole list of calls with what the services asked.
  Cardinal Etiquette(Cardinal ACours, Cardinal ASemaine) {
    return Article<TXiRelationCoursEtiquette>([&](TypeRelationCoursEtiquette& R) {
      R.NumeroCours = ACours;
      R.Semaine = ASemaine;
      R.NumeroEtiquetteCours = 1;
    });
  }
  // Gives the names of all the calls since the fixture was built, in order. Reading does not empty
  // the list, so a later check sees the earlier calls too. The conversion to UTF-8 gives plain
  // strings that a failed comparison can print.
  std::vector<std::string> AppelsEtiquettes() const {
    std::vector<std::string> R;
    for (const TAppelEnregistre& A : FEtiquettes->Appels()) R.push_back(StringVersUtf8(A.Operation));
    return R;
  }
  Cardinal PartieDeClasse(Cardinal AClasse) {
    return Article<TXiPartieDeClasse>([&](TypePartieDeClasse& P) {
      P.NumeroClasse = AClasse;
      // The name comes from the counter, so two parts made in the same class have different names.
      P.Nom = u"G" + IntToStr(FIdent);
    });
  }

  TEtiquettesEnregistrees* FEtiquettes = nullptr;
  TSubstitutsEssai* FSubstituts = nullptr;
};

TEST_F(ServicesAnnulationCours, CreationEtSesRefus) {
  const Cardinal C = Simple();
  // This absence exists, so the first row below is refused only because a manual cancellation must
  // carry cause 0, and the "missing" row can use a number 50 above it.
  const Cardinal LAbsence = Absence(Professeur, FProfs[0]);
  struct Cas {
    const char* Nom;
    Cardinal Cours;
    TypeCauseAnnulationCours Genre;
    Cardinal Cause;
    TypeDomaine Domaine;
    const char16_t* Message;  // nullptr: an invalid reference
  };
  const Cas LCas[] = {
      {"manual cause with a number", C, cacManuelle, LAbsence, Semaines(3, 4), u"Création annulation cours avec cause invalide"},
      {"empty weeks", C, cacManuelle, 0, DomaineVide, u"Création annulation cours domaine vide"},
      {"no course", 0, cacManuelle, 0, Semaines(3, 4), nullptr},
      {"absence 0", C, cacAbsence, 0, Semaines(3, 4), nullptr},
      {"absence missing", C, cacAbsence, LAbsence + 50, Semaines(3, 4), nullptr},
  };
  // Each row must end in one of the two expected exceptions: with a text, an invalid argument;
  // without, an invalid reference. An exception of another type is not caught here and fails the
  // test.
  for (const Cas& X : LCas) {
    try {
      Annuler(X.Cours, X.Genre, X.Cause, X.Domaine);
      ADD_FAILURE() << X.Nom;
    } catch (const EArgumentInvalide& E) {
      // Must be an assertion that stops the test: the next line compares the message with
      // X.Message and would otherwise read through a null pointer.
      ASSERT_NE(X.Message, nullptr) << X.Nom;
      EXPECT_EQ(E.Message(), X.Message) << X.Nom;
    } catch (const EReferenceInvalide&) {
      EXPECT_EQ(X.Message, nullptr) << X.Nom;
    }
  }
  // A refusal leaves no half-made article behind: after five refused rows the table is still
  // empty.
  EXPECT_EQ(Annulations().NombreArticles(), 0u);
  const Cardinal A = Annuler(C, cacAbsence, LAbsence, Semaines(3, 4));
  EXPECT_EQ(Annulations().Lire(A).DomaineAnnulation, Semaines(3, 4));
  // Creating a cancellation, refused or accepted, asks nothing of the tags. They come in only when
  // weeks change.
  EXPECT_TRUE(FEtiquettes->Appels().empty());
}

TEST_F(ServicesAnnulationCours, LesDernieresSemainesEnleveesSuppriment) {
  const Cardinal C = Simple();
  // Semaines(a, b) is an inclusive interval in this file, so the cancellation covers weeks 3, 4, 5
  // and 6. The two requests below sit on a week about to be removed (4) and on one that stays (6).
  const Cardinal A = Annuler(C, cacManuelle, 0, Semaines(3, 6));
  const Cardinal LDemande = Article<TXiInfosDemandeRemplacement>([&](TypeInfosDemandeRemplacement& D) {
    D.NumeroAnnulation = A;
    D.SemaineRemplacement = 4;
    D.NumeroProfesseur = FProfs[0];
  });
  const Cardinal LGardee = Article<TXiInfosDemandeRemplacement>([&](TypeInfosDemandeRemplacement& D) {
    D.NumeroAnnulation = A;
    D.SemaineRemplacement = 6;
    D.NumeroProfesseur = FProfs[0];
  });
  // Weeks 3-4 removed, 8 added: the request of week 4 goes, the tags spread then drop.
  Annulation()->ModifierDomaine(A, Semaines(3, 4), Semaines(8, 8));
  // ModifierDomaine takes the weeks to remove first and those to add second: {3, 4, 5, 6} without
  // {3, 4} and with {8} gives {5, 6, 8}.
  TypeDomaine LAttendu = Semaines(5, 6);
  LAttendu.Inclure(8);
  EXPECT_EQ(Annulations().Lire(A).DomaineAnnulation, LAttendu);
  EXPECT_FALSE(Table<TXiInfosDemandeRemplacement>().ArticleExiste(LDemande));
  EXPECT_TRUE(Table<TXiInfosDemandeRemplacement>().ArticleExiste(LGardee));
  EXPECT_EQ(AppelsEtiquettes(),
            (std::vector<std::string>{"AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine", "SupprimerSiCoursNonAnnule"}));
  // The last weeks removed: the cancellation and its requests go, its weeks' tags are dropped.
  Annulation()->ModifierDomaine(A, DomaineAnneeComplete, DomaineVide);
  // The whole year was removed although only 5, 6 and 8 were held: weeks that the cancellation
  // does not have are ignored, and an empty result deletes the article instead of storing an empty
  // set of weeks.
  EXPECT_FALSE(Annulations().ArticleExiste(A));
  EXPECT_FALSE(Table<TXiInfosDemandeRemplacement>().ArticleExiste(LGardee));
  EXPECT_EQ(AppelsEtiquettes().back(), "SupprimerSiCoursNonAnnule");
  EXPECT_EQ(FEtiquettes->Appels().back().Arguments.front(), double(C));
  // A missing cancellation: refused; the arrays record only the failures.
  EXPECT_THROW(Annulation()->ModifierDomaine(A, DomaineVide, Semaines(1, 1)), EExceptionArticleInexistant);
  const Cardinal B = Annuler(C, cacManuelle, 0, Semaines(1, 2));
  // 999 does not exist. With the option that continues, B still gets week 9 and the call returns a
  // result instead of raising.
  TRef<IResultat> R = Annulation()->ModifierDomaineTableau({B, 999}, DomaineVide, Semaines(9, 9), OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  EXPECT_TRUE(Annulations().Lire(B).DomaineAnnulation.Contient(9));
  // B comes first and could be deleted, but the failure on 999 cancels the whole array, so B is
  // still there on the next line.
  EXPECT_ANY_THROW(Annulation()->SupprimerTableau({B, 999}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(Annulations().ArticleExiste(B));
  Annulation()->SupprimerTableau({B}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Annulations().ArticleExiste(B));
}

TEST_F(ServicesAnnulationCours, ParCoursUneAnnulationParCause) {
  const Cardinal C = Simple(), D = Simple();
  // With no weeks, this service does nothing and raises nothing, whereas the direct creation
  // refuses an empty set.
  ParCours()->AjouterPourLeCours(C, cacManuelle, 0, DomaineVide);
  EXPECT_EQ(Annulations().NombreArticles(), 0u);
  ParCours()->AjouterPourLeCours(C, cacManuelle, 0, Semaines(2, 3));
  // Same course, same kind of cause and same cause number as the line before: the existing article
  // is widened from {2, 3} to {2, 3, 6} and no second one is made.
  ParCours()->AjouterPourLeCours(C, cacManuelle, 0, Semaines(6, 6));
  ASSERT_EQ(Annulations().NombreArticles(), 1u);
  const Cardinal A = Annulations().ChercherAnnulation(C, cacManuelle, 0);
  TypeDomaine LAttendu = Semaines(2, 3);
  LAttendu.Inclure(6);
  EXPECT_EQ(Annulations().Lire(A).DomaineAnnulation, LAttendu);
  // {2, 3, 6} without {1, 2} leaves {3, 6}, hence the two weeks expected below. Week 1 was not
  // held and is ignored.
  ParCours()->EnleverPourLeCours(C, cacManuelle, 0, Semaines(1, 2));
  ParCours()->EnleverPourLeCours(D, cacManuelle, 0, Semaines(1, 2));  // none: nothing
  EXPECT_EQ(Annulations().Lire(A).DomaineAnnulation.NombreSemaines(), 2);

  // Temporary cancellations: declared, then all lifted and the tags of each course dropped once.
  ParCours()->DeclarerPreventive(D, Semaines(4, 5));
  ParCours()->DeclarerPreventive(C, Semaines(7, 7));
  // Three articles: the manual one of course C and the two temporary ones. C therefore has two
  // cancellations at once, since their causes differ.
  EXPECT_EQ(Annulations().NombreArticles(), 3u);
  FEtiquettes->Appels();
  // The recorded calls pile up from the start of the test, so the loop below reads only from this
  // index on, that is, the calls made by SupprimerPreventives.
  const size_t LAvant = FEtiquettes->Appels().size();
  ParCours()->SupprimerPreventives();
  EXPECT_EQ(Annulations().NombreArticles(), 1u);
  std::vector<double> LCoursEtiquettes;
  for (size_t I = LAvant; I < FEtiquettes->Appels().size(); ++I)
    if (FEtiquettes->Appels()[I].Operation == u"SupprimerSiCoursNonAnnule")
      LCoursEtiquettes.push_back(FEtiquettes->Appels()[I].Arguments.front());
  // Each cancellation's own removal (in the table's order), then each course once in ascending
  // number.
  EXPECT_EQ(LCoursEtiquettes, (std::vector<double>{double(D), double(C), double(std::min(C, D)), double(std::max(C, D))}));

  // Every cancellation loses the weeks of a set.
  ParCours()->SupprimerToutesSurDomaine(Semaines(3, 6));
  // A held weeks 3 and 6, both inside 3 to 6. Nothing was left of it, so the article was deleted.
  EXPECT_FALSE(Annulations().ArticleExiste(A));
}

TEST_F(ServicesAnnulationCours, LesEtiquettesSuiventLesSemainesDuCours) {
  const Cardinal C = Simple(Semaines(1, 10), Pose);
  // One tag on each side of the cut to come: week 2 lies inside the new weeks 1 to 5, week 9
  // outside.
  const Cardinal E2 = Etiquette(C, 2), E9 = Etiquette(C, 9);
  TypeCours X = Lire(C);
  X.DomaineCours = Semaines(1, 5);
  BasNiveau()->DoModifierCours(C, X);
  EXPECT_TRUE(Table<TXiRelationCoursEtiquette>().ArticleExiste(E2));
  EXPECT_FALSE(Table<TXiRelationCoursEtiquette>().ArticleExiste(E9));
  // The spreading is asked even though the course only loses weeks, and before the deletion. A
  // single "Supprimer" shows that the tag of week 9 alone was deleted, through the service and not
  // directly in the table.
  EXPECT_EQ(AppelsEtiquettes(), (std::vector<std::string>{"AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine",
                                                          "Supprimer"}));
  // Unchanged weeks: the tags are not asked.
  X = Lire(C);
  X.Duree = 3;
  BasNiveau()->DoModifierCours(C, X);
  // The total is still the two calls of the first change: changing the duration added none.
  EXPECT_EQ(FEtiquettes->Appels().size(), 2u);
}

TEST_F(ServicesAnnulationCours, ParentesDesCours) {
  TCardinalDynArray LFils;
  const Cardinal P = PereAvecFils(LFils);
  auto& Parentes = Table<TXiRelationCours>();
  ASSERT_NE(Parentes.RelationDeCoursFils(LFils[0]), 0u);
  // A violation link naming the child as course and as second course.
  const Cardinal V = Article<TXiRelationViolationCours>([&](TypeRelationViolationCours& R) {
    R.FNumeroCours = LFils[0];
    R.FNumeroCoursPere = P;
    R.FContribution.FNumeroCompliceEsclave = LFils[0];
    R.FContribution.FNumeroPereDeCompliceEsclave = P;
  });
  // The child made simple: its father's link goes, it is its own father, its violations follow.
  TypeCours F = Lire(LFils[0]);
  // Only the kinship is changed in the record. The father's number, the link and the violation's
  // two fathers are brought into line by DoModifierCours, which is what the checks below are
  // about.
  F.Parente = CoursSimple;
  BasNiveau()->DoModifierCours(LFils[0], F);
  EXPECT_EQ(Parentes.RelationDeCoursFils(LFils[0]), 0u);
  EXPECT_EQ(Lire(LFils[0]).NumeroCoursPere, LFils[0]);
  const TypeRelationViolationCours LV = Table<TXiRelationViolationCours>().Lire(V);
  EXPECT_EQ(LV.FNumeroCoursPere, LFils[0]);
  EXPECT_EQ(LV.FContribution.FNumeroPereDeCompliceEsclave, LFils[0]);

  // A change of weeks of a father not custom-distributed makes it custom; of its site does not.
  TypeCours LPere = Lire(P);
  // The mode is written straight into the table, not through the service, so that this preparation
  // is not itself handled as a change of the father.
  LPere.ModeRepartitionReel = TypeModeRepartition::Aucun;
  Cours().Modifier(P, LPere);
  LPere.NumeroSite = FAnnexe;
  BasNiveau()->DoModifierCours(P, LPere);
  EXPECT_EQ(Lire(P).ModeRepartitionReel, TypeModeRepartition::Aucun);
  // Read again so that the next change differs from the stored course by its potential weeks only,
  // and the switch to Personnalise can come from nothing else.
  LPere = Lire(P);
  LPere.DomainePotentiel = Semaines(1, 30);
  BasNiveau()->DoModifierCours(P, LPere);
  EXPECT_EQ(Lire(P).ModeRepartitionReel, TypeModeRepartition::Personnalise);

  // A child's deletion takes its link; the father's, the links that name it.
  ASSERT_NE(Parentes.RelationDeCoursFils(LFils[1]), 0u);
  BasNiveau()->DoSupprimerCours(LFils[1], false);
  EXPECT_EQ(Parentes.RelationDeCoursFils(LFils[1]), 0u);
  // The first child lost its link when it was made simple. One is written back here so that the
  // father's deletion has a link to take away.
  TypeRelationCours LReste{};
  LReste.NumeroCoursPere = P;
  LReste.NumeroCoursFils = LFils[0];
  Parentes.Creer(LReste);
  BasNiveau()->DoSupprimerCours(P, false);
  EXPECT_FALSE(Cours().ArticleExiste(P));
  EXPECT_EQ(Parentes.NombreArticles(), 0u);
}

TEST_F(ServicesAnnulationCours, LienDUnePartieDeClasseEtSesAnnulationsDAbsence) {
  const Cardinal LClasse = FClasses[0];
  const Cardinal P1 = PartieDeClasse(LClasse), P2 = PartieDeClasse(LClasse);
  struct Cas {
    const char* Nom;
    bool AutrePartie;  // the class's other part stays on the course
  };
  for (const Cas& X : {Cas{"last part of the class", false}, Cas{"another part remains", true}}) {
    // A new course for each case, so the links and cancellations of one turn do not weigh on the
    // other.
    const Cardinal C = Simple(Semaines(1, 20), Pose);
    const Cardinal L1 = Lier(C, PartieDivision, P1, Semaines(1, 10));
    if (X.AutrePartie) Lier(C, PartieDivision, P2, Semaines(1, 10));
    // The link covers weeks 1 to 10. Each cancellation below overlaps it differently, so the weeks
    // it loses can be read off: 5 to 12 for the part's absence, 8 to 15 for the class's, 2 to 3
    // for the manual one.
    const Cardinal AP = Annuler(C, cacAbsence, Absence(PartieDivision, P1), Semaines(5, 12));
    const Cardinal AC = Annuler(C, cacAbsence, Absence(TypeGenreRessource::Classe, LClasse), Semaines(8, 15));
    const Cardinal AM = Annuler(C, cacManuelle, 0, Semaines(2, 3));
    BasNiveau()->DoSupprimerRelationCoursRessource(L1);
    EXPECT_FALSE(Liens().ArticleExiste(L1)) << X.Nom;
    EXPECT_EQ(Annulations().Lire(AP).DomaineAnnulation, Semaines(11, 12)) << X.Nom;
    // Without another part, the class is no longer on the course in weeks 1 to 10, so 8 to 15
    // shrinks to 11 to 15. With P2 still linked on the same weeks, the class's absence keeps all
    // its weeks.
    EXPECT_EQ(Annulations().Lire(AC).DomaineAnnulation, X.AutrePartie ? Semaines(8, 15) : Semaines(11, 15)) << X.Nom;
    // The manual weeks lie wholly inside the deleted link's weeks and still stay: only
    // cancellations caused by an absence follow the link.
    EXPECT_EQ(Annulations().Lire(AM).DomaineAnnulation, Semaines(2, 3)) << X.Nom;
  }
}

TEST_F(ServicesAnnulationCours, ConseilEtExtensionDeNotification) {
  std::vector<std::string> LEvenements;
  // Each event arrives as an array of words. They are joined with a space into one string, so
  // {"ApresCreation", "12"} is kept as "ApresCreation 12" and the sequence can be compared in one
  // go.
  TypeCallbackNotification LAbonnement(CleIdentite, this, [&](TPublisher*, const TStringDynArray& AEvenement, void*) {
    std::string S;
    for (const String& M : AEvenement) S += (S.empty() ? "" : " ") + StringVersUtf8(M);
    LEvenements.push_back(S);
  });
  auto& Publisher = static_cast<TPublisher&>(FBase->Publisher());
  Publisher.Abonner({u"API", u"conseil"}, LAbonnement);
  TypeCours C = Lire(Simple());
  C.StatutCours = ConseilDeClasse;
  // The record is read from an existing course, so its identifier is cleared before it serves to
  // create another one.
  C.IdentifiantCours = 0;
  const Cardinal N = BasNiveau()->DoCreerCours(C, false);
  BasNiveau()->DoModifierCours(N, C);
  BasNiveau()->DoSupprimerCours(N, false);
  Simple();  // a normal course: nothing told
  Publisher.Desabonner({u"API", u"conseil"}, LAbonnement);
  const std::string M = std::to_string(N);
  // "AvantCreation" comes without a number because the course has none yet; the other five events
  // carry it. The order also checks that each operation tells its listeners once before and once
  // after.
  EXPECT_EQ(LEvenements, (std::vector<std::string>{"AvantCreation", "ApresCreation " + M, "AvantModification " + M,
                                                   "ApresModification " + M, "AvantSuppression " + M,
                                                   "ApresSuppression " + M}));

  // The change-notification extension: told of each link created, changed or deleted when
  // published; nothing when not.
  const Cardinal D = Simple();
  const Cardinal L = Lier(D, Professeur, FProfs[0]);
  const TRef<TNotificationChgtEssai> LNotification = qv::Creer<TNotificationChgtEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, LNotification);
  TypeRelationCoursRessource R = Liens().Lire(L);
  BasNiveau()->DoModifierRelationCoursRessource(L, R);
  const Cardinal L2 = Lier(D, Professeur, FProfs[1]);
  BasNiveau()->DoSupprimerRelationCoursRessource(L2);
  // The dictionary is a singleton and outlives this test: left there, the extension would be
  // called by the tests run after it in the same process.
  TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
  // Three: L changed (even with an unchanged record), L2 created, L2 deleted. The creation of L
  // came before the extension was published and is not counted.
  EXPECT_EQ(LNotification->FNombre, 3);
  BasNiveau()->DoSupprimerRelationCoursRessource(L);
  EXPECT_EQ(LNotification->FNombre, 3);
}

TEST_F(ServicesAnnulationCours, UnCoursSupprimeAvecToutCeQuiEnDepend) {
  // A course with a tag, a national-import link, a hindering record, an availability, a
  // cancellation, a homework entry, a substitution, a rights precision and a link's precision.
  const auto Preparer = [&](Cardinal C) {
    // The precision of the next lines hangs on this link, not on the course, so the course's
    // deletion has to go through its links to reach it.
    const Cardinal L = Lier(C, Professeur, FProfs[0]);
    // Each dependent article is kept with its table, so one loop can check tables of different
    // types. The order matters: the refused step is picked by index, and the substitution is
    // number 8 counting from 0.
    return std::vector<std::pair<TXiClientServeur_*, Cardinal>>{
        {&Liens(), L},
        {&Table<TXiSaisiePrecision>(), Article<TXiSaisiePrecision>([&](TypeSaisiePrecision& S) { S.NumeroRelationCoursRessource = L; })},
        {&Table<TXiRelationCoursEtiquette>(), Etiquette(C, 3)},
        {&Table<TXiRelationCoursServiceGEP>(), Article<TXiRelationCoursServiceGEP>([&](TypeRelationCoursServiceGEP& R) { R.NumeroCoursKrt = C; })},
        {&Table<TXiCoursGenantSession>(), Article<TXiCoursGenantSession>([&](TypeCoursGenantSession& R) { R.NumeroCours = C; })},
        {&Table<TXiDisponibilite>(), Article<TXiDisponibilite>([&](TypeDisponibilite& R) {
           // An availability names its article by a kind and a number together, so both must be
           // set for it to belong to the course.
           R.GenreArticle = GA_Cours;
           R.NumeroArticle = C;
         })},
        {&Annulations(), Annuler(C, cacManuelle, 0, Semaines(4, 4))},
        {&Table<TXiCahierDeTexte>(), Article<TXiCahierDeTexte>([&](TypeCahierDeTexte& R) { R.NumeroCours = C; })},
        {&Table<TXiRelationCoursSubstitut>(), Article<TXiRelationCoursSubstitut>([&](TypeRelationCoursSubstitut& R) {
           R.NumeroCoursNormal = C;
           R.NumeroCoursSubstitut = FDernier;
         })},
        {&Table<TXiPrecisionDroit>(), Article<TXiPrecisionDroit>([&](TypePrecisionDroit& R) {
           R.Sur.Genre = GPDS_Cours;
           R.Sur.NumeroSur = C;
         })},
    };
  };
  // This course receives the same ten kinds of dependents as C, so the last loop can tell a
  // deletion limited to C from one that empties the tables.
  const Cardinal LAutre = Simple();
  const Cardinal C = Simple();
  Simple();  // FDernier: the substitute
  const auto LDependances = Preparer(C);
  const auto LAutres = Preparer(LAutre);

  // A refused step (the substitution) leaves everything.
  FSubstituts->FRefusee = LDependances[8].second;
  EXPECT_ANY_THROW(BasNiveau()->DoSupprimerCours(C, false));
  EXPECT_TRUE(Cours().ArticleExiste(C));
  // All ten are checked, not the substitution alone: those deleted before the refusal must have
  // come back, whatever the order of the steps.
  for (size_t I = 0; I < LDependances.size(); ++I)
    EXPECT_TRUE(LDependances[I].first->ArticleExiste(LDependances[I].second)) << I;

  FSubstituts->FRefusee = 0;
  BasNiveau()->DoSupprimerCours(C, false);
  EXPECT_FALSE(Cours().ArticleExiste(C));
  for (size_t I = 0; I < LDependances.size(); ++I)
    EXPECT_FALSE(LDependances[I].first->ArticleExiste(LDependances[I].second)) << I;
  // The same deletion that emptied C's dependents left every one of the other course's in place.
  for (size_t I = 0; I < LAutres.size(); ++I) EXPECT_TRUE(LAutres[I].first->ArticleExiste(LAutres[I].second)) << I;
}

}  // namespace
}  // namespace test
}  // namespace qv
