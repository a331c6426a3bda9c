// The weightings (zero denominators refused, a deletion handing everything the main weighting or
// undone when a course refuses), the modalities (a deletion despite the course service's
// refusals, the matching with the national file's modalities), the service modalities and the
// teachers' statuses (their teachers moved on a deletion, the built-in ones protected) and the
// precision entries.
#include <gtest/gtest.h>

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.enregistrement.h"
#include "school/services/people/ServiceProfesseur.h"
#include "school/services/teaching/ServiceServicePrevisionnel.h"
#include "school/services/teaching/ServicesPonderationsModalites.h"
#include "school/services/lists/ServiceModaliteGEP.service.h"
#include "school/services/teaching/ServicesSimulationsStatuts.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"
#include "school/tables/lists/TableDor_ModaliteService.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"
#include "services/ResultatsServices.h"
#include "tests/support/school/services/teaching/AideServicesCours.h"

namespace qv {
namespace test {
namespace {

// The course API, answering a refusal for the first course of every weighting or modality change
// when asked to, after changing them all.
class TAPICoursRefusant : public TAPICoursNormal {
 public:
  using TAPICoursNormal::TAPICoursNormal;
  // The inner call runs before the refusal is added, so by the time the caller sees a refusal the
  // courses already hold the new weighting. This is what gives the undo checks something to undo.
  TypeRefusMultiple ModifierPonderation(const TCardinalDynArray& L, Cardinal N, const TypeDomaine& D) override {
    return Refus(TAPICoursNormal::ModifierPonderation(L, N, D));
  }
  TypeRefusMultiple ModifierModalite(const TCardinalDynArray& L, Cardinal N, const TypeDomaine& D) override {
    return Refus(TAPICoursNormal::ModifierModalite(L, N, D));
  }
  // Off by default, so the course API behaves normally until a test switches it on through FApi.
  // GoogleTest builds a new fixture for each test, so the setting doesn't leak into the next one.
  bool FRefuser = false;

 private:
  // Takes the real result by value and adds one entry to it, so refusals the normal API found
  // itself are kept. With FRefuser off the list passes through unchanged.
  TypeRefusMultiple Refus(TypeRefusMultiple R) {
    if (FRefuser) R.push_back(TypeRefusCompte{TypeCodeRefus(1), 1});
    return R;
  }
};

// The calls of a cascade in order, as "Interface.Operation"; a call beginning with FEchec refused.
struct TJournalCascade {
  // Shared by both noting services, so the order of lines also shows the order of calls between
  // the two interfaces.
  std::vector<String> Lignes;
  String Echec = u"aucune";
};

// A stand-in of the curriculum's and forecast structures' interfaces a weighting's deletion calls,
// noting each call (its arguments unread).
#define QV_PARAMETRE_NOTE_(Mode, Type, Nom) ::qv::TParametreService<::qv::TModeDeclare::Mode, Type>
// Builds one override from an operation's description. The line is noted before the refusal is
// tested, so a refused call is in the journal too. Calling ModifierPonderationTableau on
// IServiceStructurePRV notes "IServiceStructurePRV.ModifierPonderationTableau". A call that isn't
// refused returns a default-constructed result, which is also valid when the result type is void.
#define QV_OPERATION_NOTEE_(TypeResultat, Nom, ...)                                    \
  TypeResultat Nom(QV_POUR_CHAQUE_VIRGULE_(QV_PARAMETRE_NOTE_, __VA_ARGS__)) override { \
    FJournal->Lignes.push_back(FInterface + u"." #Nom);                               \
    if (FJournal->Lignes.back().starts_with(FJournal->Echec)) throw Exception(u"Refus du service"); \
    return TypeResultat();                                                            \
  }
// Defines a class named TNote followed by the interface name. The interface's own QV_METHODES_
// list is expanded with the noting macro, so every operation in that list gets its override
// without being written here. The journal is borrowed: it belongs to the fixture and must exist
// whenever one of these services is called.
#define QV_SERVICE_NOTE_(I)                                                                    \
  class TNote##I : public TServicesBaseTransactionnel, public virtual I {                      \
    QV_INTERFACES(TServicesBaseTransactionnel, I)                                              \
   public:                                                                                     \
    TNote##I(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalCascade* AJournal) \
        : TServicesBaseTransactionnel(AListe, ABase), FJournal(AJournal) {                     \
      Recenser<I>(cMasqueServiceServeurSeul);                                                  \
    }                                                                                          \
    QV_METHODES_##I(QV_OPERATION_NOTEE_)                                                       \
                                                                                               \
   private:                                                                                    \
    TJournalCascade* FJournal;                                                                 \
    const String FInterface = u"" #I;                                                          \
  };
// The nested macros are expanded here, at the point of use, so their definitions must stay in
// force until after these two lines. They are undefined only afterwards.
QV_SERVICE_NOTE_(IServiceRelationMatiereMEF)
QV_SERVICE_NOTE_(IServiceStructurePRV)
#undef QV_SERVICE_NOTE_
#undef QV_OPERATION_NOTEE_
#undef QV_PARAMETRE_NOTE_

class ServicesPonderationsModalites : public ServicesCoursTest {
 protected:
  // Real services are registered for everything whose stored result the tests read back. Only the
  // two curriculum and structure interfaces are replaced by noting ones, and for those the tests
  // check the calls instead of the data.
  void CreerServices() override {
    Creer<TServiceCoursVlt>(Liste(), nullptr, FBase.get());
    Creer<TServiceRelationCoursRessource>(Liste(), nullptr, FBase.get());
    Creer<TServiceCoursDirect>(Liste(), nullptr, FBase.get());
    Creer<TServiceRessourceCoursDirect>(Liste(), nullptr, FBase.get());
    // The reference is kept because tests must reach FRefuser, which the interface returned by the
    // service list wouldn't offer.
    FApi = Creer<TAPICoursRefusant>(Liste(), nullptr, FBase.get());
    Creer<TServicePonderation>(Liste(), nullptr, FBase.get());
    Creer<TServiceModalite>(Liste(), nullptr, FBase.get());
    Creer<TServiceModaliteService>(Liste(), nullptr, FBase.get());
    Creer<TServiceModaliteGEP>(Liste(), FBase.get());
    Creer<TServiceStatut>(Liste(), nullptr, FBase.get());
    Creer<TServiceSaisiePrecision>(Liste(), nullptr, FBase.get());
    Creer<TServiceProfesseur>(Liste(), FBase.get());
    Creer<TNoteIServiceRelationMatiereMEF>(Liste(), FBase.get(), &FJournal);
    // The real forecast services: the fathers a weighting's deletion changes here have no sons,
    // needs or alignments, so no other forecast service is reached.
    Creer<TServiceServicePrevisionnel>(Liste(), nullptr, FBase.get());
    // Receives the same journal as the noting service above, so a refusal prefix set in the
    // journal can target either of them.
    Creer<TNoteIServiceStructurePRV>(Liste(), FBase.get(), &FJournal);
  }
  TRef<IServicePonderation> Ponderations() { return GetServicePonderation(Liste()); }
  TRef<IServiceModalite> Modalites() { return GetServiceModalite(Liste()); }
  TXiPonderation& TablePonderations() { return *FBase->Table<TXiPonderation>(); }
  TXiModalite& TableModalites() { return *FBase->Table<TXiModalite>(); }
  TXiModaliteGEP& TableGEP() { return *FBase->Table<TXiModaliteGEP>(); }
  TXiServicePrevisionnel& Previsionnels() { return *FBase->Table<TXiServicePrevisionnel>(); }
  // A forecast root father of mathematics of that weighting, in a forecast class of its own.
  Cardinal PerePrevisionnel(Cardinal APonderation) {
    TypeClassePrev C;
    FBase->Table<TXiClassePrev>()->InitialiserContenu(C);
    C.Nom = u"2A";
    TypeServicePrevisionnel S;
    Previsionnels().InitialiserContenu(S);
    // The class is created first because the forecast service refers to it by number.
    S.NumeroClassePrev = FBase->Table<TXiClassePrev>()->Creer(C);
    S.NumeroMatiere = FMaths;
    S.EstPere = true;
    S.NumeroPonderation = APonderation;
    // A root father names itself as its own father, but its number exists only once it is created.
    // It is therefore stored, read back, given its own number and stored again.
    const Cardinal N = Previsionnels().Creer(S);
    S = Previsionnels().Lire(N);
    S.NumeroServicePere = N;
    Previsionnels().Modifier(N, S);
    return N;
  }
  Cardinal Principale() { return TablePonderations().NumeroPonderationPrincipale(); }
  // A weighting as a base file may hold it, through the table alone.
  Cardinal PonderationLue(Double ANumerateur, Double ADenominateur) {
    // Going through the table avoids the service's check on denominators, which lets a test obtain
    // an entry such as 7/0 that the service refuses to create.
    TypePonderation P{};
    P.Numerateur = ANumerateur;
    P.Denominateur = ADenominateur;
    return TablePonderations().Creer(P);
  }
  Cardinal ModaliteGEP(const char16_t* ACode) {
    TypeModaliteGEP G{};
    G.Code = ACode;
    return TableGEP().Creer(G);
  }
  // Creates the entry through the service, unlike the table-only helpers above, so ALien and
  // APonderation must satisfy the service's own checks.
  Cardinal Precision(Cardinal ALien, Cardinal APonderation) {
    TypeSaisiePrecision S;
    FBase->Table<TXiSaisiePrecision>()->InitialiserContenu(S);
    S.NumeroRelationCoursRessource = ALien;
    S.NumeroPonderationPrecisee = APonderation;
    // The number of existing entries serves as the index: 0 for the first entry, 1 for the second.
    // Two entries on the same link thus get different indices, as long as none is deleted between
    // the calls.
    S.IndiceGroupePrecision = Integer(FBase->Table<TXiSaisiePrecision>()->ListeNumeros().size());
    Cardinal N = 0;
    GetServiceSaisiePrecision(Liste())->CreerSurModele(S, N);
    return N;
  }

  TRef<TAPICoursRefusant> FApi;
  TJournalCascade FJournal;
};

TEST_F(ServicesPonderationsModalites, UnePonderationParCoupleEtJamaisDeDenominateurNul) {
  Cardinal Demi = 0, DeuxQuarts = 0;
  // 1/2 and 2/4 are equal as quotients but are accepted as two weightings: the pair is compared,
  // not its value.
  Ponderations()->Creer(1, 2, false, Demi);
  Ponderations()->Creer(2, 4, true, DeuxQuarts);
  EXPECT_NE(Demi, DeuxQuarts);
  Cardinal N = 0;
  // The same pair is refused even though the flag differs from the first creation, so the flag
  // doesn't make a weighting distinct.
  EXPECT_ANY_THROW(Ponderations()->Creer(1, 2, true, N));

  // Operations 0, 1, 3 and 6 with a zero denominator: "Modification impossible", nothing stored.
  const size_t Avant = TablePonderations().ListeNumeros().size();
  // Only the numerator is set; the denominator keeps its initial zero, which is the case under
  // test.
  TypePonderation Nulle{};
  Nulle.Numerateur = 3;
  // The lambdas capture by reference and run only in the loop below, after the count has been
  // taken. The name beside each one identifies the failing operation in the test output.
  const std::vector<std::pair<const char*, std::function<void()>>> Cas = {
      {"CreerSurModele", [&] { Ponderations()->CreerSurModele(Nulle, N); }},
      {"Creer", [&] { Ponderations()->Creer(3, 0, false, N); }},
      {"ModifierDenominateur", [&] { Ponderations()->ModifierDenominateur(Demi, 0); }},
      {"ModifierNumerateurDenominateur", [&] { Ponderations()->ModifierNumerateurDenominateur(Demi, 5, 0); }},
  };
  for (const auto& [Nom, Appel] : Cas) {
    try {
      Appel();
      // Reached only if the call didn't throw. It records a failure without leaving the loop, so
      // the remaining operations are still tried.
      ADD_FAILURE() << Nom;
    } catch (const EResultat& E) {
      EXPECT_EQ(E.Message(), u"Modification impossible") << Nom;
    }
  }
  EXPECT_EQ(TablePonderations().ListeNumeros().size(), Avant);
  // The last refused call asked for 5/0. Finding 1/2 intact shows that the numerator isn't stored
  // when the denominator beside it is refused.
  EXPECT_EQ(TablePonderations().Lire(Demi).Numerateur, 1.0);
  EXPECT_EQ(TablePonderations().Lire(Demi).Denominateur, 2.0);

  // One read from a file with a zero denominator: its numerator stays, its denominator mends it.
  const Cardinal Lue = PonderationLue(7, 0);
  // Changing the numerator alone would give 8/0, so it is refused. Once the denominator becomes 2,
  // the same call succeeds and leaves 8/2.
  EXPECT_THROW(Ponderations()->ModifierNumerateur(Lue, 8), EResultat);
  Ponderations()->ModifierDenominateur(Lue, 2);
  Ponderations()->ModifierNumerateur(Lue, 8);
  EXPECT_EQ(TablePonderations().Lire(Lue).Numerateur, 8.0);

  // The main weighting: no value change, but its national-file flag.
  EXPECT_ANY_THROW(Ponderations()->ModifierNumerateur(Principale(), 2));
  Ponderations()->ModifierDepuisSTSWEB(Principale(), true);
  EXPECT_TRUE(TablePonderations().Lire(Principale()).DepuisSTSWEB);
  // Other weightings hand their uses to the main one when they are deleted, so the main one itself
  // must refuse deletion.
  EXPECT_ANY_THROW(Ponderations()->Supprimer(Principale()));
}

TEST_F(ServicesPonderationsModalites, SupprimerUnePonderationDonneLaPrincipaleOuNeChangeRien) {
  const Cardinal C = Simple();
  TypeCours LC = Lire(C);
  LC.NumeroPonderation = FDouble;
  Cours().Modifier(C, LC);
  // Together with the course above and the forecast father below, this gives FDouble three kinds
  // of users, each checked separately after the deletion.
  const Cardinal P = Precision(Lier(C, TypeGenreRessource::Professeur, FProfs[0]), FDouble);
  const Cardinal Prev = PerePrevisionnel(FDouble);

  FApi->FRefuser = true;
  try {
    Ponderations()->Supprimer(FDouble);
    ADD_FAILURE();
  } catch (const EResultat& E) {
    EXPECT_EQ(E.Message(), u"Modification impossible");
  }
  EXPECT_TRUE(TablePonderations().ArticleExiste(FDouble));
  // The refusing API had already moved the course to the main weighting, so reading FDouble here
  // proves the change was undone, not merely never attempted.
  EXPECT_EQ(Lire(C).NumeroPonderation, FDouble);
  EXPECT_EQ(Previsionnels().Lire(Prev).NumeroPonderation, FDouble);
  // An empty journal shows that the courses are handled before the curriculum and structure
  // services: a refusal there stops the cascade before either is called.
  EXPECT_TRUE(FJournal.Lignes.empty());

  FApi->FRefuser = false;
  // The same weighting is deleted again, which also shows that the undone attempt left nothing
  // behind to block a later one.
  Ponderations()->Supprimer(FDouble);
  EXPECT_FALSE(TablePonderations().ArticleExiste(FDouble));
  EXPECT_EQ(Lire(C).NumeroPonderation, Principale());
  EXPECT_EQ(FBase->Table<TXiSaisiePrecision>()->Lire(P).NumeroPonderationPrecisee, Principale());
  EXPECT_EQ(Previsionnels().Lire(Prev).NumeroPonderation, Principale());
  const std::vector<String> Attendu = {
      u"IServiceRelationMatiereMEF.ModifierPonderationTableau",
      u"IServiceStructurePRV.ModifierPonderationTableau",
  };
  // Comparing the whole list fixes three things at once: both services are called, in this order,
  // and nothing else is called on them.
  EXPECT_EQ(FJournal.Lignes, Attendu);
}

TEST_F(ServicesPonderationsModalites, UneCascadeRefuseeDefaitLaSuppressionDUnePonderation) {
  const Cardinal C = Simple();
  TypeCours LC = Lire(C);
  LC.NumeroPonderation = FDouble;
  Cours().Modifier(C, LC);
  const Cardinal Prev = PerePrevisionnel(FDouble);
  // Refused after the forecast father took the main weighting: that change is undone too.
  FJournal.Echec = u"IServiceStructurePRV";
  // The prefix has no operation name, so any call to that interface is refused. FRefuser stays
  // off, so the courses accept their change and the failure comes from further down the cascade.
  EXPECT_ANY_THROW(Ponderations()->Supprimer(FDouble));
  EXPECT_TRUE(TablePonderations().ArticleExiste(FDouble));
  EXPECT_EQ(Lire(C).NumeroPonderation, FDouble);
  EXPECT_EQ(Previsionnels().Lire(Prev).NumeroPonderation, FDouble);
}

TEST_F(ServicesPonderationsModalites, SupprimerUneModaliteMalgreLesRefusDesCours) {
  const Cardinal C = Simple();
  TypeCours LC = Lire(C);
  LC.NumeroModalite = FAP;
  Cours().Modifier(C, LC);
  FApi->FRefuser = true;
  // The same kind of refusal that cancels a weighting's deletion doesn't stop this one: the
  // modality goes and the course falls back to the "CG" modality.
  Modalites()->Supprimer(FAP);
  EXPECT_FALSE(TableModalites().ArticleExiste(FAP));
  EXPECT_EQ(Lire(C).NumeroModalite, TableModalites().NumeroModaliteCG());
  EXPECT_THROW(Modalites()->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_ANY_THROW(Modalites()->Supprimer(TableModalites().NumeroModaliteCG()));
  EXPECT_ANY_THROW(Modalites()->ModifierCode(TableModalites().NumeroModaliteCG(), u"XX"));
  // The label of a built-in modality may change.
  Modalites()->ModifierLibelle(TableModalites().NumeroModaliteCG(), u"Cours général");
  EXPECT_EQ(TableModalites().Lire(TableModalites().NumeroModaliteCG()).Libelle, u"Cours général");
}

// The base: the built-in empty and "CG" modalities, "ap" and "ZZ"; the national file: "CG", "AP"
// and "XY".
TEST_F(ServicesPonderationsModalites, TraiterCorrespondancesAvecLesModalitesDuFichierNational) {
  TypeModalite M;
  TableModalites().InitialiserContenu(M);
  M.OrigineCreation = OCMod_Vide;
  const Cardinal Vide = TableModalites().Creer(M);
  // The table has to be told which entry is the empty modality; creating it with the matching
  // origin is followed here by setting its number explicitly.
  TableModalites().SetNumeroModaliteVide(Vide);
  // With the code "AQ", the fixture's modality can't compete with "ap", created below, for the
  // national code "AP".
  Modalites()->ModifierCode(FAP, u"AQ");  // the fixture's own modality, unknown too
  Cardinal Ap = 0, Zz = 0;
  Modalites()->Creer(0, OCMod_Utilisateur, u"ap", u"Accompagnement", Ap);
  Modalites()->Creer(0, OCMod_Utilisateur, u"ZZ", u"Inconnue", Zz);
  const Cardinal GCG = ModaliteGEP(u"CG"), GAP = ModaliteGEP(u"AP"), GXY = ModaliteGEP(u"XY");

  Modalites()->TraiterCorrespondances();
  const Cardinal CG = TableModalites().NumeroModaliteCG();
  EXPECT_EQ(TableModalites().Lire(CG).NumeroModaliteGEP, GCG);
  EXPECT_EQ(TableModalites().Lire(Ap).NumeroModaliteGEP, GAP);  // the code ignoring case
  EXPECT_EQ(TableModalites().Lire(Zz).NumeroModaliteGEP, GCG);  // unknown: "CG"
  // The empty modality is left out of the fallback: it keeps 0, where the unknown "ZZ" receives
  // the link to "CG".
  EXPECT_EQ(TableModalites().Lire(Vide).NumeroModaliteGEP, 0u);
  EXPECT_TRUE(TableGEP().Lire(GCG).Traite);
  EXPECT_TRUE(TableGEP().Lire(GAP).Traite);
  // The flag marks national entries that an existing modality matched. "XY" matched none, so it
  // stays unmarked even though the pass creates a modality for it.
  EXPECT_FALSE(TableGEP().Lire(GXY).Traite);
  // The missing code made, linked, with an empty label.
  const Cardinal XY = TableModalites().ChercherParCode(u"XY");
  ASSERT_NE(XY, 0u);
  EXPECT_EQ(TableModalites().Lire(XY).NumeroModaliteGEP, GXY);
  EXPECT_EQ(TableModalites().Lire(XY).OrigineCreation, OCMod_Utilisateur);
  EXPECT_EQ(TableModalites().Lire(XY).Libelle, u"");

  // A second pass changes nothing; the links go by array, a missing staged modality refused.
  const size_t Avant = TableModalites().ListeNumeros().size();
  Modalites()->TraiterCorrespondances();
  EXPECT_EQ(TableModalites().Lire(Zz).NumeroModaliteGEP, GCG);
  // Passing 0 removes the link, which is how XY loses the one the first pass gave it.
  Modalites()->ModifierModaliteGEPTableau({Zz, XY}, 0, OOT_AnnulerSiErreur);
  EXPECT_EQ(TableModalites().Lire(XY).NumeroModaliteGEP, 0u);
  EXPECT_THROW(Modalites()->ModifierModaliteGEP(Zz, 9999), EExceptionArticleInexistant);
  EXPECT_EQ(TableModalites().ListeNumeros().size(), Avant);
}

TEST_F(ServicesPonderationsModalites, ModalitesDeServiceEtStatutsLiberentLeursProfesseurs) {
  auto& Modes = *FBase->Table<TXiModaliteService>();
  TypeModaliteService Plein;
  Modes.InitialiserContenu(Plein);
  // Created straight in the table with a built-in origin, because the service's Creer used below
  // takes only a label and gives the user origin.
  Plein.OrigineCreation = OCMS_Pre_TempsPlein;
  Plein.Libelle = u"TMPS PLEIN";
  const Cardinal TempsPlein = Modes.Creer(Plein);
  auto& Statuts = *FBase->Table<TXiStatut>();
  Cardinal Definitif = 0, Provisoire = 0, Contractuel = 0, Mode = 0;
  const TRef<IServiceStatut> S = GetServiceStatut(Liste());
  S->Creer(u"Titulaire", STP_Definitif, OCST_Pre_Definitif, Definitif);
  S->Creer(u"Stagiaire", STP_Provisoire, OCST_Pre_Provisoire, Provisoire);
  S->Creer(u"Contractuel", STP_Aucun, OCST_Utilisateur, Contractuel);
  GetServiceModaliteService(Liste())->Creer(u"80%", Mode);
  EXPECT_EQ(Modes.Lire(Mode).OrigineCreation, OCMS_Utilisateur);
  // Every fixture teacher is put on both entries about to be deleted, so each deletion has
  // teachers to move.
  for (const Cardinal P : FProfs) {
    TypeProfesseur X = FBase->Table<TXiProfesseur>()->Lire(P);
    X.NumeroStatut = Contractuel;
    X.NumeroModaliteService = Mode;
    FBase->Table<TXiProfesseur>()->Modifier(P, X);
  }

  GetServiceModaliteService(Liste())->Supprimer(Mode);
  S->Supprimer(Contractuel);
  EXPECT_FALSE(Modes.ArticleExiste(Mode));
  EXPECT_FALSE(Statuts.ArticleExiste(Contractuel));
  for (const Cardinal P : FProfs) {
    // The two deletions end differently: a teacher's service modality becomes 0, that is none,
    // while the status is replaced by the built-in definitive one.
    EXPECT_EQ(FBase->Table<TXiProfesseur>()->Lire(P).NumeroModaliteService, 0u);
    EXPECT_EQ(FBase->Table<TXiProfesseur>()->Lire(P).NumeroStatut, Definitif);
  }
  // The built-in ones: neither changed nor deleted.
  for (const Cardinal B : {Definitif, Provisoire}) {
    // All three operations are tried on both built-in statuses. Since each is expected to throw,
    // the status is still there for the next attempt.
    EXPECT_ANY_THROW(S->ModifierLibelle(B, u"Autre"));
    EXPECT_ANY_THROW(S->ModifierStatut(B, STP_Aucun));
    EXPECT_ANY_THROW(S->Supprimer(B));
  }
  EXPECT_ANY_THROW(GetServiceModaliteService(Liste())->ModifierLibelle(TempsPlein, u"PLEIN"));
  EXPECT_ANY_THROW(GetServiceModaliteService(Liste())->Supprimer(TempsPlein));
  Cardinal N = 0;
  // "Titulaire" already belongs to the built-in status. Asking for the user origin instead doesn't
  // get round the rule.
  EXPECT_ANY_THROW(S->Creer(u"Titulaire", STP_Definitif, OCST_Utilisateur, N));  // the label once
}

TEST_F(ServicesPonderationsModalites, LesSaisiesDePrecision) {
  const Cardinal C = Simple();
  const Cardinal Lien = Lier(C, TypeGenreRessource::Professeur, FProfs[0]);
  // Both entries hang on the same link and take the indices 0 and 1 from the helper, with
  // different weightings.
  const Cardinal A = Precision(Lien, Principale()), B = Precision(Lien, FDouble);
  const TRef<IServiceSaisiePrecision> S = GetServiceSaisiePrecision(Liste());
  S->ModifierFormePrecision(A, fpClasseAPartager);
  S->ModifierMatiereTableau({A, B}, FAnglais, OOT_AnnulerSiErreur);
  EXPECT_EQ(FBase->Table<TXiSaisiePrecision>()->Lire(A).FormePrecision, fpClasseAPartager);
  EXPECT_EQ(FBase->Table<TXiSaisiePrecision>()->Lire(B).NumeroMatierePrecisee, FAnglais);
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_ANY_THROW(S->ModifierPonderation(A, 9999));  // the table's reference

  // Every entry deleted, no success counted.
  const TRef<IResultat> R = S->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces);
  EXPECT_TRUE(FBase->Table<TXiSaisiePrecision>()->ListeNumeros().empty());
  ASSERT_TRUE(R);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 0);
  // The table is already empty by now. Without the option that returns successes, and with no
  // error to report, the result is null.
  EXPECT_FALSE(S->SupprimerToutes(OOT_ContinuerSiErreur));
}

}  // namespace
}  // namespace test
}  // namespace qv
